// Request dispatch, signature checks and the HTTP listener of the local server.
#include "localserver/local_server.h"

#include <httplib.h>

#include <chrono>

#include "localserver/request_handlers.h"
#include "server/protocol/protocol_secrets.h"
#include "server/protocol/protocol_signing.h"
#include "server/protocol/protocol_tables.h"
#include "server/protocol/reply_text.h"

namespace localserver {
namespace {

// Runs each connection on the listener's own thread, so that the server adds exactly one
// thread to the game; with one request per connection nothing waits behind an idle client.
class InlineTaskQueue : public httplib::TaskQueue {
  public:
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override {}
};

constexpr std::size_t kMaxFormBytes = 64 * 1024;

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
    const auto prefixes = protocol::BuildServerTypePrefixes();
    prefixes_.assign(prefixes.begin(), prefixes.end());
    requestPaths_ = protocol::BuildRequestPaths();
    fieldNames_ = protocol::BuildFormFieldNames();
    signingSalt_ = protocol::RevealFullSigningSalt(config_.settings);
    if (!players_.Open(config_.databasePath) || !progress_.CreateTable() ||
        !contests_.CreateTable() || !results_.CreateTable()) {
        problem_ = "cannot open the database " + config_.databasePath;
    } else if (protocol::RevealReplyKey(config_.settings).size() != 16) {
        problem_ = "the reply key setting must be 16 bytes";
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

Reply LocalServer::Handle(std::string_view target, const protocol::FormLookup& form) {
    const std::lock_guard lock(mutex_);
    Reply reply = Dispatch(target, form);
    if (config_.log) {
        config_.log(std::string(target) + " -> " + std::to_string(reply.httpStatus));
    }
    return reply;
}

Reply LocalServer::Dispatch(std::string_view target, const protocol::FormLookup& form) {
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
    const auto& layout = *route->second.layout;

    const auto received = protocol::ReadForm(layout, fieldNames_, form);
    if (!received) return Refused(kRefusedMalformed, "malformed form");

    std::optional<std::string> sessionKey;
    if (layout.end == protocol::SignatureEnd::kSessionKey) {
        sessionKey = keys_.KeyOf(received->values.at(layout.userIdField));
        if (!sessionKey) return Refused(kRefusedSignature, "no session");
    }
    const auto expected = protocol::Sign(layout, received->values,
                                         sessionKey ? std::string_view(*sessionKey) : signingSalt_);
    if (!protocol::SignaturesEqual(expected, received->signature)) {
        return Refused(kRefusedSignature, "bad signature");
    }
    return route->second.handler(HandlerContext{received->values, Now(), *this});
}

std::optional<int> LocalServer::Start(int port) {
    if (!Ready() || http_) return std::nullopt;
    auto http = std::make_unique<httplib::Server>();
    http->new_task_queue = [] { return new InlineTaskQueue; };
    // Address reuse only: with the port shared as well a second server could bind beside us.
    http->set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    http->set_keep_alive_max_count(1);
    http->set_read_timeout(5);
    http->set_write_timeout(5);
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
