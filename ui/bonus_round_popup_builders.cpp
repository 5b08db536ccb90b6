/*
 * Assembles popup object trees and wires the handles of their parts into the popup scripts, which
 * do the playing. A builder makes a root, lays out panels, adds its script to that root and fills
 * in the script's fields. Bonus rounds end with AddRoundFrame, which adds the welcome and results
 * panels, two bursts and one Animation whose clip events lead the script from step to step. The
 * clips find their targets by object name and the script gets the events by message name, so the
 * names are part of the wiring. Several parts share a spot, for the script to switch between.
 */
#include "ui/bonus_round_popup_builders.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <utility>

#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/animation.h"
#include "engine/audio_source.h"
#include "engine/particle_system.h"
#include "engine/ui_image.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"
#include "fishing/image_array_script.h"
#include "fishing/ui_effect_scale_over_time.h"
#include "ui/popup_parts.h"
#include "ui/widget_parts.h"

namespace {

using engine::Handle;
using engine::SceneObject;
using popup_parts::AddButton;
using popup_parts::AddText;
using popup_parts::kButtonSize;
using popup_parts::Panel;
using popup_parts::PopupRoot;
using ui_parts::Element;

using popup_parts::kCoinColor;
using popup_parts::kOrbColor;
constexpr glm::vec4 kSlotColor{0.08f, 0.16f, 0.24f, 1.0f};
// White at 0.35 alpha, a sheen that lets what it covers show through.
constexpr glm::vec4 kHighlightColor{1.0f, 1.0f, 1.0f, 0.35f};
// One key for registering the template and for the popup's sparkleTemplate; using the constant on
// both sides keeps them equal.
constexpr const char* kSparkleTemplate = "Popups\\LevelUpSparkle";

// A picture that never takes a touch.
Handle<engine::Image> Picture(SceneObject& parent, std::string name, glm::vec2 offset,
                              glm::vec2 size, glm::vec4 color) {
    Handle<SceneObject> object = Element(parent, std::move(name), offset, size);
    Handle<engine::Image> image = object->AddComponent<engine::Image>();
    image->SetColor(color);
    // Pictures get laid over or around buttons, such as the saving indicator on OK and the glow
    // around COLLECT. As a raycast target, such a picture could take the button's touch.
    image->SetRaycastTarget(false);
    return image;
}

// A short burst, stopped until the popup plays it.
Handle<engine::ParticleSystem> Burst(SceneObject& parent, std::string name, glm::vec4 color,
                                     bool loop) {
    Handle<SceneObject> object = Element(parent, std::move(name), {0.0f, 0.0f}, {400.0f, 400.0f});
    Handle<engine::ParticleSystem> particles = object->AddComponent<engine::ParticleSystem>();
    // Play on awake is off and the object is inactive as well, so the popup has to activate the
    // object besides playing the system.
    particles->SetPlayOnAwake(false);
    particles->SetLoop(loop);
    particles->SetDuration(0.6f);
    particles->SetStartColor(color);
    particles->SetStartLifetime(0.6f);
    particles->SetBurstCount(30);
    object->SetActive(false);
    return particles;
}

// The welcome (a title in, a pause, the title out) and the results panel's slide, as the round
// popups play them; their events lead the round on.
void AddRoundAnimation(SceneObject& root, BonusRoundPopupScript& popup,
                       const WelcomeEvents& events) {
    engine::AnimationClip welcome;
    welcome.length = 1.6f;
    // The event times match the title's keys below: landed at 0.4, when the scale settles at 1.0,
    // fade at 1.2, when it starts to shrink, and done at 1.6, when it is gone. Change the two
    // together.
    welcome.events = {{0.0f, events.titleIn, {}},
                      {0.4f, events.titleLanded, {}},
                      {1.2f, events.fadeOut, {}},
                      {1.6f, events.done, {}}};
    engine::AnimationCurve title;
    // A path of object names below the root, so the names given in WelcomePanel have to stay as
    // they are. The results curve depends on ResultsPanel in the same way.
    title.path = "WelcomePanel/Title";
    title.property = engine::AnimatedProperty::LocalScale;
    // Overshoots to a scale of 1.2 at 0.3 seconds, falls back to full size, holds it for 0.8
    // seconds and shrinks to nothing.
    title.keys = {{0.0f, glm::vec4(0.0f)},
                  {0.3f, glm::vec4(1.2f)},
                  {0.4f, glm::vec4(1.0f)},
                  {1.2f, glm::vec4(1.0f)},
                  {1.6f, glm::vec4(0.0f)}};
    welcome.curves.push_back(std::move(title));
    engine::AnimationClip results;
    results.length = 0.5f;
    // The first event gives the slide its sound; the second, at the clip's end, tells the popup
    // that the results are in place.
    results.events = {{0.0f, "ResultsSlideoutCallback", {}}, {0.5f, "ResultsSlideoutComplete", {}}};
    engine::AnimationCurve slide;
    slide.path = "ResultsPanel";
    slide.property = engine::AnimatedProperty::AnchoredPosition;
    // Starts 1400 to the side, more than the panel's width of 900, and ends at an offset of zero.
    slide.keys = {{0.0f, glm::vec4(1400.0f, 0.0f, 0.0f, 0.0f)},
                  {0.5f, glm::vec4(0.0f, 0.0f, 0.0f, 0.0f)}};
    results.curves.push_back(std::move(slide));

    // Both clips go on one component, which AddGameOverAnimation can extend with a further state.
    Handle<engine::Animation> animation = root.AddComponent<engine::Animation>();
    animation->AddState(BonusRoundPopupScript::kWelcomeState, std::move(welcome));
    animation->AddState(BonusRoundPopupScript::kResultsState, std::move(results));
    popup.roundAnimation = animation;
}

Handle<SceneObject> WelcomePanel(SceneObject& root, const char* title) {
    Handle<SceneObject> welcome = Panel(root, {900.0f, 500.0f});
    // Panel takes no name, and the title's curve needs this one in its path.
    welcome->SetName("WelcomePanel");
    AddText(*welcome, "Title", title, {0.0f, 0.0f}, {860.0f, 200.0f}, 90);
    return welcome;
}

// What ResultsPanel passes back for AddRoundFrame to copy into the popup's fields; the objects
// themselves hang in the scene under the root.
struct ResultsParts {
    Handle<SceneObject> panel;
    Handle<engine::Text> coins;
    Handle<engine::Text> orbs;
    Handle<engine::Button> exit;
    Handle<engine::Image> saving;
};

ResultsParts ResultsPanel(SceneObject& root) {
    ResultsParts parts;
    parts.panel = Panel(root, {900.0f, 900.0f});
    parts.panel->SetName("ResultsPanel");
    SceneObject& panel = *parts.panel;
    AddText(panel, "Title", "BONUS COMPLETE!", {0.0f, 330.0f}, {860.0f, 110.0f}, 64);
    AddText(panel, "CoinsLabel", "COINS", {-200.0f, 150.0f}, {360.0f, 70.0f}, 40);
    AddText(panel, "OrbsLabel", "ORBS", {200.0f, 150.0f}, {360.0f, 70.0f}, 40);
    parts.coins = AddText(panel, "CoinsResult", "0", {-200.0f, 50.0f}, {360.0f, 110.0f}, 72);
    parts.orbs = AddText(panel, "OrbsResult", "0", {200.0f, 50.0f}, {360.0f, 110.0f}, 72);
    // The button sits in the panel, but the root is passed too, since the popup script that
    // handles its message is there.
    parts.exit = AddButton(panel, root, "ExitButton", "OK", {0.0f, -300.0f}, kButtonSize,
                           "ButtonPressedExitRecap");
    parts.exit->gameObject().SetActive(false);
    // Same spot as the exit button, and both start hidden: WaitForSaveStep shows the one or the
    // other according to the state of the upload.
    parts.saving =
        Picture(panel, "SavingIndicator", {0.0f, -300.0f}, {110.0f, 110.0f}, popup_parts::kButton);
    parts.saving->gameObject().SetActive(false);
    // Hidden as a whole, so the popup has to activate the panel before the slide can be seen.
    parts.panel->SetActive(false);
    return parts;
}

}  // namespace

// The builders call this after making their own play panel, so the welcome and results panels come
// later among the root's children. The popup's script must already exist, since its fields are
// filled here, roundAnimation last.
void AddRoundFrame(SceneObject& root, BonusRoundPopupScript& popup, const char* welcomeTitle,
                   const WelcomeEvents& welcomeEvents) {
    popup.welcomePanel = WelcomePanel(root, welcomeTitle);
    popup.orbParticles = Burst(root, "OrbParticles", kOrbColor, false);
    popup.coinParticles = Burst(root, "CoinParticles", kCoinColor, false);
    const ResultsParts results = ResultsPanel(root);
    popup.resultsPanel = results.panel;
    popup.coinsResultText = results.coins;
    popup.orbsResultText = results.orbs;
    popup.exitButton = results.exit;
    popup.savingIndicator = results.saving;
    AddRoundAnimation(root, popup, welcomeEvents);
}

void AddScorePopupParts(SceneObject& score, const char* otherImage) {
    Handle<engine::RectTransform> rect = engine::RectTransform::Ensure(score);
    rect->SetSizeDelta({240.0f, 90.0f});
    // Both images lie on the same spot and start out visible. DressScorePopup leaves on the one
    // whose object name matches, so "CoinImage" and otherImage are the names it can be given.
    Picture(score, "CoinImage", {-80.0f, 0.0f}, {70.0f, 70.0f}, kCoinColor)
        ->SetSprite(ui_parts::IconSprite("money"));
    Picture(score, otherImage, {-80.0f, 0.0f}, {70.0f, 70.0f}, kOrbColor)
        ->SetSprite(ui_parts::IconSprite("diamond"));
    // DressScorePopup writes to the first text it finds, so no other text should be put ahead of
    // this one.
    AddText(score, "Points", "", {40.0f, 0.0f}, {160.0f, 80.0f}, 48);
}

void AddGameOverAnimation(BonusRoundPopupScript& popup, const char* state, const char* startEvent,
                          const char* endEvent) {
    // Without an earlier AddRoundFrame there is no animation to hold the state, and the popup is
    // left unchanged.
    if (!popup.roundAnimation) return;
    engine::AnimationClip gameOver;
    gameOver.length = 1.0f;
    // Events but no curves: the clip works as a one-second timer and moves nothing itself.
    gameOver.events = {{0.0f, startEvent, {}}, {1.0f, endEvent, {}}};
    popup.roundAnimation->AddState(state, std::move(gameOver));
}

namespace {

// A coin-or-orb icon: image 0 coins, image 1 orbs.
Handle<ImageArrayScript> PrizeIcon(SceneObject& parent, std::string name, glm::vec2 offset) {
    Handle<engine::Image> image =
        Picture(parent, std::move(name), offset, {90.0f, 90.0f}, kCoinColor);
    Handle<ImageArrayScript> icon = image->gameObject().AddComponent<ImageArrayScript>();
    icon->targetImage = image;
    // The sprites bring their own colours, so the tint set through Picture goes back to white.
    image->SetColor(glm::vec4(1.0f));
    icon->sprites = {
        std::make_shared<const engine::Sprite>(engine::Sprite{"Icons/Coins", 90, 90, kCoinColor}),
        std::make_shared<const engine::Sprite>(engine::Sprite{"Icons/Orbs", 90, 90, kOrbColor})};
    return icon;
}

}  // namespace

Handle<PopupLevelUpScript> BuildLevelUpPopup(SceneObject& parent) {
    // Run for a sparkle when it is made from the template; it captures nothing, so it doesn't
    // depend on the locals of this call.
    parent.world().resources().RegisterTemplate(kSparkleTemplate, [](SceneObject& sparkle) {
        sparkle.AddComponent<engine::RectTransform>()->SetSizeDelta({80.0f, 80.0f});
        Handle<engine::Image> image = sparkle.AddComponent<engine::Image>();
        image->SetColor(kCoinColor);
        image->SetRaycastTarget(false);
    });
    Handle<SceneObject> root = PopupRoot(parent, SceneName::LevelUpPopup);
    // Loops, unlike the prize bursts of the rounds, and is made before the panel, so it comes
    // ahead of it among the root's children.
    Handle<engine::ParticleSystem> celebration =
        Burst(*root, "CelebrationParticles", kCoinColor, true);
    Handle<SceneObject> panel = Panel(*root, {900.0f, 1000.0f});
    AddText(*panel, "Title", "LEVEL UP!", {0.0f, 380.0f}, {820.0f, 130.0f}, 80);
    AddText(*panel, "NewLevelText", "", {0.0f, 240.0f}, {820.0f, 110.0f}, 64);
    AddText(*panel, "OrbsLabel", "ORBS", {-200.0f, 90.0f}, {360.0f, 70.0f}, 40);
    AddText(*panel, "OrbsRewardText", "", {-200.0f, 0.0f}, {360.0f, 100.0f}, 60);
    Handle<engine::Text> casts =
        AddText(*panel, "CastsBonusText", "", {200.0f, 0.0f}, {420.0f, 100.0f}, 48);
    Handle<engine::Button> ok =
        AddButton(*panel, *root, "OkButton", "OK", {0.0f, -320.0f}, kButtonSize, "OkButtonPressed");
    Handle<engine::Image> saving =
        Picture(*panel, "SavingIndicator", {0.0f, -320.0f}, {110.0f, 110.0f}, popup_parts::kButton);
    saving->gameObject().SetActive(false);

    Handle<PopupLevelUpScript> popup = root->AddComponent<PopupLevelUpScript>();
    popup->celebrationParticles = celebration;
    popup->castsBonusText = casts;
    popup->sparkleTemplate = kSparkleTemplate;
    // This field holds the object itself, while savingIndicator of the round popups holds the
    // Image.
    popup->savingIndicator = saving->gameObject().handle();
    popup->okButton = ok;
    return popup;
}

Handle<PopupBigSpinBonusScript> BuildBigSpinBonusPopup(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::BigSpinBonusPopup);
    Handle<SceneObject> spin = Panel(*root, {1000.0f, 1100.0f});
    spin->SetName("SpinPanel");
    AddText(*spin, "Title", "BIG SPIN", {0.0f, 450.0f}, {900.0f, 110.0f}, 72);
    Handle<engine::Text> spinsLeft =
        AddText(*spin, "SpinsLeftText", "", {0.0f, 330.0f}, {900.0f, 80.0f}, 44);
    // The window stays put and the strip inside it carries the slots, so moving the strip takes
    // the prizes past the pointer, which hangs on the window.
    Handle<SceneObject> window = Element(*spin, "ReelWindow", {0.0f, 80.0f}, {800.0f, 240.0f});
    Handle<SceneObject> strip = Element(*window, "PrizeStrip", {0.0f, 0.0f}, {800.0f, 240.0f});
    Handle<PopupBigSpinBonusScript> popup = root->AddComponent<PopupBigSpinBonusScript>();
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        // Slot centres fall at -300, -100, 100 and 300. At 180 wide they leave gaps of 20 and span
        // 780 of the strip's 800.
        const glm::vec2 at{-300.0f + 200.0f * static_cast<float>(i), 0.0f};
        Handle<SceneObject> slot = Element(*strip, "Slot" + n, at, {180.0f, 220.0f});
        slot->AddComponent<engine::Image>()->SetColor(kSlotColor);
        // The four lists grow in step, so index i means the same slot in each of them.
        popup->coinHighlights.push_back(
            Picture(*slot, "CoinHighlight", {0.0f, 0.0f}, {180.0f, 220.0f}, kHighlightColor));
        popup->orbHighlights.push_back(
            Picture(*slot, "OrbHighlight", {0.0f, 0.0f}, {180.0f, 220.0f}, kOrbColor));
        popup->prizeIcons.push_back(PrizeIcon(*slot, "Icon", {0.0f, 40.0f}));
        popup->prizeTexts.push_back(
            AddText(*slot, "Amount", "", {0.0f, -60.0f}, {170.0f, 70.0f}, 40));
    }
    // The x of -100 is the centre of slot 1, the second from the left; if the slot spacing
    // changes, this has to follow.
    Picture(*window, "Pointer", {-100.0f, 140.0f}, {60.0f, 40.0f}, kCoinColor);
    Handle<SceneObject> indicator =
        Element(*spin, "SpinIndicator", {0.0f, -120.0f}, {200.0f, 40.0f});
    AddText(*indicator, "Label", "SPINNING...", {0.0f, 0.0f}, {400.0f, 60.0f}, 36);
    Handle<engine::Button> spinButton = AddButton(
        *spin, *root, "SpinButton", "SPIN", {0.0f, -250.0f}, kButtonSize, "ButtonPressedSpin");
    // At 400 wide and offsets of -220 and 220, this button and CONTINUE leave 40 between them.
    Handle<engine::Button> watch =
        AddButton(*spin, *root, "WatchAdButton", "FREE SPIN VIDEO", {-220.0f, -420.0f},
                  {400.0f, 110.0f}, "ButtonPressedSpinWatchMovie");
    Handle<engine::Button> cont =
        AddButton(*spin, *root, "ContinueButton", "CONTINUE", {220.0f, -420.0f}, {400.0f, 110.0f},
                  "ButtonPressedContinue");

    // The looping reel sound has its own object and doesn't play by itself, so it has to be
    // stopped as well as started.
    Handle<SceneObject> reel = parent.world().CreateObject("ReelSound", root.get());
    Handle<engine::AudioSource> reelSound = reel->AddComponent<engine::AudioSource>();
    reelSound->SetPlayOnAwake(false);
    reelSound->SetLoop(true);
    reelSound->SetClip(engine::MakeAudioClip(
        "ReelClicks", 1.0f,
        engine::GeneratedSound{engine::Waveform::Square, 600.0f, 600.0f, 0.15f, 0.01f, 0.05f}));

    popup->spinPanel = spin;
    popup->prizeStrip = strip;
    popup->spinsLeftText = spinsLeft;
    popup->spinButton = spinButton;
    popup->spinIndicator = indicator;
    popup->watchAdButton = watch;
    popup->continueButton = cont;
    popup->maxStripSpeed = 40.0f;
    popup->reelSound = reelSound;
    // With no events passed, the default names apply, which the BonusRoundPopupScript constructor
    // registers.
    AddRoundFrame(*root, *popup, "BIG SPIN!");
    return popup;
}

Handle<PopupPressYerLuckBonusScript> BuildPressYerLuckBonusPopup(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::PressYerLuckBonusPopup);
    Handle<SceneObject> play = Panel(*root, {1000.0f, 1300.0f});
    play->SetName("PlayHud");
    AddText(*play, "Title", "VIVUV AZU RERE", {0.0f, 560.0f}, {900.0f, 110.0f}, 64);
    Handle<engine::Text> presses =
        AddText(*play, "PressesLeftText", "", {0.0f, 460.0f}, {900.0f, 80.0f}, 44);
    Handle<PopupPressYerLuckBonusScript> popup = root->AddComponent<PopupPressYerLuckBonusScript>();
    Handle<SceneObject> board = Element(*play, "Board", {0.0f, 60.0f}, {900.0f, 700.0f});
    // The selector is 10 wider than a tile on either side and 5 taller above and below, so its
    // edge shows around the tile although it comes before the tiles in child order.
    Handle<engine::Image> selector =
        Picture(*board, "Selector", {0.0f, 0.0f}, {220.0f, 220.0f}, kHighlightColor);
    for (int i = 0; i < 12; ++i) {
        // Fills rows of four from the top left: tile 5 is column 1, row 1, at (-110, 0), and tile
        // 11 is column 3, row 2, at (330, -230). Steps of 220 and 230 leave 20 between tiles of
        // 200 by 210.
        const glm::vec2 at{-330.0f + 220.0f * static_cast<float>(i % 4),
                           230.0f - 230.0f * static_cast<float>(i / 4)};
        Handle<SceneObject> tile =
            Element(*board, "Tile" + std::to_string(i), at, {200.0f, 210.0f});
        Handle<engine::Image> back = tile->AddComponent<engine::Image>();
        back->SetColor(kSlotColor);
        back->SetRaycastTarget(false);
        Handle<ImageArrayScript> icon = PrizeIcon(*tile, "Image", {0.0f, 40.0f});
        Handle<engine::Text> text = AddText(*tile, "Text", "", {0.0f, -60.0f}, {190.0f, 70.0f}, 38);
        // This picture and the next share the icon's centre at 150 by 150 against its 90 by 90, so
        // they would cover it when shown. They start hidden, which leaves the plain icon on a new
        // tile.
        Picture(*tile, "GoldCoinsImage", {0.0f, 40.0f}, {150.0f, 150.0f}, kCoinColor)
            ->gameObject()
            .SetActive(false);
        Picture(*tile, "OrbSpinImage", {0.0f, 40.0f}, {150.0f, 150.0f}, kOrbColor)
            ->gameObject()
            .SetActive(false);
        // The effect goes on the icon and the text and not on the tile, so that the tile's back
        // keeps its size while they scale.
        for (SceneObject* scaled : {&icon->gameObject(), &text->gameObject()}) {
            Handle<UIEffectScaleOverTime> pulse = scaled->AddComponent<UIEffectScaleOverTime>();
            pulse->scaleSteps = {{{0.6f, 0.6f}, {1.0f, 1.0f}, 0.15f}};
            // Off at first, so that building the board doesn't set the effect going.
            pulse->SetEnabled(false);
        }
        // Pushed in board order, so tiles[i] is the object named "Tile" plus i.
        popup->tiles.push_back(tile);
    }
    Handle<engine::Button> stop = AddButton(*play, *root, "StopButton", "STOP!", {0.0f, -480.0f},
                                            {420.0f, 140.0f}, "ButtonPressedStop");

    popup->playHud = play;
    popup->selector = selector->gameObject().handle();
    popup->pressesLeftText = presses;
    popup->stopButton = stop;
    AddRoundFrame(*root, *popup, "VIVUV AZU RERE!");
    return popup;
}

Handle<PopupCatchemRewardsScript> BuildCatchemRewardsPopup(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::CatchemRewardsPopup);
    Handle<SceneObject> main = Panel(*root, {900.0f, 1200.0f});
    main->SetName("MainPanel");
    AddText(*main, "Title", "CATCH REWARDS", {0.0f, 500.0f}, {820.0f, 110.0f}, 64);
    Handle<engine::Text> contest =
        AddText(*main, "ContestText", "", {0.0f, 410.0f}, {820.0f, 60.0f}, 34);

    // Groups what belongs to the current goal, so that it can be swapped as one for CompletePanel,
    // which has the same place and size.
    Handle<SceneObject> progress = Element(*main, "ProgressPanel", {0.0f, 80.0f}, {820.0f, 560.0f});
    Handle<engine::Text> goal =
        AddText(*progress, "CatchGoalText", "TODAY'S GOAL", {0.0f, 240.0f}, {800.0f, 70.0f}, 40);
    Picture(*progress, "ProgressBarBack", {0.0f, 140.0f}, {700.0f, 60.0f}, kSlotColor);
    // Same box as the back, so at full size the bar covers it exactly.
    Handle<engine::Image> bar =
        Picture(*progress, "ProgressBar", {0.0f, 140.0f}, {700.0f, 60.0f}, kCoinColor);
    // Count, slash and target are separate texts at x = -120, 0 and 120, so the two numbers can be
    // set on their own without moving the slash.
    Handle<engine::Text> progressText =
        AddText(*progress, "ProgressText", "", {-120.0f, 60.0f}, {200.0f, 70.0f}, 44);
    AddText(*progress, "Of", "/", {0.0f, 60.0f}, {60.0f, 70.0f}, 44);
    Handle<engine::Text> target =
        AddText(*progress, "TargetText", "", {120.0f, 60.0f}, {200.0f, 70.0f}, 44);
    // The coin and orb icons overlap completely, so a prize should have one of them showing at a
    // time.
    Handle<engine::Image> coinIcon =
        Picture(*progress, "CoinIcon", {-160.0f, -60.0f}, {90.0f, 90.0f}, kCoinColor);
    Handle<engine::Image> orbIcon =
        Picture(*progress, "OrbIcon", {-160.0f, -60.0f}, {90.0f, 90.0f}, kOrbColor);
    Handle<engine::Text> prize =
        AddText(*progress, "PrizeAmountText", "", {60.0f, -60.0f}, {340.0f, 90.0f}, 56);
    Handle<engine::Text> message =
        AddText(*progress, "MessageText", "", {0.0f, -170.0f}, {800.0f, 80.0f}, 34);
    // Shares its spot with the glow and COLLECT below, so the text and the button are
    // alternatives.
    Handle<engine::Text> catchMore =
        AddText(*progress, "CatchMoreText", "KEEP FISHING!", {0.0f, -250.0f}, {800.0f, 70.0f}, 40);
    // Reaches 30 beyond the button on either side and 15 above and below, and is made before it,
    // so that it forms a rim around the button.
    Handle<SceneObject> glow =
        Picture(*progress, "CollectGlow", {0.0f, -250.0f}, {460.0f, 150.0f}, kHighlightColor)
            ->gameObject()
            .handle();
    Handle<engine::Button> collect =
        AddButton(*progress, *root, "CollectButton", "COLLECT", {0.0f, -250.0f}, {400.0f, 120.0f},
                  "ButtonPressedCollect");

    Handle<SceneObject> complete = Element(*main, "CompletePanel", {0.0f, 80.0f}, {820.0f, 560.0f});
    AddText(*complete, "CompleteText", "ALL REWARDS COLLECTED!\nCOME BACK TOMORROW!", {0.0f, 0.0f},
            {800.0f, 200.0f}, 48);
    // The handles of this button and CLOSE are dropped; they act on the popup through their
    // messages.
    AddButton(*main, *root, "HelpButton", "?", {-330.0f, -480.0f}, {110.0f, 110.0f},
              "ButtonPressedHelp");
    AddButton(*main, *root, "QuitButton", "CLOSE", {0.0f, -480.0f}, kButtonSize,
              "ButtonPressedQuit");
    // Placed under the root and not under the main panel, so it can stay visible while that panel
    // is hidden.
    Handle<engine::Image> saving =
        Picture(*root, "SavingIndicator", {0.0f, 0.0f}, {110.0f, 110.0f}, popup_parts::kButton);
    saving->gameObject().SetActive(false);

    Handle<PopupCatchemRewardsScript> popup = root->AddComponent<PopupCatchemRewardsScript>();
    popup->contestText = contest;
    popup->progressText = progressText;
    popup->targetText = target;
    popup->progressBar = bar;
    popup->collectButton = collect;
    popup->collectGlow = glow;
    popup->catchMoreText = catchMore;
    popup->prizeAmountText = prize;
    popup->catchGoalText = goal;
    popup->messageText = message;
    popup->orbIcon = orbIcon;
    popup->coinIcon = coinIcon;
    popup->progressPanel = progress;
    popup->completePanel = complete;
    popup->savingIndicator = saving->gameObject().handle();
    popup->mainPanel = main;
    return popup;
}
