// The fishing screen as built: every object the HUD and the fishing run look up is there once,
// carries what the game reads from it, and is the one the game manager holds.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>

#include "core/fishing_screen_names.h"
#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "core/ui_area.h"
#include "engine/animation.h"
#include "engine/line_renderer.h"
#include "engine/particle_system.h"
#include "engine/renderer.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_rect.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_text.h"
#include "fishing/popup_hook_set_results_script.h"
#include "fishing/text_cue_relay.h"
#include "scene_world.h"
#include "scenes/scene_resources.h"
#include "ui/popup_achievements_script.h"

namespace {

using scenes_test::CountNamed;
using scenes_test::MainSceneWorld;
using Name = FishingScreenName;
using Object = engine::SceneObject;
using Check = std::function<bool(const Object&)>;

// The cast turns the component handle into a plain yes or no. That gives each instance the
// signature of Check, so the case table can name Has<engine::ParticleSystem> directly, without a
// lambda.
template <class T>
bool Has(const Object& object) {
    return bool(object.GetComponent<T>());
}

bool IsText(const Object& o) {
    return Has<engine::Text>(o);
}
// Both parts are required, so an object that has a click handler but no picture fails.
bool IsButton(const Object& o) {
    return Has<engine::Button>(o) && Has<engine::Image>(o);
}
// Drawn, but letting a finger through to whatever lies beneath.
bool IsMark(const Object& o) {
    // The handle is tested before the flag is read, so an object without an image simply fails. An
    // image that catches touches fails too: a badge lying on a button would take the tap meant for
    // the button.
    const auto image = o.GetComponent<engine::Image>();
    return image && !image->raycastTarget();
}
// Only the layout rectangle is asked for, as these objects group others and need no picture of
// their own.
bool IsArea(const Object& o) {
    return Has<engine::RectTransform>(o);
}
// A place in the world the run reads a position from.
bool IsPlace(const Object& o) {
    // The missing RectTransform is the sign of a world object: the position is then in world units
    // and not in the layout of the screen.
    return !Has<engine::RectTransform>(o);
}
// The line runs between two ends, so it must already hold two points, and it stays switched off
// until the game needs it.
bool IsHiddenLine(const Object& o) {
    const auto line = o.GetComponent<engine::LineRenderer>();
    return line && line->positionCount() == 2 && !o.activeSelf();
}
// Shown only when the strike picks it.
bool IsHiddenBody(const Object& o) {
    return Has<engine::Renderer>(o) && !o.activeSelf();
}
// Its animation plays each time it is shown and tells the game manager.
bool IsExclamation(const Object& o) {
    // Being inactive matters as much as the three components: the cue starts when the object is
    // shown, so one left active would play as the scene opens.
    return IsText(o) && Has<engine::Animation>(o) && Has<TextCueRelay>(o) && !o.activeSelf();
}

TEST(FishingHud, EveryNameTheGameLooksUpIsThereOnce) {
    MainSceneWorld scene;
    // The loop relies on the names being numbered from 0 without gaps, with Count after the last
    // of them and no object of its own.
    for (int i = 0; i < static_cast<int>(Name::Count); ++i) {
        const auto name = static_cast<Name>(i);
        // A second object of the same name would leave the game holding whichever came first.
        EXPECT_EQ(CountNamed(scene.world, FishingScreenObjectName(name)), 1u)
            << FishingScreenObjectName(name);
    }
}

// Pairs each name with the least its object must carry for the game to use it. The checks look at
// the scene as it stands just after building, so those for hidden objects also fix the starting
// state.
TEST(FishingHud, EachObjectCarriesWhatTheGameReads) {
    MainSceneWorld scene;
    const struct {
        Name name;
        Check check;
    } cases[] = {
        {Name::HeaderArea, IsArea},
        {Name::HeaderItem1, IsButton},
        {Name::HeaderItem2, IsButton},
        {Name::HeaderButton1, IsButton},
        {Name::HeaderButton2, IsButton},
        {Name::HeaderButton3, IsButton},
        {Name::HeaderButton4, IsButton},
        {Name::HeaderFrenzyButton, IsButton},
        {Name::HeaderCountItem, IsMark},
        {Name::SidePanel, IsMark},
        {Name::ChangeLureButton, IsButton},
        {Name::LakeNameText, IsText},
        {Name::SetHookArea, IsArea},
        {Name::FightFishArea, IsArea},
        {Name::LevelText, IsText},
        {Name::WeightText, IsText},
        {Name::FishCaughtText, IsText},
        {Name::BattlePanel, IsMark},
        {Name::BattlePlayerNameText, IsText},
        {Name::BattlePlayerOuncesText, IsText},
        {Name::BattleOpponentNameText, IsText},
        {Name::BattleOpponentOuncesText, IsText},
        {Name::CastsText, IsText},
        {Name::CastsZeroText, IsText},
        {Name::CastsTimerText, IsText},
        {Name::CastsTimerText2, IsText},
        {Name::UnlimitedHeartsMarker, IsMark},
        {Name::TalentTimerText, IsText},
        {Name::FishFrenzyPanel, IsButton},
        {Name::FishFrenzyTimerText, IsText},
        {Name::ContestCountdownText, IsText},
        {Name::RodPowerText, IsText},
        {Name::RodButtonEffect, Has<engine::ParticleSystem>},
        {Name::LakesButton, IsButton},
        {Name::BackgroundBlur, IsMark},
        {Name::ExperienceBar, IsMark},
        {Name::ExperienceBarFrame, IsMark},
        {Name::AchievementsBadge, IsMark},
        {Name::LakesBadge, IsMark},
        {Name::TalentsBadge, IsMark},
        {Name::GearBadge, IsMark},
        {Name::SpareBadge, IsMark},
        {Name::BattleBadge, IsMark},
        {Name::GiftBadge, [](const Object& o) { return IsMark(o) && Has<engine::Tween>(o); }},
        {Name::FishFrenzyBadge, IsMark},
        {Name::UploadWaitIndicator, IsMark},
        {Name::StrikeFishModelParent, [](const Object&) { return true; }},
        {Name::HookSetResultsPopup,
         [](const Object& o) { return Has<PopupHookSetResultsScript>(o) && !o.activeSelf(); }},
        {Name::RodPivot, IsPlace},
        {Name::RodTip, IsPlace},
        {Name::Lure, Has<engine::Renderer>},
        {Name::CastLine, IsHiddenLine},
        {Name::CastingRig, [](const Object& o) { return !o.activeSelf() && o.childCount() > 0; }},
        {Name::RodTargetMarker, [](const Object& o) { return IsMark(o) && !o.activeSelf(); }},
        {Name::AimHintText1, IsText},
        {Name::AimHintText2, IsText},
        {Name::UnderwaterParticles, [](const Object& o) { return Has<engine::ParticleSystem>(o); }},
        {Name::DiveLeftMarker, IsPlace},
        {Name::DiveRightMarker, IsPlace},
        {Name::UnderwaterFish, IsPlace},
        {Name::StandardBody, IsHiddenBody},
        {Name::PeacockBody, IsHiddenBody},
        {Name::StripedBody, IsHiddenBody},
        {Name::FishTrail, [](const Object& o) { return Has<engine::ParticleSystem>(o); }},
        {Name::HookPoint, IsPlace},
        {Name::LineEnd, IsPlace},
        {Name::StrikeLine, IsHiddenLine},
        {Name::FightLine, [](const Object& o) { return Has<engine::LineRenderer>(o); }},
        // The swim needs its four fixed waypoints and at least two to swim between.
        {Name::FishWaypoints, [](const Object& o) { return o.childCount() >= 6; }},
        {Name::FishRestMarker, IsPlace},
        {Name::HookSetFrame, IsMark},
        {Name::HookSetBar, IsMark},
        {Name::FirstZoneBar, IsMark},
        {Name::FirstZoneLeftEdge, IsMark},
        {Name::FirstZoneRightEdge, IsMark},
        {Name::FirstZonePerfectMarker, IsMark},
        {Name::SecondZoneBar, IsMark},
        {Name::SecondZoneLeftEdge, IsMark},
        {Name::SecondZoneRightEdge, IsMark},
        {Name::SecondZonePerfectMarker, IsMark},
        {Name::FirstTapMarker, IsMark},
        {Name::PerfectText, IsExclamation},
        {Name::PerfectOrbIcon, IsMark},
        {Name::FightFrame, IsMark},
        {Name::FightBackground, IsMark},
        {Name::FightSafeBar, IsMark},
        {Name::FightLeftEdge, IsMark},
        {Name::FightRightEdge, IsMark},
        {Name::FightMeterMarker, IsMark},
        {Name::ReelImage, IsMark},
        {Name::ReelHintText, IsText},
        {Name::StrikeText, IsExclamation},
        {Name::EpicText, IsExclamation},
        {Name::GiantText, IsExclamation},
    };
    // A new name stops the build here until the table has a row for it. Only the numbers are
    // compared, so each name must be listed exactly once.
    static_assert(std::size(cases) == static_cast<std::size_t>(Name::Count),
                  "one case for every name the scene builds");
    for (const auto& c : cases) {
        // The lookup must find inactive objects as well, because the hidden lines, bodies and
        // exclamations among the cases are switched off at this point.
        const auto object = FindFishingScreenObject(scene.world, c.name);
        // Stops the test here, since the check below dereferences the handle.
        ASSERT_TRUE(object) << FishingScreenObjectName(c.name);
        EXPECT_TRUE(c.check(*object)) << FishingScreenObjectName(c.name);
    }
}

TEST(FishingHud, TheManagerHoldsTheObjectsAndHidesTheAreasAndBadges) {
    MainSceneWorld scene;
    GameManagerScript& manager = *scene.manager;
    const struct {
        Name name;
        // A reference to the manager's own handle, valid only as long as the scene above lives.
        const GameManagerScript::ObjectHandle& held;
    } references[] = {
        {Name::HeaderArea, manager.headerArea},
        {Name::SidePanel, manager.sidePanel},
        {Name::LakeNameText, manager.lakeNameText},
        {Name::CastsText, manager.castsText},
        {Name::ExperienceBar, manager.experienceBar},
        {Name::BackgroundBlur, manager.backgroundBlur},
        {Name::GiftBadge, manager.giftBadge},
        {Name::HeaderItem1, manager.headerItems[0]},
        {Name::HeaderButton4, manager.headerButtons[3]},
        {Name::UploadWaitIndicator, manager.uploadWaitIndicator},
        {Name::StrikeFishModelParent, manager.strikeFishModelParent},
    };
    for (const auto& r : references) {
        // The handle is tested first because two empty handles could compare equal and pass for an
        // object that neither side has.
        EXPECT_TRUE(r.held && r.held == FindFishingScreenObject(scene.world, r.name))
            << FishingScreenObjectName(r.name);
    }
    // Until the first fishing init nothing of the fishing screen shows.
    for (const auto* hidden :
         {&manager.headerArea, &manager.sidePanel, &manager.lakeNameText, &manager.setHookArea,
          &manager.fightFishArea, &manager.backgroundBlur, &manager.uploadWaitIndicator,
          &manager.achievementsBadge, &manager.giftBadge, &manager.fishFrenzyBadge}) {
        // activeSelf is each object's own switch, so every one of these must be off itself; being
        // under a hidden parent is not enough.
        EXPECT_FALSE((*hidden)->activeSelf()) << (*hidden)->name();
    }
}

// A button partly under another loses the taps there; one partly off screen cannot be reached.
TEST(FishingHud, TheFishingScreensButtonsAreOnScreenAndClearOfEachOther) {
    MainSceneWorld scene;
    const auto hud = scene.Object(SceneName::FishingHud);
    ASSERT_TRUE(hud);
    const auto buttons = hud->GetComponentsInChildren<engine::Button>(true);
    // With no buttons the loops below would pass without checking anything.
    ASSERT_FALSE(buttons.empty());
    // The rectangle is given as its lower corner and its size, so it spans the screen from the
    // origin. The button rectangles are screen rectangles as well, which makes the two comparable.
    const engine::Rect screen{glm::vec2(0.0f), glm::vec2(scene.world.screenSize())};
    auto rectOf = [](const engine::Button& button) {
        return button.gameObject().GetComponent<engine::RectTransform>()->screenRect();
    };
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const engine::Rect a = rectOf(*buttons[i]);
        const std::string name = buttons[i]->gameObject().name();
        EXPECT_TRUE(screen.Contains(a.min) && screen.Contains(a.max())) << name;
        // Starting at i + 1 compares each pair once and never a button with itself.
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const engine::Rect b = rectOf(*buttons[j]);
            // Two rectangles are apart when one ends before the other begins on at least one axis.
            // Touching edges count as apart: a button ending at x = 100 and another beginning at x
            // = 100 pass.
            const bool apart = a.max().x <= b.min.x || b.max().x <= a.min.x ||
                               a.max().y <= b.min.y || b.max().y <= a.min.y;
            EXPECT_TRUE(apart) << name << " and " << buttons[j]->gameObject().name();
        }
    }
}

TEST(FishingHud, TheRodButtonStepsThroughTheRodPowers) {
    MainSceneWorld scene;
    GameManagerScript& manager = *scene.manager;
    // With a single range the step from index 0 would have no index 1 to reach.
    ASSERT_GE(manager.rodRanges.size(), 2u);
    auto button = scene.Object(SceneName::RodButton)->GetComponent<engine::Button>();
    ASSERT_TRUE(button);
    // Set here so that the first press counts whatever state the scene left the button in.
    button->SetInteractable(true);
    manager.rodPowerIndex = 0;
    button->onClick.Invoke();
    EXPECT_EQ(manager.rodPowerIndex, 1);
    // While the game holds it back, a press does nothing.
    button->SetInteractable(false);
    // The event is invoked directly, without a finger on the screen, so ignoring touches alone
    // would not be enough: the press has to be refused behind the event too.
    button->onClick.Invoke();
    EXPECT_EQ(manager.rodPowerIndex, 1);
}

TEST(FishingHud, TheCoinCounterAndTheSettingsButtonCallTheManager) {
    MainSceneWorld scene;
    GameManagerScript& manager = *scene.manager;
    // Runs the click handler at once, with no touch and no frame in between, so the expectations
    // after each press see only what the handler did itself.
    auto press = [&](Name name) {
        FindFishingScreenObject(scene.world, name)
            ->GetComponent<engine::Button>()
            ->onClick.Invoke();
    };

    // The areas are brought up first; otherwise finding them hidden after the press would prove
    // nothing.
    manager.ShowUIArea(true, UI_AREA_MAIN_GAME);
    ASSERT_TRUE(manager.sideAreaShown);
    press(Name::HeaderItem1);
    // The coins' help page takes the screen: the areas step aside for it.
    EXPECT_FALSE(manager.sideAreaShown);
    EXPECT_FALSE(manager.bottomAreaShown);
    EXPECT_FALSE(manager.lakeNameText->activeSelf());

    // The popup must be closed beforehand, or its being open afterwards could not be credited to
    // the button.
    ASSERT_FALSE(manager.settingsPopup->activeSelf());
    press(Name::HeaderButton4);
    EXPECT_TRUE(manager.settingsPopup->activeSelf());
}

TEST(FishingHud, TheButtonWithTheAchievementsBadgeOpensTheAchievements) {
    MainSceneWorld scene;
    GameManagerScript& manager = *scene.manager;
    const auto button = FindFishingScreenObject(scene.world, Name::HeaderButton1);
    ASSERT_TRUE(button);
    // The badge has to hang under the button that opens its popup, so that it marks the right
    // button and moves with it.
    EXPECT_TRUE(manager.achievementsBadge->IsChildOf(*button));
    ASSERT_TRUE(manager.achievementsPopup);
    const auto popup = manager.achievementsPopup->GetComponent<PopupAchievementsScript>();
    ASSERT_TRUE(popup);
    ASSERT_FALSE(manager.achievementsPopup->activeSelf());
    button->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(manager.achievementsPopup->activeSelf());
    EXPECT_TRUE(popup->isOpen);
    // A press on the button must launch the popup in its plain form, which the launch record keeps
    // as the parameter.
    EXPECT_EQ(popup->launchRecord.param, PopupAchievementsScript::kOpenPlain);
    // The scripted player finds the claim and the close by name.
    EXPECT_TRUE(manager.achievementsPopup->Find("MainPanel/ButtonGroup/ClaimButton"));
    EXPECT_TRUE(manager.achievementsPopup->Find("MainPanel/QuitButton"));
}

TEST(FishingHud, EveryStrikeFishLookIsMadeUnderItsParent) {
    MainSceneWorld scene;
    GameManagerScript& manager = *scene.manager;
    // The manager's list must equal the one the scene's resources give, so that a look added in
    // one place cannot be missed in the other.
    ASSERT_EQ(manager.strikeFishModelTemplates, scenes::StrikeFishModelTemplatePaths());
    // An empty list would let the loop below pass without looking at a template.
    ASSERT_FALSE(manager.strikeFishModelTemplates.empty());
    for (const std::string& path : manager.strikeFishModelTemplates) {
        EXPECT_TRUE(scene.world.resources().HasTemplate(path)) << path;
    }
    // The first two catches show the first two looks in turn.
    for (int catches : {1, 2}) {
        // The look follows from the catch count, so the count must be set before the reset that
        // builds the model.
        GameManagerScript::profile->totalBassCount = catches;
        manager.FishingInitStateResets();
        ASSERT_TRUE(manager.strikeFishModel) << catches;
        EXPECT_TRUE(manager.strikeFishModel->IsChildOf(*manager.strikeFishModelParent));
        // A frame is run before counting so that the replaced look has time to go. If it stayed,
        // the second catch would leave two children under the parent.
        scene.world.Step(MainSceneWorld::kFrame);
        EXPECT_EQ(manager.strikeFishModelParent->childCount(), 1u) << "the previous look is gone";
    }
}

}  // namespace

namespace {

TEST(FishingHud, TheManagerHoldsTheRunsPiecesAndMeasuresTheStrikeFromThem) {
    MainSceneWorld scene;
    GameManagerScript& m = *scene.manager;
    // Looks objects up by name in the same world the manager was wired from, so each comparison
    // below asks whether both ended up with the same object.
    const auto find = [&scene](Name name) { return FindFishingScreenObject(scene.world, name); };
    EXPECT_EQ(m.lure, find(Name::Lure));
    EXPECT_EQ(m.rodPivot, find(Name::RodPivot));
    EXPECT_EQ(m.underwaterFish, find(Name::UnderwaterFish));
    EXPECT_EQ(m.reelHintText, find(Name::ReelHintText));
    ASSERT_TRUE(m.fishingLine);
    // The manager holds the line component and not its object, so the component's owner is
    // compared by address.
    EXPECT_EQ(&m.fishingLine->gameObject(), find(Name::FightLine).get());
    // Every child of the waypoint parent must have become a marker, none left out, including the
    // fixed ones.
    EXPECT_EQ(m.fishWaypointMarkers.size(), find(Name::FishWaypoints)->childCount());
    EXPECT_EQ(m.runPieces.hookSet.frame, find(Name::HookSetFrame));
    EXPECT_EQ(m.runPieces.fight.marker, find(Name::FightMeterMarker));
    // The meter's width must be the width of its frame as built, so resizing the frame in the
    // scene has to carry over to the manager's measure.
    EXPECT_FLOAT_EQ(m.hookMeterWidth, WidthOf(find(Name::HookSetFrame)));
    // The strike puts the fish and the hook point where the scene has them from the camera.
    const glm::vec3 camera = m.underwaterCamera->transform().position();
    // The manager keeps both places as offsets from the underwater camera, and adding the camera's
    // position has to lead back to the scene's own. The comparison is exact, with no tolerance for
    // rounding.
    EXPECT_EQ(camera + m.fishModelOffset, find(Name::UnderwaterFish)->transform().position());
    EXPECT_EQ(camera + m.hookPointOffset, find(Name::HookPoint)->transform().position());
    // The fish comes at the hook from in front of the camera, the hook between them.
    EXPECT_GT(m.fishModelOffset.z, m.hookPointOffset.z);
    // Together with the line above this fixes the order along z: camera, then hook, then fish.
    EXPECT_GT(m.hookPointOffset.z, 0.0f);
}

TEST(FishingHud, AnExclamationTellsTheManagerAsItStartsAndHidesItselfAtItsEnd) {
    MainSceneWorld scene;
    const auto giant = FindFishingScreenObject(scene.world, Name::GiantText);
    // Showing the object is all the test does; the animation, the message to the manager and the
    // hiding must follow by themselves.
    giant->SetActive(true);
    scene.Run(0.1);
    // Read only after the short run, because the manager sets the words once the cue has told it
    // of the start.
    const std::string said = giant->GetComponent<engine::Text>()->text();
    const auto& exclamations = scene.manager->giantExclamations;
    // Any entry of the manager's list will do, as the test does not fix which one is chosen.
    EXPECT_NE(std::find(exclamations.begin(), exclamations.end(), said), exclamations.end());
    // Long enough for the animation to finish, with the time already run counting towards it.
    scene.Run(2.0);
    EXPECT_FALSE(giant->activeSelf());
}

}  // namespace
