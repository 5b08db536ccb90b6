// The server component's queue, tickets, tables and posting.
#include "server/server_script.h"

#include <algorithm>
#include <utility>

#include "engine/http_client.h"
#include "engine/world.h"
#include "server/battle_requests.h"
#include "server/contest_closer_request.h"
#include "server/contest_results_request.h"
#include "server/contest_top_players_request.h"
#include "server/game_settings_request.h"
#include "server/gift_request.h"
#include "server/nickname_request.h"
#include "server/player_login_request.h"
#include "server/player_lookup_request.h"
#include "server/player_stats_request.h"
#include "server/protocol/protocol_secrets.h"
#include "server/protocol/protocol_signing.h"
#include "server/server_status_request.h"
#include "server/update_hearts_request.h"

namespace {
using enum TicketStatus;
using enum FishingMessageId;
}  // namespace

// Fills the routing table that ServerQueueRequest reads: each message id gets a request kind and
// the number its sequence starts with. An id left out here keeps an empty route, and queueing it
// yields an invalid ticket.
ServerScript::ServerScript() {
    ServerRegisterRequest(FISHING_MESSAGE_ID_GET_SERVER_STATUS, ServerStatusRequestKind(), 0);
    // The retry is the start-up step's own business: whoever asks, nobody is called back.
    ServerRegisterRequest(FISHING_MESSAGE_ID_GET_SERVER_STATUS_RETRY, ServerStatusRequestKind(), 1,
                          true);
    ServerRegisterRequest(FISHING_MESSAGE_ID_GET_GAME_SETTINGS, GameSettingsRequestKind(), 0);
    // Shares its kind with the plain settings request; only the argument, 1 against 0, tells the
    // two apart. Unlike the status retry above, it keeps the caller's callback.
    ServerRegisterRequest(FISHING_MESSAGE_ID_GET_GAME_SETTINGS_RETRY, GameSettingsRequestKind(), 1);
    ServerRegisterRequest(FISHING_MESSAGE_ID_SEND_PLAYER_LOGIN, PlayerLoginRequestKind());
    ServerRegisterRequest(FISHING_MESSAGE_ID_SEND_NICKNAME, NicknameRequestKind());
    ServerRegisterRequest(FISHING_MESSAGE_ID_GET_PLAYER_NICKNAME_AND_USER_ID,
                          PlayerLookupRequestKind());
    ServerRegisterRequest(FISHING_MESSAGE_ID_GET_GIFT, GiftRequestKind());
    for (const auto id : {FISHING_MESSAGE_ID_SEND_BATTLE_CREATE_REQUEST,
                          FISHING_MESSAGE_ID_SEND_BATTLE_FRIEND_CREATE_REQUEST,
                          FISHING_MESSAGE_ID_SEND_BATTLE_QUICK_CREATE_REQUEST}) {
        ServerRegisterRequest(id, BattleCreateRequestKind(id), static_cast<std::int32_t>(id));
    }
    ServerRegisterRequest(FISHING_MESSAGE_ID_GET_BATTLE_INFO, BattleInfoRequestKind());
    ServerRegisterRequest(FISHING_MESSAGE_ID_SEND_BATTLE_CLOSER, BattleCloserRequestKind());
    ServerRegisterRequest(FISHING_MESSAGE_ID_SEND_UPDATE_HEARTS, UpdateHeartsRequestKind());
    for (const auto id : {FISHING_MESSAGE_ID_SEND_PLAYER_STATS,
                          FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_CONTEST_DATA,
                          FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_BRACKET,
                          FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_GIFT,
                          FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_MISS_FISH}) {
        // These ids share one kind and the default argument 0, so the message id handed over in
        // RequestStart is what still distinguishes them.
        ServerRegisterRequest(id, PlayerStatsRequestKind());
    }
    // One sequence for the three leaderboards; the list kind is its argument.
    for (const auto& [id, type] :
         {std::pair{FISHING_MESSAGE_ID_GET_CONTEST_TOP_PLAYERS, ContestTopPlayersType::TOURNAMENT},
          std::pair{FISHING_MESSAGE_ID_GET_MONTHLY_TOP_PLAYERS, ContestTopPlayersType::MONTHLY},
          std::pair{FISHING_MESSAGE_ID_GET_ALL_TIME_TOP_PLAYERS,
                    ContestTopPlayersType::ALL_TIME}}) {
        ServerRegisterRequest(id, ContestTopPlayersRequestKind(type),
                              static_cast<std::int32_t>(type));
    }
    ServerRegisterRequest(FISHING_MESSAGE_ID_GET_CONTEST_RESULTS, ContestResultsRequestKind());
    ServerRegisterRequest(FISHING_MESSAGE_ID_SEND_CONTEST_CLOSER, ContestCloserRequestKind());
    // This entry has no kind, yet RouteFor accepts it because of the flag. Its ticket therefore
    // stays in the queue state and reads as pending until a later purge drops it.
    routes_[static_cast<std::size_t>(FISHING_MESSAGE_ID_SEND_FISHING_DATA)].startsNothing = true;
}

// Request sequences end before the component goes: each stopped one frees the line.
ServerScript::~ServerScript() {
    // Each run holds a reference to this server, so the runs must stop while the members still
    // exist; those are gone by the time the base destructor runs.
    StopAllSequences();
}

double ServerScript::Now() const {
    return world().time().timeAsDouble();
}

const engine::SettingsStore* ServerScript::Settings() const {
    return settings_ != nullptr ? settings_ : world().settings();
}

// Resets only the static state. Ids start again at 1 and tickets already held are kept, so call it
// before a component queues anything. Base addresses already chosen don't change either.
void ServerScript::ResetSharedState() {
    ticketCounter = 0;
    serverType = ServerType::SERVER_TYPE_LOCAL_IP_ADDRESS;
}

void ServerScript::Awake() {
    serverTypePrefixes = protocol::BuildServerTypePrefixes();
    baseAddress = protocol::DefaultAddress();
    tablesReady = true;
    ServerBuildTables();
}

void ServerScript::ServerBuildTables() {
    // Assigns the salt afresh, which discards any suffix added earlier. After a rebuild,
    // AppendSigningSalt has to run again, and exactly once, or signatures made with the salt
    // change.
    signingSalt_ = protocol::RevealSigningSalt(Settings());
    requestPaths = protocol::BuildRequestPaths();
    formFieldNames = protocol::BuildFormFieldNames();
}

void ServerScript::AppendSigningSalt() {
    signingSalt_ += protocol::RevealSigningSaltSuffix(Settings());
}

std::string ServerScript::ServerSessionKeyMiddle() const {
    return protocol::RevealSessionKeyMiddle(Settings());
}

// The type is shared by every instance, but only this instance's base address is recomputed.
void ServerScript::ServerSetServerMode(ServerType type) {
    serverType = type;
    ServerSetBaseAddress();
}

// An override wins over the server type. Without one, only the production type gets the production
// address; all others, the local type included, get the development address.
void ServerScript::ServerSetBaseAddress() {
    if (!baseAddressOverride_.empty()) {
        baseAddress = baseAddressOverride_;
    } else if (serverType == ServerType::SERVER_TYPE_PRODUCTION_SERVER) {
        baseAddress = protocol::ProductionAddress();
    } else {
        baseAddress = protocol::DevelopmentAddress();
    }
}

void ServerScript::SetBaseAddressOverride(std::string address) {
    baseAddressOverride_ = std::move(address);
    ServerSetBaseAddress();
}

// Out-of-range input shortens the result instead of failing: an unknown server type gives no
// prefix, and a bad index gives the prefix alone. The same happens with a valid index while
// requestPaths is still empty, before Awake.
std::string ServerScript::PathFor(int pathIndex) const {
    const auto type = static_cast<std::size_t>(serverType);
    std::string path = type < serverTypePrefixes.size() ? serverTypePrefixes[type] : std::string();
    if (pathIndex >= 0 && static_cast<std::size_t>(pathIndex) < requestPaths.size()) {
        path += requestPaths[pathIndex];
    }
    return path;
}

void ServerScript::ServerRegisterRequest(FishingMessageId messageID, const RequestKind& kind,
                                         std::int32_t argument, bool dropsCallback) {
    const auto index = static_cast<std::size_t>(messageID);
    if (index >= routes_.size()) return;
    // Replaces the whole entry, so the last registration wins and also clears startsNothing. Only
    // the kind's address is kept: the object must outlive this component and every run started
    // from it.
    routes_[index] = Route{&kind, argument, dropsCallback, false};
}

const ServerScript::Route* ServerScript::RouteFor(FishingMessageId messageID) const {
    // A negative id turns into a huge unsigned index, so the single upper-bound check rejects it
    // too.
    const auto index = static_cast<std::size_t>(static_cast<std::int32_t>(messageID));
    if (index >= routes_.size()) return nullptr;
    const Route& route = routes_[index];
    // A returned route may have a null kind when startsNothing is set, so callers must test that
    // flag before using the kind.
    return route.kind != nullptr || route.startsNothing ? &route : nullptr;
}

std::int32_t ServerScript::ServerQueueRequest(FishingMessageId messageID, TicketRetryType retryType,
                                              std::int32_t retryCount, TicketCallback callback) {
    const double now = Now();
    PurgeOldTickets(now);

    auto ticket = std::make_shared<RequestTicket>();
    // Incremented before use, so the first id is 1 and never meets the -1 that stands for no
    // ticket.
    ticket->ticketID = ++ticketCounter;
    ticket->messageID = messageID;
    ticket->timeStamp = static_cast<float>(now);
    ticket->retryType = retryType;
    ticket->maxRetries = retryCount;
    ticket->status = TICKET_STATUS_IN_QUEUE;

    const Route* route = RouteFor(messageID);
    if (route == nullptr) {
        // The ticket is still stored and its id returned, but no run exists to invoke the
        // callback; the caller learns of the failure only from the status.
        ticket->status = TICKET_STATUS_INVALID_TICKET;
    } else if (!route->startsNothing) {
        auto run = std::make_shared<RequestRun>(
            *this, ticket, *route->kind, RequestStart{messageID, route->argument},
            route->dropsCallback ? nullptr : std::move(callback));
        // On an inactive object nothing runs: the request fails rather than wait for ever.
        if (!StartSequence(RequestSequence(run)).running()) run->Abandon();
    }
    tickets_.push_back(ticket);
    return ticket->ticketID;
}

engine::Sequence ServerScript::RequestSequence(std::shared_ptr<RequestRun> run) {
    // A sequence stopped from outside (its object deactivated or destroyed) still fails its
    // ticket and frees the line.
    struct AbandonUnlessFinished {
        RequestRun& run;
        // Runs on every exit, the normal co_return included, so Abandon must leave a finished run
        // as it is. Locals are destroyed before the coroutine's parameters, so `run` is still
        // alive here.
        ~AbandonUnlessFinished() { run.Abandon(); }
    } guard{*run};
    // The frame's own copy of `run` keeps it alive; the wait's condition only borrows it.
    RequestRun* const self = run.get();
    // The post goes out at the end of the frame that asked for it, once every Update has set
    // what it sends; its reply is then handled as soon as the next frame's poll has it.
    co_await engine::WaitEndOfFrame();
    for (;;) {
        // Each pass lets the run go as far as its next wait, then suspends for that wait. All
        // request logic stays in RequestRun; this loop only translates waits into engine ones.
        const RunWait wait = self->Advance();
        switch (wait.kind) {
            case RunWait::Kind::kFinished:
                co_return;
            case RunWait::Kind::kSeconds:
                co_await engine::WaitSeconds(wait.seconds);
                break;
            case RunWait::Kind::kPostDone:
                co_await engine::WaitUntilAfterPoll([self] { return self->PostDone(); });
                break;
        }
    }
}

// Called only when a request is queued, so old tickets linger until then. The limit is strict: a
// ticket made at 100 s survives at 3700 s and goes just after. Pending tickets are dropped too,
// but their runs share ownership and carry on, while lookups by id then report an invalid ticket.
void ServerScript::PurgeOldTickets(double now) {
    std::erase_if(tickets_, [now](const std::shared_ptr<RequestTicket>& ticket) {
        return now - ticket->timeStamp > kTicketLifetimeSeconds;
    });
}

// The pointer is borrowed from tickets_; don't keep it past the next queued request, whose purge
// may free the ticket.
const RequestTicket* ServerScript::FindTicket(std::int32_t ticketID) const {
    if (ticketID == -1) return nullptr;
    const auto it = std::find_if(tickets_.begin(), tickets_.end(),
                                 [ticketID](const auto& t) { return t->ticketID == ticketID; });
    return it == tickets_.end() ? nullptr : it->get();
}

TicketStatus ServerScript::ServerGetTicketStatus(std::int32_t ticketID) const {
    const RequestTicket* ticket = FindTicket(ticketID);
    return ticket ? ticket->status : TICKET_STATUS_INVALID_TICKET;
}

// An unknown or purged id counts as not pending, so code polling on this stops waiting.
bool ServerScript::ServerIsTicketPending(std::int32_t ticketID) const {
    const RequestTicket* ticket = FindTicket(ticketID);
    return ticket &&
           (ticket->status == TICKET_STATUS_IN_QUEUE || ticket->status == TICKET_STATUS_SENT);
}

void ServerScript::ServerTicketReady(RequestTicket& ticket) {
    ticket.status = TICKET_STATUS_READY;
    consecutiveFailures = 0;
}

// An uncounted failure leaves the streak untouched, neither extending nor resetting it; only a
// ready ticket clears it. With the limit at 4, the first four counted failures in a row read as
// FAILED and the fifth as FAILED_SERVER_ISSUE.
void ServerScript::ServerTicketFailed(RequestTicket& ticket, bool countAsServerIssue) {
    if (!countAsServerIssue) {
        ticket.status = TICKET_STATUS_FAILED;
        return;
    }
    ++consecutiveFailures;
    ticket.status = consecutiveFailures > kServerIssueFailures ? TICKET_STATUS_FAILED_SERVER_ISSUE
                                                               : TICKET_STATUS_FAILED;
}

// Takes the target from the shared requestPath, which must be set for this request before the
// call.
std::shared_ptr<engine::HttpRequest> ServerScript::Post(const protocol::RequestLayout& layout,
                                                        const std::vector<std::string>& values) {
    engine::HttpClient* http = http_ != nullptr ? http_ : world().http();
    // The field-name count doubles as the check that the tables are built: before Awake the vector
    // is empty and nothing is posted.
    if (http == nullptr ||
        formFieldNames.size() != static_cast<std::size_t>(protocol::kNumFormFieldNames)) {
        return nullptr;
    }
    // The layout picks which secret closes the signature. The session key is empty until
    // SetSessionKey stores one.
    const std::string& end =
        layout.end == protocol::SignatureEnd::kSigningSalt ? signingSalt_ : sessionKey_;
    // The signature covers the same values the form carries, so both calls must get the identical
    // list in the same order.
    const auto form =
        protocol::BuildForm(layout, formFieldNames, values, protocol::Sign(layout, values, end));
    // The two parts are joined as they stand, so any separator must already be in one of them.
    return http->PostForm(baseAddress + requestPath, form);
}
