/*
 * Keeps a value between two bounds and converts it to and from a fraction of the slider's length.
 * Changes to the value, the bounds or rounding meet in Set, which constrains, updates the visuals
 * and then notifies. A touch goes from screen point to local point to fraction to value, while
 * UpdateVisuals goes from value to fraction to the anchors of the fill and handle.
 */
#include "engine/ui_slider.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/ui_rect_transform.h"

namespace engine {

namespace {
bool Vertical(SliderDirection d) {
    return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
}
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
}  // namespace

void Slider::SetMinValue(float value) {
    if (!std::isfinite(value)) return;
    minValue_ = value;
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    if (!std::isfinite(value)) return;
    maxValue_ = value;
    // Needed even when the value survives, as its fraction changes: 5 is half of 0 to 10 but a
    // quarter of 0 to 20.
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::Constrain(float value) const {
    // std::clamp needs its bounds in order, and minValue_ may be the larger.
    const float lo = std::min(minValue_, maxValue_);
    const float hi = std::max(minValue_, maxValue_);
    value = std::clamp(value, lo, hi);
    if (!wholeNumbers_) return value;
    // Rounding may step just past a bound that is not whole itself; a range without a whole
    // number in it keeps the value as it is.
    const float wholeLo = std::ceil(lo);
    const float wholeHi = std::floor(hi);
    // In 0.5 to 3.5, a value of 3.5 rounds to 4 and is brought back to 3. In 0.2 to 0.8 the whole
    // bounds are 1 and 0, so the value stays unrounded.
    return wholeLo <= wholeHi ? std::clamp(std::round(value), wholeLo, wholeHi) : value;
}

void Slider::Set(float value, bool notify) {
    // NaN would pass through the clamp and differ from every value, itself included.
    if (std::isnan(value)) return;
    const float constrained = Constrain(value);
    const bool changed = constrained != value_;
    value_ = constrained;
    UpdateVisuals();
    // Comes last, so a listener that reads the slider finds the new value and visuals in place.
    if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (minValue_ == maxValue_) return 0.0f;
    // Works for swapped bounds too: 7 between a minimum of 10 and a maximum of 0 is -3 / -10 =
    // 0.3.
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    if (std::isnan(normalized)) return;
    normalized = std::clamp(normalized, 0.0f, 1.0f);
    SetValue(minValue_ + (maxValue_ - minValue_) * normalized);
}

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(Handle<RectTransform> fill) {
    fillRect_ = std::move(fill);
    UpdateVisuals();
}

void Slider::SetHandleRect(Handle<RectTransform> handle) {
    handleRect_ = std::move(handle);
    UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEventData& data) {
    // Must come first: it records the finger only if the control is interactable, and the next
    // check relies on that.
    Selectable::OnPointerDown(data);
    if (IsPressedBy(data.fingerId)) SetFromScreenPoint(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable() && IsPressedBy(data.fingerId)) SetFromScreenPoint(data.position);
}

void Slider::SetFromScreenPoint(glm::vec2 screenPoint) {
    Handle<RectTransform> rt = rectTransform();
    if (!rt) return;
    const std::optional<glm::vec2> local = rt->ScreenToLocal(screenPoint);
    if (!local) return;
    const Rect r = rt->rect();
    const int axis = Vertical(direction_) ? 1 : 0;
    if (r.size[axis] <= 0.0f) return;
    // Local x 50 in a rectangle from -100 to 100 gives 0.75, or 0.25 when reversed. Beyond the
    // ends the clamp holds 0 or 1, so a drag may leave the rectangle.
    float t = std::clamp(((*local)[axis] - r.min[axis]) / r.size[axis], 0.0f, 1.0f);
    if (Reversed(direction_)) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int axis = Vertical(direction_) ? 1 : 0;
    const bool reversed = Reversed(direction_);
    // At n = 0.25 the fill spans 0 to 0.25 of its parent, or 0.75 to 1 when reversed, and the full
    // breadth across.
    if (fillRect_) {
        glm::vec2 lo(0.0f);
        glm::vec2 hi(1.0f);
        if (reversed) {
            lo[axis] = 1.0f - n;
        } else {
            hi[axis] = n;
        }
        fillRect_->SetAnchors(lo, hi);
    }
    if (handleRect_) {
        glm::vec2 lo(0.0f);
        glm::vec2 hi(1.0f);
        // Equal anchors along the axis leave the handle's length there to its own sizeDelta.
        lo[axis] = hi[axis] = reversed ? 1.0f - n : n;
        handleRect_->SetAnchors(lo, hi);
    }
}

}  // namespace engine
