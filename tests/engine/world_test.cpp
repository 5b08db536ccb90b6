/*
 * Nearly every test here builds a World, gives it objects with recording components, advances it
 * by hand with Step and compares what happened with an expected list. The components append a line
 * to a shared Log from their callbacks, so the order of the entries is what the lifecycle, frame
 * and destroy tests check. Time moves only through Step and StepFrames, which makes each list
 * exact. Where a test has a Log, or a client that the world polls, it is declared before the World
 * so that it is still there during teardown. The later tests check return values and handles
 * instead: hierarchy, lookups, messages, templates and resources.
 */
#include "engine/world.h"

#include <gtest/gtest.h>

#include "engine/http_client.h"
#include "tests/engine/probe.h"

namespace {

using engine::Component;
using engine::Handle;
using engine::SceneObject;
using engine::World;
using enginetest::Log;
using enginetest::Only;
using enginetest::Probe;

// Awake and OnEnable run inside AddComponent itself, while Start waits for the next Step. The
// second Step adds just Update and LateUpdate, since Start is a one-time call.
TEST(Lifecycle, AddToActiveObjectWakesAtOnceAndStartsBeforeFirstUpdate) {
    Log log;  // outlives the world, which reports to it while tearing down
    World world;
    auto obj = world.CreateObject("A");
    obj->AddComponent<Probe>(&log, "a");
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable"}));

    world.Step(1.0 / 60);
    world.Step(1.0 / 60);
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate", "a:Update",
                        "a:LateUpdate"}));
}

// The frame goes phase by phase over all components, not component by component, so an Update may
// rely on the Start of every component that was due in that frame.
TEST(Lifecycle, StartsOfAFrameAllRunBeforeItsUpdates) {
    Log log;
    World world;
    world.CreateObject("A")->AddComponent<Probe>(&log, "a");
    world.CreateObject("B")->AddComponent<Probe>(&log, "b");
    // Drops the Awake and OnEnable entries of the setup, so the comparison covers the frame alone.
    log.clear();
    world.Step(0.1);
    EXPECT_EQ(log,
              (Log{"a:Start", "b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectWakesOnlyWhenFirstActivated) {
    Log log;
    World world;
    auto parent = world.CreateObject("P");
    parent->SetActive(false);
    // The child's own flag stays true, but it counts as inactive because an ancestor is off.
    // Adding a component to it therefore calls nothing yet.
    auto child = world.CreateObject("C", parent);
    child->AddComponent<Probe>(&log, "c");
    // Added after the child's probe, so the order "p" before "c" below must come from the tree and
    // not from the order of adding.
    parent->AddComponent<Probe>(&log, "p");
    // A whole frame passes to show that a component that has not woken gets no Start or Update
    // either.
    world.Step(0.1);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);  // parents first
    EXPECT_EQ(log, (Log{"p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable"}));

    log.clear();
    // No Step lies between the first activation and these two calls, so no Start or Update entry
    // can turn up among the expected ones.
    parent->SetActive(false);
    parent->SetActive(true);  // Awake runs once only
    EXPECT_EQ(log, (Log{"p:OnDisable", "c:OnDisable", "p:OnEnable", "c:OnEnable"}));
}

TEST(Lifecycle, ChildSwitchedOffItselfIgnoresItsParentsChanges) {
    Log log;
    World world;
    auto parent = world.CreateObject("P");
    auto child = world.CreateObject("C", parent);
    child->AddComponent<Probe>(&log, "c");
    child->SetActive(false);
    log.clear();

    // The child is off by its own flag, so its state in the hierarchy is false before, between and
    // after these calls. With no change there is nothing to call back.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST(Lifecycle, DisabledComponentSkipsUpdatesAndGetsEnableCallbacks) {
    Log log;
    World world;
    auto probe = world.CreateObject("A")->AddComponent<Probe>(&log, "a");
    // Puts Start behind the probe, so that the list below can show that enabling it again does not
    // bring a second Start.
    world.Step(0.1);
    log.clear();

    probe->SetEnabled(false);
    // This frame passes with the probe disabled and must leave no entry, neither Update nor
    // LateUpdate.
    world.Step(0.1);
    probe->SetEnabled(true);
    world.Step(0.1);
    EXPECT_EQ(log, (Log{"a:OnDisable", "a:OnEnable", "a:Update", "a:LateUpdate"}));
    EXPECT_TRUE(probe->isActiveAndEnabled());
}

TEST(Lifecycle, ComponentAddedDuringUpdateFirstUpdatesNextFrame) {
    Log log;
    World world;
    auto obj = world.CreateObject("A");
    auto adder = obj->AddComponent<Probe>(&log, "a");
    adder->onUpdate = [&] {
        // The count is 1 during the first Step, so the component is added once. Without the check
        // each later Update would add another one.
        if (world.time().frameCount() == 1) obj->AddComponent<Probe>(&log, "late");
    };
    world.Step(0.1);
    // Waking happens at once, even in the middle of an Update, but the Start pass of this frame is
    // already over. Start and the first Update therefore wait for the next Step.
    EXPECT_EQ(Only(log, "late"), (Log{"late:Awake", "late:OnEnable"}));
    world.Step(0.1);
    EXPECT_EQ(Only(log, "late"),
              (Log{"late:Awake", "late:OnEnable", "late:Start", "late:Update", "late:LateUpdate"}));
}

// Writes its Start into the log and runs what the test gives it there.
class StartProbe : public Component {
  public:
    // The log is borrowed, not owned, and has to outlive the component.
    StartProbe(Log* log, std::string id) : log_(log), id_(std::move(id)) {}
    void Start() override {
        log_->push_back(id_ + ":Start");
        // Calling an empty std::function throws, and most probes here are given no callback.
        if (onStart) onStart();
    }
    // Runs after the component's own entry is written, so whatever it makes start is logged behind
    // it.
    std::function<void()> onStart;

  private:
    Log* log_;
    std::string id_;
};

TEST(Lifecycle, StartsFollowCreationOrderWhateverOrderTheyBecameDue) {
    Log log;
    World world;
    std::vector<Handle<StartProbe>> probes;
    for (const char* id : {"a", "b", "c", "d"}) {
        probes.push_back(world.CreateObject(id)->AddComponent<StartProbe>(&log, id));
        // Each probe was enabled when it was added. Switching it off before any Step keeps it from
        // starting until it is enabled again.
        probes.back()->SetEnabled(false);
    }
    // Enabled back to front, and one of them enabled, disabled and enabled again.
    probes[3]->SetEnabled(true);
    probes[1]->SetEnabled(true);
    probes[1]->SetEnabled(false);
    probes[1]->SetEnabled(true);
    probes[0]->SetEnabled(true);
    // They became due in the order d, b, a, yet start as a, b, d. The second enabling of "b" must
    // not earn it a second Start.
    world.Step(0.1);
    EXPECT_EQ(log, (Log{"a:Start", "b:Start", "d:Start"}));

    // Never enabled means never started; enabled later, it starts once, in its frame.
    world.Step(0.1);
    probes[2]->SetEnabled(true);
    world.Step(0.1);
    // "c" started in the Step just before. Going off and on again before the next frame must leave
    // the log as it is.
    probes[2]->SetEnabled(false);
    probes[2]->SetEnabled(true);
    world.Step(0.1);
    EXPECT_EQ(log, (Log{"a:Start", "b:Start", "d:Start", "c:Start"}));
}

// The creation order is early, middle, late, gone, new. The Start pass moves along it while
// middle's callback changes which components are due, and what lies ahead of middle is still
// picked up.
TEST(Lifecycle, StartThatMakesOthersDueStartsLaterOnesInTheSamePass) {
    Log log;
    World world;
    auto early = world.CreateObject("E")->AddComponent<StartProbe>(&log, "early");
    early->SetEnabled(false);
    auto middle = world.CreateObject("M")->AddComponent<StartProbe>(&log, "middle");
    auto late = world.CreateObject("L")->AddComponent<StartProbe>(&log, "late");
    late->SetEnabled(false);
    auto gone = world.CreateObject("G")->AddComponent<StartProbe>(&log, "gone");
    gone->SetEnabled(false);
    middle->onStart = [&] {
        early->SetEnabled(true);  // before it in creation order: next frame
        late->SetEnabled(true);   // after it: this pass
        // Being the newest, it stands last in creation order, so the running pass still reaches it
        // and "new:Start" closes the first frame.
        world.CreateObject("N")->AddComponent<StartProbe>(&log, "new");
        gone->SetEnabled(true);
        world.Destroy(gone->gameObject());
    };
    world.Step(0.1);
    // The destroy is deferred, so "gone" still starts in this frame, as any due component would.
    EXPECT_EQ(log, (Log{"middle:Start", "late:Start", "gone:Start", "new:Start"}));
    // The first pass had already gone by "early", so it starts in this frame, and the other four
    // do not start again.
    world.Step(0.1);
    EXPECT_EQ(log, (Log{"middle:Start", "late:Start", "gone:Start", "new:Start", "early:Start"}));
}

TEST(Lifecycle, ComponentDestroyedBeforeItsStartNeverStarts) {
    Log log;
    World world;
    auto maker = world.CreateObject("M")->AddComponent<Probe>(&log, "maker");
    maker->onUpdate = [&] {
        // Acts in frame 2 alone. The four frames below leave frames 3 and 4 for a wrong Start to
        // show itself.
        if (world.time().frameCount() != 2) return;
        // Due to start next frame, but gone at the end of this one.
        auto doomed = world.CreateObject("D");
        doomed->AddComponent<StartProbe>(&log, "doomed");
        world.Destroy(doomed);
        // Due while its object was active, then hidden: no start until it shows again.
        auto hidden = world.CreateObject("H");
        hidden->AddComponent<StartProbe>(&log, "hidden");
        hidden->SetActive(false);
    };
    world.StepFrames(4, 0.1);
    EXPECT_EQ(Only(log, "doomed"), Log{});
    EXPECT_EQ(Only(log, "hidden"), Log{});
    // Find by name skips inactive objects, so the hidden one is reached through the list of roots,
    // which still holds it.
    for (const auto& root : world.rootObjects()) {
        if (root->name() == "H") root->SetActive(true);
    }
    // The Start held back since frame 2 comes now that the object shows again, and it comes once.
    world.Step(0.1);
    EXPECT_EQ(Only(log, "hidden"), (Log{"hidden:Start"}));
}

// A component that records where each step of the frame lands.
class FrameOrderProbe : public Component {
  public:
    explicit FrameOrderProbe(Log* log) : log_(log) {}
    // The sequence begins when the component is added, before any Step. Its first wait then ends
    // within the first Step, which is why a single frame is enough to see both of its entries.
    void Awake() override { StartSequence(Loop()); }
    void Update() override {
        log_->push_back("Update touches=" + std::to_string(world().input().touchCount()));
    }
    void LateUpdate() override { log_->push_back("LateUpdate"); }
    void OnDestroy() override { log_->push_back("OnDestroy"); }
    // Each round writes one entry after the Updates and one at the end of the frame. The loop has
    // no exit of its own.
    engine::Sequence Loop() {
        for (;;) {
            co_await engine::NextFrame();
            log_->push_back("sequence");
            co_await engine::WaitEndOfFrame();
            log_->push_back("end of frame");
        }
    }

  private:
    Log* log_;
};

TEST(Frame, StepsRunInTheDocumentedOrder) {
    Log log;
    World world;
    world.AddFrameHook(engine::FramePoint::AfterInput, [&] { log.push_back("after input"); });
    world.AddFrameHook(engine::FramePoint::PointerEvents, [&] { log.push_back("pointer events"); });
    world.AddFrameHook(engine::FramePoint::AfterLateUpdate, [&] { log.push_back("after late"); });
    auto obj = world.CreateObject("A");
    obj->AddComponent<FrameOrderProbe>(&log);
    // Pressed before the Step, so the Update of that frame already counts one touch.
    world.touchFeed().Press(0, {10, 10});

    // Asking for the destroy before the frame does not shorten it: the object still gets its
    // Update, its sequence steps and its LateUpdate, and OnDestroy comes last of all.
    world.Destroy(obj);
    world.Step(0.1);
    EXPECT_EQ(log, (Log{"after input", "Update touches=1", "pointer events", "sequence",
                        "LateUpdate", "after late", "end of frame", "OnDestroy"}));
}

// Counts polls; posts nothing.
class PollCounter : public engine::HttpClient {
  public:
    std::shared_ptr<engine::HttpRequest> PostForm(const std::string&,
                                                  const std::vector<engine::FormField>&) override {
        // Null will do, as the tests only count polls and never post a form.
        return nullptr;
    }
    void Poll() override { ++polls; }
    int polls = 0;
};

TEST(Frame, HttpClientIsPolledOnceAFrameBeforeUpdates) {
    Log log;
    PollCounter http;
    World world;
    // The world is given a plain pointer, so the client must stay alive for as long as it is set.
    world.SetHttpClient(&http);
    auto probe = world.CreateObject("A")->AddComponent<Probe>(&log, "a");
    // Starts at a value no poll count can have, so an Update that never ran cannot pass for a
    // right answer.
    int pollsSeenInUpdate = -1;
    probe->onUpdate = [&] { pollsSeenInUpdate = http.polls; };
    world.StepFrames(3, 0.1);
    EXPECT_EQ(http.polls, 3);
    // Each Update overwrites the value, so this is what the third one saw. Polling after the
    // Updates would have left 2 here.
    EXPECT_EQ(pollsSeenInUpdate, 3);
    // Null takes the client away, and the next frame has to run without one and leave the count at
    // 3.
    world.SetHttpClient(nullptr);
    world.Step(0.1);
    EXPECT_EQ(http.polls, 3);
}

// Waits for the poll counter to reach a count, noting when it goes on.
class PollWaiter : public Component {
  public:
    PollWaiter(Log* log, const PollCounter* http) : log_(log), http_(http) {}
    void Update() override { log_->push_back("Update polls=" + std::to_string(http_->polls)); }
    // The count is taken by value, so it is kept in the coroutine's own state and stays valid
    // across the wait.
    engine::Sequence WaitForPolls(int polls) {
        // With this copy the condition captures a pointer and a number and not the component, so
        // checking it in later frames does not go through the component.
        const PollCounter* http = http_;
        co_await engine::WaitUntilAfterPoll([http, polls] { return http->polls >= polls; });
        log_->push_back("resumed polls=" + std::to_string(http_->polls));
    }

  private:
    Log* log_;
    const PollCounter* http_;
};

TEST(Frame, AWaitUntilAfterPollGoesOnRightAfterThePollOfItsFrame) {
    Log log;
    PollCounter http;
    World world;
    world.SetHttpClient(&http);
    auto waiter = world.CreateObject("W")->AddComponent<PollWaiter>(&log, &http);
    // Leaves the counter at 1, hence "resumed polls=1" for the wait on 0. The three frames below
    // poll to 2, 3 and 4, so the wait on 3 ends in the second of them, ahead of its Update.
    world.Step(0.1);
    log.clear();

    waiter->StartSequence(waiter->WaitForPolls(3));  // checked from the next frame on
    waiter->StartSequence(waiter->WaitForPolls(0));  // holds already: goes on at once
    world.StepFrames(3, 0.1);
    // In the frame whose poll makes it hold, before that frame's Updates.
    EXPECT_EQ(log, (Log{"resumed polls=1", "Update polls=2", "resumed polls=3", "Update polls=3",
                        "Update polls=4"}));
}

TEST(Frame, RemovedHookStopsRunning) {
    World world;
    int calls = 0;
    // The id is the way to take the hook out again. The one call counted below comes from the
    // first Step.
    auto id = world.AddFrameHook(engine::FramePoint::PointerEvents, [&] { ++calls; });
    world.Step(0.1);
    world.RemoveFrameHook(id);
    world.Step(0.1);
    EXPECT_EQ(calls, 1);
}

TEST(Destroy, TakesEffectAtTheEndOfTheFrameWithItsSubtree) {
    Log log;
    World world;
    auto parent = world.CreateObject("Parent");
    auto child = world.CreateObject("Child", parent);
    auto parentProbe = parent->AddComponent<Probe>(&log, "p");
    child->AddComponent<Probe>(&log, "c");
    Handle<SceneObject> seenInLateUpdate;

    auto killer = world.CreateObject("Killer")->AddComponent<Probe>(&log, "k");
    killer->onUpdate = [&] {
        world.Destroy(parent);
        seenInLateUpdate = world.Find("Child");
    };
    // A handle can follow a transform too, and goes empty when the object that holds the transform
    // is destroyed.
    Handle<engine::Transform> childTransform(&child->transform());
    world.Step(0.1);

    EXPECT_TRUE(seenInLateUpdate == child.get()) << "still there within the frame";
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_FALSE(parentProbe);
    EXPECT_FALSE(childTransform);
    EXPECT_FALSE(world.Find("Child"));
    // The killer's object is the one left.
    EXPECT_EQ(world.objectCount(), 1u);
    // Everything disables first, then everything is destroyed, parents first.
    EXPECT_EQ(Only(log, "p:On"), (Log{"p:OnEnable", "p:OnDisable", "p:OnDestroy"}));
    Log ends;
    // Collects the ending callbacks of all probes. The killer adds none because it lives on.
    for (const auto& e : log) {
        if (e.find("OnDisable") != std::string::npos || e.find("OnDestroy") != std::string::npos) {
            ends.push_back(e);
        }
    }
    EXPECT_EQ(ends, (Log{"p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"}));
}

TEST(Destroy, ComponentAloneLeavesItsObject) {
    Log log;
    World world;
    auto obj = world.CreateObject("A");
    auto doomed = obj->AddComponent<Probe>(&log, "d");
    auto kept = obj->AddComponent<Probe>(&log, "k");
    world.Destroy(doomed);
    world.Destroy(doomed);  // twice is harmless
    // Although the destroy was requested before this frame, the component still starts and updates
    // in it, and only then is disabled and destroyed.
    world.Step(0.1);
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(kept);
    EXPECT_EQ(obj->componentCount(), 1u);
    EXPECT_EQ(Only(log, "d:"), (Log{"d:Awake", "d:OnEnable", "d:Start", "d:Update", "d:LateUpdate",
                                    "d:OnDisable", "d:OnDestroy"}));
}

TEST(Destroy, DestroyRequestedInOnDestroyGoesInTheSameFrame) {
    Log log;
    World world;
    auto first = world.CreateObject("First");
    auto second = world.CreateObject("Second");
    // The request arrives while the destroys of the frame are already being carried out. It is
    // still handled in that frame, so no object is left after one Step.
    first->AddComponent<Probe>(&log, "f")->onDestroy = [&] { world.Destroy(second); };
    second->AddComponent<Probe>(&log, "s");
    world.Destroy(first);
    world.Step(0.1);
    EXPECT_FALSE(second);
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST(Destroy, CallbacksOfADyingObjectCannotKeepAnythingAlive) {
    Log log;
    World world;
    auto obj = world.CreateObject("Doomed");
    auto first = obj->AddComponent<Probe>(&log, "first");
    auto second = obj->AddComponent<Probe>(&log, "second");
    Handle<SceneObject> bornLate;
    // Runs in the middle of the teardown. Asking again for what is already going must not call
    // OnDestroy twice, and a child created now must not outlive its parent.
    first->onDestroy = [&] {
        world.Destroy(second);  // already on its way out
        world.Destroy(obj);
        bornLate = world.CreateObject("Late", obj);  // a child of a dying object dies with it
        world.Destroy(bornLate);
    };
    world.Destroy(obj);
    world.Step(0.1);
    EXPECT_FALSE(obj);
    EXPECT_FALSE(second);
    EXPECT_FALSE(bornLate);
    EXPECT_EQ(world.objectCount(), 0u);
    EXPECT_EQ(enginetest::Only(log, "second:OnDestroy").size(), 1u);
    world.Step(0.1);  // nothing left over for the next frame
}

// OnDestroy is the counterpart of Awake. This component was added to an inactive object and never
// woke, so it leaves without any callback.
TEST(Destroy, NeverWokenComponentGetsNoOnDestroy) {
    Log log;
    World world;
    auto obj = world.CreateObject("A");
    obj->SetActive(false);
    obj->AddComponent<Probe>(&log, "a");
    world.Destroy(obj);
    world.Step(0.1);
    EXPECT_TRUE(log.empty());
}

TEST(Destroy, WorldTeardownDisablesAndDestroysEverything) {
    Log log;
    {
        // The inner scope ends the world while the log can still be read. No Step has run, which
        // shows that a component needs to have woken, but not started, to get OnDestroy.
        World world;
        world.CreateObject("A")->AddComponent<Probe>(&log, "a");
        log.clear();
    }
    EXPECT_EQ(log, (Log{"a:OnDisable", "a:OnDestroy"}));
}

// A component reached through two bases at different addresses.
struct Extra {
    virtual ~Extra() = default;
    int padding = 0;
};
// Both bases have contents of their own, so they cannot share an address, and a pointer to one
// differs from a pointer to the other.
class TwoBases : public Extra, public Component {};

TEST(Handles, SameTargetThroughDifferentBasesCompareEqual) {
    World world;
    auto obj = world.CreateObject("A");
    Handle<TwoBases> full = obj->AddComponent<TwoBases>();
    // The lookup also accepts a type that does not derive from Component, as long as the component
    // has it as a base.
    Handle<Extra> asExtra = obj->GetComponent<Extra>();
    Handle<Component> asComponent = full;
    ASSERT_TRUE(asExtra);
    // The raw addresses differ although the object is one, so comparing handles by address would
    // wrongly answer "not equal" in the next check.
    EXPECT_NE(static_cast<const void*>(asExtra.get()), static_cast<const void*>(asComponent.get()));
    EXPECT_TRUE(asExtra == asComponent);
    EXPECT_TRUE(asExtra == full);
    // A component and the object it sits on are two targets, even though they belong together.
    EXPECT_FALSE(asComponent == obj->handle());
    world.Destroy(full);
    world.Step(0.1);
    EXPECT_FALSE(asExtra);
    // Once the target is gone the handle equals an empty one, even one of another type.
    EXPECT_TRUE(asExtra == Handle<Component>());
}

TEST(Handles, EmptyHandleFailsLoudlyAndCastsCheckType) {
    Log log;
    World world;
    Handle<Probe> none;
    EXPECT_FALSE(none);
    // The arrow on an empty handle throws std::logic_error instead of reaching through a null
    // pointer.
    EXPECT_THROW(none->Note("x"), std::logic_error);

    Handle<Component> asBase = world.CreateObject("A")->AddComponent<Probe>(&log, "a");
    EXPECT_TRUE(asBase.As<Probe>());
    // A cast to a type the component does not have gives an empty handle and does not throw, so
    // the result has to be tested.
    EXPECT_FALSE(asBase.As<FrameOrderProbe>());
}

TEST(Hierarchy, SetParentKeepsWorldPoseUnlessAskedAndRefusesCycles) {
    World world;
    auto a = world.CreateObject("A");
    auto b = world.CreateObject("B");
    a->transform().SetPosition({5, 0, 0});
    b->transform().SetPosition({1, 2, 3});

    // By default the world position stays at x = 1. Under a parent at x = 5 the local x therefore
    // becomes 1 - 5 = -4.
    ASSERT_TRUE(b->SetParent(a));
    EXPECT_NEAR(b->transform().position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(b->transform().localPosition().x, -4.0f, 1e-5f);

    // Taking it off the parent also keeps the world position, so the local x is 1 again for the
    // next call.
    ASSERT_TRUE(b->SetParent(nullptr));
    // With false the local position is kept instead: local x = 1 under a parent at 5 gives 5 + 1 =
    // 6.
    ASSERT_TRUE(b->SetParent(a, false));
    EXPECT_NEAR(b->transform().position().x, 6.0f, 1e-5f);

    // A refused call returns false and changes nothing, so "A" is still a root afterwards.
    EXPECT_FALSE(a->SetParent(b)) << "a parent under its own child";
    EXPECT_FALSE(a->SetParent(a));
    EXPECT_EQ(a->parent(), nullptr);
}

TEST(Hierarchy, MovingUnderAnInactiveParentDisables) {
    Log log;
    World world;
    auto off = world.CreateObject("Off");
    off->SetActive(false);
    auto obj = world.CreateObject("A");
    obj->AddComponent<Probe>(&log, "a");
    log.clear();
    // The move takes effect at once, without a Step: the new parent is off, so the component is
    // disabled inside this call.
    obj->SetParent(off);
    EXPECT_FALSE(obj->activeInHierarchy());
    EXPECT_EQ(log, (Log{"a:OnDisable"}));
}

TEST(Hierarchy, SiblingOrder) {
    World world;
    auto p = world.CreateObject("P");
    auto a = world.CreateObject("A", p);
    auto b = world.CreateObject("B", p);
    auto c = world.CreateObject("C", p);
    // A, B, C becomes B, C, A.
    a->SetAsLastSibling();
    EXPECT_EQ(p->GetChild(0), b.get());
    EXPECT_EQ(p->GetChild(2), a.get());
    // B, C, A becomes C, B, A.
    c->SetAsFirstSibling();
    EXPECT_EQ(c->GetSiblingIndex(), 0u);
    EXPECT_FALSE(p->GetChild(3)) << "out of range reads empty";
}

TEST(Find, ByNameAndPath) {
    World world;
    auto canvas = world.CreateObject("Canvas");
    auto popups = world.CreateObject("Popups", canvas);
    auto settings = world.CreateObject("Settings", popups);
    auto hiddenTwin = world.CreateObject("Twin", canvas);
    hiddenTwin->SetActive(false);
    auto twin = world.CreateObject("Twin");
    settings->SetActive(false);

    struct Case {
        const char* query;
        // Null stands for "not found". An empty handle gives null from get(), so one comparison
        // serves both kinds of case.
        SceneObject* expected;
    };
    const Case cases[] = {
        {"Canvas", canvas.get()},
        {"Twin", twin.get()},              // the inactive one made first is skipped
        {"Settings", nullptr},             // inactive: not found by name
        {"Canvas/Popups", popups.get()},   // a path from a root
        {"/Canvas/Popups", popups.get()},  // leading '/' is the same
        {"Canvas/Popups/Settings", nullptr},
        {"Popups", popups.get()},
        {"Popups/Settings", nullptr},  // a path must start at a root
        {"Nothing", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(world.Find(c.query).get(), c.expected) << c.query;
    }

    // Relative to an object the search includes inactive objects.
    EXPECT_EQ(canvas->Find("Popups/Settings"), settings.get());
    EXPECT_EQ(canvas->transform().Find("Popups/Settings"), &settings->transform());
    EXPECT_FALSE(canvas->Find("Popups/Missing"));
    EXPECT_FALSE(canvas->Find(""));
}

TEST(Find, ByTagAndType) {
    Log log;
    World world;
    auto a = world.CreateObject("A");
    auto b = world.CreateObject("B");
    auto c = world.CreateObject("C");
    a->SetTag("Fish");
    b->SetTag("Fish");
    c->SetTag("Fish");
    // "A" carries the tag and was made first, but being inactive it is passed over. The single
    // search gives "B" and the list holds two.
    a->SetActive(false);
    EXPECT_EQ(world.FindWithTag("Fish"), b.get());
    EXPECT_EQ(world.FindGameObjectsWithTag("Fish").size(), 2u);
    EXPECT_TRUE(b->CompareTag("Fish"));

    auto hidden = a->AddComponent<Probe>(&log, "a");
    EXPECT_FALSE(world.FindObjectOfType<Probe>());
    // The argument true lets the search see inactive objects as well.
    EXPECT_EQ(world.FindObjectOfType<Probe>(true), hidden);
}

TEST(Components, LookupsThroughTheTree) {
    Log log;
    World world;
    auto root = world.CreateObject("Root");
    auto mid = world.CreateObject("Mid", root);
    auto leaf = world.CreateObject("Leaf", mid);
    auto inLeaf = leaf->AddComponent<Probe>(&log, "leaf");
    auto inRoot = root->AddComponent<Probe>(&log, "root");
    auto second = root->AddComponent<Probe>(&log, "root2");

    // With two probes on the object the one added first is returned.
    EXPECT_EQ(root->GetComponent<Probe>(), inRoot);
    EXPECT_EQ(root->GetComponents<Probe>().size(), 2u);
    // The search downwards includes the object itself: two on the root and one on the leaf make 3.
    EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 3u);
    EXPECT_EQ(mid->GetComponentInChildren<Probe>(), inLeaf);
    // The search upwards begins at the object itself as well, so the leaf finds its own probe
    // before the root's.
    EXPECT_EQ(leaf->GetComponentInParent<Probe>(), inLeaf);
    EXPECT_EQ(mid->GetComponentInParent<Probe>(), inRoot);
    EXPECT_FALSE(mid->GetComponent<Probe>());
    EXPECT_EQ(inLeaf->GetComponentInParent<Probe>(), inLeaf);

    // Switching the leaf off hides its probe from searches downwards unless they ask for inactive
    // ones, so the root's count falls from 3 to 2.
    leaf->SetActive(false);
    EXPECT_FALSE(mid->GetComponentInChildren<Probe>());
    EXPECT_EQ(mid->GetComponentInChildren<Probe>(true), inLeaf);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 2u);
    (void)second;
}

// Handles "Ping" with an int, "Reset" without argument.
class Listener : public Component {
  public:
    // The handlers are registered in the constructor, so they are in place before Awake.
    explicit Listener(Log* log) : log_(log) {
        RegisterMessage("Ping", [this](const engine::MessageArg& arg) {
            // The result is null when the message carries no int, so the handler has to test it
            // before reading the number.
            const int* n = engine::MessageArgAs<int>(arg);
            log_->push_back(name() + ":Ping " + (n ? std::to_string(*n) : "none"));
        });
        RegisterMessage("Reset", [this] { log_->push_back(name() + ":Reset"); });
    }

  private:
    Log* log_;
};

TEST(Messages, SendReachesOneObjectBroadcastItsActiveSubtree) {
    Log log;
    World world;
    auto root = world.CreateObject("Root");
    auto child = world.CreateObject("Child", root);
    auto hidden = world.CreateObject("Hidden", root);
    auto grandchild = world.CreateObject("Grand", child);
    root->AddComponent<Listener>(&log);
    auto disabled = root->AddComponent<Listener>(&log);
    disabled->SetEnabled(false);
    child->AddComponent<Listener>(&log);
    grandchild->AddComponent<Listener>(&log);
    hidden->AddComponent<Listener>(&log);
    hidden->SetActive(false);
    // Stands outside the root's tree and must not be counted by the broadcast.
    world.CreateObject("Bystander")->AddComponent<Probe>(&log, "b");
    log.clear();

    EXPECT_EQ(root->SendMessage("Ping", 7), 2u);
    EXPECT_EQ(log, (Log{"Root:Ping 7", "Root:Ping 7"})) << "disabled components hear it too";

    log.clear();
    // Two on the root, one on the child and one on the grandchild make 4. The hidden child is
    // skipped, and parents hear the message before their children.
    EXPECT_EQ(root->BroadcastMessage("Reset"), 4u);
    EXPECT_EQ(log, (Log{"Root:Reset", "Root:Reset", "Child:Reset", "Grand:Reset"}));

    log.clear();
    // An argument of another type does not stop delivery. Both listeners are called and counted,
    // and each reads "none".
    EXPECT_EQ(child->BroadcastMessage("Ping", std::string("wrong type")), 2u);
    EXPECT_EQ(log, (Log{"Child:Ping none", "Grand:Ping none"}));

    EXPECT_EQ(root->SendMessage("Unknown"), 0u);
    EXPECT_EQ(hidden->SendMessage("Ping", 1), 0u) << "inactive objects hear nothing";
}

// Awake looks for a child the template builds after adding this component.
class NeedsChild : public Component {
  public:
    void Awake() override { foundInAwake = static_cast<bool>(gameObject().Find("Label")); }
    bool foundInAwake = false;
};

TEST(Templates, InstantiateBuildsAFreshTreeThenWakesIt) {
    World world;
    world.resources().RegisterTemplate("Popups/Gift", [](SceneObject& root) {
        // Added before the label exists. Were it woken right here, as on any other active object,
        // its search for the label would fail, so waking has to wait until the builder returns.
        root.AddComponent<NeedsChild>();
        root.world().CreateObject("Label", &root);
    });
    auto canvas = world.CreateObject("Canvas");

    auto first = world.Instantiate("Popups/Gift", canvas);
    auto second = world.Instantiate("Popups/Gift", canvas);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    // The object is named after the last part of the template's path.
    EXPECT_EQ(first->name(), "Gift");
    EXPECT_EQ(first->parent(), canvas.get());
    EXPECT_TRUE(first->GetComponent<NeedsChild>()->foundInAwake);
    EXPECT_EQ(canvas->childCount(), 2u);

    EXPECT_FALSE(world.Instantiate("Popups/Missing", canvas));
    // An unknown template gives an empty handle and leaves no half-made object under the canvas.
    EXPECT_EQ(canvas->childCount(), 2u);
}

TEST(Templates, TemplateBuiltInsideAnotherWakesWithIt) {
    Log log;
    World world;
    world.resources().RegisterTemplate(
        "Fx/Splash", [&log](SceneObject& root) { root.AddComponent<Probe>(&log, "splash"); });
    Handle<SceneObject> splash;
    world.resources().RegisterTemplate("Fish", [&](SceneObject& root) {
        root.AddComponent<Probe>(&log, "fish");
        splash = root.world().Instantiate("Fx/Splash");  // placed at the top, not under the fish
        // Comes first in the log, which proves that the inner Instantiate woke nothing while the
        // outer builder was still running. The two then wake in the order they were built.
        log.push_back("built");
    });
    world.Instantiate("Fish");
    EXPECT_EQ(log,
              (Log{"built", "fish:Awake", "fish:OnEnable", "splash:Awake", "splash:OnEnable"}));
    EXPECT_EQ(splash->parent(), nullptr);
}

TEST(Resources, SpritesByPathAndMissingPathsAnswerEmpty) {
    engine::Resources res;
    res.RegisterSprite("Boot/LogoCompany", {"LogoCompany", 512, 256, glm::vec4(1, 0, 0, 1)});
    auto logo = res.LoadSprite("Boot/LogoCompany");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->width, 512);
    EXPECT_EQ(logo->height, 256);
    ASSERT_TRUE(logo->color.has_value());
    EXPECT_EQ(res.LoadSprite("Boot/Missing"), nullptr);
    EXPECT_EQ(res.LoadSprite(""), nullptr);
    // Sprites and templates are looked up separately, so a sprite's path does not name a template.
    EXPECT_EQ(res.FindTemplate("Boot/LogoCompany"), nullptr);
    EXPECT_FALSE(res.HasTemplate("Anything"));
}

TEST(ApplicationEvents, ReachEveryWokenComponent) {
    Log log;
    World world;
    world.CreateObject("A")->AddComponent<Probe>(&log, "a");
    // The four objects cover the cases: "a" is fully on, "b" is disabled, "c" woke and was then
    // hidden, and "d" never woke. Only "d" is left out.
    auto disabled = world.CreateObject("B")->AddComponent<Probe>(&log, "b");
    disabled->SetEnabled(false);
    auto switchedOff = world.CreateObject("C");
    switchedOff->AddComponent<Probe>(&log, "c");
    switchedOff->SetActive(false);
    auto neverOn = world.CreateObject("D");
    neverOn->SetActive(false);
    neverOn->AddComponent<Probe>(&log, "d");
    log.clear();

    // Each event goes to all its receivers, in creation order, before the next one is sent. The
    // flag shows in the entries as 1 or 0.
    world.SendApplicationPause(true);
    world.SendApplicationFocus(false);
    world.SendApplicationQuit();
    EXPECT_EQ(log, (Log{"a:Pause(1)", "b:Pause(1)", "c:Pause(1)", "a:Focus(0)", "b:Focus(0)",
                        "c:Focus(0)", "a:Quit", "b:Quit", "c:Quit"}));
}

}  // namespace
