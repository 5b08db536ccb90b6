// The server component: the request queue and tickets, the protocol tables, the session key and
// the reply records. Every request goes through its one request runner.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/sequence.h"
#include "server/client_facts.h"
#include "server/protocol/protocol_tables.h"
#include "server/protocol/request_layout.h"
#include "server/request_kind.h"
#include "server/request_run.h"
#include "server/request_ticket.h"
#include "server/server_enums.h"
#include "server/server_reply_records.h"

namespace engine {
class HttpClient;
class HttpRequest;
class SettingsStore;
}  // namespace engine

// One instance, on the main scene object; the game manager finds it as `mainServer`.
class ServerScript : public engine::Component {
  public:
    enum class ContestTopPlayersType : std::int32_t {
        TOURNAMENT = 0,
        MONTHLY = 1,
        ALL_TIME = 2,
        NUM_CONTEST_TOP_PLAYERS_TYPES = 3,
    };

    // A ticket older than this is forgotten by the next request's purge.
    static constexpr double kTicketLifetimeSeconds = 3600.0;
    // More counted failures in a row than this make a failed ticket a server issue.
    static constexpr std::int32_t kServerIssueFailures = 4;

    ServerScript();
    ~ServerScript() override;

    // Builds the protocol tables: the path prefixes, a default base address, then the salt, the
    // request paths and the form field names.
    void Awake() override;

    // --- The queue ---
    // Makes a ticket and starts the sequence of `messageID` (it runs from the next frame); the
    // ticket's id at once. An id without a sequence gives a ticket that reads INVALID_TICKET.
    std::int32_t ServerQueueRequest(FishingMessageId messageID, TicketRetryType retryType,
                                    std::int32_t retryCount, TicketCallback callback = {});
    // INVALID_TICKET for -1 and for ids not (or no longer) in the list.
    TicketStatus ServerGetTicketStatus(std::int32_t ticketID) const;
    bool ServerIsTicketPending(std::int32_t ticketID) const;
    void ServerTicketReady(RequestTicket& ticket);
    void ServerTicketFailed(RequestTicket& ticket, bool countAsServerIssue);
    // The names the game frame uses for the same operations.
    std::int32_t QueueRequest(FishingMessageId messageID, TicketRetryType retryType,
                              std::int32_t retryCount, TicketCallback callback = {}) {
        return ServerQueueRequest(messageID, retryType, retryCount, std::move(callback));
    }
    TicketStatus GetTicketStatus(std::int32_t ticketID) const {
        return ServerGetTicketStatus(ticketID);
    }

    // Plugs a request kind into the entry for `messageID`; `argument` is what its sequence is
    // started with (the retry flag, a list kind, the message id). `dropsCallback` starts it
    // without the caller's callback.
    void ServerRegisterRequest(FishingMessageId messageID, const RequestKind& kind,
                               std::int32_t argument = 0, bool dropsCallback = false);

    // --- Server type, addresses and tables ---
    void ServerSetServerMode(ServerType type);
    void SetServerType(ServerType type) { ServerSetServerMode(type); }
    ServerType ServerGetServerMode() const { return serverType; }
    void ServerSetBaseAddress();
    void ServerBuildTables();
    // The game manager's piece of the signing salt, appended when it wakes.
    void AppendSigningSalt();
    std::string ServerSessionKeyMiddle() const;
    // Points every server type at `address` (the embedded local server, or --server); empty
    // goes back to the built-in addresses.
    void SetBaseAddressOverride(std::string address);
    // The prefix of the current server type followed by the path of table entry `pathIndex`.
    std::string PathFor(int pathIndex) const;

    // --- Session key ---
    bool HasSessionKey() const { return !sessionKey_.empty(); }
    void SetSessionKey(std::string key) { sessionKey_ = std::move(key); }

    // --- Services: the world's, unless one is set here ---
    void SetHttpClient(engine::HttpClient* client) { http_ = client; }
    // Read for the secrets' replacements when the component wakes and on use.
    void SetSettingsStore(const engine::SettingsStore* store) { settings_ = store; }
    const engine::SettingsStore* Settings() const;
    void SetClientFactsSource(std::function<ClientFacts()> source) {
        clientFacts_ = std::move(source);
    }
    ClientFacts ReadClientFacts() const { return clientFacts_ ? clientFacts_() : ClientFacts{}; }
    // Signs `values` by `layout` and posts them to the base address and the current request
    // path; null when there is no HTTP client or no tables yet (the attempt then fails).
    std::shared_ptr<engine::HttpRequest> Post(const protocol::RequestLayout& layout,
                                              const std::vector<std::string>& values);

    // The frame clock: seconds since the game started.
    double Now() const;

    // The ticket counter and the server type are shared by every instance for the life of the
    // game; a fresh game (or test) starts them again.
    static void ResetSharedState();

    // --- State the request sequences share ---
    bool requestInFlight = false;
    bool tablesReady = false;
    float pollInterval = 0.0f;
    float retryDelay = 5.0f;
    // A post not finished after this many seconds counts as a transport error.
    float postTimeout = 60.0f;
    std::int32_t consecutiveFailures = 0;
    std::array<std::string, protocol::kNumServerTypes> serverTypePrefixes;
    std::string baseAddress;
    std::string requestPath;
    std::vector<std::string> requestPaths;
    std::vector<std::string> formFieldNames;

    // What the next send-nickname request sends; its opener stores it before queueing.
    std::string nicknameToSend;
    // The unique id the next player lookup asks for; its opener stores it before queueing.
    std::string friendNicknameUniqueID;

    // --- Reply records, made once, in this order ---
    ServerStatusReply messageServerStatus;
    GameSettingsReply messageGameSettings;
    PlayerDataReply messagePlayerData;
    PlayerStatsReply messagePlayerStats;
    ContestResultsReply messageContestResults;
    ContestTopPlayersReply messageContestTopPlayers;
    NicknameReply messageNickname;
    BattleInfoReply messageBattleInfo;
    BattleCloserReply messageBattleCloser;
    PlayerLookupReply messagePlayerLookup;
    GiftReply messageGift;

  private:
    struct Route {
        const RequestKind* kind = nullptr;
        std::int32_t argument = 0;
        bool dropsCallback = false;
        bool startsNothing = false;  // a sequence that ends at once and leaves the ticket queued
    };
    // The shell that runs a request's steps as an engine sequence, from the next frame on.
    static engine::Sequence RequestSequence(std::shared_ptr<RequestRun> run);
    void PurgeOldTickets(double now);
    const RequestTicket* FindTicket(std::int32_t ticketID) const;
    const Route* RouteFor(FishingMessageId messageID) const;

    static inline std::int32_t ticketCounter = 0;
    static inline ServerType serverType = ServerType::SERVER_TYPE_LOCAL_IP_ADDRESS;

    std::vector<std::shared_ptr<RequestTicket>> tickets_;
    std::array<Route, static_cast<std::size_t>(FishingMessageId::MAX_NUM_FISHING_MESSAGE_IDS)>
        routes_{};
    std::string signingSalt_;
    std::string sessionKey_;
    std::string baseAddressOverride_;
    engine::HttpClient* http_ = nullptr;
    const engine::SettingsStore* settings_ = nullptr;
    std::function<ClientFacts()> clientFacts_;
};
