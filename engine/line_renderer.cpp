#include "engine/line_renderer.h"

#include <cmath>

#include "engine/transform.h"

namespace engine {

namespace {
float Width(float w) {
    return std::isfinite(w) && w > 0.0f ? w : 0.0f;
}
}  // namespace

void LineRenderer::SetPosition(std::size_t index, glm::vec3 position) {
    if (index < positions_.size()) positions_[index] = position;
}

glm::vec3 LineRenderer::GetPosition(std::size_t index) const {
    return index < positions_.size() ? positions_[index] : glm::vec3(0.0f);
}

std::vector<glm::vec3> LineRenderer::worldPositions() const {
    if (useWorldSpace_) return positions_;
    std::vector<glm::vec3> out;
    out.reserve(positions_.size());
    for (glm::vec3 p : positions_) out.push_back(transform().TransformPoint(p));
    return out;
}

void LineRenderer::SetWidth(float start, float end) {
    startWidth_ = Width(start);
    endWidth_ = Width(end);
}

}  // namespace engine
