// The player statistics: the upload's values become the player's row, so the next login
// returns them, the day's catch becomes the player's entry in their tournament and grows the
// lifetime totals, and the tournaments gone from the list count as collected.
#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "localserver/contest_calendar.h"
#include "localserver/game_settings_fields.h"
#include "localserver/local_server.h"
#include "localserver/player_progress.h"
#include "localserver/request_handlers.h"
#include "server/protocol/player_fields.h"
#include "server/protocol/reply_text.h"

namespace localserver {
namespace {

namespace ps = protocol::player_stats;

void SetColumn(std::vector<std::string>& row, std::string_view name, std::int64_t value) {
    const int index = ProgressColumnIndex(name);
    if (index >= 0) row[static_cast<std::size_t>(index)] = std::to_string(value);
}

// A game that does not know the running tournament yet (id 0) is fishing in the live one. An id
// the calendar cannot place enters nothing.
bool RecordEntry(const HandlerContext& context, const std::vector<std::int64_t>& numbers) {
    const std::int64_t length = context.server.ContestLength();
    std::int64_t contest = numbers[ps::kCurrentContestId];
    if (contest == 0) contest = LiveContestId(context.now, length);
    const auto month = ContestMonth(contest, length);
    if (!month) return true;
    return context.server.Contests().Record(
        context.values[ps::kUserId], contest, numbers[ps::kBracketId], *month,
        numbers[ps::kTodaysBassCount], numbers[ps::kTodaysOunces]);
}

std::int64_t Column(const std::vector<std::string>& row, std::string_view name) {
    const int index = ProgressColumnIndex(name);
    if (index < 0) return 0;
    return protocol::ParseInt64(row[static_cast<std::size_t>(index)]).value_or(0);
}

struct LifetimeTotals {
    std::int64_t bassCount = 0;
    std::int64_t ounces = 0;
};

// Each rise of the day's count and ounces over the last upload's adds to the lifetime totals;
// a day of another tournament starts from nothing, and a fall (a new day) adds nothing. The
// totals stay within what the game keeps in 32 bits.
LifetimeTotals GrownTotals(const std::vector<std::string>& row,
                           const std::vector<std::int64_t>& numbers) {
    const bool sameContest = Column(row, "current_contest_id") == numbers[ps::kCurrentContestId];
    const auto rise = [&](std::string_view column, int value) {
        const std::int64_t before = sameContest ? Column(row, column) : 0;
        return std::max<std::int64_t>(0, numbers[value] - before);
    };
    const auto grown = [](std::int64_t total, std::int64_t added) {
        return std::clamp<std::int64_t>(total + added, 0, std::numeric_limits<std::int32_t>::max());
    };
    return {grown(Column(row, "total_bass_count"), rise("todays_bass_count", ps::kTodaysBassCount)),
            grown(Column(row, "total_ounces"), rise("todays_ounces", ps::kTodaysOunces))};
}

// A value outside its type would be stored and then break the player's own next login, whose
// reply the game reads as 32-bit numbers and 0/1 flags.
bool InItsRange(int position, std::int64_t value) {
    switch (ps::ValueKindOf(position)) {
        case ps::ValueKind::kFlag:
            return value == 0 || value == 1;
        case ps::ValueKind::kInt32:
            return value >= std::numeric_limits<std::int32_t>::min() &&
                   value <= std::numeric_limits<std::int32_t>::max();
        default:
            return true;
    }
}

Reply StatsReply(const HandlerContext& context) {
    // Every value but the user id is a whole number; the escaped ones are only checked here.
    protocol::FieldReader in(context.values);
    std::vector<std::int64_t> numbers(ps::kValueCount, 0);
    for (int i = ps::kUserId + 1; i < ps::kValueCount; ++i) numbers[i] = in.Int64(i);
    if (!in.ok() || numbers[ps::kBiggestFish] < 0) {
        return Refused(kRefusedMalformed, "malformed values");
    }
    for (int i = ps::kUserId + 1; i < ps::kValueCount; ++i) {
        if (!InItsRange(i, numbers[i])) return Refused(kRefusedMalformed, "value out of range");
    }

    const std::string& userId = context.values[ps::kUserId];
    auto row = context.server.Progress().LoadOrCreate(userId, "");
    if (!row) return Refused(kRefusedStorage, "storage");
    const std::vector<std::string> stored = *row;

    // The lifetime totals grow by what the upload adds to the day's catch; no request sends
    // them, so the login would otherwise hand back 0.
    const LifetimeTotals totals = GrownTotals(*row, numbers);
    SetColumn(*row, "total_bass_count", totals.bassCount);
    SetColumn(*row, "total_ounces", totals.ounces);

    const auto columns = ProgressColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].statsValue >= 0) (*row)[i] = std::to_string(numbers[columns[i].statsValue]);
    }
    const auto low = [](std::int64_t packed) { return packed & ps::kTalentPackMask; };
    const auto high = [](std::int64_t packed) {
        return (packed >> ps::kTalentPackShift) & ps::kTalentPackMask;
    };
    SetColumn(*row, "talent_9", low(numbers[ps::kTalents9And12]));
    SetColumn(*row, "talent_12", high(numbers[ps::kTalents9And12]));
    SetColumn(*row, "talent_10", low(numbers[ps::kTalents10And11]));
    SetColumn(*row, "talent_11", high(numbers[ps::kTalents10And11]));

    // The upload fills missing contests with 0; the list keeps the real ones.
    std::vector<std::int64_t> contests;
    for (int i = 0; i < ps::kPreviousContestCount; ++i) {
        if (const auto id = numbers[ps::kPreviousContest0 + i]; id != 0) contests.push_back(id);
    }
    (*row)[static_cast<std::size_t>(ProgressColumnIndex("previous_contests"))] =
        protocol::JoinIdList(contests);

    // The battle's weight as the game counts it; a closed battle keeps its final one.
    const std::int64_t battle =
        numbers[ps::kBattleId] > 0 ? numbers[ps::kBattleId] : numbers[ps::kPriorBattleId];
    if (battle > 0 &&
        !context.server.Battles().RecordOunces(userId, battle, numbers[ps::kBattleOunces])) {
        return Refused(kRefusedStorage, "storage");
    }
    // An upload that changes nothing (a retry, a second device's copy) rewrites nothing.
    if ((*row != stored && !context.server.Progress().Save(userId, *row)) ||
        !context.server.Players().Touch(userId, context.now) || !RecordEntry(context, numbers) ||
        !context.server.Results().CollectAllBut(userId, contests)) {
        return Refused(kRefusedStorage, "storage");
    }
    // The gift flag says the player took the gift held for them: it is never offered again.
    if (numbers[ps::kUpdateGift] != 0 && !context.server.Gifts().Taken(userId)) {
        return Refused(kRefusedStorage, "storage");
    }
    protocol::ReplyBuilder reply;
    reply.Add(0).Add(context.now);
    return {200, reply.Text()};
}

}  // namespace

void AddPlayerStatsHandler(LocalServer& server) {
    server.AddHandler(protocol::PlayerStatsLayout(), StatsReply);
}

}  // namespace localserver
