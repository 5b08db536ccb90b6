// The battle requests: what each sends, and how its reply fills the battle records.
#include "server/battle_requests.h"

#include "core/game_manager_script.h"
#include "server/battle_record.h"
#include "server/protocol/battle_fields.h"
#include "server/protocol/reply_text.h"
#include "server/server_script.h"

namespace bf = protocol::battle;
namespace bc = protocol::battle_closer;

namespace {

using enum FishingMessageId;

// The tournament a battle info asks about: a tournament battle's own tournament when the
// profile is in it, else the next one; a quick or friend battle's own.
std::int64_t InfoContestID(const PlayerProfile& profile, const BattleRecord& battle) {
    const std::int64_t current = profile.currentContestID;
    // With current 7, a tournament battle of contest 7 gives 7 and one of contest 5 gives 8.
    switch (profile.battleJoined) {
        case 0:
            return current == battle.battleContestID ? current : current + 1;
        case 1:
        case 2:
            return battle.battleContestID;
        default:
            // Any other battleJoined value asks about the tournament after the current one.
            return current + 1;
    }
}

// The info request and the three create requests share this kind; they differ just in the message
// that gather builds its values for.
RequestKind MakeKind(FishingMessageId messageID) {
    RequestKind k;
    k.layout = &protocol::BattleLayout();
    // The message is captured by value because the kind outlives this call. An empty result means
    // there is no form to send.
    k.gather = [messageID](ServerScript& server, const RequestStart&) {
        const auto values = GatherBattleRequest(messageID, server);
        if (!values) return std::optional<std::vector<std::string>>();
        return std::optional<std::vector<std::string>>(BattleRequestForm(*values));
    };
    // The reply goes into the server's message record, not into the BattleRecord. A refusal is
    // still a readable reply and passes on its status; a reply that can't be read counts as
    // malformed.
    k.fill = [](ServerScript& server, const std::vector<std::string>& fields) {
        const auto status = FillBattleInfoReply(fields, server.messageBattleInfo);
        return status ? ReplyOutcome::Status(*status) : ReplyOutcome::Malformed();
    };
    k.expectedFieldCount = bf::kReplyFieldCount;
    k.onOtherStatus = AttemptVerdict::kRetry;
    k.marksSent = true;
    k.waitsForTables = false;
    k.pollWaitsAroundPost = true;
    return k;
}

}  // namespace

// Collects the values from the game's shared state and picks the request type and contest for the
// message. The result is empty when the profile, session or battle is missing, or when a friend
// battle has no friend's token.
std::optional<BattleRequestValues> GatherBattleRequest(FishingMessageId messageID,
                                                       const ServerScript& server) {
    const auto& profile = GameManagerScript::profile;
    const auto& session = GameManagerScript::session;
    const auto& battle = GameManagerScript::currentBattle;
    if (!profile || !session || !battle) return std::nullopt;

    BattleRequestValues v;
    v.userID = profile->userID;
    v.curLevel = profile->GetLevel();
    v.orbs = profile->GetOrbs();
    v.orbsToRemove = session->GetBattleEntryOrbs();
    v.battleID = battle->battleID;
    v.gameTime = session->GetClock();
    // Stays in place for every request but the friend battle's.
    v.friendUserID = bf::kNoFriend;
    const std::int64_t live = GameManagerScript::liveContestID;
    // Returns before the create rules below, so neither the free first battle nor the live contest
    // affects an info request.
    if (messageID == FISHING_MESSAGE_ID_GET_BATTLE_INFO) {
        v.requestType = bf::kRequestInfo;
        v.contestID = InfoContestID(*profile, *battle);
        return v;
    }
    // The free first battle charges nothing; a battle info always names the full price.
    if (GameManagerScript::battleTutorialStarted) v.orbsToRemove = 0;
    // The tournament battle is the default that the branches below replace. With live contest 12
    // it enters 13, while friend and quick battles are made in 12.
    v.requestType = bf::kRequestTournamentCreate;
    v.contestID = live + 1;
    if (messageID == FISHING_MESSAGE_ID_SEND_BATTLE_FRIEND_CREATE_REQUEST) {
        // The friend travels as the token the lookup gave, passed on unchanged; without a
        // friend found there is nobody to battle.
        const std::string& token = server.messagePlayerLookup.friendUserID;
        if (token.empty()) return std::nullopt;
        v.requestType = bf::kRequestFriendCreate;
        v.contestID = live;
        v.friendUserID = token;
    } else if (messageID == FISHING_MESSAGE_ID_SEND_BATTLE_QUICK_CREATE_REQUEST) {
        v.requestType = bf::kRequestQuickCreate;
        v.contestID = live;
    }
    return v;
}

// Each value goes to its slot by index, so the order of these lines doesn't matter. A slot without
// a line here would be sent as empty text.
std::vector<std::string> BattleRequestForm(const BattleRequestValues& v) {
    using std::to_string;
    std::vector<std::string> form(bf::kValueCount);
    form[bf::kUserId] = v.userID;
    form[bf::kRequestType] = to_string(v.requestType);
    form[bf::kContestId] = to_string(v.contestID);
    form[bf::kCurLevel] = to_string(v.curLevel);
    form[bf::kOrbs] = to_string(v.orbs);
    form[bf::kOrbsToRemove] = to_string(v.orbsToRemove);
    form[bf::kBattleId] = to_string(v.battleID);
    form[bf::kGameTime] = to_string(v.gameTime);
    form[bf::kFriendUserId] = v.friendUserID;
    return form;
}

// Gives the reply's status, or nothing when the reply can't be read. The record takes the battle's
// values only from a whole reply with status 0.
std::optional<std::int32_t> FillBattleInfoReply(const std::vector<std::string>& fields,
                                                BattleInfoReply& record) {
    // The count is checked first, so the field indexes below fall inside the reply.
    if (fields.size() != static_cast<std::size_t>(bf::kReplyFieldCount)) return std::nullopt;
    protocol::FieldReader in(fields);
    const std::int32_t status = in.Int(bf::kReplyStatusCode);
    // Checked before the status is used, so an unreadable status is not taken for an answer.
    if (!in.ok()) return std::nullopt;
    // A refusal stores its status alone; the battle's values from the last good reply stay.
    if (status != 0) {
        record.statusCode = status;
        return status;
    }
    // The fields are read into a copy, so a failure partway, say at endTime, doesn't leave a new
    // startTime beside an old endTime.
    BattleInfoReply read = record;
    read.statusCode = status;
    read.battleState = in.Int(bf::kReplyBattleState);
    read.battleContestID = in.Int(bf::kReplyContestId);
    read.battleID = in.Int(bf::kReplyBattleId);
    read.startTime = in.Int64(bf::kReplyStartTime);
    read.endTime = in.Int64(bf::kReplyEndTime);
    read.ownOunces = in.Int(bf::kReplyOwnOunces);
    read.opponentNickname = in.Text(bf::kReplyOpponentNickname);
    read.opponentOunces = in.Int(bf::kReplyOpponentOunces);
    // One check after the reads covers them all.
    if (!in.ok()) return std::nullopt;
    record = read;
    return status;
}

// Follows the same steps as FillBattleInfoReply: count, status, then a copy that replaces the
// record only when every field could be read.
std::optional<std::int32_t> FillBattleCloserReply(const std::vector<std::string>& fields,
                                                  BattleCloserReply& record) {
    if (fields.size() != static_cast<std::size_t>(bc::kReplyFieldCount)) return std::nullopt;
    protocol::FieldReader in(fields);
    const std::int32_t status = in.Int(bc::kReplyStatusCode);
    if (!in.ok()) return std::nullopt;
    if (status != 0) {
        record.statusCode = status;
        return status;
    }
    BattleCloserReply read = record;
    read.statusCode = status;
    read.ownOunces = in.Int(bc::kReplyOwnOunces);
    read.opponentNickname = in.Text(bc::kReplyOpponentNickname);
    read.opponentOunces = in.Int(bc::kReplyOpponentOunces);
    if (!in.ok()) return std::nullopt;
    record = read;
    return status;
}

// All three kinds are built on the first call, whichever is asked for, and live until the program
// ends, so callers may keep the reference. Any message other than the friend or quick one gets the
// tournament kind.
const RequestKind& BattleCreateRequestKind(FishingMessageId messageID) {
    static const RequestKind tournament = MakeKind(FISHING_MESSAGE_ID_SEND_BATTLE_CREATE_REQUEST);
    static const RequestKind friendly =
        MakeKind(FISHING_MESSAGE_ID_SEND_BATTLE_FRIEND_CREATE_REQUEST);
    static const RequestKind quick = MakeKind(FISHING_MESSAGE_ID_SEND_BATTLE_QUICK_CREATE_REQUEST);
    if (messageID == FISHING_MESSAGE_ID_SEND_BATTLE_FRIEND_CREATE_REQUEST) return friendly;
    if (messageID == FISHING_MESSAGE_ID_SEND_BATTLE_QUICK_CREATE_REQUEST) return quick;
    return tournament;
}

const RequestKind& BattleInfoRequestKind() {
    static const RequestKind kind = MakeKind(FISHING_MESSAGE_ID_GET_BATTLE_INFO);
    return kind;
}

// Built once on first use. It has its own layout, gather and fill, so it doesn't go through
// MakeKind.
const RequestKind& BattleCloserRequestKind() {
    static const RequestKind kind = [] {
        RequestKind k;
        k.layout = &protocol::BattleCloserLayout();
        k.gather = [](ServerScript&, const RequestStart&) {
            const auto& profile = GameManagerScript::profile;
            const auto& battle = GameManagerScript::currentBattle;
            // Unlike the other battle requests, this one needs no session.
            if (!profile || !battle) return std::optional<std::vector<std::string>>();
            // These values go by position, the user and then the battle. The id is that of the
            // finished battle, not the current battleID.
            return std::optional<std::vector<std::string>>(
                {profile->userID, std::to_string(battle->priorBattleID)});
        };
        // The result has its own message record, so closing an old battle leaves the last battle
        // info as it was.
        k.fill = [](ServerScript& server, const std::vector<std::string>& fields) {
            const auto status = FillBattleCloserReply(fields, server.messageBattleCloser);
            return status ? ReplyOutcome::Status(*status) : ReplyOutcome::Malformed();
        };
        k.expectedFieldCount = bc::kReplyFieldCount;
        // A refused closer has nothing to give: no further attempt.
        k.onOtherStatus = AttemptVerdict::kNoData;
        k.marksSent = true;
        k.pollWaitsAroundPost = true;
        return k;
    }();
    return kind;
}
