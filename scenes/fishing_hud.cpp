#include "scenes/fishing_hud.h"

#include <functional>
#include <string>

#include "core/fishing_screen_names.h"
#include "engine/particle_system.h"
#include "engine/tween.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"
#include "fishing/ui_currency_script.h"
#include "fishing/ui_effect_color_over_time.h"
#include "fishing/ui_effect_scale_over_time.h"
#include "profile/shop_scene_names.h"
#include "scenes/run_panels.h"
#include "scenes/scene_values.h"

namespace scenes {

namespace {

using Name = FishingScreenName;
using Handler = void (GameManagerScript::*)();

const glm::vec2 kHeaderButtonSize{105.0f, 105.0f};
// The header's row of buttons: its first slot and the step to the next.
const glm::vec2 kHeaderRowStart{200.0f, -110.0f};
constexpr float kHeaderRowStep = 115.0f;
const glm::vec2 kBadgeSize{44.0f, 44.0f};
const glm::vec2 kRodMarkerSize{90.0f, 90.0f};
constexpr glm::vec4 kRodMarkerColor{1.0f, 0.85f, 0.1f, 0.9f};
constexpr float kRodMarkerSeconds = 0.5f;

std::string Of(Name name) {
    return FishingScreenObjectName(name);
}

// A panel, marker or badge: drawn, but never in the way of a finger.
ObjectHandle AddMark(engine::World& world, Name name, const ObjectHandle& parent,
                     const Placement& placement, glm::vec4 color) {
    return scenes::AddMark(world, Of(name), parent, placement, color);
}

ObjectHandle AddLabel(engine::World& world, Name name, const ObjectHandle& parent,
                      const Placement& placement, int fontSize = scene_values::kHudTextSize) {
    return AddText(world, Of(name), parent, placement, "", fontSize)->gameObject().handle();
}

// A button that, with a handler, calls it on the game manager when pressed.
ObjectHandle AddHudButton(engine::World& world, Name name, const ObjectHandle& parent,
                          const Placement& placement,
                          const engine::Handle<GameManagerScript>& manager = {},
                          Handler handler = nullptr) {
    auto button = AddButton(world, Of(name), parent, placement, scene_values::kHudItemColor);
    if (handler) {
        button->onClick.AddListener([manager, handler] {
            if (manager) ((*manager).*handler)();
        });
    }
    return button->gameObject().handle();
}

// A badge in the top right corner of what it draws attention to.
ObjectHandle AddBadge(engine::World& world, Name name, const ObjectHandle& on) {
    return AddMark(world, name, on, At(kTopRight, kBadgeSize, {10.0f, 10.0f}),
                   scene_values::kBadgeColor);
}

// A balance of the profile on a header item, counting with a blip per step.
void AddCurrencyCounter(engine::World& world, const std::string& name, const ObjectHandle& on,
                        CURRENCY_TYPE currency) {
    auto text = AddText(world, name, on, Stretch(), "0", scene_values::kHudSmallTextSize);
    auto counter = text->gameObject().AddComponent<UICurrencyScript>();
    counter->valueText = text;
    counter->currencyType = currency;
    counter->countUpSound = AUDIO_CLIP_COIN_BLIP_UP;
    counter->countDownSound = AUDIO_CLIP_COIN_BLIP_DOWN;
    // Orbs come a few at a time: a step of one keeps their count visible.
    counter->stepAmount = currency == CURRENCY_TYPE_ORBS ? 1 : 20;
}

// The top band: coin and orb counters, four buttons, the frenzy button, the catch-count item,
// the tournament countdown and the level with its experience bar.
void BuildHeader(engine::World& world, const ObjectHandle& hud,
                 const engine::Handle<GameManagerScript>& manager) {
    // Across the whole top edge, so that its corner items keep to the screen's corners on a
    // screen narrower than the canvas is designed for.
    ObjectHandle header =
        AddRect(world, Of(Name::HeaderArea), hud,
                Placement{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 330.0f}, {0.0f, 0.0f}});
    header->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 1.0f});

    ObjectHandle coins = AddHudButton(world, Name::HeaderItem1, header,
                                      At(kTopLeft, {260.0f, 70.0f}, {200.0f, -20.0f}), manager,
                                      &GameManagerScript::ButtonPressedCoinArea);
    AddCurrencyCounter(world, CoinCounterName(), coins, CURRENCY_TYPE_COINS);
    // The orb counter opens the orbs store, as the gems button does.
    ObjectHandle orbs = AddHudButton(world, Name::HeaderItem2, header,
                                     At(kTopRight, {260.0f, 70.0f}, {-200.0f, -20.0f}), manager,
                                     &GameManagerScript::ButtonPressedUpgradeOrbs);
    AddCurrencyCounter(world, OrbCounterName(), orbs, CURRENCY_TYPE_ORBS);

    const Name buttons[] = {Name::HeaderButton1, Name::HeaderButton2, Name::HeaderButton3,
                            Name::HeaderButton4};
    // The first opens the achievements (it carries their badge), the last the settings.
    const Handler kHeaderHandlers[] = {&GameManagerScript::ButtonPressedAchievements, nullptr,
                                       &GameManagerScript::ButtonPressedUpgradeLure,
                                       &GameManagerScript::ButtonPressedSettings};
    ObjectHandle made[4];
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 offset =
            kHeaderRowStart + glm::vec2(kHeaderRowStep * static_cast<float>(i), 0.0f);
        made[i] = AddHudButton(world, buttons[i], header, At(kTopLeft, kHeaderButtonSize, offset),
                               manager, kHeaderHandlers[i]);
    }
    AddBadge(world, Name::AchievementsBadge, made[0]);
    AddBadge(world, Name::TalentsBadge, made[1]);
    AddBadge(world, Name::GearBadge, made[2]);
    AddBadge(world, Name::SpareBadge, made[3]);

    ObjectHandle frenzy = AddHudButton(
        world, Name::HeaderFrenzyButton, header,
        At(kTopLeft, kHeaderButtonSize, kHeaderRowStart + glm::vec2(kHeaderRowStep * 4.0f, 0.0f)),
        manager, &GameManagerScript::ButtonPressedStartFishFrenzy);
    AddBadge(world, Name::FishFrenzyBadge, frenzy);
    AddMark(
        world, Name::HeaderCountItem, header,
        At(kTopLeft, kHeaderButtonSize, kHeaderRowStart + glm::vec2(kHeaderRowStep * 5.0f, 0.0f)),
        scene_values::kHudItemColor);
    // A tap on the running frenzy's panel offers to end it.
    ObjectHandle frenzyPanel = AddHudButton(world, Name::FishFrenzyPanel, header,
                                            At(kTop, {360.0f, 60.0f}, {0.0f, -480.0f}), manager,
                                            &GameManagerScript::ShowCancelFishFrenzyPopup);
    AddLabel(world, Name::FishFrenzyTimerText, frenzyPanel, Stretch(),
             scene_values::kHudSmallTextSize);
}

// Always on screen whatever the areas: the level, the experience bar, the day's catch and the
// battle or tournament under way.
void BuildStatus(engine::World& world, const ObjectHandle& hud) {
    AddLabel(world, Name::LevelText, hud, At(kTopLeft, {100.0f, 50.0f}, {200.0f, -240.0f}));
    ObjectHandle frame =
        AddMark(world, Name::ExperienceBarFrame, hud,
                At(kTopLeft, scene_values::kExperienceFrameSize, {310.0f, -251.0f}),
                scene_values::kExperienceFrameColor);
    // Grows from the frame's left edge as the level fills.
    AddMark(world, Name::ExperienceBar, frame, At(kLeft, scene_values::kExperienceFrameSize),
            scene_values::kExperienceBarColor);

    AddLabel(world, Name::WeightText, hud, At(kTopLeft, {400.0f, 50.0f}, {200.0f, -300.0f}));
    AddLabel(world, Name::FishCaughtText, hud, At(kTopLeft, {500.0f, 50.0f}, {200.0f, -360.0f}));
    AddLabel(world, Name::ContestCountdownText, hud, At(kTop, {700.0f, 50.0f}, {0.0f, -420.0f}),
             scene_values::kHudSmallTextSize);

    ObjectHandle battle =
        AddMark(world, Name::BattlePanel, hud, At(kTopLeft, {680.0f, 55.0f}, {200.0f, -300.0f}),
                scene_values::kHudPanelColor);
    // One row: the player and the ounces, then the opponent and theirs.
    const Name battleTexts[] = {Name::BattlePlayerNameText, Name::BattlePlayerOuncesText,
                                Name::BattleOpponentNameText, Name::BattleOpponentOuncesText};
    constexpr float kBattleTextWidth = 170.0f;
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 offset{kBattleTextWidth * static_cast<float>(i), 0.0f};
        AddLabel(world, battleTexts[i], battle, At(kLeft, {kBattleTextWidth, 50.0f}, offset),
                 scene_values::kHudSmallTextSize);
    }
    battle->SetActive(false);
}

// The right-hand column: the casts left with their refill clocks, the lure and lakes buttons, the
// talent timer.
void BuildSide(engine::World& world, const ObjectHandle& hud,
               const engine::Handle<GameManagerScript>& manager) {
    // A narrow column low on the right, just the size of its two buttons, so that it hides as
    // little of the water as it can.
    ObjectHandle side =
        AddMark(world, Name::SidePanel, hud, At(kRight, {135.0f, 300.0f}, {-20.0f, -110.0f}),
                scene_values::kHudPanelColor);
    AddHudButton(world, Name::ChangeLureButton, side, At(kBottom, kHeaderButtonSize, {0.0f, 15.0f}),
                 manager, &GameManagerScript::ButtonPressedChangeLure);
    ObjectHandle lakes =
        AddHudButton(world, Name::LakesButton, side, At(kBottom, kHeaderButtonSize, {0.0f, 135.0f}),
                     manager, &GameManagerScript::ButtonPressedLakes);
    AddBadge(world, Name::LakesBadge, lakes);
    AddLabel(world, Name::TalentTimerText, side, At(kTop, {190.0f, 40.0f}, {0.0f, -10.0f}),
             scene_values::kHudSmallTextSize);

    // The casts sit outside the panel, under the leaderboards button of the top-right column: a
    // new player without the panel still sees them.
    const glm::vec2 casts{-20.0f, 370.0f};
    // Beside the casts: a press there asks for more casts.
    AddHudButton(world, Name::HeartsButton, hud,
                 At(kRight, {120.0f, 120.0f}, casts + glm::vec2(-190.0f, -40.0f)), manager,
                 &GameManagerScript::ButtonPressedHearts);
    ObjectHandle castsLabel =
        AddLabel(world, Name::CastsText, hud, At(kRight, {160.0f, 60.0f}, casts));
    // The pulse while the player is down to one cast; the game manager switches it on and off.
    const float beat = scene_values::kHeartsPulseScale;
    castsLabel
        ->AddComponent<engine::Tween>(engine::AnimatedProperty::LocalScale,
                                      glm::vec4(beat, beat, 1.0f, 0.0f),
                                      scene_values::kHeartsPulseSeconds)
        ->SetLoop(engine::TweenLoop::PingPong);
    AddLabel(world, Name::CastsZeroText, hud, At(kRight, {160.0f, 60.0f}, casts));
    AddLabel(world, Name::CastsTimerText, hud,
             At(kRight, {160.0f, 40.0f}, casts + glm::vec2(0.0f, -50.0f)),
             scene_values::kHudSmallTextSize);
    AddLabel(world, Name::CastsTimerText2, hud,
             At(kRight, {160.0f, 40.0f}, casts + glm::vec2(0.0f, -90.0f)),
             scene_values::kHudSmallTextSize);
    ObjectHandle hearts = AddMark(world, Name::UnlimitedHeartsMarker, hud,
                                  At(kRight, {80.0f, 80.0f}, casts), scene_values::kBadgeColor);
    hearts->SetActive(false);
}

// The bottom band: the lake's name, the battle and gift buttons' badges, the rod power and the
// glow of the rod button while a streak pays a bonus.
void BuildBottom(engine::World& world, const ObjectHandle& hud,
                 const engine::Handle<GameManagerScript>& manager) {
    AddLabel(world, Name::LakeNameText, hud, At(kBottom, {700.0f, 60.0f}, {0.0f, 10.0f}));
    AddLabel(world, Name::RodPowerText, hud, At(kBottomLeft, {300.0f, 50.0f}, {40.0f, 80.0f}),
             scene_values::kHudSmallTextSize);

    ObjectHandle battle = AddHudButton(world, Name::BattleButton, hud,
                                       At(kBottomLeft, kHeaderButtonSize, {40.0f, 160.0f}), manager,
                                       &GameManagerScript::ButtonPressedBattlePage);
    AddBadge(world, Name::BattleBadge, battle);
    AddHudButton(world, Name::GiftButton, hud,
                 At(kBottomRight, kHeaderButtonSize, {-90.0f, 120.0f}), manager,
                 &GameManagerScript::ButtonPressedDailyGift);
    AddHudButton(world, Name::StatsButton, hud,
                 At(kBottomLeft, kHeaderButtonSize, {160.0f, 160.0f}), manager,
                 &GameManagerScript::ButtonPressedStats);
    ObjectHandle gift =
        AddMark(world, Name::GiftBadge, hud, At(kBottomRight, kBadgeSize, {-60.0f, 160.0f}),
                scene_values::kBadgeColor);
    // One beat out and back; the game manager starts the next one after a pause.
    const float pulse = scene_values::kGiftPulseScale;
    gift->AddComponent<engine::Tween>(engine::AnimatedProperty::LocalScale,
                                      glm::vec4(pulse, pulse, 1.0f, 0.0f),
                                      scene_values::kGiftPulseSeconds)
        ->SetLoop(engine::TweenLoop::PingPong, 2);

    // What a new player can do on the water, until the first cast takes them away.
    // Clear of the rod button and of a pointer standing over it.
    AddText(world, Of(Name::AimHintText1), hud, At(kBottom, {900.0f, 60.0f}, {0.0f, 560.0f}),
            "Slide left or right to aim", scene_values::kHudSmallTextSize);
    AddText(world, Of(Name::AimHintText2), hud, At(kBottom, {900.0f, 60.0f}, {0.0f, 500.0f}),
            "Swipe up to cast", scene_values::kHudSmallTextSize);

    auto effect = world.CreateObject(Of(Name::RodButtonEffect), hud);
    auto glow = effect->AddComponent<engine::ParticleSystem>();
    glow->SetPlayOnAwake(false);
    glow->SetLoop(true);
    glow->SetStartColor(scene_values::kRodEffectColor);
    glow->SetRateOverTime(scene_values::kRodEffectParticlesPerSecond);
}

// The areas of the hook set and the fight hold their meters; they take no touches themselves, the
// input reads the fingers. The upload wait shows there while the
// server has not yet taken the cast.
void BuildRunAreas(engine::World& world, const ObjectHandle& hud) {
    ObjectHandle setHook = AddRect(world, Of(Name::SetHookArea), hud, Stretch());
    ObjectHandle fight = AddRect(world, Of(Name::FightFishArea), hud, Stretch());
    BuildRunPanels(world, hud, setHook, fight);
    ObjectHandle wait = AddMark(world, Name::UploadWaitIndicator, hud,
                                At(kCentre, {120.0f, 120.0f}), scene_values::kHudItemColor);
    wait->SetActive(false);
    // Grows and fades over the rod target, then hides itself (the manager's handler).
    ObjectHandle marker =
        AddMark(world, Name::RodTargetMarker, hud, At(kCentre, kRodMarkerSize), kRodMarkerColor);
    auto grow = marker->AddComponent<UIEffectScaleOverTime>();
    grow->scaleSteps = {
        {{0.6f, 0.6f}, {1.6f, 1.6f}, kRodMarkerSeconds, AUDIO_CLIP_NONE, AUDIO_CLIP_NONE}};
    auto fade = marker->AddComponent<UIEffectColorOverTime>();
    fade->colorSteps = {{kRodMarkerColor, glm::vec4(glm::vec3(kRodMarkerColor), 0.0f),
                         kRodMarkerSeconds, AUDIO_CLIP_NONE, AUDIO_CLIP_NONE}};
    marker->SetActive(false);
}

}  // namespace

void BuildFishingHud(engine::World& world, const ObjectHandle& hud,
                     const engine::Handle<GameManagerScript>& manager) {
    BuildRunAreas(world, hud);
    BuildStatus(world, hud);
    BuildHeader(world, hud, manager);
    BuildSide(world, hud, manager);
    BuildBottom(world, hud, manager);
}

void BuildBackgroundBlur(engine::World& world, const ObjectHandle& canvas) {
    ObjectHandle blur =
        AddMark(world, Name::BackgroundBlur, canvas, Stretch(), scene_values::kBlurColor);
    blur->SetActive(false);
}

}  // namespace scenes
