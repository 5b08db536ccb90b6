#include "scenes/popup_objects.h"

#include "core/scene_names.h"
#include "engine/world.h"
#include "fishing/popup_hook_set_results_builder.h"
#include "scenes/ui_parts.h"
#include "ui/battle_popup_builders.h"
#include "ui/bobbing_bobber_popup_builder.h"
#include "ui/bonus_round_popup_builders.h"
#include "ui/fish_frenzy_popup_builders.h"
#include "ui/gear_popup_builders.h"
#include "ui/orbs_popup_builders.h"
#include "ui/popup_achievements_builder.h"
#include "ui/popup_builders.h"
#include "ui/popup_casts_builders.h"
#include "ui/popup_choose_bonus_round_builder.h"
#include "ui/popup_contest_top_players_builder.h"
#include "ui/popup_gift_builder.h"
#include "ui/popup_lakes_builder.h"
#include "ui/popup_settings_builder.h"
#include "ui/popup_tournament_builders.h"
#include "ui/popup_tutorial_builder.h"
#include "ui/popup_youre_on_fire_builder.h"
#include "ui/skeeter_swat_popup_builder.h"
#include "ui/talent_popup_builders.h"
#include "ui/target_time_popup_builder.h"

namespace scenes {

namespace {

// Popups whose scripts are still to come: their objects stand ready under the names the game
// manager looks up, closed, with nothing on them yet that could take a touch.
constexpr SceneName kPopupsToCome[] = {
    SceneName::UpgradesPopup,
    SceneName::StatsPopup,
};

}  // namespace

void BuildPopupObjects(engine::World& world, const engine::Handle<engine::SceneObject>& parent) {
    BuildTitlePage(*parent);
    BuildServerMessagePopup(*parent);
    BuildServerConnectFailedPopup(*parent);
    BuildQuitGamePopup(*parent);
    BuildFirstFishTodayPopup(*parent);
    BuildLakeUnlockedExciter(*parent);
    BuildYoureOnFirePopup(*parent);
    BuildStartFishFrenzyPopup(*parent);
    BuildCancelFishFrenzyPopup(*parent);
    // Under the nickname entry and the help pages it opens over itself.
    BuildSettingsPopup(*parent);
    BuildEnterNicknamePopup(*parent);
    BuildHookSetResultsPopup(*parent);
    // The buy-gear popup under its confirmation, which opens over it.
    BuildBuyGearPopup(*parent);
    BuildUpgradeCurrentGearPopup(*parent);
    // The talents popup first: the three it opens over itself draw on top of it.
    BuildTalentUpgradesPopup(*parent);
    BuildUpgradeCurrentTalentPopup(*parent);
    BuildFinishTalentUpgradePopup(*parent);
    BuildTalentUpgradeCompletePopup(*parent);
    BuildAchievementsPopup(*parent);
    BuildLakesPopup(*parent);
    // Under the tutorial, whose help pages open over them (the battle pages and find-a-friend
    // too).
    BuildBattlePopups(*parent);
    BuildChooseBonusRoundPopup(*parent);
    BuildBigSpinBonusPopup(*parent);
    BuildPressYerLuckBonusPopup(*parent);
    BuildTargetTimeBonusPopup(*parent);
    BuildSkeeterSwatBonusPopup(*parent);
    BuildBobbingBobberBonusPopup(*parent);
    BuildCatchemRewardsPopup(*parent);
    BuildLevelUpPopup(*parent);
    BuildTutorialPopup(*parent);
    BuildContestTopPlayersPopup(*parent);
    BuildContestResultsPopup(*parent);
    BuildFishingTripCompletePopup(*parent);
    BuildOutOfCastsPopup(*parent);
    // Over the out-of-casts popup: it opens as that one closes after an orb refill.
    BuildHeartsReplenishedPopup(*parent);
    BuildOrbsStorePopup(*parent);
    // Over the talents popup, which opens it when the coins fall short.
    BuildUseOrbsPopup(*parent);
    // Over every page that opens it while up (the buy-gear, talents and lakes popups).
    BuildWatchedAdForOrbsPopup(*parent);
    BuildGiftPopup(*parent);
    for (SceneName popup : kPopupsToCome) {
        AddRect(world, SceneObjectName(popup), parent, Stretch())->SetActive(false);
    }
}

}  // namespace scenes
