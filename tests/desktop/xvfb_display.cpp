/*
 * Runs an Xvfb process as a private display and points DISPLAY at it for whatever connects
 * afterwards. Start spawns the server with the write end of a pipe, and ReadDisplay waits on the
 * other end for the number the server picked. Stop ends and reaps the child; Start calls it when
 * no number arrives, and so does the destructor. A pid_ of -1 means no server is running.
 */
#include "tests/desktop/xvfb_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

// POSIX leaves this declaration to the program; the spawned server gets the same environment
// through it.
extern char** environ;

namespace desktoptest {

namespace {

constexpr const char* kXvfb = "/usr/bin/Xvfb";

// Reads what Xvfb writes to the -displayfd pipe (the display number and a newline), bounded.
std::string ReadDisplay(int fd, int timeoutMs) {
    std::string out;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The number may arrive in pieces: "9" and then "9\n" gives "99".
    while (out.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The time left is worked out anew each round, so slow pieces can't stretch the total
        // wait.
        if (left.count() <= 0) return {};
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return {};
        char buffer[32];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        // Zero means the write end was closed, as when the server exits early.
        if (n <= 0) return {};
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out.substr(0, out.find('\n'));
}

}  // namespace

bool XvfbDisplay::Installed() {
    return access(kXvfb, X_OK) == 0;
}

bool XvfbDisplay::Start(std::string* why, int timeoutMs) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        *why = "no pipe";
        return false;
    }
    // The read end stays out of the child, while the write end is left inheritable because Xvfb
    // writes to it by number.
    fcntl(pipeFds[0], F_SETFD, FD_CLOEXEC);
    const std::string fd = std::to_string(pipeFds[1]);
    // With -displayfd the server picks a free display itself, so suites can run side by side.
    // -noreset keeps it from resetting when a test's last connection closes.
    std::vector<std::string> args{kXvfb,          "-displayfd", fd,    "-screen", "0",
                                  "1280x1280x24", "-nolisten",  "tcp", "-noreset"};
    std::vector<char*> argv;
    // argv points into these strings, so `args` must not change until the spawn is done.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&pid_, kXvfb, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy closed, a dead server shows as end of file rather than a full
    // timeout.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        pid_ = -1;
        *why = "Xvfb did not start";
        return false;
    }
    const std::string display = ReadDisplay(pipeFds[0], timeoutMs);
    close(pipeFds[0]);
    if (display.empty()) {
        *why = "Xvfb gave no display in time";
        Stop();
        return false;
    }
    setenv("DISPLAY", (":" + display).c_str(), 1);
    return true;
}

void XvfbDisplay::Stop() {
    // Also protects kill, where a pid of 0 or -1 would signal a whole group of processes.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // Bounded: a server that ignores the polite signal gets the hard one.
    for (int i = 0; i < 200; ++i) {
        // Polls for about two seconds, 200 times 10 ms, and reaps the child on success.
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid_, SIGKILL);
    // SIGKILL can't be ignored, so this wait may block.
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

}  // namespace desktoptest
