// Starting helper programs without a shell and without waiting for them.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace engine {

// Children are started with fork and execvp, each argument passed as it is: nothing is ever read
// by a shell. A child keeps only standard input, output and error, so a browser that outlives us
// never holds one of our sockets or files open. Finished children are collected by Reap without
// blocking, so none lingers as a zombie and the game never waits on one.
class ChildProcesses {
  public:
    ChildProcesses() = default;
    ChildProcesses(const ChildProcesses&) = delete;
    ChildProcesses& operator=(const ChildProcesses&) = delete;
    // Reaps what has finished; a child still running is left to the system.
    ~ChildProcesses() { Reap(); }

    // The child's process id, or -1 when argv is empty or fork failed. A program that cannot be
    // run still gives an id: its child exits with status 127.
    pid_t Start(const std::vector<std::string>& argv);
    // Collects every finished child; answers how many are still running.
    std::size_t Reap();

  private:
    std::vector<pid_t> running_;
};

}  // namespace engine
