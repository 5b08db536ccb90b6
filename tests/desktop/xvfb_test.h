// A test suite on one private X display of its own (Xvfb), silent: skipped where Xvfb is missing.
#pragma once

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/desktop/xvfb_display.h"

namespace desktoptest {

class XvfbTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!XvfbDisplay::Installed()) return;
        display_ = std::make_unique<XvfbDisplay>();
        if (!display_->Start(&startError_)) display_.reset();
    }
    static void TearDownTestSuite() { display_.reset(); }

    // Derived fixtures call it first and stop when it skipped or failed.
    void SetUp() override {
        if (!XvfbDisplay::Installed()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup)";
        ASSERT_TRUE(display_) << startError_;
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    bool Stopped() const { return IsSkipped() || HasFatalFailure(); }

  private:
    static inline std::unique_ptr<XvfbDisplay> display_;
    static inline std::string startError_;
};

}  // namespace desktoptest
