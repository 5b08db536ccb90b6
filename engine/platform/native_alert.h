// The device's own alert box with a title, a message and three buttons.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/platform/platform_service.h"

namespace engine {

struct ThreeButtonAlert {
    std::string title;
    std::string message;
    // Positive, neutral, negative: the answer is the index into this array.
    std::array<std::string, 3> buttons;
};

class NativeAlert : public PlatformService {
  public:
    using Answer = std::function<void(int buttonIndex)>;

    // Answers false, and never calls `answer`, while another alert is open. Otherwise `answer`
    // runs once, when the player presses a button (0, 1 or 2).
    virtual bool Show(const ThreeButtonAlert& alert, Answer answer) = 0;
    virtual bool IsOpen() const = 0;
};

}  // namespace engine
