/*
 * Builds the tutorial popup once, with the parts of all its pages laid over one another, mostly
 * hidden, so that a page is made by switching parts on. BuildTutorialPopup creates the root and
 * the popup script first, and each Build function then adds widgets under the root and stores
 * their handles in the script. AimPointers comes last and ties the pointers' targets to elements
 * already in the scene, or to invisible ones of its own. The fight demonstration carries its own
 * animation, whose events are relayed to the root.
 */
#include "ui/popup_tutorial_builder.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <utility>

#include "core/fishing_screen_names.h"
#include "core/game_manager_script.h"
#include "core/scene_lookup.h"
#include "core/scene_names.h"
#include "engine/animation.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"
#include "fishing/image_array_script.h"
#include "ui/animation_event_relay.h"
#include "ui/widget_parts.h"

namespace {

using engine::Handle;
using engine::SceneObject;
using ui_parts::Element;

// The panel: a band across its top for the heading, the body under it, the footer, and the
// lower right corner kept for NEXT.
constexpr glm::vec2 kPanelSize{900.0f, 700.0f};
// The centre of the band: half the panel's height less half the band's, 350 - 45 = 305, so the
// band's top edge meets the panel's. A change to either height moves this value too.
constexpr float kBandY = 305.0f;
constexpr float kBandHeight = 90.0f;
// The page covers are far larger than the screen, so that a scaled and moved panel still covers
// it.
constexpr glm::vec2 kScreenCover{4000.0f, 6000.0f};
constexpr glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr glm::vec4 kNormalPlate{0.1f, 0.3f, 0.42f, 0.95f};
constexpr glm::vec4 kNormalBand{0.95f, 0.63f, 0.15f, 1.0f};
constexpr glm::vec4 kDarkPlate{0.06f, 0.12f, 0.18f, 0.97f};
constexpr glm::vec4 kDarkCover{0.0f, 0.0f, 0.0f, 0.55f};
constexpr glm::vec4 kBlackPlate{0.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kBlackCover{0.0f, 0.0f, 0.0f, 0.8f};
constexpr glm::vec4 kNextColor{0.95f, 0.63f, 0.15f, 1.0f};
constexpr glm::vec4 kPointerColor{1.0f, 0.9f, 0.2f, 1.0f};
constexpr glm::vec4 kDemoColor{1.0f, 1.0f, 1.0f, 0.8f};
constexpr glm::vec4 kZoneColor{0.2f, 0.8f, 0.3f, 0.8f};
constexpr glm::vec2 kOwnTargetSize{60.0f, 60.0f};
// Sets the clip's length and the time of its closing event. The last key of the swing is written
// out as 4.0 in BuildMeterDemos and has to change along with it.
constexpr float kFightDemoSeconds = 4.0f;
// Where the set-hook and fight demonstrations draw their meters, above the panel.
constexpr float kDemoMeterY = 505.0f;

// An image that draws and never takes a touch: the tutorial lies over buttons a page may point at.
Handle<engine::Image> Picture(SceneObject& parent, std::string name, glm::vec2 offset,
                              glm::vec2 size, glm::vec4 color, bool shown = true) {
    Handle<SceneObject> object = Element(parent, std::move(name), offset, size);
    Handle<engine::Image> image = object->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    object->SetActive(shown);
    return image;
}

// Hands the same handle back, so an element can be created, hidden and stored in one expression.
Handle<SceneObject> Hidden(Handle<SceneObject> object) {
    object->SetActive(false);
    return object;
}

// An empty handle in gives an empty handle out, so the result of a failed lookup can be passed
// straight in.
Handle<engine::RectTransform> RectOf(const Handle<SceneObject>& object) {
    return object ? object->GetComponent<engine::RectTransform>() : Handle<engine::RectTransform>();
}

// Passes an empty handle through just as RectOf does, which lets AimPointers fill the button
// fields without testing each lookup.
Handle<engine::Button> ButtonOf(const Handle<SceneObject>& object) {
    return object ? object->GetComponent<engine::Button>() : Handle<engine::Button>();
}

// Where the pointer goes for the tutorial's own targets: a small invisible rectangle on a layer
// that does not scale with the panel.
class OwnTargets {
  public:
    explicit OwnTargets(SceneObject& parent) {
        layer_ = parent.world().CreateObject("TutorialPointerTargets", &parent);
        Handle<engine::RectTransform> rect = layer_->AddComponent<engine::RectTransform>();
        // Anchors at opposite corners with no extra size stretch the layer over the whole parent,
        // so a target's offset counts from the parent's centre and not from the panel's.
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
    }
    // The HUD element when there is one, else a target of its own at `offset` from the centre.
    Handle<engine::RectTransform> Aim(const Handle<SceneObject>& hud, const std::string& name,
                                      glm::vec2 offset) {
        // A found element wins, and the name and offset then go unused. The pointer gets the
        // element's own rectangle, so it follows the element if that moves.
        if (Handle<engine::RectTransform> rect = RectOf(hud)) return rect;
        return RectOf(Element(*layer_, name, offset, kOwnTargetSize));
    }

  private:
    Handle<SceneObject> layer_;
};

// The texts are stacked so that they do not meet: the heading fills the band down to 260, the body
// runs from 210 to -70 and the footer from -95 to -165. NEXT starts at -240, below them all.
void BuildTexts(PopupTutorialMain& popup, SceneObject& root) {
    popup.headingText =
        ui_parts::Label(root, "HeadingText", "", {0.0f, kBandY}, {840.0f, kBandHeight}, 52);
    popup.bodyText = ui_parts::Label(root, "BodyText", "", {0.0f, 70.0f}, {840.0f, 280.0f}, 40);
    popup.footerText =
        ui_parts::Label(root, "FooterText", "", {0.0f, -130.0f}, {840.0f, 70.0f}, 36);
}

// Three looks, all hidden at first: normal has a plate and a heading band, while dark and black
// each have a plate and a cover for the screen behind it. The covers are added before the plates,
// and the backgrounds before the texts, because siblings added later are meant to lie on top; a
// cover added last would dim the panel itself.
void BuildBackgrounds(PopupTutorialMain& popup, SceneObject& root) {
    // Picture returns the image, but the popup's fields hold the scene object, which is what gets
    // switched on and off.
    auto object = [](const Handle<engine::Image>& image) { return image->gameObject().handle(); };
    popup.backgroundDark2 =
        object(Picture(root, "BackgroundDark2", {0.0f, 0.0f}, kScreenCover, kDarkCover, false));
    popup.backgroundBlack2 =
        object(Picture(root, "BackgroundBlack2", {0.0f, 0.0f}, kScreenCover, kBlackCover, false));
    popup.backgroundNormal1 =
        object(Picture(root, "BackgroundNormal1", {0.0f, 0.0f}, kPanelSize, kNormalPlate, false));
    popup.backgroundNormal2 = object(Picture(root, "BackgroundNormal2", {0.0f, kBandY},
                                             {kPanelSize.x, kBandHeight}, kNormalBand, false));
    popup.backgroundDark1 =
        object(Picture(root, "BackgroundDark1", {0.0f, 0.0f}, kPanelSize, kDarkPlate, false));
    popup.backgroundBlack1 =
        object(Picture(root, "BackgroundBlack1", {0.0f, 0.0f}, kPanelSize, kBlackPlate, false));
}

// The set-hook and fight-meter demonstrations, shown over the meters above the panel.
void BuildMeterDemos(PopupTutorialMain& popup, SceneObject& root) {
    // Part A is a holder whose meter is its child, so one switch shows both. B, C and D are
    // siblings of A, not children, and each starts hidden, so a lesson can bring them in one at a
    // time. The zones at -250 and 250 are 120 wide and stay within the meter's 350 on either side.
    popup.setHookDemoA =
        Hidden(Element(root, "SetHookDemoA", {0.0f, kDemoMeterY}, {700.0f, 60.0f}));
    Picture(*popup.setHookDemoA, "SetHookDemoMeter", {0.0f, 0.0f}, {700.0f, 40.0f}, kDemoColor);
    popup.setHookDemoB =
        Picture(root, "SetHookDemoB", {-250.0f, kDemoMeterY}, {120.0f, 50.0f}, kZoneColor, false)
            ->gameObject()
            .handle();
    popup.setHookDemoC =
        Picture(root, "SetHookDemoC", {250.0f, kDemoMeterY}, {120.0f, 50.0f}, kZoneColor, false)
            ->gameObject()
            .handle();
    popup.setHookDemoD =
        Picture(root, "SetHookDemoD", {0.0f, kDemoMeterY}, {40.0f, 70.0f}, kPointerColor, false)
            ->gameObject()
            .handle();

    // Only this holder is hidden; the bar, marker and reel inside are left on and appear as soon
    // as it is shown.
    Handle<SceneObject> demoRoot =
        Hidden(Element(root, "FightMeterDemoRoot", {0.0f, kDemoMeterY}, {700.0f, 200.0f}));
    popup.fightMeterDemoRoot = demoRoot;
    Picture(*demoRoot, "FightMeterBar", {0.0f, 0.0f}, {600.0f, 40.0f}, kDemoColor);
    popup.fightMeterDemo =
        Picture(*demoRoot, "FightMeterDemo", {0.0f, 0.0f}, {30.0f, 70.0f}, kPointerColor)
            ->rectTransform();
    Handle<engine::Image> reel =
        Picture(*demoRoot, "ReelIcon", {-380.0f, 0.0f}, {90.0f, 90.0f}, kDemoColor);
    // A reel standing still while the finger is off, turning while it holds.
    Handle<ImageArrayScript> reelStates = reel->gameObject().AddComponent<ImageArrayScript>();
    // The order is the meaning: index 0 is the reel at rest and index 1 the turning one, so
    // whatever picks a sprite by index depends on it.
    reelStates->sprites = {ui_parts::IconSprite("dot-circle-o"), ui_parts::IconSprite("refresh")};
    popup.reelIcon = reel->rectTransform();
    popup.reelOnHint =
        ui_parts::Label(*demoRoot, "ReelOnHint", "HOLD", {0.0f, 80.0f}, {300.0f, 60.0f}, 40)
            ->rectTransform();
    popup.reelOffHint =
        ui_parts::Label(*demoRoot, "ReelOffHint", "RELEASE", {0.0f, 80.0f}, {300.0f, 60.0f}, 40)
            ->rectTransform();
    // Both hints stand at the same spot above the bar, so at most one should show at a time. They
    // start hidden even when the holder is shown, and the popup has to switch them.
    popup.reelOnHint->gameObject().SetActive(false);
    popup.reelOffHint->gameObject().SetActive(false);

    // Hold and release three times, the marker swinging about the middle; each step's end and
    // the whole demonstration's end go to the popup.
    engine::AnimationClip clip;
    // Step events fall at 1, 2 and 3 seconds and the closing event at 4, the very end of the clip.
    // The fourth second therefore ends with the closing event alone, not with another step.
    clip.length = kFightDemoSeconds;
    for (float at : {1.0f, 2.0f, 3.0f})
        clip.events.push_back({at, "FightMeterAnimationStepComplete", {}});
    clip.events.push_back({kFightDemoSeconds, "FightMeterAnimationsComplete", {}});
    engine::AnimationCurve swing;
    // The path is looked up from the object that holds the Animation, so it must equal the name
    // given to the marker picture above. Rename only one of them and the curve has nothing to
    // move.
    swing.path = "FightMeterDemo";
    swing.property = engine::AnimatedProperty::LocalPosition;
    // The marker is at 120 after half a second and at -120 after 1.5, so it passes the middle
    // around the first step event at 1 second. After the last peak at 2.5 it takes 1.5 seconds to
    // settle back to 0, where it began. Its furthest edge reaches 120 + 15 = 135, well inside the
    // bar's half width of 300.
    swing.keys = {{0.0f, glm::vec4(0.0f)},
                  {0.5f, glm::vec4(120.0f, 0.0f, 0.0f, 0.0f)},
                  {1.5f, glm::vec4(-120.0f, 0.0f, 0.0f, 0.0f)},
                  {2.5f, glm::vec4(120.0f, 0.0f, 0.0f, 0.0f)},
                  {4.0f, glm::vec4(0.0f)}};
    clip.curves.push_back(std::move(swing));
    // The animation's events arrive at this holder, while the popup script sits on the root, so
    // the relay carries them across. It is told each name separately; an event added to the clip
    // needs its own Forward call.
    Handle<AnimationEventRelay> relay = demoRoot->AddComponent<AnimationEventRelay>();
    relay->target = root.handle();
    relay->Forward("FightMeterAnimationStepComplete");
    relay->Forward("FightMeterAnimationsComplete");
    Handle<engine::Animation> animation = demoRoot->AddComponent<engine::Animation>();
    animation->AddState("FightMeterDemo", std::move(clip));
    animation->SetDefaultState("FightMeterDemo");
}

// The coin picture stands above the panel: centred at 440 and 160 tall, it starts at 360, just
// over the panel's top edge at 350. The scoring rows and the ID sit in hidden holders over the
// body area, so a page shows each group with a single switch and then only has to set the texts.
void BuildPageExtras(PopupTutorialMain& popup, SceneObject& root) {
    popup.coinsIllustration = Picture(root, "CoinsIllustration", {0.0f, 440.0f}, {260.0f, 160.0f},
                                      {0.98f, 0.8f, 0.2f, 1.0f}, false)
                                  ->gameObject()
                                  .handle();

    Handle<SceneObject> scoring =
        Hidden(Element(root, "TargetTimeScoring", {0.0f, -20.0f}, {600.0f, 260.0f}));
    popup.targetTimeScoring = scoring;
    popup.gemPointsText =
        ui_parts::Label(*scoring, "GemPointsText", "", {0.0f, 80.0f}, {500.0f, 70.0f}, 44);
    popup.coinPointsText =
        ui_parts::Label(*scoring, "CoinPointsText", "", {0.0f, 0.0f}, {500.0f, 70.0f}, 44);
    popup.xPointsText =
        ui_parts::Label(*scoring, "XPointsText", "", {0.0f, -80.0f}, {500.0f, 70.0f}, 44);

    Handle<SceneObject> unique =
        Hidden(Element(root, "UniqueIDPanel", {0.0f, -90.0f}, {500.0f, 90.0f}));
    popup.uniqueIDPanel = unique;
    popup.uniqueIDText =
        ui_parts::Label(*unique, "UniqueIDText", "", {0.0f, 0.0f}, {500.0f, 90.0f}, 48);
}

// The how-to-play demonstrations over the upper half of the screen, with the hand's stops around
// a drawn rod button.
void BuildHowToPlay(PopupTutorialMain& popup, SceneObject& root) {
    // Centred at 640 and 560 tall, the area spans 360 to 920 and so clears the panel's top edge at
    // 350. The demonstrations inside it are hidden separately, so a page has to show both the area
    // and the demonstration it wants; either one alone shows no demonstration.
    Handle<SceneObject> area =
        Hidden(Element(root, "HowToPlayArea", {0.0f, 640.0f}, {900.0f, 560.0f}));
    popup.howToPlayArea = area;
    Picture(*area, "HowToPlayFrame", {0.0f, 0.0f}, {900.0f, 560.0f}, {0.1f, 0.35f, 0.5f, 0.9f});

    popup.howToPlayMainArea =
        Hidden(Element(*area, "HowToPlayMainArea", {0.0f, 0.0f}, {860.0f, 520.0f}));
    Picture(*popup.howToPlayMainArea, "DemoWater", {0.0f, -60.0f}, {860.0f, 380.0f},
            {0.15f, 0.45f, 0.65f, 1.0f});

    popup.howToPlayPressRod =
        Hidden(Element(*area, "HowToPlayPressRod", {0.0f, 0.0f}, {860.0f, 520.0f}));
    Picture(*popup.howToPlayPressRod, "DemoRodButton", {0.0f, -150.0f}, {200.0f, 200.0f},
            {0.85f, 0.42f, 0.12f, 1.0f});
    // The second and fourth stops lie on the centre of the rod button at -150 and the others 110
    // above it, so the hand travelling through them presses twice.
    const glm::vec2 stops[] = {{0.0f, -40.0f}, {0.0f, -150.0f}, {0.0f, -40.0f}, {0.0f, -150.0f}};
    int index = 0;
    for (glm::vec2 stop : stops) {
        // The markers have no image and draw nothing; they only hold positions. They are stored in
        // the order of travel, named HandStop1 to HandStop4.
        Handle<SceneObject> marker = Element(
            *popup.howToPlayPressRod, "HandStop" + std::to_string(++index), stop, {10.0f, 10.0f});
        popup.handPositions.push_back(marker);
    }
    // Placed on the first stop, so the hand is already where its path begins when the
    // demonstration appears. It is added after the button so as to lie over it.
    popup.demoHand = Picture(*popup.howToPlayPressRod, "DemoHand", stops[0], {90.0f, 120.0f},
                             {1.0f, 0.85f, 0.7f, 1.0f})
                         ->gameObject()
                         .handle();

    popup.howToPlayFishInSplashes =
        Hidden(Element(*area, "HowToPlayFishInSplashes", {0.0f, 0.0f}, {860.0f, 520.0f}));
    for (float x : {-250.0f, 0.0f, 250.0f}) {
        Picture(*popup.howToPlayFishInSplashes, "DemoSplash", {x, 40.0f}, {120.0f, 60.0f},
                kDemoColor);
    }

    popup.howToPlaySwipeUp =
        Hidden(Element(*area, "HowToPlaySwipeUp", {0.0f, 0.0f}, {860.0f, 520.0f}));
    Picture(*popup.howToPlaySwipeUp, "SwipeArrow", {0.0f, 0.0f}, {80.0f, 360.0f}, kPointerColor);
}

// Arrow and hand each come in a still and a pulsing form. All four start hidden at the panel's
// centre; the places they can point at are gathered separately, in AimPointers.
void BuildPointers(PopupTutorialMain& popup, SceneObject& root) {
    // Each points up; the popup turns it round when it stands above its target.
    popup.arrowImage =
        Picture(root, "ArrowImage", {0.0f, 0.0f}, {80.0f, 100.0f}, kPointerColor, false);
    popup.arrowScalingImage =
        Picture(root, "ArrowScalingImage", {0.0f, 0.0f}, {80.0f, 100.0f}, kPointerColor, false);
    popup.handImage =
        Picture(root, "HandImage", {0.0f, 0.0f}, {90.0f, 100.0f}, kPointerColor, false);
    popup.handScalingImage =
        Picture(root, "HandScalingImage", {0.0f, 0.0f}, {90.0f, 100.0f}, kPointerColor, false);
    for (const auto& arrow : {popup.arrowImage, popup.arrowScalingImage}) {
        arrow->SetSprite(ui_parts::IconSprite("arrow-up"));
    }
    for (const auto& hand : {popup.handImage, popup.handScalingImage}) {
        hand->SetSprite(ui_parts::IconSprite("hand-pointer-o"));
    }
    // The scaling pointers pulse to draw the eye.
    for (const auto& image : {popup.arrowScalingImage, popup.handScalingImage}) {
        // Grows to 1.25 times its size in 0.4 seconds and returns in the same time, so a full
        // pulse takes 0.8 seconds. PingPong repeats it without a jump back to the starting size.
        image->gameObject()
            .AddComponent<engine::Tween>(engine::AnimatedProperty::LocalScale,
                                         glm::vec4(1.25f, 1.25f, 1.0f, 0.0f), 0.4f)
            ->SetLoop(engine::TweenLoop::PingPong);
    }
}

// Finds every target once, while the popup is being built, and does not look again. The fishing
// screen and its buttons therefore have to exist by then; an element created later is missed, and
// the pointer keeps the fixed spot given by the offset.
void AimPointers(PopupTutorialMain& popup, SceneObject& parent) {
    const engine::World& world = parent.world();
    auto hud = [&world](FishingScreenName name) { return FindFishingScreenObject(world, name); };
    auto scene = [&world](SceneName name) { return FindSceneObject(world, name); };
    // One helper serves all the calls below, so the targets it makes share a single layer under
    // the parent.
    OwnTargets own(parent);
    TutorialTargets& t = popup.pointerTargets;
    t.rodButtonTarget = own.Aim(scene(SceneName::RodButton), "RodButtonTarget", {0.0f, -800.0f});
    t.talentIntroTarget1 =
        own.Aim(hud(FishingScreenName::HeaderItem1), "TalentIntroTarget1", {-340.0f, 900.0f});
    t.talentIntroTarget2 =
        own.Aim(hud(FishingScreenName::ExperienceBarFrame), "TalentIntroTarget2", {0.0f, 700.0f});
    t.talentsButtonTarget =
        own.Aim(scene(SceneName::TalentButton), "TalentsButtonTarget", {-440.0f, 860.0f});
    // An empty handle skips the lookup and always gives a target of its own at the offset.
    t.talentUpgradeTarget1 = own.Aim({}, "TalentUpgradeTarget1", {-250.0f, 300.0f});
    t.talentUpgradeButtonTarget = own.Aim(scene(SceneName::TalentUpgradeButton),
                                          "TalentUpgradeButtonTarget", {250.0f, -300.0f});
    t.talentUpgradeTarget3 = own.Aim({}, "TalentUpgradeTarget3", {0.0f, -100.0f});
    t.dailyContestTarget =
        own.Aim(scene(SceneName::DailyContestButton), "DailyContestTarget", {0.0f, 760.0f});
    t.achievementsTarget =
        own.Aim(hud(FishingScreenName::HeaderButton1), "AchievementsTarget", {-400.0f, 760.0f});
    t.lakesTarget = own.Aim(hud(FishingScreenName::LakesButton), "LakesTarget", {440.0f, -150.0f});
    t.buyGemsTarget = own.Aim(scene(SceneName::GemsButton), "BuyGemsTarget", {440.0f, 860.0f});
    t.gearTarget = own.Aim(scene(SceneName::GearButton), "GearTarget", {-440.0f, 680.0f});
    t.battleTarget = own.Aim({}, "BattleTarget", {-440.0f, -760.0f});
    // The zones and the marker of the fishing screen's own meters, which show while these
    // lessons do (hidden or not yet placed as the scene is built, so looked for among all).
    auto meter = [&world](FishingScreenName name) -> Handle<SceneObject> {
        const Handle<SceneObject> hud = FindSceneObject(world, SceneName::FishingHud);
        if (!hud) return {};
        const std::string wanted = FishingScreenObjectName(name);
        // The argument true takes in inactive children as well, which the hidden meters need. The
        // first child with the wanted name is used; when there is no HUD or no match, the handle
        // is empty and Aim falls back on its offset.
        for (const auto& rect : hud->GetComponentsInChildren<engine::RectTransform>(true)) {
            if (rect->gameObject().name() == wanted) return rect->gameObject().handle();
        }
        return {};
    };
    t.setHookTarget1 =
        own.Aim(meter(FishingScreenName::FirstZoneBar), "SetHookTarget1", {-250.0f, -520.0f});
    t.setHookTarget2 =
        own.Aim(meter(FishingScreenName::SecondZoneBar), "SetHookTarget2", {250.0f, -520.0f});
    t.setHookTarget3 =
        own.Aim(meter(FishingScreenName::SecondZoneBar), "SetHookTarget3", {250.0f, -520.0f});
    t.fightTarget1 =
        own.Aim(meter(FishingScreenName::FightMeterMarker), "FightTarget1", {0.0f, -380.0f});
    t.fightTarget2 = own.Aim(meter(FishingScreenName::FightFrame), "FightTarget2", {0.0f, -380.0f});
    t.luresTarget =
        own.Aim(hud(FishingScreenName::ChangeLureButton), "LuresTarget", {440.0f, -300.0f});
    t.catchemRewardsTarget =
        own.Aim(scene(SceneName::CatchemRewardsButton), "CatchemRewardsTarget", {440.0f, 680.0f});

    // The buttons the wait pages make pressable; the ones the scene lacks stay empty.
    popup.talentUpgradeButton = ButtonOf(scene(SceneName::TalentUpgradeButton));
    popup.dailyContestButton = ButtonOf(scene(SceneName::DailyContestButton));
    popup.lakesButton = ButtonOf(hud(FishingScreenName::LakesButton));
    popup.achievementsButton = ButtonOf(hud(FishingScreenName::HeaderButton1));
    popup.talentsButton = ButtonOf(scene(SceneName::TalentButton));
    popup.battleButton = ButtonOf(hud(FishingScreenName::BattleButton));
}

}  // namespace

Handle<PopupTutorialMain> BuildTutorialPopup(SceneObject& parent) {
    // Named through SceneObjectName, the same set of names that scene lookups go by, so the popup
    // can be found by its SceneName.
    Handle<SceneObject> root =
        parent.world().CreateObject(SceneObjectName(SceneName::TutorialPopup), &parent);
    // Switched off before anything is added, so the half-built page is never on show. It is still
    // off when the builder returns, and opening it is left to the caller.
    root->SetActive(false);
    Handle<engine::RectTransform> rect = root->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(kPanelSize);
    // The panel itself is clear and lets touches through; its plates draw it.
    Handle<engine::Image> panel = root->AddComponent<engine::Image>();
    panel->SetColor(kClear);
    panel->SetRaycastTarget(false);

    // Added before the widgets, because every Build function below writes its handles straight
    // into the script.
    Handle<PopupTutorialMain> popup = root->AddComponent<PopupTutorialMain>();
    // The calls run from back to front: backgrounds first, then texts and demonstrations, and the
    // pointers after NEXT so that they can lie over it. A new part belongs at the depth where it
    // should appear.
    BuildBackgrounds(*popup, *root);
    BuildTexts(*popup, *root);
    BuildPageExtras(*popup, *root);
    BuildMeterDemos(*popup, *root);
    BuildHowToPlay(*popup, *root);
    // Placed in the panel's corner for each page's scale as the page shows.
    ui_parts::MessageButton(*root, *root, "NextButton", "NEXT", {310.0f, -285.0f}, {240.0f, 90.0f},
                            "ButtonPressedNext", kNextColor);
    BuildPointers(*popup, *root);
    // Takes the parent, not the root, because the layer of invisible targets must sit beside the
    // panel and keep its place when a page scales or moves the panel.
    AimPointers(*popup, parent);
    return popup;
}
