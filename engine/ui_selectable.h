// The base of UI controls (button, slider, text input): interactable, pressed look, selection.
#pragma once

#include <glm/vec4.hpp>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui_graphic.h"
#include "engine/ui_pointer_event.h"

namespace engine {

class RectTransform;

// Tints multiplied into the target graphic's colour (see Graphic::tint).
struct ColorBlock {
    glm::vec4 normal{1.0f};
    glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// A control reacts to touches only while it is interactable, active, enabled and under no canvas
// group that switches interaction off. A control that does not react still sits where it is: its
// graphic blocks the touch from reaching anything beneath.
class Selectable : public Component, public PointerDownReceiver {
  public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsInteractable() const;

    // The graphic tinted by the control's state; none by default.
    Handle<Graphic> targetGraphic() const { return targetGraphic_; }
    void SetTargetGraphic(Handle<Graphic> graphic);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);

    // A finger that went down on the control while it was interactable is still down.
    bool isPressed() const { return !pressFingers_.empty(); }
    bool IsPressedBy(int fingerId) const;

    Handle<RectTransform> rectTransform() const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    // The event system's selection moved to this control, or away from it.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    // Keys typed while this control is selected (see InputFrame::text).
    virtual void OnTextTyped(std::string_view /*text*/) {}

    void OnEnable() override { RefreshTint(); }
    void OnDisable() override;
    // Picks up changes made above the control (a canvas group) since the last frame.
    void LateUpdate() override { RefreshTint(); }

  protected:
    void RefreshTint();

  private:
    bool interactable_ = true;
    Handle<Graphic> targetGraphic_;
    ColorBlock colors_;
    std::vector<int> pressFingers_;
};

}  // namespace engine
