/*
 * Stores the tutorial's pages and finds them again by kind. Every AddPage overload ends in the
 * full form, which builds a TutorialPage in place; its constructor turns the texts into stored
 * strings with flags and keeps a pointer only when there is a target. A kind is simply a position
 * in the deque, so AddSequence has to run for it before SelectSequence can find it.
 */
#include "ui/tutorial_catalogue.h"

#include <utility>

// The length test comes before text[i + 1] is read, so a backslash at the very end is copied as it
// is. The pair cannot be escaped: two backslashes and an n give one backslash and a line break.
std::string TutorialLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            // Steps over the n too: a, backslash, n, b is four characters in and three out.
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

namespace {

// Without a text both outputs keep their defaults, so the flag is what tells no text from an empty
// one.
void StoreText(const TutorialText& given, std::string& text, bool& has) {
    if (!given) return;
    text = TutorialLineBreaks(*given);
    has = true;
}

}  // namespace

TutorialPage::TutorialPage(BACKGROUND_TYPE background, const TutorialText& headingText,
                           const TutorialText& bodyText, const TutorialText& footerText,
                           POINTER_TYPE pointer, const TutorialTarget& target, bool showNext,
                           float x, float y, float scale, TutorialPageCallback show,
                           TutorialPageCallback next)
    : offsetX(x),
      offsetY(y),
      pageScale(scale),
      showNextButton(showNext),
      onShow(std::move(show)),
      onNext(std::move(next)),
      backgroundType(background) {
    StoreText(headingText, heading, hasHeading);
    StoreText(bodyText, body, hasBody);
    StoreText(footerText, footer, hasFooter);
    // Type and target are set together or not at all: an arrow with an empty target ends as
    // POINTER_TYPE_NONE.
    if (target) {
        pointerType = pointer;
        pointerTarget = target;
    }
}

void TutorialPageSequence::AddPage(BACKGROUND_TYPE background, const TutorialText& heading,
                                   const TutorialText& body, const TutorialText& footer,
                                   POINTER_TYPE pointer, const TutorialTarget& target,
                                   bool showNext, float x, float y, float scale,
                                   TutorialPageCallback onShow, TutorialPageCallback onNext) {
    pages.emplace_back(background, heading, body, footer, pointer, target, showNext, x, y, scale,
                       std::move(onShow), std::move(onNext));
}

void TutorialPageSequence::AddPage(BACKGROUND_TYPE background, const TutorialText& heading,
                                   const TutorialText& body, const TutorialText& footer,
                                   POINTER_TYPE pointer, const TutorialTarget& target, float x,
                                   float y, float scale) {
    // The overloads take 9, 10, 11 or 12 arguments, so the count alone picks the full form here.
    AddPage(background, heading, body, footer, pointer, target, true, x, y, scale, {}, {});
}

void TutorialPageSequence::AddPage(BACKGROUND_TYPE background, const TutorialText& heading,
                                   const TutorialText& body, const TutorialText& footer,
                                   POINTER_TYPE pointer, const TutorialTarget& target,
                                   bool showNext, float x, float y, float scale) {
    AddPage(background, heading, body, footer, pointer, target, showNext, x, y, scale, {}, {});
}

void TutorialPageSequence::AddPage(BACKGROUND_TYPE background, const TutorialText& heading,
                                   const TutorialText& body, const TutorialText& footer,
                                   POINTER_TYPE pointer, const TutorialTarget& target,
                                   bool showNext, float x, float y, float scale,
                                   TutorialPageCallback onShow) {
    AddPage(background, heading, body, footer, pointer, target, showNext, x, y, scale,
            std::move(onShow), {});
}

void TutorialCatalogue::AddSequence() {
    sequences.emplace_back();
}

TutorialPageSequence* TutorialCatalogue::SelectSequence(int kind) {
    // The kind comes from whoever opened the popup: a negative one must not index either.
    if (kind < 0 || static_cast<std::size_t>(kind) >= sequences.size()) return nullptr;
    // With five sequences, kinds 0 to 4 get here and 5 does not. currentSequence is left as it
    // was.
    currentKind = kind;
    return &sequences[static_cast<std::size_t>(kind)];
}
