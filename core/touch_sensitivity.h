// The touch-sensitivity value as the settings slider shows it.
#pragma once

namespace engine {
class Slider;
}

// Values close to the middle count as exactly 1, so the slider can be put back to normal by
// hand.
void SensitivitySliderMiddleCheck(float& value);

// A stored sensitivity brought inside the slider's range and snapped to the middle; a value that
// is not a number counts as the normal 1.
float SensitivityForSlider(float stored, const engine::Slider& slider);
