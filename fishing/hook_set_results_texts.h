// The results page's own words: catch titles, species, bonus labels, miss reasons and pro tips.
#pragma once

#include <string>
#include <vector>

#include "core/game_state.h"

namespace hook_set_results_texts {

inline constexpr int kNumCatchTitles = 10;
inline constexpr int kNumStandardProTips = 14;

// The first title greets the player's very first fish. An index outside 0..9 gives the first.
std::string CatchTitle(int index);

// Species names by fish type; a type outside the catalogue reads as largemouth.
std::string SpeciesName(int fishType, bool albino);

std::string GemBadgeLabel();
std::string LureBonusLabel();
std::string WiseFishermanLabel();
std::string RichFishermanLabel();
// One perfect stage or two.
std::string PerfectHookSetLabel(int perfectCount);
std::string StreakBonusLabel();

// The miss page: its title for a reason (REASON_NONE and unknown values read as a plain miss;
// a lost fight by the side it went out, `slackLine` for the fish running off with a loose
// line), the longer text a missed cast explains itself with (empty for the other reasons), and
// the message and species lines every miss shows.
std::string MissTitle(MISS_FISH_REASON reason, bool slackLine = false);
std::string MissReasonText(MISS_FISH_REASON reason);
std::string MissMessage();
std::string MissSpecies();

std::vector<std::string> StandardProTips();

// The tips that only make sense while the player has not got there yet.
enum class ConditionalTip {
    UpgradeLure,
    UpgradeAttractant,
    UpgradeSonar,
    TryBattles,
    GetUnlimitedHearts,
    TrainHeartyFisherman,
    FollowAchievements,
    CatchEveryDay,
    TrainEpicAngler,
    TrainFishFrenzy,
};
std::string ConditionalProTip(ConditionalTip tip);

}  // namespace hook_set_results_texts
