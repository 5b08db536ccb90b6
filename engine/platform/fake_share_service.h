// Sharing in tests: records every path and answers as scripted.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/share_service.h"

namespace engine {

class FakeShareService : public ShareService {
  public:
    bool SharePng(const std::string& pngPath) override {
        shared.push_back(pngPath);
        return answer;
    }

    bool answer = true;
    std::vector<std::string> shared;
};

}  // namespace engine
