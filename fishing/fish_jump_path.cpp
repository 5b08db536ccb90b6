#include "fishing/fish_jump_path.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/scene_object.h"
#include "engine/transform.h"
#include "engine/world.h"

void FishJumpPath::Play() {
    playing_ = true;
    startTime_ = world().time().time();
    if (!points.empty()) transform().SetPosition(points.front());
}

void FishJumpPath::AddCompletionListener(std::function<void()> listener) {
    if (listener) listeners_.push_back(std::move(listener));
}

glm::vec3 FishJumpPath::PointAt(float fraction) const {
    if (points.empty()) return transform().position();
    if (points.size() == 1) return points.front();
    float total = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i)
        total += glm::distance(points[i - 1], points[i]);
    if (total <= 0.0f) return points.front();
    float remaining = std::clamp(fraction, 0.0f, 1.0f) * total;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float leg = glm::distance(points[i - 1], points[i]);
        if (remaining <= leg && leg > 0.0f) {
            return points[i - 1] + (points[i] - points[i - 1]) * (remaining / leg);
        }
        remaining -= leg;
    }
    return points.back();
}

void FishJumpPath::Update() {
    if (!playing_) return;
    const float fraction = duration > 0.0f ? (world().time().time() - startTime_) / duration : 1.0f;
    transform().SetPosition(PointAt(fraction));
    if (fraction < 1.0f) return;
    playing_ = false;
    // Called from a list of their own: a listener may add another (a restarted jump) while we
    // call them, and that one waits for the next end. Both lists keep their room, so an end
    // costs no copy of them.
    calling_.swap(listeners_);
    for (const auto& listener : calling_) listener();
    for (auto& added : listeners_) calling_.push_back(std::move(added));
    listeners_.clear();
    listeners_.swap(calling_);
}
