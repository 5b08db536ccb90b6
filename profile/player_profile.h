// The player profile: everything the game remembers about the player between runs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "profile/talent_definition.h"

struct ServerPlayerCopy;

// When the talent tutorial is offered; drawn at every login.
enum SHOW_TALENT_TUTORIAL : int32_t {
    SHOW_TALENT_TUTORIAL_AFTER_FIRST_FISH = 0,
    SHOW_TALENT_TUTORIAL_AFTER_2ND_LEVEL = 1,
};

// Which lake's fish sizes a cast draws from.
enum CHOOSE_FISH_TYPE : int32_t {
    CHOOSE_FISH_TYPE_CURRENT_LAKE = 0,
    CHOOSE_FISH_TYPE_HIGHEST_LAKE = 1,
};

// Fields are public: the rules that change them live with their own subsystems. The two
// balances with an invariant (casts within 0..MaxCasts, orbs never negative) are kept behind
// their setters.
//
// Two masters: the server owns progression and the economy (overwritten at login, sent back by
// the statistics upload); the device owns identity and options (ProfileStore saves and loads
// them). Every clock value is whole seconds of the session's server time; the profile never
// reads a clock itself.
class PlayerProfile {
  public:
    static constexpr int kFishTypeCount = 7;
    static constexpr int kTutorialStepCount = 9;
    static constexpr int kLakeCount = 10;
    static constexpr int kTalentCount = MAX_NUM_TALENT_TYPES;
    static constexpr int32_t kBaseMaxCasts = 6;
    // The packed biggest-fish value gives each species 9 bits.
    static constexpr int32_t kMaxBiggestFishOunces = 511;
    // Number of the newest what's-new notice; a new player starts as having seen it.
    static constexpr int32_t kWhatsNewLatest = 69;
    // Levels of each gear kind (lure, attractant, sonar); the upgrade table is built to these.
    static constexpr std::array<int32_t, 3> kGearLevelCounts = {9, 5, 5};
    // The previous-contest list never holds more.
    static constexpr std::size_t kMaxPreviousContests = 5;

    // Every field starts at its new-game value.
    PlayerProfile() = default;

    // The user id a player has before the server assigns one.
    static std::string DefaultUserID();

    // A new game: level 0, 6 casts, no currencies, only the first lake open.
    void ResetProfile();
    void Reset() { ResetProfile(); }

    int64_t MaxCasts() const;
    int64_t GetMaxCasts() const { return MaxCasts(); }
    int64_t GetCastsRemaining() const { return castsRemaining; }
    // Stores value bounded to 0..MaxCasts.
    void SetCastsRemaining(int64_t value);

    int32_t GetOrbs() const { return orbs; }
    // A negative value stores 0.
    void SetOrbs(int32_t value);
    int32_t GetCoins() const { return coins; }
    // Coins have no bound: callers check the balance before they spend.
    void SetCoins(int32_t value) { coins = value; }

    // The value of the talent's current level in the table, 0 while it is untrained or when
    // the talent is not one of the table's.
    int32_t TalentValue(const TalentTable& table, int32_t talent) const;
    int32_t GetTalentEffect(const TalentTable& table, int32_t talent) const {
        return TalentValue(table, talent);
    }
    // Refuses (false, no change) a talent outside the table or a level outside 0..its levels.
    bool SetTalentLevel(const TalentTable& table, int32_t talent, int32_t level);
    // 0 for a talent outside the table.
    int32_t GetTalentLevel(int32_t talent) const;
    int32_t TotalTalentLevels() const;
    int32_t GetTotalTalentLevels() const { return TotalTalentLevels(); }
    int32_t TotalGearLevels() const;
    int32_t GetTotalGearLevels() const { return TotalGearLevels(); }

    // The what's-new marker of a profile that has never had one (-1) becomes the newest notice:
    // a new player has nothing to catch up on. A marker from an older version stays, so its
    // notice is still shown; one from a newer version is left alone.
    void SettleWhatsNewMarker() {
        if (whatsNewSeen == -1) whatsNewSeen = kWhatsNewLatest;
    }
    // Called once per landed fish with today's new total; the caller adds the fish to the
    // lifetime totals and to todaysBassCount afterwards, so the best day keeps the count from
    // before this fish.
    void RecordCatchOunces(int32_t newTodaysOunces, int32_t fishType);
    // 0 for a fish type outside the table.
    int32_t BiggestFish(int32_t fishType) const;
    int32_t GetBiggestFishOfType(int32_t fishType) const { return BiggestFish(fishType); }
    // Ignores a fish type outside the table; the weight is kept within 0..511.
    void SetBiggestFish(int32_t ounces, int32_t fishType);
    // Species j's entry shifted left by 9 × j bits, as the server keeps it.
    uint64_t PackedBiggestFish() const;
    void UnpackBiggestFish(uint64_t packed);

    // Bit i set when lake i is unlocked.
    int32_t LakesUnlockedMask() const;
    // Unlocks every lake whose bit is set; a clear bit never locks a lake.
    void UnlockLakesFromMask(int32_t mask);

    void StartNewDay();
    void ResetToday() { StartNewDay(); }
    void ResetBattleProgress();
    void ResetBattle() { ResetBattleProgress(); }
    void ClearTutorialDone();

    // Takes the server's copy of the player at login. Every value that indexes a table is
    // bounded here (lake, talent and talent upgrade, gear levels, achievement and catch-reward
    // positions); a talent level above its table's rows is lowered by the start-up step, which
    // holds the talent table.
    void ApplyLoginReply(const ServerPlayerCopy& reply);

    int32_t GetLevel() const { return curLevel; }
    void SetLevel(int32_t value) { curLevel = value; }
    int32_t GetExperienceThisLevel() const { return experienceThisLevel; }
    void SetExperienceThisLevel(int32_t value) { experienceThisLevel = value; }
    int32_t GetTotalExperience() const { return totalExperience; }
    void SetTotalExperience(int32_t value) { totalExperience = value; }
    int32_t GetTodaysOunces() const { return todaysOunces; }
    void SetTodaysOunces(int32_t value) { todaysOunces = value; }
    int64_t GetHeartsLostStartTime() const { return heartsLostStartTime; }
    int64_t GetCastRefillStartTime() const { return heartsLostStartTime; }
    void SetHeartsLostStartTime(int64_t value) { heartsLostStartTime = value; }
    int64_t GetCurrentTalentUpgradeStartTime() const { return currentTalentUpgradeStartTime; }
    void SetCurrentTalentUpgradeStartTime(int64_t value) { currentTalentUpgradeStartTime = value; }
    int64_t GetCurrentContestID() const { return currentContestID; }
    void SetCurrentContestID(int64_t value) { currentContestID = value; }
    int32_t GetBracketID() const { return bracketID; }
    void SetBracketID(int32_t value) { bracketID = value; }
    int32_t GetCurrentTalentUpgradeInstantUpgrade() const {
        return currentTalentUpgradeInstantUpgrade;
    }
    void SetCurrentTalentUpgradeInstantUpgrade(int32_t value) {
        currentTalentUpgradeInstantUpgrade = value;
    }

    // Identity.
    std::string userID = DefaultUserID();
    std::string nickname;
    std::string friendCode;
    std::string rankTitle = "Beginner";

    // Daily and lifetime catches.
    int32_t todaysBassCount = 0;
    int32_t highestDailyBassCount = 0;
    int32_t highestDailyOunces = 0;
    std::array<int32_t, kFishTypeCount> biggestFish{};
    int32_t totalBassCount = 0;
    int32_t totalOunces = 0;
    // Landed since the game started: kept in memory only, neither saved nor uploaded.
    int32_t sessionOunces = 0;

    // Place.
    int32_t shownLake = -1;
    int32_t currentLake = 0;
    int32_t shownSpot = 0;
    int32_t currentSpot = 0;

    std::vector<int64_t> previousContests;

    // Tutorials.
    bool welcomeTutorialShown = false;
    bool enterNicknameShown = false;
    bool talentTutorialShown = false;
    bool dailyContestShown = false;
    bool achievementsTutorialShown = false;
    bool lakesTutorialShown = false;
    bool buyGemsTutorialShown = false;
    std::array<bool, kTutorialStepCount> tutorialDone{};

    int32_t loginOption = 0;
    int32_t adOrbRewardMask = 0;
    bool infiniteHearts = false;

    // Local options and device-kept counters and timers.
    int32_t musicOption = 1;
    int32_t batterySaverOption = 1;
    int32_t vibrationOption = 2;
    int32_t rateAppAnswer = 0;
    int64_t ratePromptTime = 0;
    int32_t notificationsOption = 1;
    int64_t adsExhaustedTime = 0;
    int32_t loginCount = 0;
    int32_t battleNoticeShown = 0;
    int32_t soundEffectsOption = 1;
    int32_t weatherOption = 1;
    int32_t levelUpPromptShown = 0;
    int32_t whatsNewSeen = -1;
    int32_t currentLure = -1;
    int32_t catchesSinceLevelUp = 0;
    int32_t catchemRewardsLevel = 0;
    int32_t firstPerfectShown = 0;
    int64_t lastLoginTime = 0;
    int64_t lastGameSaved = 0;
    int32_t giftGiven = 0;
    int32_t giftWaitSeconds = 0;
    float touchSensitivity = 1.0f;
    int32_t soundCrackleFixOption = -1;
    int32_t defaultDspBufferSize = 0;
    int32_t frenzyDay = 0;
    int32_t frenzyCountToday = 0;

    // True after ProfileStore::Load found no saved profile, false after it found one.
    bool firstRun = false;
    int32_t adsLeftInBlock = 3;
    SHOW_TALENT_TUTORIAL talentTutorialTiming = SHOW_TALENT_TUTORIAL_AFTER_FIRST_FISH;
    // A CHOOSE_FISH_TYPE value.
    int32_t fishSizeChoice = CHOOSE_FISH_TYPE_CURRENT_LAKE;

    // Contest, timers and progression.
    int32_t bracketID = 0;
    // The bracket's name as the latest tournament result gave it; the login does not carry it.
    std::string bracketName;
    int64_t heartsLostStartTime = 0;
    int64_t currentTalentUpgradeStartTime = 0;
    int64_t currentContestID = 0;
    int32_t curLevel = 0;
    int32_t experienceThisLevel = 0;
    int32_t totalExperience = 0;
    int32_t todaysOunces = 0;
    int32_t coins = 0;
    int32_t currentTalentUpgradeInstantUpgrade = 0;
    // 1 = unlocked; lake 0 is always open.
    std::array<int32_t, kLakeCount> lakeUnlocked{1};
    int32_t achievementID = 0;
    int32_t achievementValue = 0;
    int32_t lureLevel = 0;
    int32_t attractantLevel = 0;
    int32_t sonarLevel = 0;
    int64_t adWatchedGemsTime = 0;
    std::array<int32_t, kTalentCount> talentLevels{};
    // A TALENT_TYPE; TALENT_TYPE_NONE while no upgrade runs.
    int32_t currentTalentUpgrade = TALENT_TYPE_NONE;
    int32_t currentTalentUpgradeLevel = 0;
    int64_t nextGiftAvailableTic = 0;
    int32_t battleJoined = 0;
    int32_t battleOunces = 0;
    // The orbs the running battle's entry took (0 for a free entry): what a refund pays back.
    int32_t battleEntryPaid = 0;
    int64_t fishFrenzyStartTime = 0;

  private:
    int64_t castsRemaining = kBaseMaxCasts;
    int32_t orbs = 0;
};
