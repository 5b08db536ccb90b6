// Opening links in tests: records every URL the game asked for and answers as scripted.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/url_opener.h"

namespace engine {

class FakeUrlOpener : public UrlOpener {
  public:
    bool OpenUrl(const std::string& url) override {
        opened.push_back(url);
        return answer;
    }

    bool answer = true;
    std::vector<std::string> opened;
};

}  // namespace engine
