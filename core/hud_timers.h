// The HUD's timers that need no scene: the cast refill wait, contest countdown, talent time.
#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <optional>

#include "profile/player_profile.h"
#include "profile/talent_definition.h"

// The HUD's yellow (a battle, the contest's last 5 minutes), green (its last 15) and white.
inline constexpr glm::vec4 kHudYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr glm::vec4 kHudGreen{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr glm::vec4 kHudWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The refill interval in whole seconds: refillSeconds shortened by the stamina talent (a value
// of 1 or more is a percent off, at most all of it), worked out in single precision and cut
// toward zero. The HUD's countdown and the refill itself both use it, so they agree to the
// second (720 s at 35 % is 467 s, not 468).
std::int64_t CastRefillIntervalSeconds(std::int32_t refillSeconds, std::int32_t staminaPercent);

// Seconds until the next cast refills: the refill interval shortened by the stamina talent (a
// value of 1 or more is a percent off), cut to whole seconds, counted from heartsLostStartTime.
// Negative once a refill is overdue; the HUD shows it clamped at 0.
std::int64_t CastRefillWait(std::int32_t refillSeconds, std::int32_t staminaPercent,
                            std::int64_t heartsLostStartTime, std::int64_t now);

// Seconds left in the contest period running at `now`: periods of periodSeconds starting
// offsetHours after the epoch. 0 while the period is unknown (0 or less): there is nothing to
// count down and nothing to divide by.
std::int64_t ContestSecondsLeft(std::int64_t now, std::int64_t offsetHours,
                                std::int64_t periodSeconds);

// Yellow up to 299 s, green from 300 to 899 s, white from 900 s.
glm::vec4 ContestCountdownColor(std::int64_t secondsLeft);

// Seconds left in the running talent upgrade (negative once it is due); none when no upgrade
// runs or the profile names a talent or level the table does not hold.
std::optional<std::int64_t> TalentUpgradeSecondsLeft(const TalentTable& table,
                                                     const PlayerProfile& profile,
                                                     std::int64_t now);
