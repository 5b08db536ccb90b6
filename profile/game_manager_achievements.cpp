// The game manager's achievements: the badge's answer, the button and the goal-reached opening.
#include "core/game_manager_script.h"
#include "engine/scene_object.h"

namespace {

// The goal-reached opening plays the popup's introduction; the button opens it plainly.
constexpr int kOpenPlain = 0;
constexpr int kOpenGoalReached = 1;

}  // namespace

void GameManagerScript::WireAchievements() {
    // The hook lives on the manager, so the manager outlives every call of it.
    hudHooks.achievementBadgeShown = [this] {
        return profile && achievements.BadgeShown(*profile);
    };
}

void GameManagerScript::ButtonPressedAchievements() {
    StartPopup(achievementsPopup, false, kOpenPlain, NoCloseHandler());
}

bool GameManagerScript::PopupCheckAchievementComplete() {
    if (gameState != GAME_STATE_FISHING_RUN || !autoShowAchievements || !profile) return false;
    // Without the popup nothing would open, and an answer of true would hold the game up.
    if (!achievementsPopup) return false;
    // A visit row shows the badge at once but never opens the popup by itself.
    if (AchievementTracker::IsVisitType(achievements.GetCurrentType(*profile))) return false;
    if (!achievementsBadge || !achievementsBadge->activeSelf()) return false;
    StartPopup(achievementsPopup, false, kOpenGoalReached, NoCloseHandler());
    return true;
}
