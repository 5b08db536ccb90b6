// The small helper both halves of the page catalogue are written with: one page kind at a time.
#pragma once

#include <cstddef>

#include "engine/hidden_string.h"
#include "ui/tutorial_pages.h"

// The short names the page table is written with.
namespace tutorial_writing {
using engine::HiddenString;
using CB = TutorialCallback;
inline constexpr BACKGROUND_TYPE kNormal = BACKGROUND_TYPE_NORMAL;
inline constexpr BACKGROUND_TYPE kDark = BACKGROUND_TYPE_DARK;
inline constexpr BACKGROUND_TYPE kBlack = BACKGROUND_TYPE_BLACK;
inline constexpr POINTER_TYPE kArrow = POINTER_TYPE_ARROW_SCALING;
inline constexpr POINTER_TYPE kNoPointer = POINTER_TYPE_NONE;
// Next shown, or hidden while the page waits for the button it points at.
inline constexpr bool kNext = true;
inline constexpr bool kWait = false;
inline const TutorialText kNone;
inline const TutorialTarget kNoTarget;
}  // namespace tutorial_writing

// A page text, revealed from its hidden form.
template <std::size_t N>
TutorialText Say(const engine::HiddenString<N>& text) {
    return text.Reveal();
}

class TutorialPageWriter {
  public:
    TutorialPageWriter(TutorialCatalogue& catalogue, const TutorialBuildContext& context)
        : catalogue_(catalogue), context_(context) {}

    // The next kind's sequence, appended and selected; kinds are written in order.
    TutorialPageSequence& Begin(TUTORIAL_TYPE kind) {
        catalogue_.AddSequence();
        TutorialPageSequence* sequence = catalogue_.SelectSequence(kind);
        return sequence ? *sequence : catalogue_.sequences.back();
    }
    TutorialPageCallback Callback(TutorialCallback id) const {
        return context_.callback ? context_.callback(id) : TutorialPageCallback{};
    }
    const TutorialBuildContext& context() const { return context_; }
    const TutorialTargets& targets() const { return context_.targets; }
    float S() const { return context_.standardPageScale; }
    float M() const { return context_.meterPageScale; }

  private:
    TutorialCatalogue& catalogue_;
    const TutorialBuildContext& context_;
};
