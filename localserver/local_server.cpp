// Request dispatch, signature checks and the HTTP listener of the local server.
#include "localserver/local_server.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>

#include "localserver/request_handlers.h"
#include "localserver/server_threads.h"
#include "server/protocol/protocol_secrets.h"
#include "server/protocol/protocol_signing.h"
#include "server/protocol/protocol_tables.h"
#include "server/protocol/reply_text.h"

namespace localserver {
namespace {

constexpr std::size_t kMaxFormBytes = 64 * 1024;
constexpr time_t kReadTimeoutSeconds = 5;
constexpr time_t kWriteTimeoutSeconds = 5;

}  // namespace

Reply Refused(int status, std::string_view reason) {
    protocol::ReplyBuilder body;
    body.Add(status).Add(reason);
    return {status, body.Text()};
}

LocalServer::LocalServer(LocalServerConfig config)
    : config_(std::move(config)),
      keys_(players_, protocol::RevealReplyKey(config_.settings),
            protocol::RevealSessionKeyMiddle(config_.settings)),
      rivals_(config_.rivalSeed) {
    config_.battleTimes = BattleTimesFromSettings(config_.settings, config_.battleTimes);
    const auto prefixes = protocol::BuildServerTypePrefixes();
    prefixes_.assign(prefixes.begin(), prefixes.end());
    requestPaths_ = protocol::BuildRequestPaths();
    fieldNames_ = protocol::BuildFormFieldNames();
    signingSalt_ = protocol::RevealFullSigningSalt(config_.settings);
    if (!players_.Open(config_.databasePath) || !progress_.CreateTable() ||
        !contests_.CreateTable() || !battles_.CreateTable() || !tokens_.CreateTable() ||
        !gifts_.CreateTable() || !results_.CreateTable()) {
        problem_ = "cannot open the database " + config_.databasePath;
    } else if (protocol::RevealReplyKey(config_.settings).size() != 16) {
        problem_ = "the reply key setting must be 16 bytes";
    }
    if (problem_.empty()) {
        checkpointer_ =
            std::make_unique<WalCheckpointer>(players_.Database(), config_.databasePath);
    }
    for (const HeldGift& gift : config_.gifts) {
        if (problem_.empty() && !gifts_.Hold(gift)) problem_ = "cannot hold the gift";
    }
    AddCoreHandlers(*this);
}

LocalServer::~LocalServer() {
    Stop();
}

std::int64_t LocalServer::Now() const {
    if (config_.clock) return config_.clock();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void LocalServer::AddHandler(const protocol::RequestLayout& layout, Handler handler) {
    const std::lock_guard lock(mutex_);
    routes_.insert_or_assign(requestPaths_.at(layout.pathIndex),
                             Route{&layout, std::move(handler)});
}

struct LocalServer::PendingRequest {
    const Route* route = nullptr;
    protocol::ReceivedRequest received;
    Reply reply;
    bool answered = false;
    std::condition_variable wake;
};

Reply LocalServer::Handle(std::string_view target, const protocol::FormLookup& form) {
    PendingRequest request;
    if (auto refusal = Read(target, form, request)) {
        request.reply = std::move(*refusal);
    } else {
        TakeTurn(request);
    }
    if (config_.log) {
        config_.log(std::string(target) + " -> " + std::to_string(request.reply.httpStatus));
    }
    return std::move(request.reply);
}

std::optional<Reply> LocalServer::Read(std::string_view target, const protocol::FormLookup& form,
                                       PendingRequest& request) const {
    if (!target.empty() && target.front() == '/') target.remove_prefix(1);
    std::string_view path;
    bool prefixed = false;
    for (const auto& prefix : prefixes_) {
        if (target.starts_with(prefix)) {
            path = target.substr(prefix.size());
            prefixed = true;
            break;
        }
    }
    const auto route = prefixed ? routes_.find(path) : routes_.end();
    if (route == routes_.end()) return Refused(kRefusedUnknown, "unknown request");
    auto received = protocol::ReadForm(*route->second.layout, fieldNames_, form);
    if (!received) return Refused(kRefusedMalformed, "malformed form");
    request.route = &route->second;
    request.received = std::move(*received);
    return std::nullopt;
}

void LocalServer::TakeTurn(PendingRequest& request) {
    std::unique_lock lock(mutex_);
    waiting_.push_back(&request);
    while (!request.answered) {
        if (answering_) {
            request.wake.wait(lock);
            continue;
        }
        // Nobody is at the database: this request answers every one waiting, its own among
        // them, and wakes them once their answers are committed.
        answering_ = true;
        std::vector<PendingRequest*> batch;
        batch.swap(waiting_);
        lock.unlock();
        AnswerTogether(batch);
        lock.lock();
        for (PendingRequest* answered : batch) {
            answered->answered = true;
            answered->wake.notify_one();
        }
        answering_ = false;
        if (!waiting_.empty()) waiting_.front()->wake.notify_one();
    }
}

void LocalServer::AnswerTogether(const std::vector<PendingRequest*>& batch) {
    SqlDatabase& db = players_.Database();
    if (!db.Begin()) {
        for (PendingRequest* request : batch)
            request->reply = Refused(kRefusedStorage, "storage busy");
        return;
    }
    bool undone = false;
    for (PendingRequest* request : batch) {
        // A refusal undoes its own writes and nobody else's. A transaction that SQLite gave up
        // on takes no more requests: outside it their writes would commit on their own.
        if (!db.InTransaction() || !db.Savepoint()) {
            request->reply = Refused(kRefusedStorage, "storage");
            continue;
        }
        try {
            request->reply = Answer(*request);
        } catch (const std::exception&) {
            request->reply = Refused(kRefusedStorage, "storage");
        }
        if (request->reply.httpStatus != 200) {
            db.UndoSavepoint();
            undone = true;
        }
        db.ReleaseSavepoint();
    }
    // Nobody hears an answer before it is committed: a failed commit refuses them all.
    if (!db.Commit()) {
        db.Rollback();
        undone = true;
        for (PendingRequest* request : batch) {
            if (request->reply.httpStatus == 200)
                request->reply = Refused(kRefusedStorage, "storage");
        }
    }
    // A key issued by what was undone must not sign anything.
    if (undone) keys_.Forget();
}

Reply LocalServer::Answer(const PendingRequest& request) {
    const auto& layout = *request.route->layout;
    const auto& values = request.received.values;
    std::optional<std::string> sessionKey;
    if (layout.end == protocol::SignatureEnd::kSessionKey) {
        sessionKey = keys_.KeyOf(values.at(layout.userIdField));
        if (!sessionKey) return Refused(kRefusedSignature, "no session");
    }
    const auto expected =
        protocol::Sign(layout, values, sessionKey ? std::string_view(*sessionKey) : signingSalt_);
    if (!protocol::SignaturesEqual(expected, request.received.signature)) {
        return Refused(kRefusedSignature, "bad signature");
    }
    return request.route->handler(HandlerContext{values, Now(), *this});
}

std::optional<int> LocalServer::Start(int port) {
    if (!Ready() || http_) return std::nullopt;
    auto http = std::make_unique<httplib::Server>();
    // A pool of threads, so that a slow or idle connection holds only its own thread.
    const auto widenBacklog = ServeConcurrently(*http);
    http->set_keep_alive_max_count(1);
    http->set_read_timeout(kReadTimeoutSeconds);
    http->set_write_timeout(kWriteTimeoutSeconds);
    http->set_payload_max_length(kMaxFormBytes);
    http->Post(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        const auto lookup = [&request](const std::string& name) -> std::optional<std::string> {
            if (!request.has_param(name)) return std::nullopt;
            return request.get_param_value(name);
        };
        const Reply reply = Handle(request.path, lookup);
        response.status = reply.httpStatus;
        response.set_content(reply.body, "text/plain");
    });

    const int bound = port == 0 ? http->bind_to_any_port(config_.host)
                                : (http->bind_to_port(config_.host, port) ? port : -1);
    if (bound <= 0) return std::nullopt;
    // A burst of players connecting at once is not turned away.
    widenBacklog();
    port_ = bound;
    http_ = std::move(http);
    listenerDone_ = false;
    listener_ = std::thread([this, server = http_.get()] {
        server->listen_after_bind();
        listenerDone_ = true;
    });
    // A stop that came before the listener runs would be lost; so Start returns once it runs.
    while (!http_->is_running() && !listenerDone_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (listenerDone_) {
        Stop();
        return std::nullopt;
    }
    return port_;
}

void LocalServer::Stop() {
    if (!http_) return;
    http_->stop();
    if (listener_.joinable()) listener_.join();
    http_.reset();
    port_ = 0;
}

bool LocalServer::Running() const {
    return http_ != nullptr;
}

std::string LocalServer::BaseAddress() const {
    return "http://" + config_.host + ":" + std::to_string(port_) + "/";
}

}  // namespace localserver
