// The tutorial's page catalogue: every page kind as an ordered list of pages, built once.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/popup_launch_record.h"
#include "core/tutorial_type.h"
#include "engine/handle.h"
#include "engine/ui_rect_transform.h"

// Kept unscoped like TUTORIAL_TYPE: the values come from the page table as plain ints.
enum BACKGROUND_TYPE : int {
    BACKGROUND_TYPE_NORMAL = 0,
    BACKGROUND_TYPE_DARK = 1,
    BACKGROUND_TYPE_BLACK = 2,
    MAX_NUM_BACKGROUND_TYPES = 3,
};

enum POINTER_TYPE : int {
    POINTER_TYPE_NONE = 0,
    POINTER_TYPE_ARROW = 1,
    POINTER_TYPE_ARROW_SCALING = 2,
    POINTER_TYPE_HAND = 3,
    POINTER_TYPE_HAND_SCALING = 4,
    MAX_NUM_POINTER_TYPES = 5,
};

// A page text, or none. An empty text is a text: it is shown (empty) and sets its flag.
using TutorialText = std::optional<std::string>;
// Runs with the popup's transform when a page is shown or left.
using TutorialPageCallback = PopupClosedHandler;
using TutorialTarget = engine::Handle<engine::RectTransform>;

class TutorialPage {
  public:
    TutorialPage() = default;
    // A two-character backslash-n in a given text becomes a line break; a pointer type without
    // a target leaves the page without a pointer.
    TutorialPage(BACKGROUND_TYPE background, const TutorialText& heading, const TutorialText& body,
                 const TutorialText& footer, POINTER_TYPE pointer, const TutorialTarget& target,
                 bool showNext, float x, float y, float scale, TutorialPageCallback show,
                 TutorialPageCallback next);

    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float pageScale = 1.0f;
    bool showNextButton = true;
    TutorialPageCallback onShow;
    TutorialPageCallback onNext;
    BACKGROUND_TYPE backgroundType = BACKGROUND_TYPE_NORMAL;
    std::string heading;
    bool hasHeading = false;
    std::string body;
    bool hasBody = false;
    std::string footer;
    bool hasFooter = false;
    POINTER_TYPE pointerType = POINTER_TYPE_NONE;
    TutorialTarget pointerTarget;
};

// Every backslash-n pair of `text` replaced by a line break.
std::string TutorialLineBreaks(const std::string& text);

class TutorialPageSequence {
  public:
    // The full form: background, the three texts, pointer and its target, Next shown, offset,
    // scale and the two callbacks.
    void AddPage(BACKGROUND_TYPE background, const TutorialText& heading, const TutorialText& body,
                 const TutorialText& footer, POINTER_TYPE pointer, const TutorialTarget& target,
                 bool showNext, float x, float y, float scale, TutorialPageCallback onShow,
                 TutorialPageCallback onNext);
    // Next shown, no callbacks.
    void AddPage(BACKGROUND_TYPE background, const TutorialText& heading, const TutorialText& body,
                 const TutorialText& footer, POINTER_TYPE pointer, const TutorialTarget& target,
                 float x, float y, float scale);
    // No callbacks.
    void AddPage(BACKGROUND_TYPE background, const TutorialText& heading, const TutorialText& body,
                 const TutorialText& footer, POINTER_TYPE pointer, const TutorialTarget& target,
                 bool showNext, float x, float y, float scale);
    // A show callback only.
    void AddPage(BACKGROUND_TYPE background, const TutorialText& heading, const TutorialText& body,
                 const TutorialText& footer, POINTER_TYPE pointer, const TutorialTarget& target,
                 bool showNext, float x, float y, float scale, TutorialPageCallback onShow);

    int pageIndex = 0;
    std::vector<TutorialPage> pages;
};

class TutorialCatalogue {
  public:
    // Appends an empty sequence; sequences already handed out stay where they are.
    void AddSequence();
    // The sequence of `kind`, made the current kind; none (and nothing changed) for a kind with
    // no sequence, negative ones included.
    TutorialPageSequence* SelectSequence(int kind);

    // Index = TUTORIAL_TYPE. A deque, so that currentSequence never dangles as it grows.
    std::deque<TutorialPageSequence> sequences;
    TutorialPageSequence* currentSequence = nullptr;
    int currentKind = 0;
};
