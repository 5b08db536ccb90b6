// Sharing on the desktop: there is no share sheet, so the picture's path is reported instead.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/native_alert.h"
#include "engine/platform/share_service.h"

namespace engine {

class DesktopShareService : public ShareService {
  public:
    using Reporter = std::function<void(const std::string& pngPath)>;

    // Refused for a path that is not an existing regular file. Writes nothing itself; the app's
    // reporter (a line on standard output) says where the picture is, and so does the alert
    // when a window shows one.
    bool SharePng(const std::string& pngPath) override;

    void SetReporter(Reporter reporter) { reporter_ = std::move(reporter); }
    // Where a window tells the player the path, in place of a phone's share sheet; null (a
    // headless run, where nobody could answer it) tells only the reporter.
    void ShowPathsIn(std::shared_ptr<NativeAlert> alert) { alert_ = std::move(alert); }
    // What the alert says for a picture at `pngPath`.
    static ThreeButtonAlert SavedAlert(const std::string& pngPath);
    const std::string& LastShared() const { return lastShared_; }
    std::size_t ShareCount() const { return shareCount_; }

  private:
    Reporter reporter_;
    std::shared_ptr<NativeAlert> alert_;
    std::string lastShared_;
    std::size_t shareCount_ = 0;
};

}  // namespace engine
