// The three-button alert in tests: records every alert; scripted answers arrive on the next tick.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/platform/native_alert.h"
#include "engine/platform/open_alert.h"

namespace engine {

class FakeNativeAlert : public NativeAlert {
  public:
    bool Show(const ThreeButtonAlert& alert, Answer answer) override {
        if (!open_.Open(alert, std::move(answer))) return false;
        shown.push_back(alert);
        return true;
    }
    bool IsOpen() const override { return open_.IsOpen(); }
    // Presses the next scripted button, if any, on the open alert.
    void Tick(double) override {
        if (open_.IsOpen() && !scriptedAnswers.empty()) {
            const int button = scriptedAnswers.front();
            scriptedAnswers.pop_front();
            open_.Press(button);
        }
    }
    bool Press(int buttonIndex) { return open_.Press(buttonIndex); }

    std::deque<int> scriptedAnswers;
    std::vector<ThreeButtonAlert> shown;

  private:
    OpenAlert open_;
};

}  // namespace engine
