/*
 * Checks tutorial pages as plain data: sequences are filled by hand or a whole catalogue is built
 * from a context, and the resulting fields are compared without opening a popup. The context
 * carries the settings that choose between variants, the pointer targets and a factory for the
 * page callbacks. CallbackLog supplies a factory whose callbacks write down their own id, so
 * running a page through CallbacksOf tells which handlers the builder attached to it. A built
 * catalogue is indexed by tutorial kind, which is why the tests reach a lesson as
 * sequences[kind].pages.
 */
#include "ui/tutorial_catalogue.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "engine/transform.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"
#include "ui/tutorial_pages.h"

namespace {

// Callbacks that say which handler they stand for when they run.
struct CallbackLog {
    std::vector<TutorialCallback> ran;
    // The callbacks made here hold a pointer to this log, so the log has to outlive any catalogue
    // built from the context. The tests declare the log first for that reason.
    TutorialBuildContext Context() {
        TutorialBuildContext context;
        context.gameTitle = "Brindlecove";
        context.callback = [this](TutorialCallback id) -> TutorialPageCallback {
            // The id is captured by value, so a callback still knows its handler long after the
            // factory call that made it has returned.
            return [this, id](engine::Transform&) { ran.push_back(id); };
        };
        return context;
    }
};

// Runs a page's callbacks (show, then next) and answers which handlers they were.
std::vector<TutorialCallback> CallbacksOf(const TutorialPage& page, CallbackLog& log,
                                          engine::Transform& transform) {
    // Clearing first limits the answer to this one page, so the same log can serve several pages
    // in turn.
    log.ran.clear();
    // A missing callback adds nothing. The answer therefore has no entry, one or two, and a single
    // entry does not say whether it came from the show or the next slot.
    if (page.onShow) page.onShow(transform);
    if (page.onNext) page.onNext(transform);
    return log.ran;
}

class TutorialCatalogueTest : public ::testing::Test {
  protected:
    // The world is declared before the handles because members are initialised in order and both
    // handles are made from it.
    engine::World world;
    engine::Handle<engine::SceneObject> object = world.CreateObject("Target");
    engine::Handle<engine::RectTransform> target = object->AddComponent<engine::RectTransform>();
};

// The heading is written with an escaped backslash, so it holds the two characters backslash and
// n, as a text typed into a data file would. AddPage has to replace both pairs, including the one
// that ends the text.
TEST_F(TutorialCatalogueTest, APageTurnsBackslashNIntoLineBreaksAndKeepsWhichTextsWereGiven) {
    TutorialPageSequence sequence;
    // The three text arguments cover the cases that matter: a heading with content, a body that is
    // given but empty, and a footer that is not given.
    sequence.AddPage(BACKGROUND_TYPE_DARK, std::string("One\\nTwo\\n"), std::string(), std::nullopt,
                     POINTER_TYPE_NONE, {}, 0.0f, 0.0f, 1.0f);
    const TutorialPage& page = sequence.pages.at(0);
    EXPECT_EQ(page.heading, "One\nTwo\n");
    EXPECT_TRUE(page.hasHeading);
    // Given but empty is shown empty; not given at all is not shown.
    EXPECT_EQ(page.body, "");
    EXPECT_TRUE(page.hasBody);
    EXPECT_FALSE(page.hasFooter);
    EXPECT_EQ(page.backgroundType, BACKGROUND_TYPE_DARK);
    // A lone backslash, or one before another letter, stays as it is.
    EXPECT_EQ(TutorialLineBreaks("a\\tb\\"), "a\\tb\\");
    // The input is two backslashes and an n. The first backslash is followed by another backslash
    // and stays; the second forms a pair with the n and becomes the line break, which leaves one
    // backslash and a newline.
    EXPECT_EQ(TutorialLineBreaks("\\\\n"), "\\\n");
}

// Four calls go through the different AddPage forms, and the checks below read the page that each
// one made, in the same order.
TEST_F(TutorialCatalogueTest, APointerNeedsATargetAndTheShortFormsFillTheDefaults) {
    TutorialPageSequence s;
    int shown = 0;
    auto show = [&shown](engine::Transform&) { ++shown; };
    // An arrow is asked for but the target handle is empty, so the page must fall back to no
    // pointer. This form takes no Next button argument, and the button then defaults to shown.
    s.AddPage(BACKGROUND_TYPE_NORMAL, std::nullopt, std::nullopt, std::nullopt,
              POINTER_TYPE_ARROW_SCALING, {}, 1.0f, 2.0f, 0.8f);
    s.AddPage(BACKGROUND_TYPE_NORMAL, std::nullopt, std::nullopt, std::nullopt, POINTER_TYPE_HAND,
              target, false, 3.0f, 4.0f, 0.6f);
    // A single callback lands in the show slot and leaves the next slot empty. The call after this
    // one passes two and fills both.
    s.AddPage(BACKGROUND_TYPE_BLACK, std::nullopt, std::nullopt, std::nullopt, POINTER_TYPE_ARROW,
              target, false, 0.0f, 0.0f, 0.9f, show);
    s.AddPage(BACKGROUND_TYPE_BLACK, std::nullopt, std::nullopt, std::nullopt, POINTER_TYPE_ARROW,
              target, true, 0.0f, 0.0f, 0.9f, show, show);
    ASSERT_EQ(s.pages.size(), 4u);

    EXPECT_EQ(s.pages[0].pointerType, POINTER_TYPE_NONE);
    EXPECT_FALSE(s.pages[0].pointerTarget);
    EXPECT_TRUE(s.pages[0].showNextButton);
    EXPECT_FLOAT_EQ(s.pages[0].offsetX, 1.0f);
    EXPECT_FLOAT_EQ(s.pages[0].offsetY, 2.0f);
    EXPECT_FLOAT_EQ(s.pages[0].pageScale, 0.8f);
    EXPECT_FALSE(s.pages[0].onShow || s.pages[0].onNext);

    EXPECT_EQ(s.pages[1].pointerType, POINTER_TYPE_HAND);
    EXPECT_EQ(s.pages[1].pointerTarget.get(), target.get());
    EXPECT_FALSE(s.pages[1].showNextButton);
    EXPECT_FALSE(s.pages[1].onShow || s.pages[1].onNext);

    EXPECT_TRUE(s.pages[2].onShow);
    EXPECT_FALSE(s.pages[2].onNext);
    EXPECT_TRUE(s.pages[3].onShow && s.pages[3].onNext);
}

TEST_F(TutorialCatalogueTest, SelectSequenceAnswersNoneForKindsWithoutASequence) {
    TutorialCatalogue catalogue;
    for (int i = 0; i < 3; ++i) catalogue.AddSequence();
    // The address is taken before the sequences grow, so the last check can compare it with the
    // address afterwards.
    TutorialPageSequence* first = &catalogue.sequences[0];

    EXPECT_EQ(catalogue.SelectSequence(2), &catalogue.sequences[2]);
    EXPECT_EQ(catalogue.currentKind, 2);
    // Selecting names the kind; which sequence is on show is the popup's business.
    EXPECT_EQ(catalogue.currentSequence, nullptr);
    // With three sequences the valid kinds are 0 to 2, so 3 is the first one past the end. A
    // refused kind answers null and leaves the earlier selection of 2 in place.
    for (int kind : {3, 66, 1000, -1, -66}) {
        EXPECT_EQ(catalogue.SelectSequence(kind), nullptr) << kind;
        EXPECT_EQ(catalogue.currentKind, 2) << kind;
    }
    // A sequence handed out stays put while more are added.
    for (int i = 0; i < 100; ++i) catalogue.AddSequence();
    // Callers keep the pointer that SelectSequence answers, so storage that moved its elements
    // while growing would leave them with a dangling one.
    EXPECT_EQ(&catalogue.sequences[0], first);
}

TEST_F(TutorialCatalogueTest, TheBuiltCatalogueHasEveryKindAndNoUnconvertedLineBreak) {
    CallbackLog log;
    // The condensed and the full lessons are separate builds, and a kind left empty in just one of
    // them would break that one alone.
    for (bool condensed : {true, false}) {
        TutorialBuildContext context = log.Context();
        context.condensedTutorial = condensed;
        const TutorialCatalogue catalogue = BuildTutorialCatalogue(context);
        // Kinds serve as indexes into the sequences, so a missing or extra sequence would shift
        // the lessons behind it to the wrong kind.
        ASSERT_EQ(catalogue.sequences.size(), static_cast<std::size_t>(MAX_NUM_TUTORIAL_TYPES));
        for (std::size_t kind = 0; kind < catalogue.sequences.size(); ++kind) {
            const auto& pages = catalogue.sequences[kind].pages;
            EXPECT_FALSE(pages.empty()) << kind;
            EXPECT_EQ(catalogue.sequences[kind].pageIndex, 0) << kind;
            for (const TutorialPage& page : pages) {
                for (const std::string* text : {&page.heading, &page.body, &page.footer}) {
                    // This searches for the two characters backslash and n. A hit means that a
                    // text reached the page without going through the line break conversion.
                    EXPECT_EQ(text->find("\\n"), std::string::npos) << kind << ": " << *text;
                }
                EXPECT_TRUE(page.hasHeading) << kind;
                // A scale of zero would make the page invisible, so each page needs a positive
                // one.
                EXPECT_GT(page.pageScale, 0.0f) << kind;
            }
        }
    }
}

TEST_F(TutorialCatalogueTest, TheFirstHookSetLessonIsShortWithItsDemonstrationOrLongWithout) {
    CallbackLog log;
    TutorialBuildContext context = log.Context();
    // The scale is handed in through the context and must come back on each of the short pages
    // below.
    context.meterPageScale = 0.75f;

    context.condensedTutorial = true;
    const TutorialCatalogue condensed = BuildTutorialCatalogue(context);
    const auto& shortPages = condensed.sequences[TUTORIAL_TYPE_SET_HOOK_1].pages;
    ASSERT_EQ(shortPages.size(), 3u);
    EXPECT_FALSE(shortPages[0].onShow || shortPages[0].onNext);
    EXPECT_FALSE(shortPages[1].onShow || shortPages[1].onNext);
    // The demonstration belongs to the third page alone: it starts when the page is shown and ends
    // when the player moves on. The order in the list matters, as CallbacksOf runs show before
    // next.
    EXPECT_EQ(CallbacksOf(shortPages[2], log, object->transform()),
              (std::vector<TutorialCallback>{TutorialCallback::SetHookDemo1Callback,
                                             TutorialCallback::SetHookDemo1EndCallback}));
    for (const TutorialPage& page : shortPages) {
        EXPECT_FLOAT_EQ(page.offsetY, 80.0f);
        EXPECT_FLOAT_EQ(page.pageScale, 0.75f);
        EXPECT_TRUE(page.hasFooter);
    }

    context.condensedTutorial = false;
    const TutorialCatalogue full = BuildTutorialCatalogue(context);
    const auto& longPages = full.sequences[TUTORIAL_TYPE_SET_HOOK_1].pages;
    ASSERT_EQ(longPages.size(), 4u);
    for (const TutorialPage& page : longPages) {
        // The long lesson explains the hook set in words over four pages, so no page may start or
        // end a demonstration.
        EXPECT_FALSE(page.onShow || page.onNext);
        EXPECT_FALSE(page.hasFooter);
    }
}

TEST_F(TutorialCatalogueTest, TheTestGroupAndTheBattleModeChooseTheirVariants) {
    CallbackLog log;
    TutorialBuildContext context = log.Context();
    context.tutorialTestGroup = 0;
    context.firstBattleMode = 1;
    const TutorialCatalogue first = BuildTutorialCatalogue(context);
    // The same context is changed and used again. The first catalogue is already built by then and
    // has to keep the variant it was built with.
    context.tutorialTestGroup = 1;
    context.firstBattleMode = 0;
    const TutorialCatalogue second = BuildTutorialCatalogue(context);

    // The daily contest's introduction page is the first group's only.
    EXPECT_EQ(first.sequences[TUTORIAL_TYPE_PRESS_DAILY_CONTEST].pages.size(), 2u);
    EXPECT_EQ(second.sequences[TUTORIAL_TYPE_PRESS_DAILY_CONTEST].pages.size(), 1u);
    EXPECT_FALSE(second.sequences[TUTORIAL_TYPE_PRESS_DAILY_CONTEST].pages[0].showNextButton);

    // The talent button's pages keep their layout and change their words.
    const auto& a = first.sequences[TUTORIAL_TYPE_PRESS_TALENT_BUTTON].pages;
    const auto& b = second.sequences[TUTORIAL_TYPE_PRESS_TALENT_BUTTON].pages;
    // The sizes are asserted rather than expected because the lines below index into both lists.
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 3u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NE(a[i].body, b[i].body) << i;
        EXPECT_FLOAT_EQ(a[i].offsetX, b[i].offsetX) << i;
        EXPECT_EQ(a[i].hasFooter, b[i].hasFooter) << i;
    }
    // The third page is common to both variants, which is why the loop above stops after two.
    EXPECT_EQ(a[2].body, b[2].body);

    EXPECT_NE(first.sequences[TUTORIAL_TYPE_PRESS_BATTLE_BUTTON].pages[0].body,
              second.sequences[TUTORIAL_TYPE_PRESS_BATTLE_BUTTON].pages[0].body);
}

TEST_F(TutorialCatalogueTest, PointersGoWhereTheTargetsAreAndTheComposedTextsCarryTheirParts) {
    CallbackLog log;
    TutorialBuildContext context = log.Context();
    // Just this one target is filled in. The other targets stay empty, which the talent page below
    // relies on.
    context.targets.rodButtonTarget = target;
    context.condensedTutorial = false;
    context.gameTitle = "Brindlecove";
    const TutorialCatalogue catalogue = BuildTutorialCatalogue(context);

    const auto& rod = catalogue.sequences[TUTORIAL_TYPE_PRESS_ROD_BUTTON_PRE].pages;
    ASSERT_EQ(rod.size(), 2u);
    EXPECT_EQ(rod[0].pointerType, POINTER_TYPE_NONE);
    EXPECT_EQ(rod[1].pointerType, POINTER_TYPE_ARROW_SCALING);
    EXPECT_EQ(rod[1].pointerTarget.get(), target.get());
    EXPECT_FALSE(rod[1].showNextButton);
    // One entry in the list proves that the page has a single callback and that it is the rod
    // button's.
    EXPECT_EQ(CallbacksOf(rod[1], log, object->transform()),
              std::vector<TutorialCallback>{TutorialCallback::RodButtonPreCallback});

    // A page whose target the scene left empty has no pointer, as the lure help page never has.
    const auto& talents = catalogue.sequences[TUTORIAL_TYPE_PRESS_TALENT_BUTTON].pages;
    EXPECT_EQ(talents[2].pointerType, POINTER_TYPE_NONE);
    const auto& lureHelp = catalogue.sequences[TUTORIAL_TYPE_UPGRADE_GEAR_HELP_LURE].pages;
    ASSERT_EQ(lureHelp.size(), 1u);
    EXPECT_EQ(lureHelp[0].pointerType, POINTER_TYPE_NONE);
    EXPECT_EQ(lureHelp[0].backgroundType, BACKGROUND_TYPE_DARK);

    const auto& welcome = catalogue.sequences[TUTORIAL_TYPE_WELCOME].pages;
    ASSERT_EQ(welcome.size(), 2u);
    EXPECT_NE(welcome[0].body.find("Brindlecove"), std::string::npos);
    // A sequence without pages makes at() throw, which fails the test instead of reading past the
    // end.
    EXPECT_NE(catalogue.sequences[TUTORIAL_TYPE_SHOW_WHATS_NEW].pages.at(0).heading.find("0.72.0"),
              std::string::npos);
}

TEST_F(TutorialCatalogueTest, TheFirstCastLessonsTeachTheRodTheSlideAndTheSwipe) {
    CallbackLog log;
    for (bool condensed : {true, false}) {
        TutorialBuildContext context = log.Context();
        context.condensedTutorial = condensed;
        const TutorialCatalogue catalogue = BuildTutorialCatalogue(context);
        std::string words;
        // The loop walks a range of enum values, so the order of the tutorial kinds matters: a
        // kind inserted between these two is searched as well, and one moved out of the range no
        // longer is.
        for (int kind = TUTORIAL_TYPE_PRESS_ROD_BUTTON_PRE; kind <= TUTORIAL_TYPE_HOW_TO_CAST;
             ++kind) {
            // The short lessons end with the find-a-fish page: the casting page is not shown.
            if (condensed && kind == TUTORIAL_TYPE_HOW_TO_CAST) continue;
            for (const TutorialPage& page : catalogue.sequences[kind].pages) {
                // The spaces keep the end of one text and the start of the next from running
                // together into a word that no page shows.
                words += page.heading + " " + page.body + " " + page.footer + " ";
            }
        }
        // The search is case sensitive, so the lessons must spell these words in capitals as they
        // stand here.
        for (const char* lesson : {"ROD button", "LEFT and RIGHT", "UP"}) {
            EXPECT_NE(words.find(lesson), std::string::npos) << condensed << " " << lesson;
        }
    }
}

TEST_F(TutorialCatalogueTest, TheTryAgainPagesNeverSendTheBeginnerToCastAgain) {
    // A missed hook set or a lost fight before the first catch brings the same fish back on the
    // hook: no cast follows, so no page of them may ask for one.
    CallbackLog log;
    for (bool condensed : {true, false}) {
        TutorialBuildContext context = log.Context();
        context.condensedTutorial = condensed;
        const TutorialCatalogue catalogue = BuildTutorialCatalogue(context);
        for (const int kind :
             {TUTORIAL_TYPE_TRY_AGAIN_SET_HOOK_1, TUTORIAL_TYPE_TRY_AGAIN_SET_HOOK_2,
              TUTORIAL_TYPE_TRY_AGAIN_FIGHT_FISH}) {
            for (const TutorialPage& page : catalogue.sequences[kind].pages) {
                std::string words = page.heading + " " + page.body + " " + page.footer;
                // Lowering the text lets one search find "Cast", "CAST" and "casting" alike. The
                // inner cast is needed because tolower is undefined for negative values, which a
                // plain char can hold.
                for (char& c : words)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                EXPECT_EQ(words.find("cast"), std::string::npos) << kind << ": " << words;
                EXPECT_EQ(words.find("another splash"), std::string::npos) << kind << ": " << words;
            }
        }
    }
}

}  // namespace
