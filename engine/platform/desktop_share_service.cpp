#include "engine/platform/desktop_share_service.h"

#include <filesystem>
#include <system_error>

namespace engine {

bool DesktopShareService::SharePng(const std::string& pngPath) {
    std::error_code error;
    if (pngPath.empty() || !std::filesystem::is_regular_file(pngPath, error)) return false;
    lastShared_ = pngPath;
    ++shareCount_;
    if (reporter_) reporter_(pngPath);
    // An alert already open (a rate prompt) keeps the screen; the reporter has said it anyway.
    if (alert_) alert_->Show(SavedAlert(pngPath), [](int) {});
    return true;
}

ThreeButtonAlert DesktopShareService::SavedAlert(const std::string& pngPath) {
    return {"Share", "Your picture is saved as\n" + pngPath, {"OK", "", ""}};
}

}  // namespace engine
