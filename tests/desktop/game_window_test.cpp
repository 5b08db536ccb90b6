// The whole game in a window on a private display: it boots against the embedded local server,
// logs in and draws frames that a screenshot can read back.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/game_host.h"
#include "app/windowed/windowed_entry.h"
#include "xvfb_display.h"

namespace {

using desktoptest::XvfbDisplay;

class TempFolder {
  public:
    TempFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("brindlecove-window-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

TEST(GameWindow, BootsLogsInAndTakesAScreenshotOfTheWindow) {
    if (!XvfbDisplay::Installed()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup)";
    XvfbDisplay display;
    std::string why;
    ASSERT_TRUE(display.Start(&why)) << why;
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    TempFolder folder;
    const std::string shot = (folder.path() / "shot.png").string();
    app::GameHost host({folder.path(), {}});
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    ASSERT_TRUE(app::DisplayAvailable());

    // Real-time frames: the boot logo and the splash take a few seconds of them.
    ASSERT_EQ(app::RunWindowedInProcess(host, {60 * 8, shot}), 0);
    EXPECT_TRUE(host.ConnectedAndLoggedIn());
    EXPECT_TRUE(host.Quit());

    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << "no PNG at " << shot;
    EXPECT_EQ(width, 540);
    EXPECT_EQ(height, 960);
    std::set<unsigned> colours;
    for (int i = 0; i < width * height && colours.size() < 3; i += 97) {
        const unsigned char* p = pixels + static_cast<std::size_t>(i) * 4;
        colours.insert(static_cast<unsigned>(p[0]) << 16 | static_cast<unsigned>(p[1]) << 8 | p[2]);
    }
    stbi_image_free(pixels);
    EXPECT_GE(colours.size(), 2u) << "the screenshot is one flat colour";
}

}  // namespace
