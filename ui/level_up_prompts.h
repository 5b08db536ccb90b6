// The reminders a new level schedules: the tip of the level (gear, talents, spots or battles) and
// the stage of the reminder to go back to older lakes.
#pragma once

#include <optional>

enum class LevelUpTip { None, Gear, Talent, Spots, Battle };

// What the tip of a level depends on.
struct LevelUpTipFacts {
    // The level index reached (0 is the first level).
    int level = 0;
    // Lure, attractant and sonar levels added.
    int gearLevels = 0;
    int talentLevels = 0;
    // No talent upgrade is running: the talent tip may be given.
    bool noTalentUpgrade = true;
    int orbs = 0;
    int tutorialTestGroup = 0;
};

// The tip of the level, if any. The battle tip is given only while the player has no battle;
// that check is the caller's.
LevelUpTip LevelUpTipFor(const LevelUpTipFacts& facts);

// The old-lakes reminder stage after reaching `level` from `stage`, when it changes (and the
// reminder is due): the first reminder past level index 16, then one at 25, 35, 45 and past 54.
std::optional<int> OldLakesStageFor(int stage, int level);
