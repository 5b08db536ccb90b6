// What the heads-up display reads from and asks of features that keep their own state.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The battle the player is in now, as the HUD shows it.
struct HudBattleView {
    std::string opponentName;
    int opponentOunces = 0;
    std::int64_t endTime = 0;
};

// The HUD computes its texts, timers and badges itself; these slots are the answers and the
// per-frame steps that belong to battles, hearts, the rod, achievements, gear, talents and the
// streak. The features fill them when the game manager wakes. An empty query answers
// "nothing" (no battle, badge hidden, no bonus) and an empty step does nothing.
struct HudHooks {
    // The battle running now: filled, with the server time between its start and end.
    std::function<std::optional<HudBattleView>()> battleNow;
    // A filled battle whose final result is still open.
    std::function<bool()> battleBadgeShown;
    // Every connected frame: an ended battle takes its current result as final; the refund check.
    std::function<void()> settleBattle;
    // Every calm frame: the hearts refill.
    std::function<void()> checkForReplenishHearts;
    // Whenever the header is shown: the catch-rewards button refreshed.
    std::function<void()> updateCatchemRewardsButton;
    // Every calm frame, before the fish spots' upkeep: the rod target placed and the fish it
    // points at found (targetFish).
    std::function<void()> placeRodTarget;
    // The name of the rod power in use.
    std::function<std::string()> rodPowerName;
    // The tracked achievement is ready to collect (or is one of the two visit achievements).
    std::function<bool()> achievementBadgeShown;
    // Some gear kind below its level count has a next price the player's orbs cover.
    std::function<bool()> gearBadgeShown;
    // The talent's requirement on another talent is met.
    std::function<bool(int talent)> isTalentRequirementMet;
    // The on-fire streak's coin bonus in percent.
    std::function<int()> streakBonusPercent;
};
