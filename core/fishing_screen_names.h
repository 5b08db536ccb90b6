// The names of the fishing screen's HUD, areas, badges and run objects, as the scene spells them.
#pragma once

#include <string>

#include "engine/handle.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

// One entry per object the HUD, the game-state machine and the fishing run look up at scene start.
// Every one is optional: a scene without it simply has nothing shown there.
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
    // Above the water: where the rod turns, its tip, the lure and the line between them.
    RodPivot,
    RodTip,
    Lure,
    CastLine,
    // The rod held before the camera while the lure flies.
    CastingRig,
    // Flashes over the rod target when the rod button changes the range.
    RodTargetMarker,
    // The two aiming hints a player who has caught nothing yet sees: gone at the first cast.
    AimHintText1,
    AimHintText2,
    // Motes drifting in the water before the underwater camera; they follow it to each dive.
    UnderwaterParticles,
    // Below the water: the two markers the dive is placed between, the fish with its three
    // bodies and its trail, the hook point, the end of the strike line and the two lines.
    DiveLeftMarker,
    DiveRightMarker,
    UnderwaterFish,
    StandardBody,
    PeacockBody,
    StripedBody,
    FishTrail,
    HookPoint,
    LineEnd,
    StrikeLine,
    FightLine,
    // The swim's waypoint markers (children of this object, in waypoint order) and the place the
    // fish goes back to after an escape.
    FishWaypoints,
    FishRestMarker,
    // The hook-set meter: its frame and bar, two zones (bar, edges, perfect marker), the marker of
    // the first tap, the perfect text and its orb.
    HookSetFrame,
    HookSetBar,
    FirstZoneBar,
    FirstZoneLeftEdge,
    FirstZoneRightEdge,
    FirstZonePerfectMarker,
    SecondZoneBar,
    SecondZoneLeftEdge,
    SecondZoneRightEdge,
    SecondZonePerfectMarker,
    FirstTapMarker,
    PerfectText,
    PerfectOrbIcon,
    // The fight meter: its frame, background, safe bar with its edges, and the marker.
    FightFrame,
    FightBackground,
    FightSafeBar,
    FightLeftEdge,
    FightRightEdge,
    FightMeterMarker,
    // Shared by both meters: the reel and the beginner's hint under it.
    ReelImage,
    ReelHintText,
    // The strike's exclamations.
    StrikeText,
    EpicText,
    GiantText,
    Count,
};

std::string FishingScreenObjectName(FishingScreenName name);

// The object of that name anywhere in the scene, active or not; empty when there is none.
engine::Handle<engine::SceneObject> FindFishingScreenObject(const engine::World& world,
                                                            FishingScreenName name);
