#include "core/fishing_screen_names.h"

#include <array>
#include <cstddef>
#include <functional>

#include "core/scene_lookup.h"
#include "engine/hidden_string.h"

namespace {

using Reveal = std::function<std::string()>;
constexpr auto kCount = static_cast<std::size_t>(FishingScreenName::Count);

template <std::size_t N>
Reveal Hidden(const engine::HiddenString<N>& text) {
    return [text] { return text.Reveal(); };
}

// In FishingScreenName order.
const std::array<Reveal, kCount>& Names() {
    static const std::array<Reveal, kCount> names = {
        Hidden(engine::HiddenString("HeaderArea")),
        Hidden(engine::HiddenString("HeaderItem1")),
        Hidden(engine::HiddenString("HeaderItem2")),
        Hidden(engine::HiddenString("HeaderButton1")),
        Hidden(engine::HiddenString("HeaderButton2")),
        Hidden(engine::HiddenString("HeaderButton3")),
        Hidden(engine::HiddenString("HeaderButton4")),
        Hidden(engine::HiddenString("HeaderFrenzyButton")),
        Hidden(engine::HiddenString("HeaderCountItem")),
        Hidden(engine::HiddenString("SidePanel")),
        Hidden(engine::HiddenString("ChangeLureButton")),
        Hidden(engine::HiddenString("LakeNameText")),
        Hidden(engine::HiddenString("SetHookArea")),
        Hidden(engine::HiddenString("FightFishArea")),
        Hidden(engine::HiddenString("LevelText")),
        Hidden(engine::HiddenString("TodaysWeightText")),
        Hidden(engine::HiddenString("FishCaughtText")),
        Hidden(engine::HiddenString("BattlePanel")),
        Hidden(engine::HiddenString("BattlePlayerNameText")),
        Hidden(engine::HiddenString("BattlePlayerOuncesText")),
        Hidden(engine::HiddenString("BattleOpponentNameText")),
        Hidden(engine::HiddenString("BattleOpponentOuncesText")),
        Hidden(engine::HiddenString("CastsText")),
        Hidden(engine::HiddenString("CastsZeroText")),
        Hidden(engine::HiddenString("CastsTimerText")),
        Hidden(engine::HiddenString("CastsTimerText2")),
        Hidden(engine::HiddenString("UnlimitedHeartsMarker")),
        Hidden(engine::HiddenString("TalentTimerText")),
        Hidden(engine::HiddenString("FishFrenzyPanel")),
        Hidden(engine::HiddenString("FishFrenzyTimerText")),
        Hidden(engine::HiddenString("ContestCountdownText")),
        Hidden(engine::HiddenString("RodPowerText")),
        Hidden(engine::HiddenString("RodButtonEffect")),
        Hidden(engine::HiddenString("LakesButton")),
        Hidden(engine::HiddenString("BackgroundBlur")),
        Hidden(engine::HiddenString("ExperienceBar")),
        Hidden(engine::HiddenString("ExperienceBarFrame")),
        Hidden(engine::HiddenString("AchievementsBadge")),
        Hidden(engine::HiddenString("LakesBadge")),
        Hidden(engine::HiddenString("TalentsBadge")),
        Hidden(engine::HiddenString("GearBadge")),
        Hidden(engine::HiddenString("SpareBadge")),
        Hidden(engine::HiddenString("BattleBadge")),
        Hidden(engine::HiddenString("GiftBadge")),
        Hidden(engine::HiddenString("FishFrenzyBadge")),
        Hidden(engine::HiddenString("UploadWaitIndicator")),
        Hidden(engine::HiddenString("StrikeFishModelParent")),
        Hidden(engine::HiddenString("HookSetResultsPopup")),
        Hidden(engine::HiddenString("RodPivot")),
        Hidden(engine::HiddenString("RodTip")),
        Hidden(engine::HiddenString("Lure")),
        Hidden(engine::HiddenString("CastLine")),
        Hidden(engine::HiddenString("CastingRig")),
        Hidden(engine::HiddenString("RodTargetMarker")),
        Hidden(engine::HiddenString("AimHintText1")),
        Hidden(engine::HiddenString("AimHintText2")),
        Hidden(engine::HiddenString("UnderwaterParticles")),
        Hidden(engine::HiddenString("DiveLeftMarker")),
        Hidden(engine::HiddenString("DiveRightMarker")),
        Hidden(engine::HiddenString("UnderwaterFish")),
        Hidden(engine::HiddenString("StandardBody")),
        Hidden(engine::HiddenString("PeacockBody")),
        Hidden(engine::HiddenString("StripedBody")),
        Hidden(engine::HiddenString("FishTrail")),
        Hidden(engine::HiddenString("HookPoint")),
        Hidden(engine::HiddenString("LineEnd")),
        Hidden(engine::HiddenString("StrikeLine")),
        Hidden(engine::HiddenString("FightLine")),
        Hidden(engine::HiddenString("FishWaypoints")),
        Hidden(engine::HiddenString("FishRestMarker")),
        Hidden(engine::HiddenString("HookSetFrame")),
        Hidden(engine::HiddenString("HookSetBar")),
        Hidden(engine::HiddenString("FirstZoneBar")),
        Hidden(engine::HiddenString("FirstZoneLeftEdge")),
        Hidden(engine::HiddenString("FirstZoneRightEdge")),
        Hidden(engine::HiddenString("FirstZonePerfectMarker")),
        Hidden(engine::HiddenString("SecondZoneBar")),
        Hidden(engine::HiddenString("SecondZoneLeftEdge")),
        Hidden(engine::HiddenString("SecondZoneRightEdge")),
        Hidden(engine::HiddenString("SecondZonePerfectMarker")),
        Hidden(engine::HiddenString("FirstTapMarker")),
        Hidden(engine::HiddenString("PerfectText")),
        Hidden(engine::HiddenString("PerfectOrbIcon")),
        Hidden(engine::HiddenString("FightFrame")),
        Hidden(engine::HiddenString("FightBackground")),
        Hidden(engine::HiddenString("FightSafeBar")),
        Hidden(engine::HiddenString("FightLeftEdge")),
        Hidden(engine::HiddenString("FightRightEdge")),
        Hidden(engine::HiddenString("FightMeterMarker")),
        Hidden(engine::HiddenString("ReelImage")),
        Hidden(engine::HiddenString("ReelHintText")),
        Hidden(engine::HiddenString("StrikeText")),
        Hidden(engine::HiddenString("EpicText")),
        Hidden(engine::HiddenString("GiantText")),
    };
    return names;
}

}  // namespace

std::string FishingScreenObjectName(FishingScreenName name) {
    const auto index = static_cast<std::size_t>(name);
    return index < kCount ? Names()[index]() : std::string();
}

engine::Handle<engine::SceneObject> FindFishingScreenObject(const engine::World& world,
                                                            FishingScreenName name) {
    return FindSceneObject(world, FishingScreenObjectName(name));
}
