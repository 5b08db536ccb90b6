/*
 * Fits a stored sensitivity to the slider by limiting it to the range first and snapping it
 * afterwards, so an in-range 0.97 becomes 1.
 */
#include "core/touch_sensitivity.h"

#include <cmath>

#include "engine/ui_slider.h"

void SensitivitySliderMiddleCheck(float& value) {
    if (value >= 0.95f && value <= 1.05f) value = 1.0f;
}

float SensitivityForSlider(float stored, const engine::Slider& slider) {
    float value = std::isfinite(stored) ? stored : 1.0f;
    if (value < slider.minValue()) value = slider.minValue();
    if (value > slider.maxValue()) value = slider.maxValue();
    SensitivitySliderMiddleCheck(value);
    return value;
}
