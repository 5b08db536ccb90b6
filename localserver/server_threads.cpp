// The local server's connection threads, sized to the machine.
#include "localserver/server_threads.h"

#include <httplib.h>

#include <algorithm>
#include <memory>
#include <thread>

namespace localserver {

std::size_t ServerThreadCount() {
    constexpr std::size_t kPerCore = 4;
    constexpr std::size_t kFewest = 8;
    constexpr std::size_t kMost = 128;
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return std::clamp(cores * kPerCore, kFewest, kMost);
}

std::function<void()> ServeConcurrently(httplib::Server& server) {
    const std::size_t threads = ServerThreadCount();
    server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    auto listening = std::make_shared<socket_t>(INVALID_SOCKET);
    // Address reuse only: with the port shared as well a second server could bind beside us.
    server.set_socket_options([listening](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        *listening = sock;
    });
    return [listening] {
        if (*listening != INVALID_SOCKET) ::listen(*listening, kListenBacklog);
    };
}

}  // namespace localserver
