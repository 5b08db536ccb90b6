// The world: every scene object, the frame loop and the engine services the game reaches.
//
// Overview of the engine
//   World            owns the scene objects, runs frames (Step), holds the services below.
//   SceneObject      name, tag, active flag, parent and children, a Transform, components.
//   Component        base of behaviours: lifecycle steps, messages by name, sequences, Invoke.
//   Handle<T>        the only way to keep hold of an object or component: it reads empty once
//                    its target is destroyed.
//   Sequence         a coroutine run by a component across frames: co_await NextFrame(),
//                    WaitSeconds(s), WaitSecondsRealtime(s), WaitUntil(pred), WaitEndOfFrame(),
//                    or another Sequence.
//   Time, Random, Input, Resources, DateSource, SettingsStore, HttpClient   the services.
//   World pieces, state that the front end draws and plays and tests read: Camera, Light,
//   Renderer, LineRenderer, ParticleSystem, BoxCollider and SphereCollider (ray casts in
//   engine/physics.h), AudioSource playing AudioClips; per world, the screen size,
//   RenderSettings (fog, ambient, sky) and AudioSettings (output, listener, audio backend).
//
// One frame, World::Step(dt), always runs in this order:
//   1. time advances (frameCount + 1); input is read from the touch source; the HTTP client is
//      polled and the sequences waiting on WaitUntilAfterPoll whose condition now holds are
//      resumed (a reply is handled in the frame it arrives); then the AfterInput hooks;
//   2. Start of every component due to start, then Update of every active and enabled component,
//      in creation order (components added during this step first update in the next frame);
//   3. the PointerEvents hooks (the UI event system plugs in here);
//   4. sequences whose waits are over are resumed, in the order they were started;
//   5. LateUpdate of every active and enabled component, then the AfterLateUpdate hooks;
//   6. sequences waiting for the end of the frame are resumed;
//   7. destroys requested during the frame take effect: OnDisable, OnDestroy, then the handles
//      read empty.
// Because deactivating an object stops its sequences at once, an Update that deactivates an
// object means its sequences never reach step 4. Destroy is deferred: until step 7 the target is
// still there (and findable).
//
// Services are replaceable so that tests inject fakes. The world keeps built-in defaults (a
// 60 Hz fixed-step clock, a fixed calendar, its own TouchFeed); a Set... call with nullptr goes
// back to the default. Sources set from outside are not owned and must outlive the world.
//
// The world's destructor stops every sequence, then disables and destroys every object (OnDisable,
// OnDestroy): whatever components report to must outlive the world.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio_settings.h"
#include "engine/component.h"
#include "engine/date.h"
#include "engine/handle.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/render_settings.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/sequence.h"
#include "engine/time.h"

namespace engine {

class SettingsStore;
class HttpClient;
class Graphic;

namespace detail {
class SequenceRunner;
class Lifecycle;

// The UI's raycast targets (graphics that take touches) in draw order, and the UI revision they
// were found at; ui_raycast.cpp keeps it.
struct RaycastTargets {
    struct Target {
        Handle<Component> alive;
        Graphic* graphic = nullptr;
    };
    std::uint64_t revision = 0;
    bool built = false;
    std::vector<Target> targets;
};
}  // namespace detail

// Points in the frame where engine systems that are not components run (see the order above).
enum class FramePoint { AfterInput, PointerEvents, AfterLateUpdate };

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- Frames ---
    // One frame with the clock source's delta (capped at Time::kMaximumDeltaTime for scaled time).
    void Step();
    // One frame of `deltaSeconds` unscaled seconds, whatever the clock source says, uncapped (a
    // test may step an hour at once).
    void Step(double deltaSeconds);
    // `count` frames of `deltaSeconds` each.
    void StepFrames(int count, double deltaSeconds);

    using HookId = std::uint64_t;
    HookId AddFrameHook(FramePoint point, std::function<void()> hook);
    void RemoveFrameHook(HookId id);

    // --- Objects ---
    Handle<SceneObject> CreateObject(std::string name, SceneObject* parent = nullptr);
    Handle<SceneObject> CreateObject(std::string name, const Handle<SceneObject>& parent) {
        return CreateObject(std::move(name), parent.get());
    }
    // Builds a fresh tree from the template registered at `templatePath`; empty when there is
    // none.
    Handle<SceneObject> Instantiate(std::string_view templatePath, SceneObject* parent = nullptr);
    Handle<SceneObject> Instantiate(std::string_view templatePath,
                                    const Handle<SceneObject>& parent) {
        return Instantiate(templatePath, parent.get());
    }
    // Deferred to the end of the frame; destroying an object destroys its subtree. Safe to call
    // twice or on an empty handle.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    void Destroy(const Handle<SceneObject>& object) { Destroy(object.get()); }
    void Destroy(const Handle<Component>& component) { Destroy(component.get()); }

    // The first object active in the hierarchy with this name, in creation order. A name with '/'
    // is a path from a root object ("Canvas/Popups/Settings"): its first part must be an active
    // root, the rest is searched as SceneObject::Find does.
    Handle<SceneObject> Find(std::string_view nameOrPath) const;
    Handle<SceneObject> FindWithTag(std::string_view tag) const;
    std::vector<Handle<SceneObject>> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    Handle<T> FindObjectOfType(bool includeInactive = false) const;
    // Every T, in creation order.
    template <class T>
    std::vector<Handle<T>> FindObjectsOfType(bool includeInactive = false) const;
    std::vector<Handle<SceneObject>> rootObjects() const;
    // Calls `visit` with each root object in creation order until it answers false; no list is
    // made.
    template <class Visit>
    void VisitRootObjects(Visit&& visit) const {
        for (const auto& o : objects_) {
            if (!o->parentObject() && !visit(*o)) return;
        }
    }
    std::size_t objectCount() const { return objects_.size(); }

    // --- Application events, from the front end between frames ---
    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    // The game asks to end; the front end reads quitRequested() after each frame.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // --- Services ---
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    Resources& resources() { return resources_; }
    const Resources& resources() const { return resources_; }
    TouchFeed& touchFeed() { return touchFeed_; }
    void SetTouchSource(TouchSource* source) { touchSource_ = source ? source : &touchFeed_; }
    void SetClockSource(ClockSource* clock);
    ClockSource& clockSource() const { return *clock_; }
    void SetDateSource(DateSource* date) { date_ = date ? date : &fixedDate_; }
    const DateSource& date() const { return *date_; }
    void SetSettingsStore(SettingsStore* store) { settings_ = store; }
    SettingsStore* settings() const { return settings_; }
    void SetHttpClient(HttpClient* client) { http_ = client; }
    HttpClient* http() const { return http_; }

    // --- World pieces ---
    // The screen that cameras map to, in pixels; the desktop sets its window's size. Each side
    // is at least 1.
    glm::ivec2 screenSize() const { return screenSize_; }
    void SetScreenSize(int width, int height) {
        screenSize_ = glm::ivec2(std::max(width, 1), std::max(height, 1));
    }
    RenderSettings& renderSettings() { return renderSettings_; }
    const RenderSettings& renderSettings() const { return renderSettings_; }
    AudioSettings& audioSettings() { return audioSettings_; }
    const AudioSettings& audioSettings() const { return audioSettings_; }

    // Counts the changes of the UI tree (see Component::MarkAsUiPiece); a list worked out from
    // the tree holds while the count stands.
    std::uint64_t uiRevision() const { return uiRevision_; }
    void MarkUiChanged() { ++uiRevision_; }
    detail::RaycastTargets& raycastTargets() const { return raycastTargets_; }

    detail::SequenceRunner& sequences() { return *sequences_; }
    bool inFrame() const { return inFrame_; }

  private:
    friend class SceneObject;
    friend class Component;
    friend class detail::Lifecycle;

    void RunFrame(double unscaledDelta, bool capScaled);
    void RegisterComponent(Component* component);
    void RunHooks(FramePoint point);
    void RunUpdates(bool late);
    void RunStarts();
    // A component whose start becomes due (enabled, never started) joins the list of starts.
    void ListStart(Component* component);
    void FlushDestroys();
    void DestroyNow(const std::vector<SceneObject*>& roots,
                    const std::vector<Component*>& components);
    template <class Fn>
    void ForEachWokenComponent(Fn&& fn);

    Time time_;
    Random random_;
    Input input_;
    Resources resources_;
    TouchFeed touchFeed_;
    TouchSource* touchSource_ = &touchFeed_;
    FixedStepClock fixedClock_;
    ClockSource* clock_ = &fixedClock_;
    FixedDateSource fixedDate_;
    const DateSource* date_ = &fixedDate_;
    SettingsStore* settings_ = nullptr;
    HttpClient* http_ = nullptr;
    glm::ivec2 screenSize_{1280, 720};
    RenderSettings renderSettings_;
    AudioSettings audioSettings_{*this};  // after time_: its null backend reads the clock

    std::vector<std::unique_ptr<SceneObject>> objects_;  // creation order
    std::vector<Component*> components_;                 // creation order
    // Enabled components not yet started, in creation order: RunStarts visits only these.
    std::vector<Component*> startsDue_;
    std::vector<Component*> startsNext_;  // due during the starts, earlier than the one starting
    std::size_t startCursor_ = 0;         // RunStarts' place in startsDue_ while it runs
    std::uint64_t startingIndex_ = 0;     // creation index of the component starting now
    bool startsRunning_ = false;
    std::uint64_t nextCreationIndex_ = 0;
    std::vector<SceneObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    // Lists the end of the frame's destroys work in, kept with their room between frames.
    struct DestroyScratch {
        std::vector<SceneObject*> objects;
        std::vector<Component*> components;
        std::vector<SceneObject*> dying;
        std::vector<Component*> dyingComponents;
        std::vector<std::unique_ptr<SceneObject>> graveyard;
    };
    DestroyScratch destroyScratch_;
    int templateDepth_ = 0;  // inside a template builder: waking waits for the whole tree
    std::vector<Component*> wakeAfterTemplate_;

    struct Hook {
        HookId id;
        FramePoint point;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    HookId nextHookId_ = 1;

    std::uint64_t uiRevision_ = 1;
    mutable detail::RaycastTargets raycastTargets_;
    std::unique_ptr<detail::SequenceRunner> sequences_;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool tearingDown_ = false;
};

template <class T>
Handle<T> World::FindObjectOfType(bool includeInactive) const {
    for (Component* c : components_) {
        if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
        if (T* t = detail::ComponentAs<T>(c)) return Handle<T>(c->lifeAnchor(), t);
    }
    return {};
}

template <class T>
std::vector<Handle<T>> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<Handle<T>> out;
    for (Component* c : components_) {
        if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
        if (T* t = detail::ComponentAs<T>(c)) out.emplace_back(c->lifeAnchor(), t);
    }
    return out;
}

}  // namespace engine
