/*
 * Assembles the main canvas from back to front, since creation order decides what covers what:
 * fishing HUD, blur, startup screens, shared backdrop, popup container, then the version and frame
 * rate texts. Button presses and the end of the lake banner are passed to the game manager through
 * a handle that is tested at the moment of the call. Many texts start empty and several hints and
 * covers start hidden, waiting for other code to fill or show them under their shared names. The
 * caller gets back the canvas and the empty popup container.
 */
#include "scenes/main_canvas.h"

#include "core/fishing_screen_names.h"
#include "core/framerate_script.h"
#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/tween.h"
#include "engine/ui_event_system.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_text.h"
#include "engine/world.h"
#include "scenes/fishing_hud.h"
#include "scenes/scene_values.h"
#include "scenes/ui_parts.h"
#include "ui/popup_builders.h"
#include "ui/widget_parts.h"

namespace scenes {

namespace {

constexpr glm::vec4 kHudButtonColor{0.12f, 0.32f, 0.5f, 0.9f};
constexpr glm::vec4 kRodButtonColor{0.85f, 0.42f, 0.12f, 1.0f};
constexpr glm::vec4 kHintColor{1.0f, 1.0f, 1.0f, 0.85f};
constexpr glm::vec4 kHelpCoverColor{0.0f, 0.0f, 0.0f, 0.5f};
// The header rows sit at offsets -20, -200 and -380, a step of 180: the button's 160 plus a gap of
// 20. A change of size has to carry over to those offsets.
constexpr glm::vec2 kHeaderButton{160.0f, 160.0f};
constexpr int kHeaderTextSize = 30;
constexpr int kHintTextSize = 44;
constexpr int kResultTextSize = 72;
constexpr int kBannerTextSize = 64;
// Hold and fade run one after the other, so the banner lasts 2.0 + 0.6 = 2.6 seconds.
constexpr float kBannerHoldSeconds = 2.0f;
constexpr float kBannerFadeSeconds = 0.6f;
constexpr int kStatusTextSize = 40;
constexpr int kSmallTextSize = 24;
constexpr int kRodRangeTextSize = 34;

std::string Name(SceneName name) {
    return SceneObjectName(name);
}

// A button of the header row.
ObjectHandle AddHeaderButton(engine::World& world, const ObjectHandle& hud, SceneName button,
                             glm::vec2 anchor, glm::vec2 offset) {
    // Returns the object, not the button, so that callers can hang labels and covers under it.
    // They fetch the Button component again to add their listener.
    auto made =
        AddButton(world, Name(button), hud, At(anchor, kHeaderButton, offset), kHudButtonColor);
    return made->gameObject().handle();
}

// A half-transparent black sheet stretched over its parent, which it darkens once switched on.
// Being a child, it moves and hides with that button.
void AddHelpCover(engine::World& world, const ObjectHandle& over, SceneName cover) {
    auto image = AddImage(world, Name(cover), over, Stretch(), kHelpCoverColor);
    image->gameObject().SetActive(false);
}

// The fishing screen: the header buttons, the rod button with its hint, the aiming hint and the
// hook-set result.
void BuildHud(engine::World& world, const ObjectHandle& canvas,
              const engine::Handle<GameManagerScript>& manager) {
    ObjectHandle hud = AddRect(world, Name(SceneName::FishingHud), canvas, Stretch());
    // Comes first, so the buttons made below are drawn over these areas where they overlap.
    BuildFishingHud(world, hud, manager);

    ObjectHandle talents =
        AddHeaderButton(world, hud, SceneName::TalentButton, kTopLeft, {20.0f, -20.0f});
    // The listener keeps its own copy of the handle and tests it at each press, so a press with no
    // manager behind it does nothing. The other listeners here follow the same pattern.
    talents->GetComponent<engine::Button>()->onClick.AddListener([manager] {
        if (manager) manager->ButtonPressedTalents();
    });
    ObjectHandle gems =
        AddHeaderButton(world, hud, SceneName::GemsButton, kTopRight, {-20.0f, -20.0f});
    gems->GetComponent<engine::Button>()->onClick.AddListener([manager] {
        if (manager) manager->ButtonPressedUpgradeOrbs();
    });
    ObjectHandle gear =
        AddHeaderButton(world, hud, SceneName::GearButton, kTopLeft, {20.0f, -200.0f});
    gear->GetComponent<engine::Button>()->onClick.AddListener([manager] {
        if (manager) manager->ButtonPressedUpgradeLure();
    });
    AddHelpCover(world, gear, SceneName::GearHelpCover);
    ObjectHandle rewards =
        AddHeaderButton(world, hud, SceneName::CatchemRewardsButton, kTopRight, {-20.0f, -200.0f});
    rewards->GetComponent<engine::Button>()->onClick.AddListener([manager] {
        if (manager) manager->ButtonPressedCatchemReward();
    });
    AddText(world, Name(SceneName::CatchemRewardsButtonText), rewards, Stretch(), "",
            kHeaderTextSize);
    // Made after the button's text, so the cover darkens the text as well.
    AddHelpCover(world, rewards, SceneName::CatchemHelpCover);
    // Under the rewards button, clear of the casts and the side panel.
    ObjectHandle contest =
        AddHeaderButton(world, hud, SceneName::DailyContestButton, kTopRight, {-20.0f, -380.0f});
    contest->GetComponent<engine::Button>()->onClick.AddListener([manager] {
        if (manager) manager->ButtonPressedContestScores();
    });
    AddText(world, Name(SceneName::DailyContestButton) + "Label", contest, Stretch(), "LEADERS",
            kHeaderTextSize);

    auto rodButton = AddButton(world, Name(SceneName::RodButton), hud,
                               At(kBottom, {300.0f, 300.0f}, {0.0f, 60.0f}), kRodButtonColor);
    rodButton->onClick.AddListener([manager] {
        if (manager) (*manager).ButtonPressedRod();
    });
    // The button says which range it casts to, written under its icon.
    if (ObjectHandle power = world.Find(FishingScreenObjectName(FishingScreenName::RodPowerText))) {
        // The range text is found by name, not made here; if it does not exist yet, the button
        // simply goes without it. Its old layout belonged to another parent, so anchors, pivot,
        // size and position are all set again. Anchors from 0 to 1 tie it to the button's size,
        // and the size delta of -20 makes it 300 wide and 280 high, 10 in from the top and the
        // bottom.
        power->SetParent(rodButton->gameObject().handle(), false);
        auto rect = power->GetComponent<engine::RectTransform>();
        rect->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
        rect->SetPivot(glm::vec2(0.5f));
        rect->SetSizeDelta({0.0f, -20.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
        if (auto text = power->GetComponent<engine::Text>()) text->SetFontSize(kRodRangeTextSize);
    }
    // Over the rod button, a drawn arrow pointing down at it.
    auto rodHint = AddImage(world, Name(SceneName::RodHint), hud,
                            At(kBottom, {120.0f, 120.0f}, {0.0f, 380.0f}), kHintColor);
    rodHint->SetSprite(ui_parts::IconSprite("arrow-up"));
    // The icon points up, so half a turn makes it point down at the button.
    rodHint->transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    rodHint->gameObject().SetActive(false);

    // A finger that slides and swipes, drawn from the icon font.
    auto hint = AddImage(world, Name(SceneName::GestureHint), hud,
                         At(kCentre, {160.0f, 160.0f}, {0.0f, -200.0f}), kHintColor);
    hint->SetSprite(ui_parts::IconSprite("hand-pointer-o"));
    ObjectHandle hintObject = hint->gameObject().handle();
    // A child of the finger image, so switching that one object shows or hides both. Its 900 width
    // reaches far beyond the 160 wide parent, leaving room for a sentence.
    AddText(world, Name(SceneName::GestureHintText), hintObject,
            At(kTop, {900.0f, 140.0f}, {0.0f, 150.0f}), "", kHintTextSize);
    hintObject->SetActive(false);

    // Stays active with an empty text, so nothing is seen until a result is written into it.
    AddText(world, Name(SceneName::SetHookResultText), hud,
            At(kCentre, {1000.0f, 160.0f}, {0.0f, 400.0f}), "", kResultTextSize);
    // Shown with the short name of a lake the player has just moved to.
    auto banner = AddText(
        world, GameManagerScript::ViewObjectName(GameManagerScript::ViewObject::LakeNameBanner),
        hud, At(kTop, {1000.0f, 140.0f}, {0.0f, -400.0f}), "", kBannerTextSize);
    // It stays a moment, fades, and its end hides it again.
    banner->gameObject()
        .AddComponent<engine::Tween>(engine::AnimatedProperty::Alpha, glm::vec4(0.0f),
                                     kBannerFadeSeconds)
        ->From(glm::vec4(1.0f))
        .SetDelay(kBannerHoldSeconds)
        .SetPlayOnEnable(true)
        .OnComplete([manager] {
            // Runs after the delay and the fade, when the alpha has reached 0.
            if (manager) manager->WelcomeToLakeComplete();
        });
    // Starts inactive, and because the tween plays on enable, activating the banner is enough to
    // run the hold and fade. The tween starts from alpha 1, so a banner that has faded out once is
    // fully visible the next time.
    banner->gameObject().SetActive(false);
}

// What covers the lake until the game opens: the two splash pictures with their status line,
// and the connecting overlay that also comes back while reconnecting.
void BuildStartupScreens(engine::World& world, const ObjectHandle& canvas) {
    // The pictures themselves are loaded by the game manager when it wakes.
    AddImage(world, Name(SceneName::SplashImage1), canvas, Stretch(), glm::vec4(1.0f));
    // Made after the first picture, so it is drawn on top of it, and smaller, so the first still
    // shows around it.
    AddImage(world, Name(SceneName::SplashImage2), canvas,
             At(kCentre, {900.0f, 400.0f}, {0.0f, 300.0f}), glm::vec4(1.0f));
    AddText(world, Name(SceneName::SplashStatusText), canvas,
            At(kBottom, {1000.0f, 80.0f}, {0.0f, 240.0f}), "", kStatusTextSize);

    auto overlay = AddImage(world, Name(SceneName::LoadingScreen), canvas, Stretch(),
                            scene_values::kOverlayDimmer);
    // The status and version texts go under the overlay, so they appear and vanish with it. The
    // overlay is left active here, so it covers the splash pictures from the start.
    ObjectHandle overlayObject = overlay->gameObject().handle();
    auto status = AddText(world, Name(SceneName::LoadingScreenText), overlayObject,
                          At(kCentre, {1000.0f, 120.0f}), "", kStatusTextSize);
    status->SetColor(scene_values::kStatusTextColor);
    AddText(world, Name(SceneName::VersionText1), overlayObject,
            At(kBottomLeft, {400.0f, 50.0f}, {20.0f, 20.0f}), "", kSmallTextSize,
            engine::TextAlignment::LowerLeft);
}

}  // namespace

// The order of the calls below is the drawing order, so moving one changes what hides what. The
// manager handle is passed on to the HUD, which copies it into its listeners.
MainCanvas BuildMainCanvas(engine::World& world, const engine::Handle<GameManagerScript>& manager) {
    MainCanvas made;
    made.canvas = AddRootCanvas(world, Name(SceneName::MainCanvas));
    world.CreateObject("EventSystem", made.canvas)->AddComponent<engine::EventSystem>();

    // Later children are drawn over earlier ones: the HUD at the bottom, the popups near the top.
    BuildHud(world, made.canvas, manager);
    // Placed between the HUD and everything made later, so it blurs the fishing screen without
    // covering the startup screens or the popups.
    BuildBackgroundBlur(world, made.canvas);
    BuildStartupScreens(world, made.canvas);
    // Comes after the startup screens and before the popup container, so it can dim what lies
    // beneath while popups stay clear of it.
    BuildSharedBackdrop(*made.canvas);
    // An empty full-screen container that reserves the popups' place in the order. A popup added
    // under it much later still lies over the loading overlay and below the texts that follow.
    made.popups = AddRect(world, "Popups", made.canvas, Stretch());

    // Sits directly on the canvas, so unlike the first version text it does not vanish with the
    // loading overlay.
    AddText(world, Name(SceneName::VersionText2), made.canvas,
            At(kBottomRight, {400.0f, 50.0f}, {-20.0f, 20.0f}), "", kSmallTextSize,
            engine::TextAlignment::LowerRight);
    auto frameRate = AddText(world, Name(SceneName::FrameRateText), made.canvas,
                             At(kTop, {240.0f, 50.0f}, {0.0f, -20.0f}), "", kSmallTextSize);
    // Put on the same object as the text, so the script and the text it belongs with share one
    // lifetime.
    frameRate->gameObject().AddComponent<FramerateScript>();
    return made;
}

}  // namespace scenes
