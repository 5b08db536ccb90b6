/*
 * Builds the whole tutorial catalogue from a TutorialBuildContext. Four writers add kinds 0 to 40,
 * then BuildHelpAndTipPages adds the rest to the same catalogue. Each kind starts with Begin,
 * which appends its sequence, and the AddPage calls that follow fill it in list order. The
 * condensed flag, the test group and the battle mode only choose pages inside a sequence; every
 * Begin stands outside those branches, so a kind has the same index in every variant. Flags and
 * targets are read during the build, and later changes to them do not reach the finished pages.
 */
#include "ui/tutorial_pages.h"

#include "ui/tutorial_page_writer.h"

namespace {

using namespace tutorial_writing;

// Kinds 0 to 4: the first minutes at the water.
void WriteFirstCastPages(TutorialPageWriter& w) {
    // Each page copies the handle it is given. A target that is still empty at this point leaves
    // its page without a pointer for good, even where Next is hidden, so the context has to be
    // filled in before the build.
    const TutorialTargets& t = w.targets();
    // Chooses between 6 pages for these five kinds when condensed and 9 when not. Wording,
    // callbacks and page counts differ by branch, so a change to one variant usually needs a look
    // at the other.
    const bool condensed = w.context().condensedTutorial;

    // Has to be the first Begin, on an empty catalogue, to get index 0. Order matters: with kind 1
    // written before kind 0, SelectSequence would refuse 1 while there is one sequence, Begin
    // would fall back to index 0, and the pages of both kinds would gather there while index 1
    // stayed empty.
    TutorialPageSequence& welcome = w.Begin(TUTORIAL_TYPE_WELCOME);
    if (condensed) {
        welcome.AddPage(
            kNormal, Say(HiddenString("Welcome, Angler!")),
            Say(HiddenString("The bass are biting today.\\nLet's catch your first one.")),
            Say(HiddenString("Tight lines!")), kNoPointer, kNoTarget, 0.0f, 0.0f, w.S());
    } else {
        // Say returns an optional, hence the dereference before joining. The joined string is a
        // given body and passes through TutorialLineBreaks as a whole, so the pair after the title
        // becomes a line break, as would a backslash-n pair inside gameTitle. A title of "Lake"
        // gives "Welcome to Lake!" on the first line and the rest on the second.
        const std::string composed =
            *Say(HiddenString("Welcome to ")) + w.context().gameTitle +
            *Say(HiddenString("!\\nThe lake is calm and the bass are hungry."));
        welcome.AddPage(kNormal, Say(HiddenString("Hello There!")), composed,
                        Say(HiddenString("Let's go fishing.")), kNoPointer, kNoTarget, 0.0f, 0.0f,
                        w.S());
        welcome.AddPage(
            kNormal, Say(HiddenString("How It Works")),
            Say(HiddenString("Find a fish, cast to it, set the hook\\nand reel it in.")),
            Say(HiddenString("Bigger fish pay more coins!")), kNoPointer, kNoTarget, 0.0f, 0.0f,
            w.S());
    }

    // Both variants end in a page with the rod arrow, hidden Next and RodButtonPreCallback. The
    // long one puts a plain page with Next ahead of it, so there the callback belongs to the
    // second page and does not run when the sequence opens.
    TutorialPageSequence& rodPre = w.Begin(TUTORIAL_TYPE_PRESS_ROD_BUTTON_PRE);
    if (condensed) {
        rodPre.AddPage(kNormal, Say(HiddenString("Your Rod")),
                       Say(HiddenString("Press the ROD button to pick\\nhow far you cast.")),
                       Say(HiddenString("Press it now!")), kArrow, t.rodButtonTarget, kWait, 0.0f,
                       0.0f, w.S(), w.Callback(CB::RodButtonPreCallback));
    } else {
        rodPre.AddPage(
            kNormal, Say(HiddenString("Your Rod")),
            Say(HiddenString("Each rod power casts a different\\ndistance across the lake.")),
            kNone, kNoPointer, kNoTarget, 0.0f, 0.0f, w.S());
        rodPre.AddPage(kNormal, Say(HiddenString("Press the Rod Button")),
                       Say(HiddenString("Press the ROD button down here\\nto change your cast.")),
                       kNone, kArrow, t.rodButtonTarget, kWait, 0.0f, 0.0f, w.S(),
                       w.Callback(CB::RodButtonPreCallback));
    }

    // One page either way, with RodButtonPostCallback on show in both branches. Only the wording
    // differs, so a change to the callback, offset or scale has to be made twice.
    TutorialPageSequence& rodPost = w.Begin(TUTORIAL_TYPE_PRESS_ROD_BUTTON_POST);
    if (condensed) {
        rodPost.AddPage(
            kNormal, Say(HiddenString("Nice!")),
            Say(HiddenString("Press the ROD button any time\\nto reach farther splashes.")), kNone,
            kNoPointer, kNoTarget, kNext, 0.0f, 0.0f, w.S(), w.Callback(CB::RodButtonPostCallback));
    } else {
        rodPost.AddPage(
            kNormal, Say(HiddenString("That's It!")),
            Say(HiddenString("Every press of the ROD button\\nswitches to the next rod power.")),
            kNone, kNoPointer, kNoTarget, kNext, 0.0f, 0.0f, w.S(),
            w.Callback(CB::RodButtonPostCallback));
    }

    // Two pages either way, but the second differs in more than words: the condensed one already
    // explains casting and carries FindAFishShownCallback, while the long one only teaches
    // turning, leaves the cast to the next kind and has no callback.
    TutorialPageSequence& findFish = w.Begin(TUTORIAL_TYPE_FIND_A_FISH);
    if (condensed) {
        findFish.AddPage(
            kNormal, Say(HiddenString("Find a Fish")),
            Say(HiddenString(
                "Fish give themselves away with splashes.\\nSlide LEFT and RIGHT to find one.")),
            kNone, kNoPointer, kNoTarget, 0.0f, 0.0f, w.S());
        findFish.AddPage(
            kNormal, Say(HiddenString("Then Cast!")),
            Say(HiddenString("With the splash in your sights,\\nswipe UP to cast to it.")),
            Say(HiddenString("Give it a try!")), kNoPointer, kNoTarget, kNext, 0.0f, 0.0f, w.S(),
            w.Callback(CB::FindAFishShownCallback));
    } else {
        findFish.AddPage(
            kNormal, Say(HiddenString("Find a Fish")),
            Say(HiddenString("Fish give themselves away\\nwith splashes on the water.")), kNone,
            kNoPointer, kNoTarget, 0.0f, 0.0f, w.S());
        findFish.AddPage(
            kNormal, Say(HiddenString("Look Around")),
            Say(HiddenString("Slide your finger LEFT and RIGHT\\nto turn and find a splash.")),
            Say(HiddenString("Give it a try!")), kNoPointer, kNoTarget, 0.0f, 0.0f, w.S());
    }

    TutorialPageSequence& cast = w.Begin(TUTORIAL_TYPE_HOW_TO_CAST);
    if (condensed) {
        // Lock and unlock both sit on this single page: the first runs when it is shown, the
        // second when it is left.
        cast.AddPage(kNormal, Say(HiddenString("Cast!")),
                     Say(HiddenString("With the splash in your sights,\\nswipe UP to cast to it.")),
                     Say(HiddenString("Swipe up now!")), kNoPointer, kNoTarget, kNext, 0.0f, 0.0f,
                     w.S(), w.Callback(CB::LockRodButtonCallback),
                     w.Callback(CB::UnlockRodButtonCallback));
    } else {
        // Here the lock and unlock pair spans two pages: the lock runs when this page is shown,
        // the unlock only when the next one is left. Whatever is added to this sequence has to
        // stay between them, or the unlock has to move to the new last page.
        cast.AddPage(kNormal, Say(HiddenString("You Found One!")),
                     Say(HiddenString("The target shows where your\\nlure will land.")), kNone,
                     kNoPointer, kNoTarget, kNext, 0.0f, 0.0f, w.S(),
                     w.Callback(CB::LockRodButtonCallback));
        // The {} fills the show slot with an empty callback. A next callback can be given only in
        // the twelve-argument form, so the slot cannot be left out.
        cast.AddPage(kNormal, Say(HiddenString("Cast!")),
                     Say(HiddenString("Swipe your finger UP the screen\\nto cast to the splash.")),
                     Say(HiddenString("Swipe up now!")), kNoPointer, kNoTarget, kNext, 0.0f, 0.0f,
                     w.S(), {}, w.Callback(CB::UnlockRodButtonCallback));
    }
}

// Kinds 5 to 10: the hook-set meter and the fight meter, and the second chances at both.
void WriteMeterPages(TutorialPageWriter& w) {
    const TutorialTargets& t = w.targets();
    const bool condensed = w.context().condensedTutorial;
    // All pages of kinds 5 to 10 take this scale instead of S(), so the context can size the pages
    // about the meters separately from the rest.
    const float m = w.M();

    // Vertical offsets go by meter: 80 for the hook-set pages here and in the next kind, 50 for
    // the fight pages, and 100 for the two hook-set retries. The horizontal offset is 0
    // throughout.
    TutorialPageSequence& hook1 = w.Begin(TUTORIAL_TYPE_SET_HOOK_1);
    if (condensed) {
        hook1.AddPage(kNormal, Say(HiddenString("Fish On!")),
                      Say(HiddenString("Set the hook with two taps\\non the hook-set meter.")),
                      Say(HiddenString("Watch the bar.")), kNoPointer, kNoTarget, 0.0f, 80.0f, m);
        hook1.AddPage(kNormal, Say(HiddenString("First Tap")),
                      Say(HiddenString("TAP when the bar is inside\\nthe first zone.")),
                      Say(HiddenString("Not too early!")), kArrow, t.setHookTarget1, 0.0f, 80.0f,
                      m);
        // The demo pair is on this page alone, started on show and ended on leaving it; the two
        // pages before it only explain. The long variant describes the same two taps over four
        // pages and sets no callbacks.
        hook1.AddPage(
            kNormal, Say(HiddenString("Second Tap")),
            Say(HiddenString("TAP again when the bar comes\\nback into the second zone.")),
            Say(HiddenString("Two taps and he's hooked!")), kArrow, t.setHookTarget2, kNext, 0.0f,
            80.0f, m, w.Callback(CB::SetHookDemo1Callback),
            w.Callback(CB::SetHookDemo1EndCallback));
    } else {
        hook1.AddPage(kNormal, Say(HiddenString("Fish On!")),
                      Say(HiddenString("A bass took your lure!\\nNow set the hook.")), kNone,
                      kNoPointer, kNoTarget, 0.0f, 80.0f, m);
        hook1.AddPage(kNormal, Say(HiddenString("First Tap")),
                      Say(HiddenString("TAP the meter while the bar\\nis inside the first zone.")),
                      kNone, kArrow, t.setHookTarget1, 0.0f, 80.0f, m);
        hook1.AddPage(kNormal, Say(HiddenString("Second Tap")),
                      Say(HiddenString("TAP again as the bar passes\\nthrough the second zone.")),
                      kNone, kArrow, t.setHookTarget2, 0.0f, 80.0f, m);
        hook1.AddPage(kNormal, Say(HiddenString("Ready?")),
                      Say(HiddenString("Two good taps set the hook.\\nHere it comes!")), kNone,
                      kNoPointer, kNoTarget, 0.0f, 80.0f, m);
    }

    // One page when condensed, three when not. The second zone is marked by setHookTarget3 here
    // and in the retry of the second tap, while the previous kind marks it with setHookTarget2, so
    // the two handles are not interchangeable.
    TutorialPageSequence& hook2 = w.Begin(TUTORIAL_TYPE_SET_HOOK_2);
    if (condensed) {
        hook2.AddPage(
            kNormal, Say(HiddenString("Now the Second Zone")),
            Say(HiddenString("The bar is heading back.\\nTAP when it reaches this zone.")),
            Say(HiddenString("Almost there!")), kArrow, t.setHookTarget3, kNext, 0.0f, 80.0f, m,
            w.Callback(CB::SetHookDemo2Callback), w.Callback(CB::SetHookDemo2EndCallback));
    } else {
        hook2.AddPage(kNormal, Say(HiddenString("Good Tap!")),
                      Say(HiddenString("One more tap to go.")), kNone, kNoPointer, kNoTarget, 0.0f,
                      80.0f, m);
        hook2.AddPage(kNormal, Say(HiddenString("Second Zone")),
                      Say(HiddenString("TAP when the bar comes back\\ninto this zone.")), kNone,
                      kArrow, t.setHookTarget3, 0.0f, 80.0f, m);
        hook2.AddPage(kNormal, Say(HiddenString("Go!")),
                      Say(HiddenString("Watch the bar and tap in time.")), kNone, kNoPointer,
                      kNoTarget, 0.0f, 80.0f, m);
    }

    // Three pages when condensed and four when not, and again only the condensed ones run a demo.
    TutorialPageSequence& fight = w.Begin(TUTORIAL_TYPE_FIGHT_FISH);
    if (condensed) {
        fight.AddPage(kNormal, Say(HiddenString("Reel It In!")),
                      Say(HiddenString("Keep the fight marker in the\\nmiddle of the meter.")),
                      Say(HiddenString("Don't let him go!")), kArrow, t.fightTarget1, 0.0f, 50.0f,
                      m);
        // This page and the one after it each carry the whole demo pair, so neither relies on the
        // other to start or end it, and either could be removed alone.
        fight.AddPage(kNormal, Say(HiddenString("Hold to Reel")),
                      Say(HiddenString("HOLD your finger down to reel\\nand move the marker up.")),
                      Say(HiddenString("Too far and the line snaps!")), kNoPointer, kNoTarget,
                      kNext, 0.0f, 50.0f, m, w.Callback(CB::FightMeterDemoCallback),
                      w.Callback(CB::FightMeterDemoEndCallback));
        fight.AddPage(
            kNormal, Say(HiddenString("Release to Rest")),
            Say(HiddenString(
                "RELEASE to let the line out.\\nHold and release to stay in the middle.")),
            kNone, kNoPointer, kNoTarget, kNext, 0.0f, 50.0f, m,
            w.Callback(CB::FightMeterDemoCallback), w.Callback(CB::FightMeterDemoEndCallback));
    } else {
        fight.AddPage(kNormal, Say(HiddenString("He's Hooked!")),
                      Say(HiddenString("Now reel him in without\\nbreaking your line.")), kNone,
                      kNoPointer, kNoTarget, 0.0f, 50.0f, m);
        fight.AddPage(kNormal, Say(HiddenString("The Fight Meter")),
                      Say(HiddenString("Keep this marker in the\\nmiddle of the meter.")), kNone,
                      kArrow, t.fightTarget1, 0.0f, 50.0f, m);
        // The arrow moves on to fightTarget2 here; the condensed variant and the retry point at
        // fightTarget1 only.
        fight.AddPage(kNormal, Say(HiddenString("Hold and Release")),
                      Say(HiddenString(
                          "HOLD to reel and push the marker up,\\nRELEASE to let it drift back.")),
                      kNone, kArrow, t.fightTarget2, 0.0f, 50.0f, m);
        fight.AddPage(kNormal, Say(HiddenString("Land Him!")),
                      Say(HiddenString("Stay in the middle until\\nthe fish is yours.")), kNone,
                      kNoPointer, kNoTarget, 0.0f, 50.0f, m);
    }

    // The retries do not look at the condensed flag: both variants get the same pages, demo
    // callbacks included. A player of the long variant therefore meets the demo callbacks for the
    // first time here.
    w.Begin(TUTORIAL_TYPE_TRY_AGAIN_SET_HOOK_1)
        .AddPage(kNormal, Say(HiddenString("So Close!")),
                 Say(HiddenString("TAP when the bar is inside\\nthe first zone.")),
                 Say(HiddenString("Try again!")), kArrow, t.setHookTarget2, kNext, 0.0f, 100.0f, m,
                 w.Callback(CB::SetHookDemo1Callback), w.Callback(CB::SetHookDemo1EndCallback));

    // The demo pair belongs to the first page, so the demo has been ended by the time the
    // encouraging second page is reached through Next.
    TutorialPageSequence& again2 = w.Begin(TUTORIAL_TYPE_TRY_AGAIN_SET_HOOK_2);
    again2.AddPage(
        kNormal, Say(HiddenString("Missed the Second Tap")),
        Say(HiddenString("After the first tap, TAP again\\nwhen the bar reaches this zone.")),
        kNone, kArrow, t.setHookTarget3, kNext, 0.0f, 100.0f, m,
        w.Callback(CB::SetHookDemo2Callback), w.Callback(CB::SetHookDemo2EndCallback));
    again2.AddPage(kNormal, Say(HiddenString("You've Got This")),
                   Say(HiddenString("Two taps, both in the zones.")),
                   Say(HiddenString("He's still there!")), kNoPointer, kNoTarget, 0.0f, 100.0f, m);

    TutorialPageSequence& againFight = w.Begin(TUTORIAL_TYPE_TRY_AGAIN_FIGHT_FISH);
    againFight.AddPage(kNormal, Say(HiddenString("He Got Away!")),
                       Say(HiddenString("Keep the marker in the middle\\nof the fight meter.")),
                       kNone, kArrow, t.fightTarget1, 0.0f, 50.0f, m);
    // Runs the same demo pair as the condensed fight pages. The pages before and after it have no
    // callbacks, so start and end stay together on this one.
    againFight.AddPage(kNormal, Say(HiddenString("Hold and Release")),
                       Say(HiddenString("HOLD to reel in, RELEASE to ease off.")), kNone, kArrow,
                       t.fightTarget1, kNext, 0.0f, 50.0f, m,
                       w.Callback(CB::FightMeterDemoCallback),
                       w.Callback(CB::FightMeterDemoEndCallback));
    // This body holds a real line break instead of the backslash-n pair. TutorialLineBreaks copies
    // it unchanged, so the stored text has the same form as the others.
    againFight.AddPage(kNormal, Say(HiddenString("He's Back On!")),
                       Say(HiddenString("Set the hook again\nand bring him in.")),
                       Say(HiddenString("Good luck!")), kNoPointer, kNoTarget, 0.0f, 50.0f, m);
}

// Kinds 11 to 25: the buttons of the fishing screen, one at a time.
void WriteButtonPages(TutorialPageWriter& w) {
    const TutorialTargets& t = w.targets();
    // Only group 0 takes the first branch; any other value gets the second. The flag is used for
    // the talent and daily contest kinds and nowhere else.
    const bool firstGroup = w.context().tutorialTestGroup == 0;

    // Three pages in every group. The branches differ only in the wording of the first two;
    // targets, offsets and scale are the same in both and have to be changed together. The offsets
    // mirror each other, -80 for the first target and 80 for the second.
    TutorialPageSequence& talents = w.Begin(TUTORIAL_TYPE_PRESS_TALENT_BUTTON);
    if (firstGroup) {
        talents.AddPage(kNormal, Say(HiddenString("Coins!")),
                        Say(HiddenString("Every fish you land\\nearns you coins.")),
                        Say(HiddenString("Save them up.")), kArrow, t.talentIntroTarget1, -80.0f,
                        10.0f, w.S());
        talents.AddPage(kNormal, Say(HiddenString("Level Up")),
                        Say(HiddenString("Catches also fill your\\nexperience bar.")),
                        Say(HiddenString("Higher levels, bigger lakes.")), kArrow,
                        t.talentIntroTarget2, 80.0f, 10.0f, w.S());
    } else {
        talents.AddPage(kNormal, Say(HiddenString("Spend Your Coins")),
                        Say(HiddenString("The coins you earn up here\\nbuy you new skills.")),
                        Say(HiddenString("Let's spend some.")), kArrow, t.talentIntroTarget1,
                        -80.0f, 10.0f, w.S());
        talents.AddPage(kNormal, Say(HiddenString("Grow as an Angler")),
                        Say(HiddenString("Each level you reach opens\\nmore talents to learn.")),
                        Say(HiddenString("Almost there.")), kArrow, t.talentIntroTarget2, 80.0f,
                        10.0f, w.S());
    }
    // Stands after the branch so that every group ends on it. Next is hidden and
    // ShowTalentButtonCallback runs on show, so losing this page would leave a group without that
    // step.
    talents.AddPage(
        kNormal, Say(HiddenString("Talents")),
        Say(HiddenString("Talents make you a better angler.\\nTap the TALENTS button.")),
        Say(HiddenString("Tap it now!")), kArrow, t.talentsButtonTarget, kWait, -50.0f, 10.0f,
        w.S(), w.Callback(CB::ShowTalentButtonCallback));

    // Five pages in either variant, tied together by their show callbacks: the third enables the
    // upgrade button, the fourth locks it and the fifth enables it again. Moving one of these
    // pages breaks that sequence.
    TutorialPageSequence& upgradePre = w.Begin(TUTORIAL_TYPE_UPGRADE_TALENT_PRE);
    upgradePre.AddPage(kBlack, Say(HiddenString("Your Talents")),
                       Say(HiddenString("Each talent helps you catch\\nmore and bigger fish.")),
                       Say(HiddenString("Let's learn one.")), kNoPointer, kNoTarget, 0.0f, 0.0f,
                       0.9f);
    // Only the second page depends on the flag. The condensed one has no arrow and sits at height
    // 0; the long one points at talentUpgradeTarget1 and sits at 50. Both are scaled to 0.6.
    if (w.context().condensedTutorial) {
        upgradePre.AddPage(kBlack, Say(HiddenString("Hearty Fisherman")),
                           Say(HiddenString("More hearts means\\nmore casts.")),
                           Say(HiddenString("A fine first pick.")), kNoPointer, kNoTarget, 210.0f,
                           0.0f, 0.6f);
    } else {
        upgradePre.AddPage(kBlack, Say(HiddenString("Hearty Fisherman")),
                           Say(HiddenString("This talent gives you\\nmore hearts, so more casts.")),
                           Say(HiddenString("A fine first pick.")), kArrow, t.talentUpgradeTarget1,
                           210.0f, 50.0f, 0.6f);
    }
    upgradePre.AddPage(kBlack, Say(HiddenString("Upgrade It")),
                       Say(HiddenString("Tap UPGRADE to learn\\nthe first level.")),
                       Say(HiddenString("Tap it now!")), kArrow, t.talentUpgradeButtonTarget, kWait,
                       155.0f, -20.0f, 0.8f, w.Callback(CB::EnableTalentUpgradeButtonCallback));
    // Keeps Next, unlike the pages on either side. Its show callback is the one that locks the
    // upgrade button, so the page cannot wait for that button, and its arrow points at
    // talentUpgradeTarget3 instead.
    upgradePre.AddPage(
        kBlack, Say(HiddenString("It Takes Time")),
        Say(HiddenString("Upgrades take a while to finish.\\nThis clock shows how long.")),
        Say(HiddenString("The first one is quick.")), kArrow, t.talentUpgradeTarget3, kNext, 100.0f,
        -40.0f, 0.8f, w.Callback(CB::LockTalentUpgradeButtonCallback));
    // Points at the same button as the third page and needs the enable callback again, because the
    // page before it ran the lock.
    upgradePre.AddPage(kBlack, Say(HiddenString("Finish It Now")),
                       Say(HiddenString("Tap here to finish\\nthe upgrade right away.")), kNone,
                       kArrow, t.talentUpgradeButtonTarget, kWait, 100.0f, -100.0f, 0.7f,
                       w.Callback(CB::EnableTalentUpgradeButtonCallback));

    // EnableGemsButtonCallback is the next callback here, run when the page is left; the two gem
    // kinds further down use the same callback on show.
    w.Begin(TUTORIAL_TYPE_UPGRADE_TALENT_POST)
        .AddPage(kBlack, Say(HiddenString("Well Done!")),
                 Say(HiddenString("You learned your first talent.\\nCome back to learn more.")),
                 Say(HiddenString("Back to the water!")), kNoPointer, kNoTarget, kNext, 0.0f, 0.0f,
                 0.9f, w.Callback(CB::ShowTalentListCallback),
                 w.Callback(CB::EnableGemsButtonCallback));

    // Group 0 gets two pages, all others just the second. That one is outside the condition, so
    // the sequence is never empty and always ends with the arrow and the hidden Next.
    TutorialPageSequence& contest = w.Begin(TUTORIAL_TYPE_PRESS_DAILY_CONTEST);
    if (firstGroup) {
        contest.AddPage(
            kNormal, Say(HiddenString("Daily Tournaments")),
            Say(HiddenString("Anglers everywhere compete\\nfor the heaviest catch each day.")),
            Say(HiddenString("Join in!")), kNoPointer, kNoTarget, 0.0f, 0.0f, 0.72f);
    }
    contest.AddPage(kNormal, Say(HiddenString("Today's Tournament")),
                    Say(HiddenString("Tap here to see how you\\nstack up today.")),
                    Say(HiddenString("Tap it now!")), kArrow, t.dailyContestTarget, kWait, 0.0f,
                    -30.0f, 0.75f, w.Callback(CB::EnableDailyContestButtonCallback));

    // The usual form of a button page: an arrow at the button, Next hidden by kWait, and a show
    // callback that goes with that button. The three belong together, because with Next hidden the
    // page counts on the button being usable.
    w.Begin(TUTORIAL_TYPE_PRESS_ACHIEVEMENT_BUTTON)
        .AddPage(kNormal, Say(HiddenString("Achievements")),
                 Say(HiddenString("Reach fishing goals\\nto win prizes.")),
                 Say(HiddenString("Tap to see them!")), kArrow, t.achievementsTarget, kWait, -30.0f,
                 0.0f, 0.8f, w.Callback(CB::EnableAchievementsButtonCallback));

    // An explaining page with Next comes first, and only the second waits for the button. It uses
    // LakesButtonCallback, whereas the later fishing spots page points at the same target with
    // EnableLakesButtonCallback.
    TutorialPageSequence& lakes = w.Begin(TUTORIAL_TYPE_PRESS_LAKES_BUTTON);
    lakes.AddPage(kNormal, Say(HiddenString("New Waters")),
                  Say(HiddenString("Each lake holds its own\\nfish, and bigger ones too.")),
                  Say(HiddenString("Let's take a look.")), kNoPointer, kNoTarget, 0.0f, 0.0f, 0.8f);
    lakes.AddPage(kNormal, Say(HiddenString("Lakes")),
                  Say(HiddenString("Tap the LAKES button\\nto pick where you fish.")),
                  Say(HiddenString("Tap it now!")), kArrow, t.lakesTarget, kWait, 0.0f, -10.0f,
                  0.8f, w.Callback(CB::LakesButtonCallback));

    // Same target, offset, scale and callback as the later "Need a Boost?" page; only the texts
    // differ. If the gem button changes, both have to follow.
    w.Begin(TUTORIAL_TYPE_BUY_GEMS_BUTTON)
        .AddPage(kNormal, Say(HiddenString("Gems")),
                 Say(HiddenString("Gems speed up upgrades\\nand refill your hearts.")),
                 Say(HiddenString("Tap to have a look.")), kArrow, t.buyGemsTarget, kWait, 0.0f,
                 0.0f, 0.8f, w.Callback(CB::EnableGemsButtonCallback));

    // There is nothing to do on show, so that slot is an empty callback and GoFishEndCallback runs
    // only when the page is left.
    w.Begin(TUTORIAL_TYPE_NOW_GO_OUT_AND_FISH)
        .AddPage(kNormal, Say(HiddenString("You're Ready!")),
                 Say(HiddenString("You know everything you need.\\nNow go catch some lunkers!")),
                 Say(HiddenString("Tight lines!")), kNoPointer, kNoTarget, kNext, 0.0f, 0.0f, 0.8f,
                 {}, w.Callback(CB::GoFishEndCallback));

    w.Begin(TUTORIAL_TYPE_BUY_GEAR)
        .AddPage(kNormal, Say(HiddenString("Better Gear")),
                 Say(HiddenString("Better lures and gear\\nbring bigger fish.")),
                 Say(HiddenString("Tap to shop!")), kArrow, t.gearTarget, kWait, 0.0f, 0.0f, 0.75f,
                 w.Callback(CB::EnableGearButtonCallback));

    // Reuses the target, offset and scale of the earlier achievements page but runs
    // RememberAchievementsCallback in place of EnableAchievementsButtonCallback.
    w.Begin(TUTORIAL_TYPE_REMEMBER_ACHIEVEMENTS)
        .AddPage(kNormal, Say(HiddenString("Prize Waiting!")),
                 Say(HiddenString("You reached an achievement goal.\\nCollect your prize here.")),
                 Say(HiddenString("Tap it now!")), kArrow, t.achievementsTarget, kWait, -30.0f,
                 0.0f, 0.8f, w.Callback(CB::RememberAchievementsCallback));

    // Placed exactly like the last page of the talent button kind, at -50 and 10 with the S()
    // scale, but with EnableTalentsButtonCallback where that page has ShowTalentButtonCallback.
    w.Begin(TUTORIAL_TYPE_REMEMBER_TALENTS)
        .AddPage(kNormal, Say(HiddenString("Coins to Spend")),
                 Say(HiddenString("You have enough coins\\nfor a new talent.")),
                 Say(HiddenString("Tap TALENTS!")), kArrow, t.talentsButtonTarget, kWait, -50.0f,
                 10.0f, w.S(), w.Callback(CB::EnableTalentsButtonCallback));

    w.Begin(TUTORIAL_TYPE_BUY_GEMS_AGAIN_BUTTON)
        .AddPage(kNormal, Say(HiddenString("Need a Boost?")),
                 Say(HiddenString("Gems finish upgrades\\nright away.")),
                 Say(HiddenString("Tap to have a look.")), kArrow, t.buyGemsTarget, kWait, 0.0f,
                 0.0f, 0.8f, w.Callback(CB::EnableGemsButtonCallback));

    // The mode changes nothing but the body: 1 promises a free first battle, any other value
    // states the rule for winning. Target, offset and callback are repeated in both branches and
    // have to stay equal.
    TutorialPageSequence& battle = w.Begin(TUTORIAL_TYPE_PRESS_BATTLE_BUTTON);
    if (w.context().firstBattleMode == 1) {
        battle.AddPage(
            kNormal, Say(HiddenString("Battles!")),
            Say(HiddenString("Fish against another angler.\\nYour first battle is free!")),
            Say(HiddenString("Tap to battle!")), kArrow, t.battleTarget, kWait, 0.0f, 10.0f, 0.8f,
            w.Callback(CB::EnableBattleButtonCallback));
    } else {
        battle.AddPage(kNormal, Say(HiddenString("Battles!")),
                       Say(HiddenString("Fish against another angler.\\nHeaviest catch wins.")),
                       Say(HiddenString("Tap to battle!")), kArrow, t.battleTarget, kWait, 0.0f,
                       10.0f, 0.8f, w.Callback(CB::EnableBattleButtonCallback));
    }

    // Pure explanation: the nine-argument form shows Next and sets no callbacks, so nothing has to
    // be enabled first or undone afterwards.
    w.Begin(TUTORIAL_TYPE_QUICK_BATTLE_HELP)
        .AddPage(kDark, Say(HiddenString("Quick Battles")),
                 Say(HiddenString("Catch the most weight before\\nthe clock runs out.")),
                 Say(HiddenString("Winner takes the prize!")), kNoPointer, kNoTarget, 0.0f, 0.0f,
                 1.0f);

    w.Begin(TUTORIAL_TYPE_SECOND_BATTLE_TUTORIAL)
        .AddPage(kNormal, Say(HiddenString("Another Battle?")),
                 Say(HiddenString("A new opponent is waiting.")),
                 Say(HiddenString("Tap to battle!")), kArrow, t.battleTarget, kWait, 0.0f, 0.0f,
                 0.8f, w.Callback(CB::EnableBattleButtonCallback));
}

// Kinds 26 to 40: bonus rounds, notices, battle help and the how-to-play walk-through.
void WriteBonusAndNoticePages(TutorialPageWriter& w) {
    const TutorialTargets& t = w.targets();
    // A given text with nothing in it. StoreText still sets hasBody or hasFooter for it, which
    // kNone would not do, so the two cannot be exchanged without changing the flags.
    const TutorialText empty = std::string();

    // The three bonus kinds follow one pattern: BonusTutorialMusicCallback on show of the first
    // page and an end callback of their own on leaving the last. With a single page, as here, both
    // sit together.
    w.Begin(TUTORIAL_TYPE_BOBBING_BOBBER_BONUS_FIRST_TIME)
        .AddPage(kNormal, Say(HiddenString("Bonus Round!")),
                 Say(HiddenString("Tap each bobber as it\\npops up out of the water.")), empty,
                 kNoPointer, kNoTarget, kNext, 0.0f, 10.0f, 0.8f,
                 w.Callback(CB::BonusTutorialMusicCallback),
                 w.Callback(CB::BobbingBobberTutorialEndCallback));

    TutorialPageSequence& targetTime = w.Begin(TUTORIAL_TYPE_TARGET_TIME_BONUS_FIRST_TIME);
    targetTime.AddPage(kNormal, Say(HiddenString("Bonus Round!")),
                       Say(HiddenString("Tap the targets as they\\nswing open.")), empty,
                       kNoPointer, kNoTarget, kNext, 0.0f, 10.0f, 0.8f,
                       w.Callback(CB::BonusTutorialMusicCallback));
    // Body and footer are present but empty, so the heading is the only wording, and
    // TargetTimeScoringCallback runs on show. The end callback sits here because this is the last
    // page; a page added after it would have to take the callback over.
    targetTime.AddPage(kNormal, Say(HiddenString("Scoring")), empty, empty, kNoPointer, kNoTarget,
                       kNext, 0.0f, 10.0f, 0.8f, w.Callback(CB::TargetTimeScoringCallback),
                       w.Callback(CB::TargetTimeTutorialEndCallback));

    w.Begin(TUTORIAL_TYPE_SKEETER_SWAT_BONUS)
        .AddPage(kNormal, Say(HiddenString("Bonus Round!")),
                 Say(HiddenString("Swat the skeeters before\\nthey fly away.")),
                 Say(HiddenString("Swat fast!")), kNoPointer, kNoTarget, kNext, 0.0f, 10.0f, 0.8f,
                 w.Callback(CB::BonusTutorialMusicCallback),
                 w.Callback(CB::SkeeterSwatTutorialEndCallback));

    w.Begin(TUTORIAL_TYPE_CHOOSE_SPOTS)
        .AddPage(kNormal, Say(HiddenString("Fishing Spots")),
                 Say(HiddenString("Every lake has several spots.\\nTry a new one!")),
                 Say(HiddenString("Tap LAKES.")), kArrow, t.lakesTarget, kWait, 0.0f, -10.0f, 0.8f,
                 w.Callback(CB::EnableLakesButtonCallback));

    // Neither this kind nor the next has a pointer or a callback; both are left with Next.
    w.Begin(TUTORIAL_TYPE_CATCH_ANOTHER_FISH)
        .AddPage(kNormal, Say(HiddenString("Nice Catch!")),
                 Say(HiddenString("Keep fishing to earn more\\ncoins and experience.")),
                 Say(HiddenString("Catch another!")), kNoPointer, kNoTarget, 0.0f, 0.0f, 0.72f);

    w.Begin(TUTORIAL_TYPE_GO_BACK_TO_OLD_LAKES)
        .AddPage(kNormal, Say(HiddenString("Old Favourites")),
                 Say(HiddenString("You can go back to any lake\\nyou have unlocked.")),
                 Say(HiddenString("The fish there miss you.")), kNoPointer, kNoTarget, 0.0f, 0.0f,
                 0.8f);

    // The version announced is 0.72.0.
    const std::string whatsNew = *Say(HiddenString("New in version ")) + "0" +
                                 *Say(HiddenString(".")) + "72" + *Say(HiddenString(".")) + "0" +
                                 *Say(HiddenString("!"));
    // The joined heading reads "New in version 0.72.0!". A plain string converts to a given
    // TutorialText, so hasHeading is set as for any other page. The show slot is empty, and
    // WhatsNewEndCallback runs on leaving the page.
    w.Begin(TUTORIAL_TYPE_SHOW_WHATS_NEW)
        .AddPage(kNormal, whatsNew,
                 Say(HiddenString("New lakes, new fish\\nand a smoother fight.")),
                 Say(HiddenString("Enjoy!")), kNoPointer, kNoTarget, kNext, 0.0f, 0.0f, 0.8f, {},
                 w.Callback(CB::WhatsNewEndCallback));

    // This notice and the two friend ID notices after it are single kBlack pages in the
    // nine-argument form, so they set no callbacks and always show Next.
    w.Begin(TUTORIAL_TYPE_VIBRATION_CAN_IMPACT_PERFORMANCE)
        .AddPage(kBlack, Say(HiddenString("About Vibration")),
                 Say(HiddenString("Strong vibration can slow\\nthe game on some phones.")),
                 Say(HiddenString("Change it in Settings.")), kNoPointer, kNoTarget, 0.0f, 0.0f,
                 0.8f);

    w.Begin(TUTORIAL_TYPE_BATTLE_FRIEND_NOT_FOUND)
        .AddPage(kBlack, Say(HiddenString("Friend Not Found")),
                 Say(HiddenString("No angler has that ID.\\nCheck it and try again.")),
                 Say(HiddenString("IDs are case sensitive.")), kNoPointer, kNoTarget, 0.0f, 0.0f,
                 0.9f);

    w.Begin(TUTORIAL_TYPE_BATTLE_FRIEND_YOU_ENTERED_YOUR_ID)
        .AddPage(kBlack, Say(HiddenString("That's You!")),
                 Say(HiddenString("You entered your own ID.\\nAsk your friend for theirs.")),
                 Say(HiddenString("Then try again.")), kNoPointer, kNoTarget, 0.0f, 0.0f, 0.9f);

    // The "1 of 3" footers are fixed text, so they have to be rewritten when a page is added,
    // dropped or moved.
    TutorialPageSequence& friendHelp = w.Begin(TUTORIAL_TYPE_FRIEND_BATTLE_HELP);
    friendHelp.AddPage(kDark, Say(HiddenString("Battle a Friend")),
                       Say(HiddenString("Challenge a friend to see\\nwho catches the most.")),
                       Say(HiddenString("1 of 3")), kNoPointer, kNoTarget, 0.0f, 0.0f, 1.0f);
    friendHelp.AddPage(kDark, Say(HiddenString("Share Your ID")),
                       Say(HiddenString("Send your friend your ID,\\nor enter theirs.")),
                       Say(HiddenString("2 of 3")), kNoPointer, kNoTarget, 0.0f, 0.0f, 1.0f);
    friendHelp.AddPage(kDark, Say(HiddenString("Fish It Out")),
                       Say(HiddenString("The heaviest catch when\\nthe battle ends wins.")),
                       Say(HiddenString("3 of 3")), kNoPointer, kNoTarget, 0.0f, 0.0f, 1.0f);

    // Each of the four pages has its own activate and deactivate pair, run on show and on leaving.
    // Since no pair reaches over to another page, pages can be moved or removed singly; a new page
    // needs both halves, or what it activates stays on behind the following pages.
    TutorialPageSequence& howToPlay = w.Begin(TUTORIAL_TYPE_SETTINGS_HOW_TO_PLAY);
    howToPlay.AddPage(kDark, Say(HiddenString("How to Play")),
                      Say(HiddenString("This is the lake. Fish swim\\nall around you.")), kNone,
                      kNoPointer, kNoTarget, kNext, 0.0f, 0.0f, 1.0f,
                      w.Callback(CB::SettingsHowToPlay_ActivateMainArea),
                      w.Callback(CB::SettingsHowToPlay_DeactivateMainArea));
    howToPlay.AddPage(kDark, Say(HiddenString("Pick Your Rod")),
                      Say(HiddenString("Press the ROD button to change\\nhow far you cast.")),
                      kNone, kNoPointer, kNoTarget, kNext, 0.0f, 0.0f, 1.0f,
                      w.Callback(CB::SettingsHowToPlay_ActivatePressRod),
                      w.Callback(CB::SettingsHowToPlay_DeactivatePressRod));
    howToPlay.AddPage(
        kDark, Say(HiddenString("Find a Splash")),
        Say(HiddenString("Fish hide in the splashes.\\nSlide LEFT and RIGHT to find one.")), kNone,
        kNoPointer, kNoTarget, kNext, 0.0f, 0.0f, 1.0f,
        w.Callback(CB::SettingsHowToPlay_ActivateFishInSplashes),
        w.Callback(CB::SettingsHowToPlay_DeactivateFishInSplashes));
    howToPlay.AddPage(
        kDark, Say(HiddenString("Swipe Up")),
        Say(HiddenString("Swipe UP to cast to the splash,\\nthen set the hook and reel!")), kNone,
        kNoPointer, kNoTarget, kNext, 0.0f, 0.0f, 1.0f,
        w.Callback(CB::SettingsHowToPlay_ActivateSwipeUp),
        w.Callback(CB::SettingsHowToPlay_DeactivateSwipeUp));

    // Has an arrow and yet keeps Next, because the nine-argument form passes true for it. Unlike
    // the kWait pages, this one can be left without touching the lure button it points at.
    w.Begin(TUTORIAL_TYPE_YOU_CAN_CHANGE_LURES)
        .AddPage(kNormal, Say(HiddenString("Change Lures")),
                 Say(HiddenString("Tap here to switch to any\\nlure you own.")),
                 Say(HiddenString("Different lures, different fish.")), kArrow, t.luresTarget,
                 -20.0f, 0.0f, 0.85f);

    w.Begin(TUTORIAL_TYPE_TOURNAMENT_BATTLE_HELP)
        .AddPage(kDark, Say(HiddenString("Tournament Battles")),
                 Say(HiddenString("Your catches count toward\\nyour team's total.")),
                 Say(HiddenString("Every fish helps!")), kNoPointer, kNoTarget, 0.0f, 0.0f, 1.0f);

    // The last kind written before BuildHelpAndTipPages takes over, at index 40. A kind added or
    // dropped anywhere above changes where the pro tips land, so the numbering of TUTORIAL_TYPE
    // has to change with it.
    w.Begin(TUTORIAL_TYPE_BATTLES_UNFILLED_REMIND_24_HOUR_BATTLES)
        .AddPage(kNormal, Say(HiddenString("Still Waiting")),
                 Say(HiddenString("Some battles take up to a day\\nto find an opponent.")),
                 Say(HiddenString("Keep fishing meanwhile!")), kNoPointer, kNoTarget, 0.0f, 0.0f,
                 0.9f);
}

}  // namespace

// Each call builds a fresh catalogue, so a change of variant, target or game title takes effect
// only by building again. The callbacks come from the context too; if it has no callback function,
// every page gets empty ones and the build still completes.
TutorialCatalogue BuildTutorialCatalogue(const TutorialBuildContext& context) {
    TutorialCatalogue catalogue;
    // Holds references to the catalogue and the context, so the catalogue has to be declared
    // first; the writer is not used once this function returns.
    TutorialPageWriter writer(catalogue, context);
    // These four calls make 41 sequences, for kinds 0 to 4, 5 to 10, 11 to 25 and 26 to 40. Their
    // order is the order of the indexes and cannot be changed freely.
    WriteFirstCastPages(writer);
    WriteMeterPages(writer);
    WriteButtonPages(writer);
    WriteBonusAndNoticePages(writer);
    // Adds 25 more kinds, which makes 66 sequences in all. It has to come last, because its first
    // kind is 41.
    BuildHelpAndTipPages(catalogue, context);
    // Begin selects each kind as it writes it, so currentKind comes back as the last one, 65, and
    // not as 0. currentSequence is still null, since nothing in the build sets it. A kind has to
    // be selected before either is relied on.
    return catalogue;
}
