// Callbacks for a finger going down on a UI element, addable at run time (swat targets).
#pragma once

#include "engine/component.h"
#include "engine/ui_event.h"
#include "engine/ui_pointer_event.h"

namespace engine {

// Hears every press on its object (or on what lies under it and passes touches up), whether or
// not a control on the same object is interactable.
class PointerDownHandler : public Component, public PointerDownReceiver {
  public:
    UIEvent<const PointerEventData&> onPointerDown;

    void OnPointerDown(const PointerEventData& data) override { onPointerDown.Invoke(data); }
};

}  // namespace engine
