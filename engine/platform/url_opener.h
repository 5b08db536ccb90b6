// Opening a web page or a mail link in the device's own application for it.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/platform_service.h"

namespace engine {

class UrlOpener : public PlatformService {
  public:
    // Answers whether the URL was handed on; it never waits for the application to start.
    virtual bool OpenUrl(const std::string& url) = 0;
};

// Only links we mean to hand out: http://, https:// or mailto: (lower case, as we write them)
// with something after the scheme, and no control characters anywhere. Anything else (a file
// path, a script, an option for the opener) is refused.
bool IsOpenableUrl(std::string_view url);

}  // namespace engine
