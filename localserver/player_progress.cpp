// Player progress rows: the schema comes from the column table, every value is a bound
// parameter.
#include "localserver/player_progress.h"

#include <array>

#include "server/protocol/player_fields.h"
#include "server/protocol/reply_text.h"

namespace localserver {
namespace {

namespace pl = protocol::player_login;
namespace ps = protocol::player_stats;

// Keeps one progress row per player in SQLite and drives the schema, the read and the full write
// from a single column table. In memory a row is a vector of texts in which entry i belongs to
// kColumns[i], so the SQL builders, Load and Save must all walk the table in the same order.
// Callers get such a vector from LoadOrCreate, change entries by index, and hand the whole of it
// to Save. CreateTable must come first, and since it leaves an existing table alone, a column
// added here does not reach a database that already has one.
constexpr std::array kColumns = {
    ProgressColumn{"nickname", true, "''", pl::kNickname, -1},
    ProgressColumn{"friend_code", true, "''", pl::kFriendCode, -1},
    ProgressColumn{"bracket_id", false, "0", pl::kBracketId, ps::kBracketId},
    ProgressColumn{"rank_title", true, "'Beginner'", pl::kRankTitle, -1},
    // Talents 9 to 12 travel packed in the upload; the handler unpacks them.
    ProgressColumn{"talent_0", false, "0", pl::kTalentLevel0 + 0, ps::kTalentLevel0 + 0},
    ProgressColumn{"talent_1", false, "0", pl::kTalentLevel0 + 1, ps::kTalentLevel0 + 1},
    ProgressColumn{"talent_2", false, "0", pl::kTalentLevel0 + 2, ps::kTalentLevel0 + 2},
    ProgressColumn{"talent_3", false, "0", pl::kTalentLevel0 + 3, ps::kTalentLevel0 + 3},
    ProgressColumn{"talent_4", false, "0", pl::kTalentLevel0 + 4, ps::kTalentLevel0 + 4},
    ProgressColumn{"talent_5", false, "0", pl::kTalentLevel0 + 5, ps::kTalentLevel0 + 5},
    ProgressColumn{"talent_6", false, "0", pl::kTalentLevel0 + 6, ps::kTalentLevel0 + 6},
    ProgressColumn{"talent_7", false, "0", pl::kTalentLevel0 + 7, ps::kTalentLevel0 + 7},
    ProgressColumn{"talent_8", false, "0", pl::kTalentLevel0 + 8, ps::kTalentLevel0 + 8},
    ProgressColumn{"talent_9", false, "0", pl::kTalentLevel0 + 9, -1},
    ProgressColumn{"talent_10", false, "0", pl::kTalentLevel0 + 10, -1},
    ProgressColumn{"talent_11", false, "0", pl::kTalentLevel0 + 11, -1},
    ProgressColumn{"talent_12", false, "0", pl::kTalentLevel0 + 12, -1},
    ProgressColumn{"cur_level", false, "0", pl::kCurLevel, ps::kCurLevel},
    ProgressColumn{"experience_this_level", false, "0", pl::kExperienceThisLevel,
                   ps::kExperienceThisLevel},
    ProgressColumn{"total_experience", false, "0", pl::kTotalExperience, ps::kTotalExperience},
    ProgressColumn{"todays_bass_count", false, "0", pl::kTodaysBassCount, ps::kTodaysBassCount},
    ProgressColumn{"todays_ounces", false, "0", pl::kTodaysOunces, ps::kTodaysOunces},
    ProgressColumn{"biggest_fish", false, "0", pl::kBiggestFish, ps::kBiggestFish},
    ProgressColumn{"casts_remaining", false, "6", pl::kCastsRemaining, ps::kCastsRemaining},
    ProgressColumn{"coins", false, "0", pl::kCoins, ps::kCoins},
    ProgressColumn{"orbs", false, "0", pl::kOrbs, ps::kOrbs},
    ProgressColumn{"fish_frenzy_start_time", false, "0", pl::kFishFrenzyStartTime,
                   ps::kFishFrenzyStartTime},
    ProgressColumn{"current_lake", false, "0", pl::kLake, ps::kCurrentLake},
    ProgressColumn{"hearts_lost_start_time", false, "0", pl::kHeartsLostStartTime,
                   ps::kHeartsLostStartTime},
    ProgressColumn{"current_talent_upgrade", false, "-1", pl::kCurrentTalentUpgrade,
                   ps::kCurrentTalentUpgrade},
    ProgressColumn{"current_talent_upgrade_start_time", false, "0",
                   pl::kCurrentTalentUpgradeStartTime, ps::kCurrentTalentUpgradeStartTime},
    ProgressColumn{"current_contest_id", false, "0", pl::kCurrentContestId, ps::kCurrentContestId},
    // Five ids in the upload, one list in the login reply.
    ProgressColumn{"previous_contests", true, "''", pl::kPreviousContests, -1},
    ProgressColumn{"welcome_tutorial_shown", false, "0", pl::kWelcomeTutorialShown,
                   ps::kWelcomeTutorialShown},
    ProgressColumn{"enter_nickname_shown", false, "0", pl::kEnterNicknameShown,
                   ps::kEnterNicknameShown},
    ProgressColumn{"talent_tutorial_shown", false, "0", pl::kTalentTutorialShown,
                   ps::kTalentTutorialShown},
    ProgressColumn{"daily_contest_shown", false, "0", pl::kDailyContestShown,
                   ps::kDailyContestShown},
    ProgressColumn{"achievements_tutorial_shown", false, "0", pl::kAchievementsTutorialShown,
                   ps::kAchievementsTutorialShown},
    ProgressColumn{"lakes_tutorial_shown", false, "0", pl::kLakesTutorialShown,
                   ps::kLakesTutorialShown},
    ProgressColumn{"buy_gems_tutorial_shown", false, "0", pl::kBuyGemsTutorialShown,
                   ps::kBuyGemsTutorialShown},
    ProgressColumn{"lakes_unlocked", false, "1", pl::kLakesUnlocked, ps::kLakesUnlocked},
    ProgressColumn{"total_bass_count", false, "0", pl::kTotalBassCount, -1},
    ProgressColumn{"total_ounces", false, "0", pl::kTotalOunces, -1},
    ProgressColumn{"highest_daily_bass_count", false, "0", pl::kHighestDailyBassCount,
                   ps::kHighestDailyBassCount},
    ProgressColumn{"highest_daily_ounces", false, "0", pl::kHighestDailyOunces,
                   ps::kHighestDailyOunces},
    ProgressColumn{"achievement_id", false, "0", pl::kAchievementId, ps::kAchievementId},
    ProgressColumn{"achievement_value", false, "0", pl::kAchievementValue, ps::kAchievementValue},
    ProgressColumn{"lure_level", false, "0", pl::kLureLevel, ps::kLureLevel},
    ProgressColumn{"attractant_level", false, "0", pl::kAttractantLevel, ps::kAttractantLevel},
    ProgressColumn{"sonar_level", false, "0", pl::kSonarLevel, ps::kSonarLevel},
    ProgressColumn{"ad_watched_gems_time", false, "0", pl::kAdWatchedGemsTime,
                   ps::kAdWatchedGemsTime},
    ProgressColumn{"login_option", false, "0", pl::kLoginOption, -1},
    ProgressColumn{"catchem_rewards_level", false, "0", pl::kCatchemRewardsLevel,
                   ps::kCatchemRewardsLevel},
    ProgressColumn{"next_gift_available_tic", false, "0", pl::kNextGiftAvailableTic,
                   ps::kNextGiftAvailableTic},
    ProgressColumn{"battle_ounces", false, "0", pl::kBattleOunces, ps::kBattleOunces},
    ProgressColumn{"battle_joined", false, "0", pl::kBattleJoined, -1},
    ProgressColumn{"infinite_hearts", false, "0", pl::kInfiniteHearts, ps::kInfiniteHearts},
};

// The statements are made from the column table alone; no value ever becomes SQL text.
std::string CreateSql() {
    // The user id is written by hand and is not part of kColumns, so index 0 of a row is the
    // nickname.
    std::string sql = "CREATE TABLE IF NOT EXISTS player_progress (user_id TEXT PRIMARY KEY";
    for (const auto& c : kColumns) {
        // The casts_remaining entry, for example, becomes ", casts_remaining INTEGER NOT NULL
        // DEFAULT 6". The new-game value is pasted in as it stands, which is why text defaults
        // carry their own SQL quotes. These defaults are what lets LoadOrCreate insert a row while
        // naming only two columns.
        sql += std::string(", ") + c.name + (c.text ? " TEXT" : " INTEGER") + " NOT NULL DEFAULT " +
               c.newGame;
    }
    return sql + ")";
}

// Naming the columns in table order, without the user id, makes result column i match kColumns[i],
// which Load relies on when it reads by index.
std::string SelectSql() {
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        sql += std::string(i ? ", " : "") + kColumns[i].name;
    }
    return sql + " FROM player_progress WHERE user_id = ?1";
}

std::string UpdateSql() {
    std::string sql = "UPDATE player_progress SET ";
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        // Parameter ?1 is taken by the user id, so column i uses ?(i + 2): nickname is ?2,
        // friend_code ?3. Save binds with the same offset, and the two must change together.
        sql += std::string(i ? ", " : "") + kColumns[i].name + " = ?" + std::to_string(i + 2);
    }
    return sql + " WHERE user_id = ?1";
}

}  // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
std::span<const ProgressColumn> ProgressColumns() {
    return kColumns;
}

int ProgressColumnIndex(std::string_view name) {
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        // With a string_view on one side this compares characters, not pointers. An unknown name
        // falls through to -1, which callers must rule out before using the result as a vector
        // index.
        if (name == kColumns[i].name) return static_cast<int>(i);
    }
    return -1;
}

bool PlayerProgress::CreateTable() {
    return db_.Execute(CreateSql().c_str());
}

std::optional<std::vector<std::string>> PlayerProgress::LoadOrCreate(std::string_view userId,
                                                                     std::string_view nickname) {
    // A returning player's row is only read; the insert is for the first time alone.
    bool failed = false;
    // Two cases end here: a row was found, or the database failed and the empty result is passed
    // on. Without the check on `failed`, an error would be taken for a new player and lead to an
    // insert.
    if (auto row = Load(userId, failed); row || failed) return row;
    SqlStatement insert(db_,
                        "INSERT INTO player_progress (user_id, nickname) VALUES (?1, ?2)"
                        " ON CONFLICT(user_id) DO NOTHING");
    // Should a row for this user have appeared since the first read, DO NOTHING keeps its
    // progress, and the read below returns that row instead of a new one.
    if (!insert.Bind(1, userId).Bind(2, nickname).Run()) return std::nullopt;
    // Reading the row back picks up the defaults the database filled in, so a new player's values
    // have the same form as a returning one's.
    return Load(userId, failed);
}

std::optional<std::vector<std::string>> PlayerProgress::Load(std::string_view userId,
                                                             bool& failed) const {
    // Built on the first call and reused afterwards, as the column table cannot change at run
    // time.
    static const std::string select = SelectSql();
    SqlStatement query(db_, select.c_str());
    if (!query.Bind(1, userId).Row()) {
        // Row() gives false both when there is no row and when the query failed; Failed() tells
        // them apart. `failed` is not written when a row is found, so the caller has to start it
        // at false.
        failed = query.Failed();
        return std::nullopt;
    }
    std::vector<std::string> values;
    values.reserve(kColumns.size());
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        const int column = static_cast<int>(i);
        // Numbers become decimal text, the form Save parses back. It also lets the statistics
        // handler compare a stored row with a changed one text by text.
        values.push_back(kColumns[i].text ? query.Text(column) : std::to_string(query.Int(column)));
    }
    return values;
}

bool PlayerProgress::Save(std::string_view userId, const std::vector<std::string>& values) {
    // Entries are matched to columns by position alone, so a vector of another length is refused
    // before the loop indexes into it.
    if (values.size() != kColumns.size()) return false;
    static const std::string update = UpdateSql();
    SqlStatement statement(db_, update.c_str());
    statement.Bind(1, userId);
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        const int parameter = static_cast<int>(i) + 2;
        if (kColumns[i].text) {
            statement.Bind(parameter, values[i]);
            continue;
        }
        // A number column whose text does not parse ends the save here, before Run, so the stored
        // row stays whole rather than partly updated.
        const auto number = protocol::ParseInt64(values[i]);
        if (!number) return false;
        statement.Bind(parameter, *number);
    }
    // In SQLite an UPDATE that matches no row still succeeds, so the change count is what shows
    // that the player exists. Save never creates a row; LoadOrCreate has to have done so. The
    // count is read only after a successful Run, since otherwise it could belong to an earlier
    // statement.
    return statement.Run() && db_.Changes() == 1;
}

bool PlayerProgress::SetNickname(std::string_view userId, std::string_view nickname,
                                 std::string_view uniqueId) {
    SqlStatement update(db_,
                        "UPDATE player_progress SET nickname = ?2, friend_code = ?3"
                        " WHERE user_id = ?1");
    // As in Save, a user id without a row gives false and nothing is created. Both columns change
    // in one statement, so a nickname is never stored without its matching id.
    return update.Bind(1, userId).Bind(2, nickname).Bind(3, uniqueId).Run() && db_.Changes() == 1;
}

bool PlayerProgress::UniqueIdTaken(std::string_view uniqueId) const {
    SqlStatement query(db_, "SELECT 1 FROM player_progress WHERE friend_code = ?1");
    return query.Bind(1, uniqueId).Row();
}

std::optional<PlayerProgress::FoundPlayer> PlayerProgress::FindByUniqueId(
    std::string_view uniqueId) const {
    // An empty id is every player's who has none yet: it finds no one.
    if (uniqueId.empty()) return std::nullopt;
    // NOCASE ignores case for ASCII letters only: a friend who types "ab12" finds the player whose
    // id is "AB12".
    SqlStatement query(db_,
                       "SELECT user_id, nickname FROM player_progress"
                       " WHERE friend_code = ?1 COLLATE NOCASE");
    if (!query.Bind(1, uniqueId).Row()) return std::nullopt;
    return FoundPlayer{query.Text(0), query.Text(1)};
}

}  // namespace localserver
