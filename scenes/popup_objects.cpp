#include "scenes/popup_objects.h"

#include "core/scene_names.h"
#include "engine/world.h"
#include "scenes/ui_parts.h"

namespace scenes {

namespace {

constexpr SceneName kPopups[] = {
    SceneName::TitlePagePopup,
    SceneName::GiftPopup,
    SceneName::TutorialPopup,
    SceneName::ServerMessagePopup,
    SceneName::LakesPopup,
    SceneName::TalentUpgradesPopup,
    SceneName::LevelUpPopup,
    SceneName::ExciterPopup,
    SceneName::FirstFishTodayPopup,
    SceneName::LakeUnlockedPopup,
    SceneName::ContestResultsPopup,
    SceneName::HeartsReplenishedPopup,
    SceneName::QuitGamePopup,
    SceneName::OutOfCastsPopup,
    SceneName::SettingsPopup,
    SceneName::EnterNicknamePopup,
    SceneName::ServerConnectFailedPopup,
    SceneName::FindFriendPopup,
    SceneName::FriendReminderPopup,
    SceneName::BattleBeginsPopup,
    SceneName::BattleCompletePopup,
    SceneName::BattleResultsPopup,
    SceneName::BattlePageDaily,
    SceneName::BattlePageQuick,
    SceneName::BattlePageQuickDaily,
    SceneName::FirstBattlePageQuick,
    SceneName::FirstBattlePageDaily,
    SceneName::ChooseBonusRoundPopup,
    SceneName::BobbingBobberBonusPopup,
    SceneName::TargetTimeBonusPopup,
    SceneName::SkeeterSwatBonusPopup,
    SceneName::BigSpinBonusPopup,
    SceneName::PressYerLuckBonusPopup,
    SceneName::CatchemRewardsPopup,
    SceneName::StartFishFrenzyPopup,
    SceneName::CancelFishFrenzyPopup,
    SceneName::ContestTopPlayersPopup,
    SceneName::FishingTripCompletePopup,
    SceneName::UpgradesPopup,
    SceneName::OrbsToCoinsPopup,
    SceneName::BuyGearPopup,
    SceneName::OrbsStorePopup,
    SceneName::StatsPopup,
};

}  // namespace

void BuildPopupObjects(engine::World& world, const engine::Handle<engine::SceneObject>& parent) {
    for (SceneName popup : kPopups) {
        AddRect(world, SceneObjectName(popup), parent, Stretch())->SetActive(false);
    }
}

}  // namespace scenes
