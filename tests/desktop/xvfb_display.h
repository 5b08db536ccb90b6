// A private X display for window tests: Xvfb started on a free display number, stopped after.
#pragma once

#include <sys/types.h>

#include <string>

namespace desktoptest {

class XvfbDisplay {
  public:
    XvfbDisplay() = default;
    ~XvfbDisplay() { Stop(); }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    static bool Installed();
    // Starts the server and points DISPLAY at it; waits at most `timeoutMs` for it to be ready.
    bool Start(std::string* why, int timeoutMs = 10000);
    void Stop();

  private:
    pid_t pid_ = -1;
};

}  // namespace desktoptest
