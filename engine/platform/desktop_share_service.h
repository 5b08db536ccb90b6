// Sharing on the desktop: there is no share sheet, so the picture's path is reported instead.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/platform/share_service.h"

namespace engine {

class DesktopShareService : public ShareService {
  public:
    using Reporter = std::function<void(const std::string& pngPath)>;

    // Refused for a path that is not an existing regular file. Writes nothing itself; the app's
    // reporter (a line on standard output) says where the picture is.
    bool SharePng(const std::string& pngPath) override;

    void SetReporter(Reporter reporter) { reporter_ = std::move(reporter); }
    const std::string& LastShared() const { return lastShared_; }
    std::size_t ShareCount() const { return shareCount_; }

  private:
    Reporter reporter_;
    std::string lastShared_;
    std::size_t shareCount_ = 0;
};

}  // namespace engine
