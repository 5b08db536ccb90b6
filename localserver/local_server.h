// The stand-in for the game's server: checks every request's signature and answers it from
// a table of handlers by path, over HTTP on loopback.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "localserver/battle_store.h"
#include "localserver/battle_tokens.h"
#include "localserver/contest_calendar.h"
#include "localserver/contest_entries.h"
#include "localserver/contest_results.h"
#include "localserver/player_gifts.h"
#include "localserver/player_progress.h"
#include "localserver/player_store.h"
#include "localserver/rival_anglers.h"
#include "localserver/session_keys.h"
#include "localserver/wal_checkpointer.h"
#include "server/protocol/request_layout.h"

namespace engine {
class SettingsStore;
}
namespace httplib {
class Server;
}

namespace localserver {

struct Reply {
    int httpStatus = 200;
    std::string body;
};

// The protocol status code and HTTP status of each refusal.
inline constexpr int kRefusedMalformed = 400;
inline constexpr int kRefusedSignature = 403;
inline constexpr int kRefusedUnknown = 404;
inline constexpr int kRefusedStorage = 500;

// A refusal: the HTTP status, and a body whose field 0 is the same number, then the reason.
Reply Refused(int status, std::string_view reason);

struct LocalServerConfig {
    std::string host = "127.0.0.1";
    std::string databasePath = ":memory:";
    // Where the secrets' replacements are looked up; null uses the built-in ones.
    const engine::SettingsStore* settings = nullptr;
    // The server's time in whole seconds; the system clock when empty.
    std::function<std::int64_t()> clock;
    // One line per request answered (path and outcome, never a value); silent when empty.
    std::function<void(std::string_view)> log;
    // Where the rival anglers' paces and catches come from; the same seed gives the same rivals.
    std::uint64_t rivalSeed = kDefaultRivalSeed;
    // How long quick and friend battles wait and run, and when a rival takes one up.
    BattleTimes battleTimes;
    // Gifts held for players from the start (brindlecove-server --gift).
    std::vector<HeldGift> gifts;
    // How long a tournament lasts, in seconds; the game settings tell the game the same. A
    // test plays a short one. Tournaments start at kContestStartHour, as the game counts them.
    std::int64_t contestLengthSeconds = kDefaultContestLengthSeconds;
};

class LocalServer;

// What a handler gets: the request's values in its layout's field order, signature checked.
struct HandlerContext {
    const std::vector<std::string>& values;
    std::int64_t now;
    LocalServer& server;
};
using Handler = std::function<Reply(const HandlerContext&)>;

class LocalServer {
  public:
    // Opens the database and adds the handlers of every request it knows.
    explicit LocalServer(LocalServerConfig config = {});
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Listens on the configured host and `port` (0 takes a free one) on a thread of its own;
    // answers the bound port, or nullopt when it is not Ready or the port is taken.
    std::optional<int> Start(int port = 0);
    void Stop();
    bool Running() const;
    int Port() const { return port_; }
    // "http://host:port/": what the game's server component posts to.
    std::string BaseAddress() const;

    // Adds a request kind by its layout: the path it answers and the form it checks.
    // Add handlers before Start.
    void AddHandler(const protocol::RequestLayout& layout, Handler handler);

    // Answers one request as the listener does: `target` is the URL path, `form` the posted
    // fields. A request for a path without a handler, with a malformed form, or with a
    // missing or wrong signature is refused.
    Reply Handle(std::string_view target, const protocol::FormLookup& form);

    // Storage open and secrets usable; otherwise Problem() says what is wrong (never a secret).
    bool Ready() const { return problem_.empty(); }
    const std::string& Problem() const { return problem_; }
    PlayerStore& Players() { return players_; }
    PlayerProgress& Progress() { return progress_; }
    ContestEntries& Contests() { return contests_; }
    PlayerGifts& Gifts() { return gifts_; }
    ContestResults& Results() { return results_; }
    // The configured tournament length; a length that is not positive means no tournaments.
    std::int64_t ContestLength() const { return config_.contestLengthSeconds; }
    SessionKeys& Keys() { return keys_; }
    const RivalAnglers& Rivals() const { return rivals_; }
    BattleStore& Battles() { return battles_; }
    BattleTokens& Tokens() { return tokens_; }
    const BattleTimes& Times() const { return config_.battleTimes; }

  private:
    struct Route {
        const protocol::RequestLayout* layout;
        Handler handler;
    };
    // A request read and waiting for its turn at the database, then its answer.
    struct PendingRequest;
    // Finds the route and reads the form, on the request's own thread; a refusal, or nothing
    // when the request goes on to the database.
    std::optional<Reply> Read(std::string_view target, const protocol::FormLookup& form,
                              PendingRequest& request) const;
    void TakeTurn(PendingRequest& request);
    void AnswerTogether(const std::vector<PendingRequest*>& batch);
    Reply Answer(const PendingRequest& request);
    std::int64_t Now() const;

    LocalServerConfig config_;
    std::vector<std::string> prefixes_;
    std::vector<std::string> requestPaths_;
    std::vector<std::string> fieldNames_;
    std::string signingSalt_;
    PlayerStore players_;
    PlayerProgress progress_{players_.Database()};
    ContestEntries contests_{players_.Database()};
    PlayerGifts gifts_{players_.Database()};
    ContestResults results_{players_.Database()};
    std::string problem_;
    SessionKeys keys_;
    RivalAnglers rivals_;
    BattleStore battles_{players_.Database(), rivals_};
    BattleTokens tokens_{players_.Database()};
    std::map<std::string, Route, std::less<>> routes_;
    std::unique_ptr<WalCheckpointer> checkpointer_;

    // Requests wait here for the database; one of them at a time answers all that wait, in
    // one transaction (each request a savepoint of its own), so a burst shares one commit.
    std::mutex mutex_;
    std::vector<PendingRequest*> waiting_;
    bool answering_ = false;
    std::unique_ptr<httplib::Server> http_;
    std::thread listener_;
    std::atomic<bool> listenerDone_ = false;
    int port_ = 0;
};

}  // namespace localserver
