// Tweens: a property of a scene object moved from a start to an end value over time, with an ease.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/tween_clock.h"
#include "engine/tween_ease.h"
#include "engine/tween_property.h"

namespace engine {

enum class TweenLoop { None, Restart, PingPong };

// A tween is a component on the object it moves, so it goes when the object goes: a destroyed
// target simply stops its tweens, and a Handle<Tween> reads empty after that.
//
// It advances in its Update by the world's clock (scaled time unless told otherwise), from the
// frame after it was started. After the delay, it takes its start value (From, or the property's
// value at that moment), calls its start callbacks, and then sets the eased value each frame. On
// the frame its time is up it sets exactly the end value and calls its completion callbacks, once:
// first the functions in the order they were added, then the named handler. A frame step far past
// the end does the same.
//
// Two kinds, by how they are made:
//  - started from code (MoveAnchored, FadeTo, ... ): playing at once, removed when done, and
//    stopped (without callbacks) when the object is deactivated, as sequences are;
//  - set up in a scene (AddComponent<Tween>, then settings): kept when done, paused while the
//    object is inactive, and with SetPlayOnEnable played from the start each time it is shown.
// Tweens of one property on one object do not cancel each other; the one made last wins each
// frame. Use CancelAll first when a new move should replace a running one.
class Tween : public Component {
  public:
    Tween(AnimatedProperty property, glm::vec4 to, float duration);

    // --- Started from code ---
    static Handle<Tween> Start(SceneObject& target, AnimatedProperty property, glm::vec4 to,
                               float duration);
    static Handle<Tween> MoveLocal(SceneObject& target, glm::vec3 to, float duration);
    static Handle<Tween> MoveAnchored(SceneObject& target, glm::vec2 to, float duration);
    static Handle<Tween> ScaleTo(SceneObject& target, glm::vec3 to, float duration);
    static Handle<Tween> RotateTo(SceneObject& target, glm::vec3 eulerDegrees, float duration);
    static Handle<Tween> FadeTo(SceneObject& target, float alpha, float duration);
    static Handle<Tween> ColorTo(SceneObject& target, glm::vec4 color, float duration);
    // Stops every tween on `target` now, without callbacks; answers how many were playing.
    static int CancelAll(SceneObject& target);

    // --- Settings; each answers the tween so that they chain ---
    Tween& From(glm::vec4 from);
    Tween& To(glm::vec4 to);
    // Negative and NaN durations and delays count as 0.
    Tween& SetDuration(float seconds);
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // `cycles` < 0: for ever (and so never complete); 0 counts as 1. Restart runs each cycle from
    // the start; PingPong runs every other cycle backwards. A loop of zero duration plays once.
    Tween& SetLoop(TweenLoop loop, int cycles = -1);
    Tween& SetUnscaledTime(bool unscaled);
    Tween& SetPlayOnEnable(bool play);
    Tween& SetRemoveWhenDone(bool remove);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    // Calls the handler by name (SceneObject::SendMessage) on `receiver`, or on the tween's own
    // object when none is given; a receiver that is gone or inactive hears nothing.
    Tween& OnStartMessage(std::string handler, std::optional<Handle<SceneObject>> receiver = {},
                          MessageArg arg = {});
    Tween& OnCompleteMessage(std::string handler, std::optional<Handle<SceneObject>> receiver = {},
                             MessageArg arg = {});

    // --- Control ---
    // From the beginning, delay included (also from within its own callbacks).
    void Play();
    void Pause();
    void Resume();
    // Stops without callbacks (and removes a tween that is removed when done).
    void Kill();

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    // Ran to its end (and was not played again since).
    bool isDone() const { return done_; }
    AnimatedProperty property() const { return property_; }
    glm::vec4 to() const { return to_; }
    float duration() const { return duration_; }
    float delay() const { return delay_; }
    Ease ease() const { return ease_; }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Message {
        std::string handler;
        std::optional<Handle<SceneObject>> receiver;
        MessageArg arg;
    };
    struct Callbacks {
        std::vector<std::function<void()>> functions;
        std::vector<Message> messages;
    };

    void Run(Callbacks& callbacks);
    void Finish(glm::vec4 endValue);
    void Apply(float fraction);

    AnimatedProperty property_;
    std::optional<glm::vec4> from_;
    glm::vec4 to_;
    glm::vec4 start_{0.0f};
    float duration_ = 0.0f;
    float delay_ = 0.0f;
    Ease ease_ = Ease::Linear;
    TweenLoop loop_ = TweenLoop::None;
    int cycles_ = -1;
    bool playOnEnable_ = false;
    bool removeWhenDone_ = false;
    Callbacks onStart_;
    Callbacks onComplete_;

    PlaybackClock clock_;
    double elapsed_ = 0.0;
    bool playing_ = false;
    bool paused_ = false;
    bool started_ = false;
    bool done_ = false;
    std::uint64_t generation_ = 0;  // raised by Play, so callbacks that restart are noticed
};

}  // namespace engine
