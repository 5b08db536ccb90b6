// A tutorial popup for the tests of the popups that move it on: it keeps an advance request
// instead of acting on it, so a test can see whether one was made.
#pragma once

#include "ui/popup_tutorial_main.h"

namespace ui_test {

class TutorialProbe : public PopupTutorialMain {
  public:
    void Update() override {}
    bool AdvanceRequested() const { return advanceRequested; }
};

}  // namespace ui_test
