/*
 * Judges a captured frame by its pixels and writes frames out as PNG files. The region checks
 * share one walker, EachPixel, which turns a y-up screen rectangle into frame rows and hands each
 * pixel to a callback. Ink is found either by fixed brightness or by distance from the region's
 * own most common colour, which takes two walks. ButtonsWithoutInk uses the second way, after
 * filtering the scene's buttons. No state is kept between calls.
 */
#include "tests/desktop/page_shots.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <stb/stb_image.h>

#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_rect_transform.h"

namespace desktoptest {

std::optional<desktop::CapturedFrame> LoadPicture(const std::string& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) return std::nullopt;
    desktop::CapturedFrame picture{width, height, {}};
    // The 4 passed to stbi_load makes it deliver four bytes a pixel whatever the file holds, so
    // `channels` plays no part in the size. The cast widens the product before it can overflow an
    // int.
    picture.rgba.assign(data, data + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(data);
    return picture;
}

namespace {

// A button's icon or label must cover at least this share of its rectangle, standing out from
// its plate by this much (summed over the channels): a dimmed, locked one still shows.
constexpr float kMinInk = 0.01f;
constexpr int kInkContrast = 45;
// Only the middle of a plate is looked at: its rim and its light-to-dark shading are not ink.
constexpr float kPlateMiddle = 0.7f;
constexpr float kMinButtonPixels = 24.0f;

// Edges are rounded inwards and clamped to the frame, so a rectangle that is empty or off the
// frame makes no calls. In a frame 100 high, a rectangle from y 10 to 30 covers rows 70 to 89.
template <typename Visit>
void EachPixel(const desktop::CapturedFrame& frame, const engine::Rect& screen, Visit visit) {
    const int x0 = std::max(static_cast<int>(std::ceil(screen.min.x)), 0);
    const int x1 = std::min(static_cast<int>(screen.max().x), frame.width);
    // Screen rows run up from the bottom; the frame's down from the top.
    const int y0 = std::max(frame.height - static_cast<int>(screen.max().y), 0);
    const int y1 = std::min(frame.height - static_cast<int>(std::ceil(screen.min.y)), frame.height);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * frame.width + x) * 4;
            visit(glm::ivec3(frame.rgba[i], frame.rgba[i + 1], frame.rgba[i + 2]));
        }
    }
}

}  // namespace

int DistinctColours(const desktop::CapturedFrame& frame) {
    std::set<int> colours;
    // Alpha is ignored, so pixels differing only in it count as one colour.
    for (std::size_t i = 0; i + 3 < frame.rgba.size(); i += 4) {
        colours.insert(frame.rgba[i] << 16 | frame.rgba[i + 1] << 8 | frame.rgba[i + 2]);
    }
    return static_cast<int>(colours.size());
}

float InkShare(const desktop::CapturedFrame& frame, const engine::Rect& screen) {
    int ink = 0, all = 0;
    EachPixel(frame, screen, [&](glm::ivec3 c) {
        ++all;
        if (c.r > 215 && c.g > 215 && c.b > 215) ++ink;
    });
    return all ? static_cast<float>(ink) / static_cast<float>(all) : 0.0f;
}

namespace {

// The first walk counts colours in bins 16 levels wide; the second measures each pixel against the
// centre of the fullest bin. (200, 100, 50) falls in bins 12, 6, 3 with centre (200, 104, 56), a
// distance of 10. No pixel is further than 8 a channel, 24 in all, from its own bin's centre, so
// at a contrast of 24 or more the fullest bin never counts as marked.
int MarkedBy(const desktop::CapturedFrame& frame, const engine::Rect& screen, int contrast) {
    std::map<int, int> counts;
    EachPixel(frame, screen,
              [&](glm::ivec3 c) { ++counts[c.r / 16 << 8 | c.g / 16 << 4 | c.b / 16]; });
    if (counts.empty()) return 0;
    const int common =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    const glm::ivec3 base((common >> 8) * 16 + 8, ((common >> 4) & 15) * 16 + 8,
                          (common & 15) * 16 + 8);
    int marked = 0;
    EachPixel(frame, screen, [&](glm::ivec3 c) {
        const glm::ivec3 d = glm::abs(c - base);
        if (d.r + d.g + d.b > contrast) ++marked;
    });
    return marked;
}

int PixelCount(const engine::Rect& screen) {
    return static_cast<int>(std::max(screen.width(), 0.0f) * std::max(screen.height(), 0.0f));
}

}  // namespace

int MarkedPixels(const desktop::CapturedFrame& frame, const engine::Rect& screen) {
    return MarkedBy(frame, screen, 150);
}

glm::vec3 MeanColour(const desktop::CapturedFrame& frame, const engine::Rect& screen) {
    glm::vec3 sum(0.0f);
    int all = 0;
    EachPixel(frame, screen, [&](glm::ivec3 c) {
        sum += glm::vec3(c);
        ++all;
    });
    // With no pixels visited the sum is still zero, so black comes back instead of a division by
    // zero.
    return all ? sum / static_cast<float>(all) : sum;
}

std::vector<std::string> ButtonsWithoutInk(const desktop::CapturedFrame& frame,
                                           const engine::SceneObject& root) {
    std::vector<std::string> out;
    const engine::Rect whole{{0.0f, 0.0f},
                             {static_cast<float>(frame.width), static_cast<float>(frame.height)}};
    for (const auto& button : root.GetComponentsInChildren<engine::Button>()) {
        const engine::SceneObject& object = button->gameObject();
        const auto image = object.GetComponent<engine::Image>();
        const auto rect = object.GetComponent<engine::RectTransform>();
        if (!image || !rect || !(image->drawnColor().a > 0.5f)) continue;
        const engine::Rect r = rect->screenRect();
        if (r.width() < kMinButtonPixels || r.height() < kMinButtonPixels) continue;
        if (r.min.x < whole.min.x || r.min.y < whole.min.y || r.max().x > whole.max().x ||
            r.max().y > whole.max().y) {
            continue;  // scrolled or slid off the screen
        }
        const engine::Rect middle{r.center() - r.size * (kPlateMiddle * 0.5f),
                                  r.size * kPlateMiddle};
        // The smallest button let through, 24 by 24, has a middle of 16.8 a side, 282 pixels by
        // area: two marked pixels give 0.007 and it is listed, three give 0.011 and it passes.
        const float ink = static_cast<float>(MarkedBy(frame, middle, kInkContrast)) /
                          static_cast<float>(std::max(PixelCount(middle), 1));
        if (ink < kMinInk) out.push_back(object.name() + " " + std::to_string(ink));
    }
    return out;
}

bool SavePage(const desktop::CapturedFrame& frame, const std::string& name, bool documented) {
    std::error_code error;
    // Passing an error code keeps a failure from throwing; the result then rests on whether the
    // PNG was written.
    std::filesystem::create_directories("screenshots", error);
    const bool saved = desktop::WritePng(frame, "screenshots/" + name + ".png");
    const char* docs = std::getenv("BRINDLECOVE_DOC_SCREENSHOTS");
    if (documented && docs && *docs) {
        std::filesystem::create_directories(docs, error);
        desktop::WritePng(frame, std::string(docs) + "/" + name + ".png");
    }
    return saved;
}

}  // namespace desktoptest
