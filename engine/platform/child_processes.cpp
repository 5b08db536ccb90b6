#include "engine/platform/child_processes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

namespace engine {

pid_t ChildProcesses::Start(const std::vector<std::string>& argv) {
    if (argv.empty()) return -1;
    // Built before fork: between fork and exec the child may only make async-signal-safe calls.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    const int maxFd = static_cast<int>(std::max(sysconf(_SC_OPEN_MAX), 1024L));

    const pid_t pid = fork();
    if (pid == 0) {
        if (close_range(3, ~0U, 0) != 0) {
            for (int fd = 3; fd < maxFd; ++fd) close(fd);
        }
        execvp(args[0], args.data());
        _exit(127);
    }
    if (pid < 0) return -1;
    running_.push_back(pid);
    return pid;
}

std::size_t ChildProcesses::Reap() {
    std::erase_if(running_, [](pid_t pid) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        // -1: not our child any more (someone else collected it); either way it is gone.
        return done == pid || done < 0;
    });
    return running_.size();
}

}  // namespace engine
