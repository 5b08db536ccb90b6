#include "core/hud_timers.h"

#include <algorithm>
#include <cstddef>

std::int64_t CastRefillIntervalSeconds(std::int32_t refillSeconds, std::int32_t staminaPercent) {
    // A talent value past 100 would make the interval negative: it can at most take it all.
    const float factor = staminaPercent < 1
                             ? 1.0f
                             : std::max(0.0f, 1.0f - static_cast<float>(staminaPercent) / 100.0f);
    return static_cast<std::int64_t>(static_cast<float>(refillSeconds) * factor);
}

std::int64_t CastRefillWait(std::int32_t refillSeconds, std::int32_t staminaPercent,
                            std::int64_t heartsLostStartTime, std::int64_t now) {
    return CastRefillIntervalSeconds(refillSeconds, staminaPercent) + heartsLostStartTime - now;
}

std::int64_t ContestSecondsLeft(std::int64_t now, std::int64_t offsetHours,
                                std::int64_t periodSeconds) {
    if (periodSeconds <= 0) return 0;
    std::int64_t into = (now - offsetHours * 3600) % periodSeconds;
    // Before the first period (a clock not yet set) the remainder comes out negative.
    if (into < 0) into += periodSeconds;
    return periodSeconds - into;
}

glm::vec4 ContestCountdownColor(std::int64_t secondsLeft) {
    if (secondsLeft < 300) return kHudYellow;
    if (secondsLeft < 900) return kHudGreen;
    return kHudWhite;
}

std::optional<std::int64_t> TalentUpgradeSecondsLeft(const TalentTable& table,
                                                     const PlayerProfile& profile,
                                                     std::int64_t now) {
    const int talent = profile.currentTalentUpgrade;
    if (talent < 0 || talent >= MAX_NUM_TALENT_TYPES) return std::nullopt;
    const auto& levels = table[static_cast<std::size_t>(talent)].levels;
    // The level being bought is the entry at the talent's current level.
    const int level = profile.talentLevels[static_cast<std::size_t>(talent)];
    if (level < 0 || level >= static_cast<int>(levels.size())) return std::nullopt;
    const std::int64_t minutes = levels[static_cast<std::size_t>(level)].minutes;
    return profile.currentTalentUpgradeStartTime + (minutes * 60 - 1) - now;
}
