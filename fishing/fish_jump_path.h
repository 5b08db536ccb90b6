// The flight of a jumping-fish model: a line through points laid out in the scene, played once.
#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/component.h"

// Carried by each model variant. The model moves at an even speed along the points (world
// space) over `duration` seconds of game time, from the frame after Play. Completion listeners
// are kept across plays: each one hears every completion.
class FishJumpPath : public engine::Component {
  public:
    std::vector<glm::vec3> points;
    float duration = 1.5f;

    void Play();
    void AddCompletionListener(std::function<void()> listener);
    bool isPlaying() const { return playing_; }
    std::size_t listenerCount() const { return listeners_.size(); }
    // Where the path is at `fraction` of its length (clamped to [0, 1]).
    glm::vec3 PointAt(float fraction) const;

    void Update() override;

  private:
    std::vector<std::function<void()>> listeners_;
    std::vector<std::function<void()>> calling_;  // the listeners while they are called
    bool playing_ = false;
    float startTime_ = 0.0f;
};
