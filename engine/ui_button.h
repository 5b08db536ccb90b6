// A UI button: calls its click listeners when a finger goes down and comes up on it.
#pragma once

#include "engine/ui_event.h"
#include "engine/ui_selectable.h"

namespace engine {

// A click needs the finger to have gone down on the button while it was interactable, to come up
// over it (over the button itself or anything under it that passes touches up to it) and the
// button to be interactable still.
class Button : public Selectable, public PointerClickReceiver {
  public:
    UIEvent<> onClick;

    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
