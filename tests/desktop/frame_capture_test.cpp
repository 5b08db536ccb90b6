/*
 * Writes small hand-made frames as PNG files through WritePngAndShare and reads the outcome from
 * the share service: its last path after a good write, its count after failed ones. Sharing
 * depends on the write having succeeded.
 */
#include "app/desktop/frame_capture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/desktop_share_service.h"

namespace {

using desktop::CapturedFrame;

TEST(FrameCapture, WritesThenSharesThePicture) {
    // The process id in the name keeps test processes running side by side off each other's file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("Brindlecove_" + std::to_string(getpid()) + ".png"))
                                 .string();
    // Two pixels at four bytes each make the 8 bytes given.
    CapturedFrame frame{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
    engine::DesktopShareService sharing;
    ASSERT_TRUE(desktop::WritePngAndShare(frame, path, sharing));
    EXPECT_EQ(sharing.LastShared(), path);
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    std::filesystem::remove(path);
}

TEST(FrameCapture, PictureThatCannotBeWrittenIsNotShared) {
    engine::DesktopShareService sharing;
    const CapturedFrame good{1, 1, {1, 2, 3, 255}};
    struct Case {
        CapturedFrame frame;
        std::string path;
        const char* why;
    };
    const Case cases[] = {
        {CapturedFrame{}, "/tmp/empty.png", "no pixels"},
        {CapturedFrame{4, 4, {0, 0, 0, 0}}, "/tmp/short.png", "fewer bytes than its size"},
        {good, "/nonexistent-folder/shot.png", "no such folder"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(desktop::WritePngAndShare(c.frame, c.path, sharing)) << c.why;
    }
    // One service takes all three cases, so a single zero covers them all.
    EXPECT_EQ(sharing.ShareCount(), 0u);
}

}  // namespace
