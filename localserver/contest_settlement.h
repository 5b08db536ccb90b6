// Settling a finished tournament for one player: the place among the bracket's players and the
// rival anglers at the tournament's end, the prize and the next bracket, made once and kept.
#pragma once

#include <cstdint>
#include <string_view>

#include "localserver/contest_results.h"

namespace localserver {

class LocalServer;

enum class SettleOutcome {
    kSettled,      // `result` holds the player's result (collected or not)
    kNoEntry,      // the player landed nothing in that tournament (or it names none)
    kNotFinished,  // the tournament still runs on the server's clock
    kFailed,       // the database failed
};

struct Settlement {
    SettleOutcome outcome = SettleOutcome::kFailed;
    ContestResult result;
};

Settlement SettleContest(LocalServer& server, std::string_view userId, std::int64_t contestId,
                         std::int64_t now);

}  // namespace localserver
