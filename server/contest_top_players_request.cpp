// The contest top-players requests as data for the runner.
#include "server/contest_top_players_request.h"

#include <iterator>

#include "core/game_manager_script.h"
#include "server/contest_top_players_fill.h"
#include "server/protocol/contest_fields.h"

namespace {

using Type = ServerScript::ContestTopPlayersType;
namespace ct = protocol::contest_top;

// The board kind is captured by value in the fill, since the kind outlives this call. The gather
// captures nothing and takes the leaderboard type from the start's argument, so that argument and
// the kind have to name the same board.
RequestKind MakeKind(int boardKind) {
    RequestKind k;
    k.layout = &protocol::ContestTopPlayersLayout();
    k.gather = [](ServerScript&, const RequestStart& start) {
        const auto& profile = GameManagerScript::profile;
        if (!profile) return std::optional<std::vector<std::string>>();
        return std::optional<std::vector<std::string>>({
            profile->userID,
            std::to_string(profile->bracketID),
            std::to_string(profile->currentContestID),
            std::to_string(start.argument),
        });
    };
    k.fill = [boardKind](ServerScript& server, const std::vector<std::string>& fields) {
        const auto status =
            FillContestTopPlayersReply(fields, boardKind, server.messageContestTopPlayers);
        // A status other than 0 is still a well-formed reply; only nullopt counts as malformed.
        return status ? ReplyOutcome::Status(*status) : ReplyOutcome::Malformed();
    };
    k.expectedFieldCount = ct::FieldCountFor(boardKind);
    k.onOtherStatus = AttemptVerdict::kNoData;
    k.onEmptyReply = AttemptVerdict::kRetry;
    k.marksSent = false;
    k.pollWaitsAroundPost = true;
    k.failuresCountAsServerIssue = true;
    return k;
}

}  // namespace

const RequestKind& ContestTopPlayersRequestKind(Type type) {
    // The array is indexed by the type's value, so its order must follow the enum. The assert
    // below checks the number of entries, not their order.
    static const RequestKind kinds[] = {MakeKind(ct::kTournament), MakeKind(ct::kMonthly),
                                        MakeKind(ct::kAllTime)};
    static_assert(std::size(kinds) ==
                  static_cast<std::size_t>(Type::NUM_CONTEST_TOP_PLAYERS_TYPES));
    const auto index = static_cast<std::size_t>(type);
    // A negative type becomes a very large index, so one comparison catches both ends and falls
    // back to the tournament list.
    return index < std::size(kinds) ? kinds[index] : kinds[0];
}
