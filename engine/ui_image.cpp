/*
 * Stores the fill amount, refusing NaN first because std::clamp would pass it through.
 */
#include "engine/ui_image.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetFillAmount(float amount) {
    if (std::isnan(amount)) return;
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace engine
