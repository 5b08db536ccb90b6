// The game manager's talents: the table, the requirement rule and the end of a timed upgrade.
#include "core/game_manager_script.h"
#include "core/hud_timers.h"
#include "profile/talent_catalog.h"

void GameManagerScript::BuildTalentTable() {
    talentTable = BuildTalentDefinitions();
    // The HUD's badge asks the same rule the talents popup shows.
    hudHooks.isTalentRequirementMet = [this](int talent) { return IsTalentRequirementMet(talent); };
}

bool GameManagerScript::IsTalentRequirementMet(std::int32_t talent) const {
    return profile && TalentRequirementMet(talentTable, *profile, talent);
}

std::optional<std::int64_t> GameManagerScript::TalentUpgradeSecondsLeftNow() const {
    if (!profile || !session) return std::nullopt;
    return TalentUpgradeSecondsLeft(talentTable, *profile, session->serverTimeNow);
}

bool GameManagerScript::PopupCheckTalentUpgradeComplete() {
    // Without its popup the chain would stop here every frame, and the fishing with it.
    if (gameState != GAME_STATE_FISHING_RUN || !profile || !talentUpgradeCompletePopup ||
        profile->currentTalentUpgrade == TALENT_TYPE_NONE) {
        return false;
    }
    // An upgrade the table cannot time (a talent at its maximum, a level from a bad save) is
    // taken as finished: the completion popup clears it instead of leaving it stuck for ever.
    const std::optional<std::int64_t> remaining = TalentUpgradeSecondsLeftNow();
    if (remaining && *remaining >= 1 && profile->currentTalentUpgradeInstantUpgrade != 1) {
        return false;
    }
    profile->currentTalentUpgradeInstantUpgrade = 0;
    StartPopup(talentUpgradeCompletePopup, true, -1, NoCloseHandler());
    return true;
}
