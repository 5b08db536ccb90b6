// Reading the player-login reply.
#include "server/player_login_fill.h"

#include "server/protocol/player_fields.h"
#include "server/protocol/reply_text.h"

namespace pl = protocol::player_login;

// Reads the login reply, the server's whole copy of the player, field by field into a copy of the
// record and commits it in one step at the end. Most reads share a single check through the
// reader's ok(); the packed fish value and the contest list have rules of their own and return
// early. Since nothing touches the record before the final move, a reply that fails at any point
// leaves the player data as it was.
std::optional<std::int32_t> FillPlayerLoginReply(const std::vector<std::string>& fields,
                                                 PlayerDataReply& record) {
    if (fields.size() != static_cast<std::size_t>(pl::kFieldCount)) return std::nullopt;
    protocol::FieldReader in(fields);
    // Starting from the current record, not an empty one, keeps any member that no line below
    // assigns.
    PlayerDataReply r = record;
    r.statusCode = in.Int(pl::kLoginStatus);
    r.userID = in.Text(pl::kUserId);
    r.nickname = in.Text(pl::kNickname);
    r.friendCode = in.Text(pl::kFriendCode);
    r.bracketID = in.Int(pl::kBracketId);
    r.rankTitle = in.Text(pl::kRankTitle);
    // The talent levels sit at consecutive positions in talent order, so talent 3 is read from
    // `kTalentLevel0 + 3`.
    for (int i = 0; i < pl::kTalentCount; ++i) {
        r.talentLevels[static_cast<std::size_t>(i)] = in.Int(pl::kTalentLevel0 + i);
    }
    r.curLevel = in.Int(pl::kCurLevel);
    r.experienceThisLevel = in.Int(pl::kExperienceThisLevel);
    r.totalExperience = in.Int(pl::kTotalExperience);
    r.todaysBassCount = in.Int(pl::kTodaysBassCount);
    r.todaysOunces = in.Int(pl::kTodaysOunces);
    // Seven species of 9 bits fit below the sign bit, so a negative value is malformed too.
    const std::int64_t packed = in.Int64(pl::kBiggestFish);
    // Tested at once, because the cast below would turn a negative number into a huge unsigned
    // one: -1 would set all 64 bits.
    if (packed < 0) return std::nullopt;
    r.biggestFishPacked = static_cast<std::uint64_t>(packed);
    r.castsRemaining = in.Int64(pl::kCastsRemaining);
    r.coins = in.Int(pl::kCoins);
    r.orbs = in.Int(pl::kOrbs);
    r.fishFrenzyStartTime = in.Int64(pl::kFishFrenzyStartTime);
    r.lake = in.Int(pl::kLake);
    r.heartsLostStartTime = in.Int64(pl::kHeartsLostStartTime);
    r.currentTalentUpgrade = in.Int(pl::kCurrentTalentUpgrade);
    r.currentTalentUpgradeStartTime = in.Int64(pl::kCurrentTalentUpgradeStartTime);
    r.currentContestID = in.Int64(pl::kCurrentContestId);
    // The list is a single field holding several ids, so it is parsed apart from the reader. Its
    // failure does not show in `in.ok()` and needs the separate test that follows.
    const auto contests =
        protocol::ParseIdList(in.RawText(pl::kPreviousContests), pl::kMaxPreviousContests);
    if (!contests) return std::nullopt;
    r.previousContests = *contests;
    r.welcomeTutorialShown = in.Flag(pl::kWelcomeTutorialShown);
    r.enterNicknameShown = in.Flag(pl::kEnterNicknameShown);
    r.talentTutorialShown = in.Flag(pl::kTalentTutorialShown);
    r.dailyContestShown = in.Flag(pl::kDailyContestShown);
    r.achievementsTutorialShown = in.Flag(pl::kAchievementsTutorialShown);
    r.lakesTutorialShown = in.Flag(pl::kLakesTutorialShown);
    r.buyGemsTutorialShown = in.Flag(pl::kBuyGemsTutorialShown);
    r.lakesUnlockedMask = in.Int(pl::kLakesUnlocked);
    r.totalBassCount = in.Int(pl::kTotalBassCount);
    r.totalOunces = in.Int(pl::kTotalOunces);
    r.highestDailyBassCount = in.Int(pl::kHighestDailyBassCount);
    r.highestDailyOunces = in.Int(pl::kHighestDailyOunces);
    r.achievementID = in.Int(pl::kAchievementId);
    r.achievementValue = in.Int(pl::kAchievementValue);
    r.lureLevel = in.Int(pl::kLureLevel);
    r.attractantLevel = in.Int(pl::kAttractantLevel);
    r.sonarLevel = in.Int(pl::kSonarLevel);
    r.adWatchedGemsTime = in.Int64(pl::kAdWatchedGemsTime);
    r.loginOption = in.Int(pl::kLoginOption);
    r.catchemRewardsLevel = in.Int(pl::kCatchemRewardsLevel);
    r.nextGiftAvailableTic = in.Int64(pl::kNextGiftAvailableTic);
    r.battleOunces = in.Int(pl::kBattleOunces);
    r.battleJoined = in.Int(pl::kBattleJoined);
    r.infiniteHearts = in.Flag(pl::kInfiniteHearts);
    r.battleContestID = in.Int64(pl::kBattleContestId);
    r.battleID = in.Int(pl::kBattleId);
    r.battleState = in.Int(pl::kBattleState);
    r.battleStartTime = in.Int64(pl::kBattleStartTime);
    r.battleEndTime = in.Int64(pl::kBattleEndTime);
    r.opponentNickname = in.Text(pl::kOpponentNickname);
    r.opponentOunces = in.Int(pl::kOpponentOunces);
    r.priorBattleID = in.Int(pl::kPriorBattleId);
    r.forcedPopup = in.Int(pl::kForcedPopup);
    // These three members are the ones a later gift request overwrites when it is accepted.
    r.giftAmount = in.Int(pl::kGiftAmount);
    r.giftType = in.Int(pl::kGiftType);
    r.giftMessage = in.RawText(pl::kGiftMessage);
    // The values are dropped, but the reads still count: a reserved field that is not a whole
    // number makes the reply malformed. The last position is included.
    for (int i = pl::kReserved71; i <= pl::kLastReserved; ++i) in.Int64(i);
    // This must stay after the last read, or a field read later could fail unnoticed.
    if (!in.ok()) return std::nullopt;
    // Any login status is committed, also one that refuses the player, so the caller has to look
    // at the returned status before using the rest.
    record = std::move(r);
    return record.statusCode;
}
