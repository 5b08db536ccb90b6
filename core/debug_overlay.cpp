#include "core/debug_overlay.h"

#include <cstdio>

namespace {

constexpr std::size_t kLongestTouchText = 200;

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

std::vector<std::string> DebugOverlayTexts(const DebugOverlayFacts& facts) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < facts.touches.size(); ++i) {
        std::string touch = "Touch " + std::to_string(i) + " x: " + Number(facts.touches[i].x) +
                            " y: " + Number(facts.touches[i].y);
        if (touch.size() > kLongestTouchText) touch.resize(kLongestTouchText);
        texts.push_back(std::move(touch));
    }
    texts.push_back("Width: " + std::to_string(facts.screen.x) +
                    " Height:" + std::to_string(facts.screen.y) +
                    "\nCanvas Width: " + Number(facts.canvasReference.x) +
                    "\nCanvas Height: " + Number(facts.canvasReference.y) + "\nCanvas Scale x" +
                    Number(facts.canvasScale.x) + "\nCanvas Scale y" + Number(facts.canvasScale.y));
    texts.push_back(facts.dataFolder);
    return texts;
}
