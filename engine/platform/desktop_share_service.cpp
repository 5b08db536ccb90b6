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
    return true;
}

}  // namespace engine
