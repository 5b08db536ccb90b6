/*
 * Decides which reminders a newly reached level brings, from the arguments alone and without
 * changing any state. One function picks a single tip by level and progress, the other moves the
 * old-lakes reminder from stage to stage; storing the result is left to the caller.
 */
#include "ui/level_up_prompts.h"

#include <algorithm>
#include <array>

namespace {

// Level indexes whose gear tip is given up to 9 gear levels; the next list does the same up to 12.
constexpr std::array kGearUpToNine = {37, 42, 47, 52, 58, 62, 68, 78, 88};
constexpr std::array kGearUpToTwelve = {91,  93,  98,  101, 105, 108, 110, 120,
                                        130, 140, 150, 170, 180, 190, 200};

template <std::size_t N>
bool Listed(const std::array<int, N>& levels, int level) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

}  // namespace

LevelUpTip LevelUpTipFor(const LevelUpTipFacts& f) {
    using enum LevelUpTip;
    const int a = f.gearLevels;
    const int b = f.talentLevels;
    const bool T = f.noTalentUpgrade;
    // "Talent tip if T": the step applies either way, and gives the tip only without an upgrade.
    const LevelUpTip talentIfT = T ? Talent : None;
    switch (f.level) {
        case 1:
            return a <= 0 && f.tutorialTestGroup == 0 ? Gear : None;
        case 2:
            return a <= 0 && f.tutorialTestGroup == 1 ? Gear : None;
        case 4:
            return Spots;
        case 5:
            if (b < 3 && T) return Talent;
            return a < 2 ? Gear : None;
        case 8:
            // The order of the tests sets the priority: with 1 gear level the gear tip wins even
            // if a talent tip is also due, while level 5 asks about talents first.
            if (a < 2) return Gear;
            return b <= 2 ? talentIfT : None;
        case 9:
            return Battle;
        case 11:
            if (a < 3) return Gear;
            if (b < 4 && T) return Talent;
            return Battle;
        case 12:
            if (a < 3) return Gear;
            return b <= 3 ? talentIfT : None;
        case 13:
            return b <= 4 ? talentIfT : None;
        case 14:
            return b < 5 && T ? Talent : None;
        case 15:
            return b <= 4 && T ? Talent : Battle;
        case 18:
            if (a < 6) return Gear;
            return b <= 4 ? talentIfT : None;
        case 21:
            return b <= 5 ? talentIfT : None;
        case 23:
            if (b <= 5 && T) return Talent;
            return a < 8 ? Gear : None;
        case 24:
            return f.orbs >= 100 && a < 8 ? Gear : None;
        case 26:
        case 28:
            return b <= 7 ? talentIfT : None;
        case 32:
            return b <= 9 ? talentIfT : None;
        case 35:
        case 40:
            return b <= 7 && T ? Talent : Battle;
        case 41:
            return b <= 11 ? talentIfT : None;
        default:
            // Reached only by levels without a case of their own, so a listed level that also gets
            // a case would ignore its list.
            if (Listed(kGearUpToNine, f.level)) return a <= 9 ? Gear : None;
            if (Listed(kGearUpToTwelve, f.level)) return a <= 12 ? Gear : None;
            return None;
    }
}

std::optional<int> OldLakesStageFor(int stage, int level) {
    // The first reminder is never skipped: from stage 0 even level 60 gives 1, and the next call
    // can then give 5.
    if (stage == 0) return level > 16 ? std::optional<int>(1) : std::nullopt;
    int reached = 0;
    if (level > 54) {
        reached = 5;
    } else if (level >= 45) {
        reached = 4;
    } else if (level >= 35) {
        reached = 3;
    } else if (level >= 25) {
        reached = 2;
    }
    // Stage 1 at level 20 has reached nothing new, and stage 4 at level 54 is already current, so
    // neither repeats a reminder; level 55 gives 5.
    if (reached == 0 || reached == stage) return std::nullopt;
    return reached;
}
