/*
 * Follows scene changes frame by frame. A load is only a request: the old scene goes at the end of
 * the next frame that runs, and the new one is built at the start of the frame after; a first load
 * has nothing to unload and is built in the very next frame. The tests therefore call LoadScene,
 * step the world, and then look for root objects by name and at the log the builders write.
 */
#include "engine/scene_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Component;
using engine::Handle;
using engine::SceneManager;
using engine::SceneObject;
using engine::World;

// Records the frame in which it first updated.
class FirstUpdate : public Component {
  public:
    explicit FirstUpdate(int* frame) : frame_(frame) {}
    void Update() override {
        // A negative value means not yet set, so later updates leave the first frame number in
        // place.
        if (*frame_ < 0) *frame_ = world().time().frameCount();
    }

  private:
    int* frame_;
};

// The world is declared before the manager that refers to it, so it is made first and destroyed
// last. The builders capture this object's address, so it must not be copied or moved.
struct Scenes {
    World world;
    SceneManager scenes{world};
    std::vector<std::string> log;

    Scenes() {
        for (const char* name : {"Boot", "MainScene"}) {
            scenes.RegisterScene(name, [this, name](World& w) {
                log.push_back(std::string("build ") + name);
                w.CreateObject(std::string(name) + "Root");
            });
        }
    }
};

TEST(SceneManager, FirstSceneIsBuiltAtTheStartOfTheNextFrame) {
    Scenes s;
    EXPECT_EQ(SceneManager::For(s.world), &s.scenes);
    ASSERT_TRUE(s.scenes.LoadScene("Boot"));
    EXPECT_FALSE(s.world.Find("BootRoot"));
    s.world.Step(0.1);
    EXPECT_TRUE(s.world.Find("BootRoot"));
    EXPECT_EQ(s.scenes.activeSceneName(), "Boot");
    EXPECT_EQ(s.log, (std::vector<std::string>{"build Boot"}));
}

TEST(SceneManager, LoadReplacesEveryRootAtTheEndOfTheFrameAndTellsTheUnloadHandlers) {
    Scenes s;
    s.scenes.LoadScene("Boot");
    s.world.Step(0.1);
    Handle<SceneObject> loose = s.world.CreateObject("Loose");
    std::vector<std::string> unloaded;
    bool bootRootAliveInHandler = false;
    s.scenes.AddSceneUnloadedHandler([&](const std::string& name) {
        unloaded.push_back(name);
        // Looked up inside the handler to show that handlers run while the old roots still exist.
        bootRootAliveInHandler = static_cast<bool>(s.world.Find("BootRoot"));
    });

    int mainFirstUpdate = -1;
    // Registering a known name again replaces its builder; this one adds a component that reports
    // its first update.
    s.scenes.RegisterScene("MainScene", [&](World& w) {
        w.CreateObject("MainSceneRoot")->AddComponent<FirstUpdate>(&mainFirstUpdate);
    });
    auto later = s.world.CreateObject("MadeAfterBoot");
    s.world.Step(0.1);
    ASSERT_TRUE(s.scenes.LoadScene("MainScene"));
    const int requestFrame = s.world.time().frameCount();
    s.world.Step(0.1);  // the old scene goes at the end of this frame
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Boot"}));
    EXPECT_TRUE(bootRootAliveInHandler);
    EXPECT_FALSE(s.world.Find("BootRoot"));
    EXPECT_FALSE(loose);
    EXPECT_FALSE(later);
    EXPECT_FALSE(s.world.Find("MainSceneRoot"));
    s.world.Step(0.1);  // and the new one runs from the start of the next
    EXPECT_TRUE(s.world.Find("MainSceneRoot"));
    // The request is made after frame 2, the old scene goes at the end of frame 3, and the new one
    // is built and updated in frame 4.
    EXPECT_EQ(mainFirstUpdate, requestFrame + 2);
    EXPECT_EQ(s.scenes.activeSceneName(), "MainScene");
}

TEST(SceneManager, UnknownSceneIsRefusedAndChangesNothing) {
    Scenes s;
    s.scenes.LoadScene("Boot");
    s.world.Step(0.1);
    EXPECT_FALSE(s.scenes.LoadScene("Nowhere"));
    EXPECT_FALSE(s.scenes.loadPending());
    s.world.StepFrames(2, 0.1);
    EXPECT_TRUE(s.world.Find("BootRoot"));
    // Not even a rebuild of the current scene happened: there is still just one entry.
    EXPECT_EQ(s.log, (std::vector<std::string>{"build Boot"}));
}

TEST(SceneManager, HandlerThatRemovesItselfIsToldOnceAndOthersStillHear) {
    Scenes s;
    s.scenes.LoadScene("Boot");
    s.world.Step(0.1);
    int selfRemoving = 0;
    int other = 0;
    // Declared before the handler, which captures it by reference, as the id is known only once
    // the handler has been added.
    SceneManager::HandlerId id = 0;
    id = s.scenes.AddSceneUnloadedHandler([&](const std::string&) {
        ++selfRemoving;
        s.scenes.RemoveSceneUnloadedHandler(id);
    });
    s.scenes.AddSceneUnloadedHandler([&](const std::string&) { ++other; });
    for (int i = 0; i < 2; ++i) {
        s.scenes.LoadScene(i == 0 ? "MainScene" : "Boot");
        // One step unloads the old scene and the next builds the new one, so the second load has a
        // scene to unload.
        s.world.StepFrames(2, 0.1);
    }
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(other, 2);
}

TEST(SceneManager, LeavesTheWorldRegistryWhenDestroyed) {
    World world;
    {
        SceneManager scenes(world);
        EXPECT_EQ(SceneManager::For(world), &scenes);
    }
    EXPECT_EQ(SceneManager::For(world), nullptr);
    world.Step(0.1);  // no hook of the gone manager runs
}

}  // namespace
