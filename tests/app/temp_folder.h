// A fresh folder under the test's temporary directory, removed again when the test ends; the
// process id in its name keeps test processes running side by side apart.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace app_test {

class TempFolder {
  public:
    explicit TempFolder(const std::string& name)
        : path_(std::filesystem::path(testing::TempDir()) /
                ("brindlecove-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace app_test
