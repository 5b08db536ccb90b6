// An animation player: named states, each a clip whose timed events call handlers by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation_clip.h"
#include "engine/component.h"
#include "engine/tween_clock.h"

namespace engine {

// Plays one state at a time, advancing in its Update by the world's clock times `speed`.
//
// Events fire in time order as the playback reaches them, each once per pass through the clip;
// an event at the time a state starts from counts as reached. The end always comes: when a frame
// step goes past the end of a clip (or the clip has length 0) every event not yet fired fires,
// in order, the one at the end included, and a clip that does not loop then stops at its end. A
// looping clip goes round again (at most kMaxPassesPerFrame times in one frame; a longer step
// skips the extra rounds).
//
// Playing another state (or the same one again), Stop and Rewind end the old playback at once,
// also from inside one of its own event handlers: its later events do not fire. Deactivating the
// object or disabling the component pauses the playback; with a default state set, each
// enabling plays that state from its start (the way a scene's animation runs whenever its
// object is shown).
class Animation : public Component {
  public:
    static constexpr int kMaxPassesPerFrame = 64;

    // A state of the same name is replaced (its playback, if it is the current one, stops).
    void AddState(std::string name, AnimationClip clip);
    bool HasState(std::string_view name) const;
    // Played on each enabling; set on an animation that is showing and idle, it plays now.
    void SetDefaultState(std::string name);
    const std::string& defaultState() const { return defaultState_; }

    // From `normalizedTime` (0 = start, 1 = end, clamped) of the state; false, changing nothing,
    // when there is no such state.
    bool Play(std::string_view state, float normalizedTime = 0.0f);
    // The default state (or else the current one) from its start.
    bool Play();
    // Stops where it is.
    void Stop();
    // Back to the start of the current state, its events armed again; playing or not as before.
    void Rewind();

    bool isPlaying() const { return playing_; }
    // Empty before the first Play.
    const std::string& currentState() const;
    float time() const { return static_cast<float>(time_); }
    // Time over length; a clip of length 0 reads 0 until it has played, then 1.
    float normalizedTime() const;
    float speed() const { return speed_; }
    // Negative speeds count as 0; NaN is ignored.
    void SetSpeed(float speed);
    void SetUnscaledTime(bool unscaled);

    void Update() override;
    void OnEnable() override;

  private:
    struct State {
        std::string name;
        AnimationClip clip;
    };

    const State* Current() const;
    void Advance(double delta);
    // False when the playback was ended by a handler (or the object went away from view).
    bool FireEventsUpTo(double time, std::uint64_t generation);
    void ApplyCurves();

    std::vector<State> states_;
    std::string defaultState_;
    std::size_t current_ = 0;
    bool hasCurrent_ = false;
    bool playing_ = false;
    double time_ = 0.0;
    std::size_t nextEvent_ = 0;
    float speed_ = 1.0f;
    PlaybackClock clock_;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
