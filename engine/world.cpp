#include "engine/world.h"

#include <algorithm>

#include "engine/http_client.h"
#include "engine/lifecycle.h"
#include "engine/sequence_runner.h"

namespace engine {

namespace {

// Raises a flag for the length of a scope, even when a callback throws.
class FlagScope {
  public:
    explicit FlagScope(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = old_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

  private:
    bool& flag_;
    bool old_;
};

std::string_view LastPathPart(std::string_view path) {
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

World::World() : sequences_(std::make_unique<detail::SequenceRunner>(*this)) {
    time_.clock_ = clock_;
}

World::~World() {
    tearingDown_ = true;
    // Sequence frames go first, while everything their locals may touch is still there.
    sequences_->StopAll();
    std::vector<SceneObject*> roots;
    for (const auto& o : objects_) {
        if (!o->parent_) roots.push_back(o.get());
    }
    DestroyNow(roots, {});
    sequences_->StopAll();
    objects_.clear();
}

void World::SetClockSource(ClockSource* clock) {
    clock_ = clock ? clock : &fixedClock_;
    time_.clock_ = clock_;
}

// --- Frames ---

void World::Step() {
    RunFrame(clock_->NextFrameDelta(), true);
}

void World::Step(double deltaSeconds) {
    RunFrame(deltaSeconds, false);
}

void World::RunFrame(double delta, bool capScaled) {
    if (inFrame_) return;  // a frame never runs inside another
    FlagScope frame(inFrame_);
    time_.BeginFrame(delta, capScaled);
    input_.ReadFrom(*touchSource_);
    if (http_) http_->Poll();
    sequences_->ResumeAfterPoll();
    RunHooks(FramePoint::AfterInput);
    RunStarts();
    RunUpdates(false);
    RunHooks(FramePoint::PointerEvents);
    sequences_->ResumeDue();
    RunUpdates(true);
    RunHooks(FramePoint::AfterLateUpdate);
    sequences_->ResumeEndOfFrame();
    FlushDestroys();
}

void World::StepFrames(int count, double deltaSeconds) {
    for (int i = 0; i < count; ++i) Step(deltaSeconds);
}

World::HookId World::AddFrameHook(FramePoint point, std::function<void()> hook) {
    const HookId id = nextHookId_++;
    hooks_.push_back({id, point, std::move(hook)});
    return id;
}

void World::RemoveFrameHook(HookId id) {
    for (Hook& h : hooks_) {
        if (h.id == id) h.fn = nullptr;  // dropped from the list once no loop walks it
    }
}

void World::RunHooks(FramePoint point) {
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].point != point || !hooks_[i].fn) continue;
        std::function<void()> fn = hooks_[i].fn;  // the hook may add or remove hooks
        fn();
    }
    std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
}

void World::RunStarts() {
    // Components that become due while the starts run are started in this same pass when they
    // come later in creation order; earlier ones wait for the next frame (startsNext_).
    startsRunning_ = true;
    for (startCursor_ = 0; startCursor_ < startsDue_.size(); ++startCursor_) {
        Component* c = startsDue_[startCursor_];
        if (c == nullptr) continue;
        startsDue_[startCursor_] = nullptr;
        c->startListed_ = false;
        if (c->started_ || !c->enableState_ || c->dying_) continue;
        startingIndex_ = c->creationIndex_;
        c->started_ = true;
        c->Start();
    }
    startsRunning_ = false;
    startsDue_.clear();
    startCursor_ = 0;
    if (startsNext_.empty()) return;
    startsDue_.swap(startsNext_);
    std::sort(startsDue_.begin(), startsDue_.end(), [](const Component* a, const Component* b) {
        return a->creationIndex_ < b->creationIndex_;
    });
}

void World::ListStart(Component* component) {
    if (component->startListed_ || component->started_ || component->dying_) return;
    component->startListed_ = true;
    if (startsRunning_ && component->creationIndex_ < startingIndex_) {
        startsNext_.push_back(component);
        return;
    }
    // Into creation order among the starts still to run; nearly always the newest component, so
    // the search from the back ends at once.
    const auto first =
        startsDue_.begin() + static_cast<std::ptrdiff_t>(startsRunning_ ? startCursor_ + 1 : 0);
    auto at = startsDue_.end();
    while (at != first &&
           (*(at - 1) == nullptr || (*(at - 1))->creationIndex_ > component->creationIndex_)) {
        --at;
    }
    startsDue_.insert(at, component);
}

void World::RunUpdates(bool late) {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c || !c->started_ || !c->enableState_) continue;
        if (late) {
            c->LateUpdate();
        } else {
            c->Update();
        }
    }
}

// --- Objects ---

Handle<SceneObject> World::CreateObject(std::string name, SceneObject* parent) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject* o = objects_.back().get();
    if (parent) {
        o->parent_ = parent;
        parent->children_.push_back(o);
        o->activeInHierarchy_ = parent->activeInHierarchy_;
    }
    return Handle<SceneObject>(o);
}

Handle<SceneObject> World::Instantiate(std::string_view templatePath, SceneObject* parent) {
    const TemplateBuilder* builder = resources_.FindTemplate(templatePath);
    if (!builder) return {};
    // A copy: the builder may register templates itself.
    TemplateBuilder build = *builder;
    Handle<SceneObject> root = CreateObject(std::string(LastPathPart(templatePath)), parent);
    ++templateDepth_;
    try {
        build(*root);
    } catch (...) {
        if (--templateDepth_ == 0) wakeAfterTemplate_.clear();
        Destroy(root);
        throw;
    }
    if (--templateDepth_ == 0) {
        // Awake sees the whole tree, as it would in a loaded scene; templates built inside this
        // one (wherever they were put) wake with it, in the order their components were added.
        std::vector<Component*> due;
        due.swap(wakeAfterTemplate_);
        for (Component* c : due) detail::Lifecycle::Wake(*c);
    }
    return root;
}

void World::RegisterComponent(Component* component) {
    component->creationIndex_ = nextCreationIndex_++;
    components_.push_back(component);
}

void World::Destroy(SceneObject* object) {
    if (!object || object->destroyPending_) return;
    object->destroyPending_ = true;
    destroyObjects_.push_back(object);
}

void World::Destroy(Component* component) {
    // Until the end of the frame it still runs as before.
    if (!component || component->destroyRequested_ || component->dying_) return;
    component->destroyRequested_ = true;
    destroyComponents_.push_back(component);
}

void World::FlushDestroys() {
    // OnDestroy may destroy more; those go in the same flush. The bound only guards against a
    // component that destroys and recreates without end.
    DestroyScratch& scratch = destroyScratch_;
    for (int round = 0; round < 64 && (!destroyObjects_.empty() || !destroyComponents_.empty());
         ++round) {
        // Swapped, not moved: each list keeps its room for the next frame.
        scratch.objects.clear();
        scratch.objects.swap(destroyObjects_);
        scratch.components.clear();
        scratch.components.swap(destroyComponents_);
        DestroyNow(scratch.objects, scratch.components);
    }
    scratch.objects.clear();
    scratch.components.clear();
}

void World::DestroyNow(const std::vector<SceneObject*>& roots,
                       const std::vector<Component*>& components) {
    // Everything that goes: the subtrees of `roots`, closed under children. Callbacks may add
    // children or components to a dying object; they go with it, callbacks and all. The lists
    // are the world's, taken for the while (a destroy inside this one would start empty).
    std::vector<SceneObject*> dying;
    dying.swap(destroyScratch_.dying);
    std::vector<Component*> dyingComponents;
    dyingComponents.swap(destroyScratch_.dyingComponents);
    std::vector<std::unique_ptr<SceneObject>> graveyard;
    graveyard.swap(destroyScratch_.graveyard);
    // Each object is marked as it joins: every marked object is freed below.
    auto inDying = [](const SceneObject* o) { return o->dying_; };
    auto addTree = [&](auto&& self, SceneObject* o) -> void {
        if (o->dying_) return;
        o->dying_ = true;
        dying.push_back(o);
        for (SceneObject* child : o->children_) self(self, child);
    };
    auto closeUnderChildren = [&] {
        for (std::size_t i = 0; i < dying.size(); ++i) {
            for (SceneObject* child : dying[i]->children_) addTree(addTree, child);
        }
    };
    for (SceneObject* r : roots) addTree(addTree, r);

    auto retire = [&](Component* c, bool withCallbacks = true) {
        if (c->dying_) return false;
        c->dying_ = true;
        dyingComponents.push_back(c);
        sequences_->StopOwnedBy(*c);
        if (withCallbacks) detail::Lifecycle::Refresh(*c);  // OnDisable when it was enabled
        return true;
    };
    for (Component* c : components) {
        if (!inDying(c->object_)) retire(c);
    }

    // Each pass runs the callbacks that are due; it ends when a pass finds nothing new. The bound
    // only guards against callbacks that keep making new things to destroy.
    std::size_t destroyedUpTo = 0;
    for (int pass = 0; pass < 10000; ++pass) {
        closeUnderChildren();
        bool retiredAny = false;
        for (std::size_t i = 0; i < dying.size(); ++i) {
            SceneObject* o = dying[i];
            o->destroyPending_ = true;
            for (std::size_t k = 0; k < o->components_.size(); ++k) {
                retiredAny |= retire(o->components_[k].get());
            }
        }
        if (retiredAny) continue;  // OnDisable first, for everything, before any OnDestroy
        if (destroyedUpTo == dyingComponents.size()) break;
        for (; destroyedUpTo < dyingComponents.size(); ++destroyedUpTo) {
            Component* c = dyingComponents[destroyedUpTo];
            sequences_->StopOwnedBy(*c);  // in case OnDisable started one
            if (c->awoken_) c->OnDestroy();
        }
    }
    // Whatever is still left goes without callbacks.
    closeUnderChildren();
    for (SceneObject* o : dying) {
        o->destroyPending_ = true;
        for (const auto& c : o->components_) retire(c.get(), false);
    }

    // From here on no callback runs: cut the links and free.
    for (Component* c : dyingComponents) {
        c->MarkDead();
        c->started_ = true;
    }
    std::erase_if(components_, [](Component* c) { return c->dying_; });
    // The list of starts may be mid-walk: keep its places.
    for (Component*& c : startsDue_) {
        if (c != nullptr && c->dying_) c = nullptr;
    }
    std::erase_if(startsNext_, [](Component* c) { return c->dying_; });
    for (Component* c : components) {
        if (inDying(c->object_)) continue;
        auto& list = c->object_->components_;
        std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    for (SceneObject* o : dying) {
        o->MarkDead();
        if (o->parent_ && !inDying(o->parent_)) std::erase(o->parent_->children_, o);
    }
    for (auto& o : objects_) {
        if (o->dying_) graveyard.push_back(std::move(o));
    }
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return !o; });
    // A callback may have asked again for something that is freed now.
    std::erase_if(destroyObjects_, [&](SceneObject* o) { return inDying(o); });
    std::erase_if(destroyComponents_, [](Component* c) { return c->dying_; });
    graveyard.clear();
    dying.clear();
    dyingComponents.clear();
    destroyScratch_.dying.swap(dying);
    destroyScratch_.dyingComponents.swap(dyingComponents);
    destroyScratch_.graveyard.swap(graveyard);
}

Handle<SceneObject> World::Find(std::string_view nameOrPath) const {
    const std::size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (const auto& o : objects_) {
            if (o->activeInHierarchy_ && o->name_ == nameOrPath)
                return Handle<SceneObject>(o.get());
        }
        return {};
    }
    std::string_view path = nameOrPath;
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const std::size_t cut = path.find('/');
    const std::string_view rootName = path.substr(0, cut);
    const std::string_view rest =
        cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
    for (const auto& o : objects_) {
        if (o->parent_ || !o->activeInHierarchy_ || o->name_ != rootName) continue;
        if (rest.empty()) return Handle<SceneObject>(o.get());
        Handle<SceneObject> found = o->Find(rest);
        if (found && found->activeInHierarchy_) return found;
    }
    return {};
}

Handle<SceneObject> World::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (o->activeInHierarchy_ && o->tag_ == tag) return Handle<SceneObject>(o.get());
    }
    return {};
}

std::vector<Handle<SceneObject>> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<Handle<SceneObject>> out;
    for (const auto& o : objects_) {
        if (o->activeInHierarchy_ && o->tag_ == tag) out.emplace_back(o.get());
    }
    return out;
}

std::vector<Handle<SceneObject>> World::rootObjects() const {
    std::vector<Handle<SceneObject>> out;
    for (const auto& o : objects_) {
        if (!o->parent_) out.emplace_back(o.get());
    }
    return out;
}

// --- Application events ---

template <class Fn>
void World::ForEachWokenComponent(Fn&& fn) {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->awoken_ && !c->dying_) fn(*c);
    }
}

void World::SendApplicationFocus(bool hasFocus) {
    ForEachWokenComponent([hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void World::SendApplicationPause(bool paused) {
    ForEachWokenComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::SendApplicationQuit() {
    ForEachWokenComponent([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
