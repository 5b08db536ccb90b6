// Handing a picture to the device's share sheet.
#pragma once

#include <string>

#include "engine/platform/platform_service.h"

namespace engine {

class ShareService : public PlatformService {
  public:
    // The game has already written the PNG at `pngPath`. Answers whether it was handed on.
    virtual bool SharePng(const std::string& pngPath) = 0;
};

}  // namespace engine
