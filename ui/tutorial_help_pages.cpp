/*
 * Writes the closing part of the tutorial catalogue: pro tips, reward, gear and notice pages, then
 * coin, gem and account pages. BuildHelpAndTipPages runs three writers over one
 * TutorialPageWriter, and each Begin appends a sequence whose position has to equal its kind. The
 * catalogue must therefore already hold the 41 sequences of kinds 0 to 40, and the calls have to
 * stay in kind order. Of the context only the targets and callbacks are used, so these pages are
 * the same in every tutorial variant.
 */
#include "ui/tutorial_page_writer.h"
#include "ui/tutorial_pages.h"

namespace {

using namespace tutorial_writing;
// Shared with the unique ID page, which does not go through Tip, so that all the tips keep one
// scale.
constexpr float kTipScale = 0.9f;

// A pro tip: one plain page.
void Tip(TutorialPageWriter& w, TUTORIAL_TYPE kind, const TutorialText& heading,
         const TutorialText& body) {
    // The nine-argument AddPage shows Next and sets no callbacks, so a tip that needs a callback
    // has to be written out by itself.
    w.Begin(kind).AddPage(kNormal, heading, body, Say(HiddenString("PRO TIP")), kNoPointer,
                          kNoTarget, 0.0f, 0.0f, kTipScale);
}

// Kinds 41 to 53.
void WriteProTips(TutorialPageWriter& w) {
    // Needs 41 sequences in place to land on index 41. Leaving out a kind moves all later ones:
    // without 42, Begin for 43 makes the 43rd sequence, whose index is 42, SelectSequence refuses
    // 43, and the pages go to that last sequence under the wrong index.
    Tip(w, TUTORIAL_TYPE_PRO_TIP_BIGGER_SPLASHES_BIGGER_FISH,
        Say(HiddenString("Big Splash, Big Bass")),
        Say(HiddenString("The bigger the splash,\\nthe bigger the fish under it.")));
    Tip(w, TUTORIAL_TYPE_PRO_TIP_USE_COINS_TO_UPGRADE_TALENTS,
        Say(HiddenString("Spend Those Coins")),
        Say(HiddenString("Coins upgrade your talents.\\nDon't let them sit idle!")));
    Tip(w, TUTORIAL_TYPE_PRO_TIP_QUICK_BATTLES_EVERY_WEEKEND, Say(HiddenString("Weekend Battles")),
        Say(HiddenString("Quick battles run\\nevery weekend.")));
    Tip(w, TUTORIAL_TYPE_PRO_TIP_VIEW_YOUR_BEST_AND_LIFETIME_STATS,
        Say(HiddenString("Your Records")),
        Say(HiddenString("See your best catches and lifetime\\nstats in the settings.")));
    Tip(w, TUTORIAL_TYPE_PRO_TIP_OPEN_NEW_GIFT_EVERY_DAY, Say(HiddenString("Daily Gift")),
        Say(HiddenString("A new gift waits for you\\nevery day. Don't miss it!")));
    Tip(w, TUTORIAL_TYPE_PRO_TIP_CHANGE_LURES_ALL_YOU_WANT, Say(HiddenString("Swap Lures")),
        Say(HiddenString("Change lures as often\\nas you like. It's free!")));
    Tip(w, TUTORIAL_TYPE_PRO_TIP_THESE_TALENTS_WILL_HELP_YOU_CATCH_MORE_FISH,
        Say(HiddenString("Catch More Fish")),
        Say(HiddenString("Hookset and reeling talents\\nland more of the fish you hook.")));
    Tip(w, TUTORIAL_TYPE_PRO_TIP_UPGRADE_FRENZY_MASTER_FOR_FISH_FRENZIES,
        Say(HiddenString("Frenzy Master")),
        Say(HiddenString("Upgrade Frenzy Master for\\nlonger fish frenzies.")));
    Tip(w, TUTORIAL_TYPE_PRO_TIP_UPGRADE_EPIC_ANGLER_FOR_MORE_EPIC_FISH,
        Say(HiddenString("Epic Angler")),
        Say(HiddenString("Upgrade Epic Angler to meet\\nmore epic fish.")));
    Tip(w, TUTORIAL_TYPE_PRO_TIP_UPGRADE_ELECTRONICS, Say(HiddenString("Electronics")),
        Say(HiddenString("Better sonar shows you\\nwhere the big ones are.")));
    Tip(w, TUTORIAL_TYPE_PRO_TIP_UPGRADE_ATTRACTANT, Say(HiddenString("Attractant")),
        Say(HiddenString("Stronger attractant brings\\nmore fish to your spot.")));
    // Written out because it has a show and a next callback. Background, footer and offset repeat
    // those in Tip by hand, so a change there has to be made here as well.
    w.Begin(TUTORIAL_TYPE_PRO_TIP_YOUR_UNIQUE_ID)
        .AddPage(kNormal, Say(HiddenString("Your Unique ID")),
                 Say(HiddenString("Friends can find you\\nfor a battle with this ID.")),
                 Say(HiddenString("PRO TIP")), kNoPointer, kNoTarget, kNext, 0.0f, 0.0f, kTipScale,
                 w.Callback(CB::ShowUniqueIDCallback), w.Callback(CB::HideUniqueIDCallback));
    Tip(w, TUTORIAL_TYPE_PRO_TIP_PLAYER_CHOSEN_FISH_FRENZY, Say(HiddenString("Start a Frenzy")),
        Say(HiddenString("You can start a fish frenzy\\nwhenever you choose.")));
}

// Kinds 54 to 60: rewards, gear help and notices.
void WriteHelpPages(TutorialPageWriter& w) {
    const TutorialTargets& t = w.targets();

    // Next is hidden and the arrow leads to the button. catchemRewardsTarget has to be set before
    // the build, because an empty handle drops the arrow while Next stays hidden.
    w.Begin(TUTORIAL_TYPE_CATCHEM_REWARDS)
        .AddPage(kNormal, Say(HiddenString("Catch Rewards")),
                 Say(HiddenString("Land fish to fill this up\\nand win prizes along the way.")),
                 Say(HiddenString("Tap to see them!")), kArrow, t.catchemRewardsTarget, kWait,
                 -20.0f, -20.0f, 0.8f, w.Callback(CB::EnableCatchemRewardsButtonCallback));

    // The gear pages sit over the gear screen and point at nothing on it.
    w.Begin(TUTORIAL_TYPE_UPGRADE_GEAR_HELP_LURE)
        .AddPage(kDark, Say(HiddenString("Lures")),
                 Say(HiddenString("Better lures tempt\\nbigger fish to bite.")),
                 Say(HiddenString("Upgrade with coins.")), kArrow, kNoTarget, kNext, 0.0f, 0.0f,
                 0.9f, w.Callback(CB::GearHelpStartCallback), w.Callback(CB::GearHelpEndCallback));
    // The lure page names kArrow and this one kNoPointer, yet both are stored with
    // POINTER_TYPE_NONE, because kNoTarget makes the constructor skip the pointer type. The three
    // gear pages share one start and end pair, run when a page is shown and left.
    w.Begin(TUTORIAL_TYPE_UPGRADE_GEAR_HELP_ATTRACTANT)
        .AddPage(kDark, Say(HiddenString("Attractant")),
                 Say(HiddenString("Attractant brings more\\nfish to your spot.")),
                 Say(HiddenString("Upgrade with coins.")), kNoPointer, kNoTarget, kNext, 0.0f, 0.0f,
                 0.9f, w.Callback(CB::GearHelpStartCallback), w.Callback(CB::GearHelpEndCallback));
    w.Begin(TUTORIAL_TYPE_UPGRADE_GEAR_HELP_SONAR)
        .AddPage(kDark, Say(HiddenString("Sonar")),
                 Say(HiddenString("Sonar shows how big\\na fish is before you cast.")),
                 Say(HiddenString("Upgrade with coins.")), kNoPointer, kNoTarget, kNext, 0.0f, 0.0f,
                 0.9f, w.Callback(CB::GearHelpStartCallback), w.Callback(CB::GearHelpEndCallback));

    // Has the heading of kind 54 but only explains: Next is shown, there is no pointer, and it has
    // a start and an end callback where kind 54 has a show callback alone.
    w.Begin(TUTORIAL_TYPE_CATCHEM_REWARDS_HELP)
        .AddPage(kDark, Say(HiddenString("Catch Rewards")),
                 Say(HiddenString("Every fish you land moves you\\ncloser to the next prize.")),
                 Say(HiddenString("Keep catching!")), kNoPointer, kNoTarget, kNext, 0.0f, 0.0f,
                 0.85f, w.Callback(CB::CatchemHelpStartCallback),
                 w.Callback(CB::CatchemHelpEndCallback));

    w.Begin(TUTORIAL_TYPE_PERFECT_HOOKSET)
        .AddPage(kDark, Say(HiddenString("Perfect!")),
                 Say(HiddenString("Tap right in the middle of a zone\\nfor a perfect hookset.")),
                 Say(HiddenString("Perfects pay extra.")), kNoPointer, kNoTarget, 0.0f, 0.0f,
                 0.85f);

    w.Begin(TUTORIAL_TYPE_SYSTEM_ZOOM_ENABLED)
        .AddPage(
            kDark, Say(HiddenString("Screen Zoom Is On")),
            Say(HiddenString("Your phone's screen zoom is on.\\nSome taps may land off target.")),
            Say(HiddenString("Turn it off in your phone's settings.")), kNoPointer, kNoTarget, 0.0f,
            0.0f, 0.85f);
}

// Kinds 61 to 65: what coins and gems are, buying gems, old versions, account recovery.
void WriteCurrencyAndAccountPages(TutorialPageWriter& w) {
    // The reference is kept because Begin belongs once to each kind. A second Begin for the same
    // kind would return this sequence again but leave a spare empty one at the end of the
    // catalogue.
    TutorialPageSequence& coins = w.Begin(TUTORIAL_TYPE_HELP_WHAT_ARE_COINS);
    coins.AddPage(kNormal, Say(HiddenString("Coins")),
                  Say(HiddenString("You earn coins for every\\nfish you land.")),
                  Say(HiddenString("Bigger fish, more coins.")), kNoPointer, kNoTarget, 0.0f, 0.0f,
                  0.9f);
    coins.AddPage(kNormal, Say(HiddenString("Spending Coins")),
                  Say(HiddenString("Spend coins on talents\\nand better gear.")),
                  Say(HiddenString("Upgrades pay for themselves.")), kNoPointer, kNoTarget, 0.0f,
                  0.0f, 0.9f);
    // std::string() is a given text, so hasFooter becomes true with an empty footer; kNone would
    // leave it false. Both callbacks sit on this page alone, so the cleanup is tied to leaving
    // this page and not the two before it.
    coins.AddPage(kNormal, Say(HiddenString("Your Coins")),
                  Say(HiddenString("Your coins are counted up here.")), std::string(), kNoPointer,
                  kNoTarget, kNext, 0.0f, 0.0f, 0.9f, w.Callback(CB::WhatAreCoinsCallback),
                  w.Callback(CB::WhatAreCoinsCleanupCallback));

    // The "1 of 4" footers are plain text, not counted from the sequence. Adding, removing or
    // moving a page means rewriting them by hand, here and in the two numbered sequences below.
    TutorialPageSequence& gems = w.Begin(TUTORIAL_TYPE_HELP_WHAT_ARE_GEMS);
    gems.AddPage(kNormal, Say(HiddenString("Gems")),
                 Say(HiddenString("Gems are rare treasure\\nfrom the bottom of the lake.")),
                 Say(HiddenString("1 of 4")), kNoPointer, kNoTarget, 0.0f, 0.0f, 0.9f);
    gems.AddPage(kNormal, Say(HiddenString("Finding Gems")),
                 Say(HiddenString("Perfect hooksets and bonus\\nrounds can pay gems.")),
                 Say(HiddenString("2 of 4")), kNoPointer, kNoTarget, 0.0f, 0.0f, 0.9f);
    gems.AddPage(kNormal, Say(HiddenString("Using Gems")),
                 Say(HiddenString("Gems finish upgrades at once\\nand refill your hearts.")),
                 Say(HiddenString("3 of 4")), kNoPointer, kNoTarget, 0.0f, 0.0f, 0.9f);
    gems.AddPage(kNormal, Say(HiddenString("More Gems")),
                 Say(HiddenString("You can also find gems\\nin the store.")),
                 Say(HiddenString("4 of 4")), kNoPointer, kNoTarget, 0.0f, 0.0f, 0.9f);

    TutorialPageSequence& buyGems = w.Begin(TUTORIAL_TYPE_HELP_BUY_GEMS);
    buyGems.AddPage(kDark, Say(HiddenString("The Gem Store")),
                    Say(HiddenString("Bigger packs give you\\nmore gems for each coin.")),
                    Say(HiddenString("1 of 2")), kNoPointer, kNoTarget, 0.0f, 0.0f, 0.9f);
    buyGems.AddPage(kDark, Say(HiddenString("Free Gems")),
                    Say(HiddenString("Watch a short video\\nfor free gems now and then.")),
                    Say(HiddenString("2 of 2")), kNoPointer, kNoTarget, 0.0f, 0.0f, 0.9f);

    w.Begin(TUTORIAL_TYPE_BATTLE_FRIEND_FOUND_BUT_ON_OLD_VERSION)
        .AddPage(kBlack, Say(HiddenString("Friend Needs an Update")),
                 Say(HiddenString("Your friend is playing an older\\nversion of the game.")),
                 Say(HiddenString("Ask them to update first.")), kNoPointer, kNoTarget, 0.0f, 0.0f,
                 0.9f);

    TutorialPageSequence& recover = w.Begin(TUTORIAL_TYPE_RECOVER_ACCOUNT);
    recover.AddPage(
        kBlack, Say(HiddenString("Recover Your Account")),
        Say(HiddenString("Playing on a new phone?\\nYou can bring your progress along.")),
        Say(HiddenString("1 of 3")), kNoPointer, kNoTarget, 0.0f, 0.0f, 0.9f);
    recover.AddPage(kBlack, Say(HiddenString("Your ID")),
                    Say(HiddenString("Have your unique ID ready.\\nYou find it in the settings.")),
                    Say(HiddenString("2 of 3")), kNoPointer, kNoTarget, 0.0f, 0.0f, 0.9f);
    recover.AddPage(
        kBlack, Say(HiddenString("Contact Us")),
        Say(HiddenString("E-mail support with your ID\\nand we'll move your progress.")),
        Say(HiddenString("3 of 3")), kNoPointer, kNoTarget, 0.0f, 0.0f, 0.9f);
}

}  // namespace

// Appends to the catalogue it is given and is meant to run once. A second run would add every page
// again to the sequences of kinds 41 to 65 and leave 25 empty sequences at the end.
void BuildHelpAndTipPages(TutorialCatalogue& catalogue, const TutorialBuildContext& context) {
    // A new writer can carry on from an earlier one because it holds only references; the next
    // position comes from the catalogue's size.
    TutorialPageWriter writer(catalogue, context);
    // Runs in kind order: 41 to 53, 54 to 60, then 61 to 65.
    WriteProTips(writer);
    WriteHelpPages(writer);
    WriteCurrencyAndAccountPages(writer);
}
