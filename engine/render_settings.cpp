#include "engine/render_settings.h"

#include <algorithm>
#include <cmath>

namespace engine {

float RenderSettings::FogVisibility(float distance) const {
    if (!fog) return 1.0f;
    if (!std::isfinite(distance)) return distance < 0.0f ? 1.0f : 0.0f;
    float visible = 1.0f;
    switch (fogMode) {
        case FogMode::Linear:
            // Start and end may meet (or be set the wrong way round): then the fog is a wall at the
            // start distance rather than a division by zero.
            if (fogEndDistance <= fogStartDistance) {
                visible = distance < fogStartDistance ? 1.0f : 0.0f;
            } else {
                visible = (fogEndDistance - distance) / (fogEndDistance - fogStartDistance);
            }
            break;
        case FogMode::Exponential:
            visible = std::exp(-fogDensity * std::max(distance, 0.0f));
            break;
        case FogMode::ExponentialSquared: {
            const float d = fogDensity * std::max(distance, 0.0f);
            visible = std::exp(-d * d);
            break;
        }
    }
    return std::isfinite(visible) ? std::clamp(visible, 0.0f, 1.0f) : 0.0f;
}

}  // namespace engine
