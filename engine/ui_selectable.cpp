/*
 * Keeps the fingers that press a control and tints its target graphic to match. State changes end
 * in RefreshTint, which works the tint out afresh from the current state instead of tracking
 * transitions. The control looks pressed until its last finger is gone.
 */
#include "engine/ui_selectable.h"

#include <algorithm>

#include "engine/scene_object.h"
#include "engine/ui_canvas_group.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // A finger held through this must go down again to count as a press.
    if (!interactable_) pressFingers_.clear();
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroupStateOf(gameObject()).interactable;
}

void Selectable::SetTargetGraphic(Handle<Graphic> graphic) {
    // White is the neutral tint; without it the old graphic would keep its last state's colour.
    if (targetGraphic_ && targetGraphic_ != graphic) targetGraphic_->SetTint(glm::vec4(1.0f));
    targetGraphic_ = std::move(graphic);
    RefreshTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    RefreshTint();
}

bool Selectable::IsPressedBy(int fingerId) const {
    return std::find(pressFingers_.begin(), pressFingers_.end(), fingerId) != pressFingers_.end();
}

Handle<RectTransform> Selectable::rectTransform() const {
    return GetComponent<RectTransform>();
}

void Selectable::OnPointerDown(const PointerEventData& data) {
    if (!IsInteractable() || IsPressedBy(data.fingerId)) return;
    pressFingers_.push_back(data.fingerId);
    RefreshTint();
}

void Selectable::OnPointerUp(const PointerEventData& data) {
    // Not tied to IsInteractable, so a finger lifted while a canvas group blocks the control is
    // still forgotten.
    std::erase(pressFingers_, data.fingerId);
    RefreshTint();
}

void Selectable::OnDisable() {
    pressFingers_.clear();
    RefreshTint();
}

void Selectable::RefreshTint() {
    if (!targetGraphic_) return;
    // Disabled wins over pressed, since a canvas group can block the control while fingers stay
    // listed.
    if (!IsInteractable()) {
        targetGraphic_->SetTint(colors_.disabled);
    } else if (isPressed()) {
        targetGraphic_->SetTint(colors_.pressed);
    } else {
        targetGraphic_->SetTint(colors_.normal);
    }
}

}  // namespace engine
