// Turns the frame's touches into presses, clicks and drags on the UI, and answers what a finger is
// over.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui_pointer_event.h"
#include "engine/world.h"

namespace engine {

// Put one on an object of the scene. While it is active and enabled it runs in the world's
// pointer-events step (after every Update, see engine/world.h), once per frame, finger by finger
// in the order the input lists them:
//   Began    the topmost graphic under the finger is hit (see RaycastUI). The selection moves to
//            the first interactable control on the way up from it (or to nothing); the first
//            object on the way up with a pointer-down receiver hears OnPointerDown.
//   Moved    the drag receiver found at the press hears OnDrag.
//   Ended    the hit is made again; when it leads up to the same click receiver as the press did,
//            that receiver hears OnPointerClick. Then the press's receiver hears OnPointerUp.
//   Canceled OnPointerUp only. A finger that vanishes from the input without ending counts so.
// Then the keys typed this frame go to the selected control.
// A world needs one event system; a second one stays idle.
class EventSystem : public Component {
  public:
    ~EventSystem() override;

    // The event system of the world (the first active one), if any.
    static Handle<EventSystem> Current(const World& world);
    // Whether this frame's touch of `fingerId` (any finger touching now, with -1) is over a UI
    // graphic that takes touches. Game touch handling asks this to leave touches on the UI alone;
    // it answers during Update already, from the frame's input.
    static bool IsPointerOverUI(const World& world, int fingerId = -1);
    static bool IsScreenPointOverUI(const World& world, glm::vec2 screenPoint);
    // Whether the topmost graphic at that point belongs to something that answers presses (a
    // button, a slider: a receiver of presses, clicks or drags on the way up from it). A label or
    // a picture that merely takes touches is not one.
    static bool IsScreenPointOverControl(const World& world, glm::vec2 screenPoint);

    Handle<SceneObject> selectedObject() const { return selected_; }
    // The old selection hears OnDeselect, the new one OnSelect.
    void SetSelectedObject(Handle<SceneObject> object);

    // How far, in pixels, a press must move from where it went down before it counts as a drag:
    // a finger that wobbles on a button still clicks and never drags. Negative values count as 0.
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels < 0 ? 0 : pixels; }
    static constexpr int kDefaultPixelDragThreshold = 10;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Press {
        int fingerId = -1;
        glm::vec2 pressPosition{0.0f};
        // Past the drag threshold once; from then on every move is a drag.
        bool dragging = false;
        Handle<SceneObject> hit;
        Handle<SceneObject> downReceiver;
        Handle<SceneObject> clickReceiver;
        Handle<SceneObject> dragReceiver;
    };

    void ProcessFrame();
    PointerEventData DataFor(const Touch& touch, const Press& press) const;
    void BeginPress(const Touch& touch);
    void DragPress(const Touch& touch);
    void EndPress(const Touch& touch, bool mayClick);
    void DeliverTypedText();

    World::HookId hook_ = 0;
    std::vector<Press> presses_;
    Handle<SceneObject> selected_;
    int pixelDragThreshold_ = kDefaultPixelDragThreshold;
};

}  // namespace engine
