// The battle requests: entering a battle, reading it as it stands, and closing it once over.
#include "localserver/battle_tokens.h"
#include "localserver/contest_calendar.h"
#include "localserver/game_settings_fields.h"
#include "localserver/local_server.h"
#include "localserver/player_progress.h"
#include "localserver/request_handlers.h"
#include "server/protocol/battle_fields.h"
#include "server/protocol/reply_text.h"
#include "server/protocol/request_layout.h"

namespace localserver {
namespace {

namespace bf = protocol::battle;
namespace bc = protocol::battle_closer;

// Statuses of a battle request this server does not take; the game retries, then gives up.
constexpr int kAlreadyInBattle = 2;
constexpr int kFriendInBattle = 3;
constexpr int kUnknownFriend = 4;
constexpr int kBattleYourself = 5;
constexpr int kTooFewOrbs = 6;
constexpr int kUnknownRequest = 7;
// Statuses of a closer: the game asks again later.
constexpr int kNoSuchBattle = 1;
constexpr int kBattleNotOver = 2;
constexpr int kNothingToClose = 3;

// A refusal has as many fields as a full reply, so the reader finds the layout it expects. The
// loop starts at 1 because the status is already field 0.
Reply BattleRefused(int status) {
    protocol::ReplyBuilder reply;
    reply.Add(status);
    for (int i = 1; i < bf::kReplyFieldCount; ++i) reply.Add(0);
    return {200, reply.Text()};
}

// The leading 0 is the request's status, not the battle's state, which comes second. Both branches
// must add the same number of fields in the same order.
Reply BattleReply(const std::optional<BattleView>& battle) {
    protocol::ReplyBuilder reply;
    reply.Add(0);
    if (!battle) {
        // No battle: state 0 and nothing else.
        reply.Add(0).Add(0).Add(0).Add(0).Add(0).Add(0).Add("").Add(0);
        return {200, reply.Text()};
    }
    reply.Add(battle->state)
        .Add(battle->contestId)
        .Add(battle->id)
        .Add(battle->startTime)
        .Add(battle->endTime)
        .Add(battle->ownOunces)
        .Add(battle->opponentNickname)
        .Add(battle->opponentOunces);
    return {200, reply.Text()};
}

// An empty result means the row could not be loaded; a player who has not chosen a name gets
// "Angler".
std::string NicknameOf(LocalServer& server, const std::string& userId) {
    const auto row = server.Progress().LoadOrCreate(userId, "");
    if (!row) return {};
    const std::string& name = (*row)[static_cast<std::size_t>(ProgressColumnIndex("nickname"))];
    return name.empty() ? std::string("Angler") : name;
}

Reply Info(const HandlerContext& context) {
    BattleStore& battles = context.server.Battles();
    const std::string& userId = context.values[bf::kUserId];
    bool failed = false;
    const auto battle = battles.Current(userId, context.now, failed);
    // A missing battle and a storage error both come back empty, so the flag must be tested before
    // the battle is used.
    if (failed) return Refused(kRefusedStorage, "storage");
    // Told after its start that nobody came: the game refunds it, so the login forgets it.
    if (battle && battle->state == 1 && battle->startTime <= context.now && !battle->unfilled &&
        !battles.MarkUnfilled(battle->id)) {
        // The mark is written before the reply. If it cannot be stored, the player is not told of
        // the unfilled battle and the next request tries again.
        return Refused(kRefusedStorage, "storage");
    }
    return BattleReply(battle);
}

// A friend battle names its opponent by token: a rival, or a player free to battle, who gets
// the other side of the same battle.
Reply CreateFriendBattle(const HandlerContext& context, std::int64_t contest, std::int64_t start,
                         std::int64_t end) {
    // Every check on the opponent comes before the first Create, so a refused request leaves no
    // battle behind. The caller has already checked that the asking player is free.
    LocalServer& server = context.server;
    const std::string& userId = context.values[bf::kUserId];
    const auto target = server.Tokens().TargetOf(context.values[bf::kFriendUserId]);
    if (!target) return BattleRefused(kUnknownFriend);

    BattleOpponent opponent;
    if (const auto rival = RivalOfTarget(*target)) {
        // A token can carry an index beyond the current list of rivals; such a rival counts as an
        // unknown friend.
        if (*rival >= server.Rivals().Count()) return BattleRefused(kUnknownFriend);
        opponent.rival = *rival;
    } else {
        // Tested before Busy, which would look up the asking player's own battles.
        if (*target == userId) return BattleRefused(kBattleYourself);
        bool failed = false;
        if (server.Battles().Busy(*target, context.now, failed)) {
            return BattleRefused(kFriendInBattle);
        }
        // Busy also returns false when its lookup fails, so a false answer counts only once the
        // flag is clear.
        if (failed) return Refused(kRefusedStorage, "storage");
        opponent.userId = *target;
        opponent.nickname = NicknameOf(server, *target);
    }
    // The match time is the entry time, so the opponent is there at once as long as the start lies
    // later.
    const auto id = server.Battles().Create(userId, BattleKind::kFriend, contest, context.now,
                                            context.now, start, end, opponent);
    if (!id) return Refused(kRefusedStorage, "storage");
    // A player opponent gets a second row with the same contest, start and end but the roles
    // swapped. Pair then links the two, so that each side reads the other's ounces. A rival needs
    // no row: its catch is computed.
    if (!opponent.rival) {
        const BattleOpponent us{std::nullopt, userId, NicknameOf(server, userId)};
        const auto theirs = server.Battles().Create(*target, BattleKind::kFriend, contest,
                                                    context.now, context.now, start, end, us);
        if (!theirs || !server.Battles().Pair(*id, *theirs)) {
            return Refused(kRefusedStorage, "storage");
        }
    }
    bool failed = false;
    const auto battle = server.Battles().Find(userId, *id, context.now, failed);
    if (failed || !battle) return Refused(kRefusedStorage, "storage");
    return BattleReply(battle);
}

// Checks run from cheap to costly: the values, then the orbs, then whether the player is busy. The
// request type is tested last, so a busy player with an unknown type is told of the battle. Orbs
// are only compared here; nothing is deducted.
Reply Create(const HandlerContext& context, int requestType) {
    LocalServer& server = context.server;
    const std::string& userId = context.values[bf::kUserId];
    protocol::FieldReader in(context.values);
    const std::int64_t orbs = in.Int(bf::kOrbs);
    const std::int64_t orbsToRemove = in.Int(bf::kOrbsToRemove);
    if (!in.ok()) return Refused(kRefusedMalformed, "malformed values");
    if (orbsToRemove > orbs) return BattleRefused(kTooFewOrbs);

    bool failed = false;
    if (server.Battles().Busy(userId, context.now, failed)) return BattleRefused(kAlreadyInBattle);
    if (failed) return Refused(kRefusedStorage, "storage");

    const BattleTimes& times = server.Times();
    const std::int64_t length = server.ContestLength();
    const std::int64_t live = LiveContestId(context.now, length);
    // Quick and friend battles are timed from the entry: at 10000 with a wait of 300 and a length
    // of 3600, the battle runs from 10300 to 13900.
    std::int64_t start = context.now + times.waitSeconds;
    std::int64_t end = start + times.lengthSeconds;
    if (requestType == bf::kRequestFriendCreate)
        return CreateFriendBattle(context, live, start, end);

    BattleKind kind = BattleKind::kQuick;
    std::int64_t contest = live;
    if (requestType == bf::kRequestTournamentCreate) {
        // The whole of the next tournament.
        kind = BattleKind::kTournament;
        contest = live + 1;
        // Contest ids count whole lengths since time 0, shifted by the start hour. With a length
        // of 86400 and a start hour of 5, contest 20000 starts at 1728000000 + 18000 = 1728018000.
        start = contest * length + kContestStartHour * 3600;
        end = start + length;
    } else if (requestType != bf::kRequestQuickCreate) {
        return BattleRefused(kUnknownRequest);
    }
    // Without a named opponent the store picks a rival. The match comes matchSeconds after the
    // entry, so a tournament entered closer to its start than that is never matched.
    const auto id =
        server.Battles().Create(userId, kind, contest, context.now,
                                context.now + times.matchSeconds, start, end, std::nullopt);
    if (!id) return Refused(kRefusedStorage, "storage");
    // Read back through Find so that the reply follows the same rules for state and opponent as a
    // later info request.
    const auto battle = server.Battles().Find(userId, *id, context.now, failed);
    if (failed || !battle) return Refused(kRefusedStorage, "storage");
    return BattleReply(battle);
}

// Info is split off first because it needs no orb values; every other type goes through the checks
// in Create.
Reply BattleRequest(const HandlerContext& context) {
    const auto requestType = protocol::ParseInt32(context.values[bf::kRequestType]);
    if (!requestType) return Refused(kRefusedMalformed, "malformed values");
    if (*requestType == bf::kRequestInfo) return Info(context);
    return Create(context, *requestType);
}

// Status, own ounces, opponent name and opponent ounces: the same four fields as the successful
// reply below.
Reply CloserReply(int status) {
    protocol::ReplyBuilder reply;
    reply.Add(status).Add(0).Add("").Add(0);
    return {200, reply.Text()};
}

Reply CloserRequest(const HandlerContext& context) {
    const auto id = protocol::ParseInt64(context.values[bc::kPriorBattleId]);
    if (!id) return Refused(kRefusedMalformed, "malformed values");
    BattleStore& battles = context.server.Battles();
    bool failed = false;
    // The lookup takes the player as well as the battle id, so another player's battle is reported
    // as not existing.
    const auto battle = battles.Find(context.values[bc::kUserId], *id, context.now, failed);
    if (failed) return Refused(kRefusedStorage, "storage");
    if (!battle) return CloserReply(kNoSuchBattle);
    // State 2 means an opponent was found. A battle still waiting or left unfilled has no result
    // to close.
    if (battle->state != 2) return CloserReply(kNothingToClose);
    // The end time itself already counts as over: with an end of 13900, a request at 13899 is told
    // to wait and one at 13900 closes.
    if (context.now < battle->endTime) return CloserReply(kBattleNotOver);
    // A repeated closer skips the write and still gets the result, so a reply lost on the way can
    // be asked for again.
    if (!battle->closed && !battles.Close(battle->id)) return Refused(kRefusedStorage, "storage");
    protocol::ReplyBuilder reply;
    reply.Add(0).Add(battle->ownOunces).Add(battle->opponentNickname).Add(battle->opponentOunces);
    return {200, reply.Text()};
}

}  // namespace

// The layout says which request this is and how its values are laid out; the handler reads them by
// the matching field constants.
void AddBattleHandler(LocalServer& server) {
    server.AddHandler(protocol::BattleLayout(), BattleRequest);
}

void AddBattleCloserHandler(LocalServer& server) {
    server.AddHandler(protocol::BattleCloserLayout(), CloserRequest);
}

}  // namespace localserver
