// A vertical scroll view: a finger dragged over its window moves its content up and down, and
// only the content's parts that lie in the window are shown.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/scene_object.h"

namespace engine {

// On the window's object. The content is a rectangle hung from the top of the window (pivot
// and anchors at its top); its anchored y is how far it has scrolled, from 0 (its top at the
// window's top) to its height less the window's. Each child of the content is shown while its
// rectangle meets the window and hidden while it lies wholly outside.
class ScrollView : public Component {
  public:
    Handle<SceneObject> content;

    void Update() override;
    // Ends a drag under way; the content stays where it is.
    void StopMovement() { dragFinger_ = -1; }
    bool dragging() const { return dragFinger_ >= 0; }

  private:
    void Drag();
    void Clip();

    int dragFinger_ = -1;
};

}  // namespace engine
