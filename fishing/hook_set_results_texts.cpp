/*
 * Supplies the words of the results page, turning each text into a plain string only when it is
 * asked for. Titles and species names sit in fixed tables of small reveal functions, and Pick
 * calls just the one chosen. Labels, miss texts and conditional tips are picked by a switch or a
 * plain test. The only state is the two tables, which are built on first use and not changed
 * afterwards.
 */
#include "fishing/hook_set_results_texts.h"

#include <array>
#include <cstddef>
#include <functional>

#include "core/session_record.h"
#include "engine/hidden_string.h"

namespace hook_set_results_texts {
namespace {

using Reveal = std::function<std::string()>;

// Each text length makes HiddenString a different type, so wrapping them in one function type lets
// them share an array. The lambda holds its own copy, because the argument is a temporary that is
// gone once the table is built.
template <std::size_t N>
Reveal Hide(const engine::HiddenString<N>& text) {
    return [text] { return text.Reveal(); };
}

// An index out of range falls back to entry 0, so a table needs at least one entry and its first
// one must suit as the default.
template <std::size_t N>
std::string Pick(const std::array<Reveal, N>& texts, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) index = 0;
    return texts[static_cast<std::size_t>(index)]();
}

}  // namespace

std::string CatchTitle(int index) {
    // The array size comes from the header's count. Raising that count without adding a title
    // would leave an empty function at the end, and calling it throws std::bad_function_call.
    static const std::array<Reveal, kNumCatchTitles> titles = {
        Hide(engine::HiddenString("Your First Bass!")),
        Hide(engine::HiddenString("Nice Catch!")),
        Hide(engine::HiddenString("Fish On!")),
        Hide(engine::HiddenString("What a Fish!")),
        Hide(engine::HiddenString("Landed It!")),
        Hide(engine::HiddenString("Great Job!")),
        Hide(engine::HiddenString("Into the Boat!")),
        Hide(engine::HiddenString("Beauty!")),
        Hide(engine::HiddenString("Well Played!")),
        Hide(engine::HiddenString("Hooked and Landed!")),
    };
    return Pick(titles, index);
}

std::string SpeciesName(int fishType, bool albino) {
    using T = SessionRecord::FISH_TYPE;
    // The order must follow FISH_TYPE, since the type's number is the index. A new type needs its
    // name added here in the same position, or its entry stays empty and throws when called.
    static const std::array<Reveal, static_cast<std::size_t>(T::MAX_NUM_FISH_TYPES)> names = {
        Hide(engine::HiddenString("Largemouth Bass")), Hide(engine::HiddenString("Spotted Bass")),
        Hide(engine::HiddenString("Smallmouth Bass")), Hide(engine::HiddenString("Redeye Bass")),
        Hide(engine::HiddenString("Shoal Bass")),      Hide(engine::HiddenString("Peacock Bass")),
        Hide(engine::HiddenString("Striped Bass")),
    };
    // Tested before the type, so an albino gets this name whatever its fishType, even one outside
    // the table.
    if (albino) return engine::HiddenString("Albino Bass").Reveal();
    return Pick(names, fishType);
}

std::string GemBadgeLabel() {
    return engine::HiddenString("Orbs +").Reveal();
}
std::string LureBonusLabel() {
    return engine::HiddenString("Lure Bonus +").Reveal();
}
std::string WiseFishermanLabel() {
    return engine::HiddenString("Wise Fisherman +").Reveal();
}
std::string RichFishermanLabel() {
    return engine::HiddenString("Rich Fisherman +").Reveal();
}
// Counts of 0 or below also give the single label, so the caller has to decide whether there is a
// bonus to show at all.
std::string PerfectHookSetLabel(int perfectCount) {
    if (perfectCount >= 2) return engine::HiddenString("Double Perfect Hookset +").Reveal();
    return engine::HiddenString("Perfect Hookset +").Reveal();
}
std::string StreakBonusLabel() {
    return engine::HiddenString("On Fire Streak +").Reveal();
}

// The slackLine flag matters only for a lost fight; with the other reasons it is ignored.
std::string MissTitle(MISS_FISH_REASON reason, bool slackLine) {
    switch (reason) {
        case REASON_CAST:
            return engine::HiddenString("No Fish There!").Reveal();
        case REASON_SET_HOOK_LEFT:
            return engine::HiddenString("Set the Hook Sooner!").Reveal();
        case REASON_SET_HOOK_RIGHT:
            return engine::HiddenString("Set the Hook Harder!").Reveal();
        case REASON_FIGHT_FISH:
            if (slackLine) return engine::HiddenString("The Line Went Slack!").Reveal();
            return engine::HiddenString("The Line Snapped!").Reveal();
        default:
            return engine::HiddenString("It Got Away!").Reveal();
    }
}

std::string MissReasonText(MISS_FISH_REASON reason) {
    if (reason != REASON_CAST) return {};
    return engine::HiddenString("Cast close to a splash so a fish can see your lure.").Reveal();
}

std::string MissMessage() {
    return engine::HiddenString("Better luck next cast!").Reveal();
}
std::string MissSpecies() {
    return engine::HiddenString("No Catch").Reveal();
}

// Builds all the strings anew on each call, so a caller that needs them often should keep the
// result. The number of entries has to equal kNumStandardProTips in the header by hand, as nothing
// here checks it.
std::vector<std::string> StandardProTips() {
    return {
        engine::HiddenString("Bigger fish count up their weight faster.").Reveal(),
        engine::HiddenString("Tap when the marker is in the zone to set the hook.").Reveal(),
        engine::HiddenString("Hold to reel, let go before the line gets too tight.").Reveal(),
        engine::HiddenString("Slide left and right to look for splashes.").Reveal(),
        engine::HiddenString("Every lake holds bigger fish than the last.").Reveal(),
        engine::HiddenString("Hearts refill over time while you rest.").Reveal(),
        engine::HiddenString("Two perfect hook stages pay the biggest coin bonus.").Reveal(),
        engine::HiddenString("Land five fish in a row to get on fire.").Reveal(),
        engine::HiddenString("Change spots when the fish stop biting.").Reveal(),
        engine::HiddenString("Rain brings the fish closer to the surface.").Reveal(),
        engine::HiddenString("Level up to unlock new lakes.").Reveal(),
        engine::HiddenString("Talents keep working on every cast.").Reveal(),
        engine::HiddenString("Orbs finish a talent upgrade early.").Reveal(),
        engine::HiddenString("Albino bass are rare: keep an eye out!").Reveal(),
    };
}

// The switch has no default, which lets a compiler warn when a new tip has no text. The empty
// string at the end is reached only by a value outside the enumeration.
std::string ConditionalProTip(ConditionalTip tip) {
    switch (tip) {
        case ConditionalTip::UpgradeLure:
            return engine::HiddenString("A better lure pays more for every fish.").Reveal();
        case ConditionalTip::UpgradeAttractant:
            return engine::HiddenString("Attractant brings more fish to your spot.").Reveal();
        case ConditionalTip::UpgradeSonar:
            return engine::HiddenString("Sonar shows you where the big ones are.").Reveal();
        case ConditionalTip::TryBattles:
            return engine::HiddenString("Challenge another angler in a battle!").Reveal();
        case ConditionalTip::GetUnlimitedHearts:
            return engine::HiddenString("Unlimited hearts mean you never stop fishing.").Reveal();
        case ConditionalTip::TrainHeartyFisherman:
            return engine::HiddenString("Hearty Fisherman gives you more hearts.").Reveal();
        case ConditionalTip::FollowAchievements:
            return engine::HiddenString("Achievements pay orbs: check them out.").Reveal();
        case ConditionalTip::CatchEveryDay:
            return engine::HiddenString("Fish every day to climb the daily contest.").Reveal();
        case ConditionalTip::TrainEpicAngler:
            return engine::HiddenString("Epic Angler makes epic fish more likely.").Reveal();
        case ConditionalTip::TrainFishFrenzy:
            return engine::HiddenString("Fish Frenzy makes the fish bite like crazy.").Reveal();
    }
    return {};
}

}  // namespace hook_set_results_texts
