// Opening links on the desktop through xdg-open.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/child_processes.h"
#include "engine/platform/url_opener.h"

namespace engine {

class DesktopUrlOpener : public UrlOpener {
  public:
    // Runs a program given as argv (never through a shell); answers whether it started.
    using Spawn = std::function<bool(const std::vector<std::string>& argv)>;

    // Without a spawn function, children are started and reaped by the opener itself.
    explicit DesktopUrlOpener(Spawn spawn = {});

    // Runs {"xdg-open", url} for an openable URL; refuses anything else.
    bool OpenUrl(const std::string& url) override;
    // Collects finished openers.
    void Tick(double deltaSeconds) override;

  private:
    Spawn spawn_;
    ChildProcesses children_;
};

}  // namespace engine
