// The tutorial popup as the main scene builds it: its pointers aim at the HUD's own buttons and
// it lets the touch through to the button a page waits for.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/fishing_screen_names.h"
#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_raycast.h"
#include "engine/ui_rect_transform.h"
#include "scene_world.h"
#include "ui/popup_tutorial_main.h"

namespace {

using scenes_test::MainSceneWorld;

// An object that was not found gives an empty handle instead of a null dereference, so the table
// check below can report the missing element by its label.
engine::Handle<engine::RectTransform> RectOf(const engine::Handle<engine::SceneObject>& object) {
    return object ? object->GetComponent<engine::RectTransform>()
                  : engine::Handle<engine::RectTransform>();
}

TEST(TutorialPopupScene, ItsPointersAimAtTheHudButtonsAndItsNextButtonIsARealButton) {
    MainSceneWorld scene;
    ASSERT_TRUE(scene.manager->tutorialPopup);
    auto popup = scene.manager->tutorialPopup->GetComponent<PopupTutorialMain>();
    ASSERT_TRUE(popup);
    auto next = scene.manager->tutorialPopup->Find("NextButton");
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->GetComponent<engine::Button>());

    const engine::World& world = scene.world;
    // The HUD's elements are spread over two name lists: this lookup takes the fishing screen's
    // names, the next one the scene's.
    auto hud = [&world](FishingScreenName name) {
        return RectOf(FindFishingScreenObject(world, name));
    };
    auto named = [&scene](SceneName name) { return RectOf(scene.Object(name)); };
    const TutorialTargets& t = popup->pointerTargets;
    // Each row pairs the target the popup holds with the rect found by name in the built scene;
    // `what` labels the row in a failure.
    const struct {
        const char* what;
        engine::Handle<engine::RectTransform> target;
        engine::Handle<engine::RectTransform> element;
    } aimed[] = {
        {"rod", t.rodButtonTarget, named(SceneName::RodButton)},
        {"talents", t.talentsButtonTarget, named(SceneName::TalentButton)},
        {"gems", t.buyGemsTarget, named(SceneName::GemsButton)},
        {"gear", t.gearTarget, named(SceneName::GearButton)},
        {"rewards", t.catchemRewardsTarget, named(SceneName::CatchemRewardsButton)},
        {"lakes", t.lakesTarget, hud(FishingScreenName::LakesButton)},
        {"achievements", t.achievementsTarget, hud(FishingScreenName::HeaderButton1)},
        {"lures", t.luresTarget, hud(FishingScreenName::ChangeLureButton)},
    };
    for (const auto& a : aimed) {
        // Checked first because two empty handles would compare equal below. The comparison is of
        // the component itself, so a separate rect at the same place would not pass.
        ASSERT_TRUE(a.element) << a.what;
        EXPECT_EQ(a.target.get(), a.element.get()) << a.what;
    }
    // The rest have targets of their own: no page loses its pointer.
    for (const auto& own :
         {t.talentIntroTarget1, t.talentIntroTarget2, t.talentUpgradeTarget1,
          t.talentUpgradeButtonTarget, t.talentUpgradeTarget3, t.dailyContestTarget, t.battleTarget,
          t.setHookTarget1, t.setHookTarget2, t.setHookTarget3, t.fightTarget1, t.fightTarget2}) {
        // Only their presence is checked, not where they stand.
        EXPECT_TRUE(own);
    }
    EXPECT_EQ(popup->lakesButton->gameObject().name(),
              FishingScreenObjectName(FishingScreenName::LakesButton));
    EXPECT_EQ(popup->achievementsButton->gameObject().name(),
              FishingScreenObjectName(FishingScreenName::HeaderButton1));
    EXPECT_EQ(popup->talentsButton->gameObject().name(), SceneObjectName(SceneName::TalentButton));
    EXPECT_GE(popup->handPositions.size(), 3u);
    EXPECT_TRUE(popup->demoHand && popup->howToPlayArea && popup->fightMeterDemoRoot &&
                popup->setHookDemoD && popup->targetTimeScoring && popup->uniqueIDPanel);
}

TEST(TutorialPopupScene, AWaitPageLetsTheTouchThroughToTheButtonItPointsAt) {
    MainSceneWorld scene;
    // As the game has opened: the start-up screens are gone.
    for (SceneName screen : {SceneName::LoadingScreen, SceneName::SplashImage1,
                             SceneName::SplashImage2, SceneName::SplashStatusText}) {
        // Left on, these screens cover the gems button and would take the raycast at the end of
        // this test.
        scene.Object(screen)->SetActive(false);
    }
    // The last argument picks the tutorial to show, here the one that waits for a press on the
    // gems button.
    scene.manager->StartPopup(scene.manager->tutorialPopup, false, TUTORIAL_TYPE_BUY_GEMS_BUTTON);
    scene.Run(0.5);
    auto popup = scene.manager->tutorialPopup->GetComponent<PopupTutorialMain>();
    ASSERT_TRUE(popup->isOpen);
    ASSERT_TRUE(popup->activePointer);

    auto gems = scene.Object(SceneName::GemsButton);
    // The pointer stands beside the button, a pointer's length away at most, never on it.
    const engine::Rect pointer = RectOf(popup->activePointer->gameObject().handle())->screenRect();
    const engine::Rect button = RectOf(gems)->screenRect();
    // Two rects are apart when a gap separates them on at least one axis; edges that just touch
    // count as apart. With the pointer spanning x 100 to 180 and the button 200 to 260, 180 <= 200
    // settles it whatever their heights.
    const bool apart = pointer.max().x <= button.min.x || button.max().x <= pointer.min.x ||
                       pointer.max().y <= button.min.y || button.max().y <= pointer.min.y;
    EXPECT_TRUE(apart);
    // The gap on each axis: the distance between centres less half of both sizes, negative where
    // the rects overlap on that axis. In the same example the centres are 140 and 230 and the
    // widths 80 and 60, so 90 - 70 leaves 20.
    const glm::vec2 away =
        glm::abs(pointer.center() - button.center()) - (pointer.size + button.size) * 0.5f;
    // The wider of the two gaps must stay under the pointer's longer side: for a pointer 80 by 40,
    // a gap of 20 passes and one of 80 fails.
    EXPECT_LT(std::max(away.x, away.y), std::max(pointer.width(), pointer.height()));
    const glm::vec2 centre = RectOf(gems)->screenRect().center();
    // The raycast yields the topmost graphic that takes touches, so with the popup open it finds
    // the gems button only if nothing of the popup claims that point.
    auto hit = engine::RaycastUI(scene.world, centre);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject().name(), gems->name());
    // Being hit is not enough: the button must also be switched on for the press the page waits
    // for.
    EXPECT_TRUE(gems->GetComponent<engine::Button>()->interactable());
}

}  // namespace
