// The names of the fishing screen's HUD, areas, badges and run objects, as the scene spells them.
#pragma once

#include <string>

#include "engine/handle.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

// One entry per object the HUD and the game-state machine look up at scene start. Every one is
// optional: a scene without it simply has nothing shown there.
enum class FishingScreenName {
    // Header area: the band itself, its two items, four buttons, the frenzy button and the item
    // that appears once the player has caught enough fish.
    HeaderArea,
    HeaderItem1,
    HeaderItem2,
    HeaderButton1,
    HeaderButton2,
    HeaderButton3,
    HeaderButton4,
    HeaderFrenzyButton,
    HeaderCountItem,
    // Side and bottom areas; the areas of the hook set and the fight.
    SidePanel,
    ChangeLureButton,
    LakeNameText,
    SetHookArea,
    FightFishArea,
    // Texts, panels and markers of the HUD.
    LevelText,
    WeightText,
    FishCaughtText,
    BattlePanel,
    BattlePlayerNameText,
    BattlePlayerOuncesText,
    BattleOpponentNameText,
    BattleOpponentOuncesText,
    CastsText,
    CastsZeroText,
    CastsTimerText,
    CastsTimerText2,
    UnlimitedHeartsMarker,
    TalentTimerText,
    FishFrenzyPanel,
    FishFrenzyTimerText,
    ContestCountdownText,
    RodPowerText,
    RodButtonEffect,
    LakesButton,
    BackgroundBlur,
    ExperienceBar,
    ExperienceBarFrame,
    // Attention badges.
    AchievementsBadge,
    LakesBadge,
    TalentsBadge,
    GearBadge,
    SpareBadge,
    BattleBadge,
    GiftBadge,
    FishFrenzyBadge,
    // The fishing run: the upload wait at the strike, the strike fish's parent, the results page.
    UploadWaitIndicator,
    StrikeFishModelParent,
    HookSetResultsPopup,
    Count,
};

std::string FishingScreenObjectName(FishingScreenName name);

// The object of that name anywhere in the scene, active or not; empty when there is none.
engine::Handle<engine::SceneObject> FindFishingScreenObject(const engine::World& world,
                                                            FishingScreenName name);
