// A UI slider: a value between a minimum and a maximum, set by dragging along its rectangle.
#pragma once

#include "engine/handle.h"
#include "engine/ui_event.h"
#include "engine/ui_selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// The value always lies between the two bounds (whichever way round they are given) and is a
// whole number when wholeNumbers is set. A finger that goes down on the slider sets the value
// from where it is along the slider's own rectangle and keeps setting it as it moves.
class Slider : public Selectable, public PointerDragReceiver {
  public:
    UIEvent<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    // Non-finite bounds are ignored. Changing a bound brings the value back inside it.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    float value() const { return value_; }
    // NaN is ignored. Listeners hear a change only.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at minValue, 1 at maxValue; 0 when the bounds are equal.
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection direction);
    // Optional: the fill is stretched from the start to the value, the handle placed at it.
    void SetFillRect(Handle<RectTransform> fill);
    void SetHandleRect(Handle<RectTransform> handle);

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

  private:
    float Constrain(float value) const;
    void Set(float value, bool notify);
    void SetFromScreenPoint(glm::vec2 screenPoint);
    void UpdateVisuals();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Handle<RectTransform> fillRect_;
    Handle<RectTransform> handleRect_;
};

}  // namespace engine
