/*
 * Forwards a click to onClick while the button is interactable and pressed by that finger.
 */
#include "engine/ui_button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData& data) {
    if (!IsInteractable() || !IsPressedBy(data.fingerId)) return;
    onClick.Invoke();
}

}  // namespace engine
