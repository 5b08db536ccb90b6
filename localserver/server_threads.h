// How many connections the local server serves at once.
#pragma once

#include <cstddef>
#include <functional>

namespace httplib {
class Server;
}

namespace localserver {

// A few per core, so that a burst of players and the odd slow connection are all served while
// the requests themselves take their turn at the database; never fewer than a handful.
std::size_t ServerThreadCount();

// How many connections may wait to be accepted: a burst of players connecting at once.
inline constexpr int kListenBacklog = 1024;

// Serves `server`'s connections on a pool of ServerThreadCount() threads, with address reuse.
// The library listens with a backlog of a handful: call the answer once the server is bound,
// and it listens again on the bound socket with kListenBacklog.
std::function<void()> ServeConcurrently(httplib::Server& server);

}  // namespace localserver
