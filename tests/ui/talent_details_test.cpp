/*
 * Checks what the talents popup shows for the selected talent and on the talent slots: values,
 * price, time, lock, level bar and the state of the upgrade button. DetailWorld opens the popup
 * past the tutorial with no coins, and Pick selects a talent by tapping its slot. The tests then
 * write levels or a running upgrade straight into the profile and run one frame, which is enough
 * for the popup to redraw from it. No server upload is needed, since no upgrade is bought here.
 */
#include <gtest/gtest.h>

#include "fishing/filling_bar_script.h"
#include "tests/ui/talent_popup_world.h"
#include "ui/talent_texts.h"

namespace {

using ui_test::ButtonAt;
using ui_test::Shown;
using ui_test::TalentPopupWorld;
using ui_test::TextOf;

struct DetailWorld : TalentPopupWorld {
    DetailWorld() {
        PastTheTutorial(0);
        OpenTalents();
    }
    // Taps the slot's real button, so the selection goes through the same input as a player's.
    // Talent 0 sits directly under the panel, the others under their own group, hence the two
    // paths.
    void Pick(int talent) {
        const std::string path =
            talent == 0 ? "Panel/Talent0" : "Panel/OtherTalents/Talent" + std::to_string(talent);
        Tap(*ButtonAt(*talents, path));
        Settle();
    }
    // The talent type doubles as the index into the popup's slots; the reference points into the
    // popup, so it shows later redraws too.
    PopupTalentUpgradesScript::TalentSlot& Slot(int talent) {
        return talents->talents[static_cast<std::size_t>(talent)];
    }
};

TEST(TalentDetails, HeartyFishermanShowsTheMaximumOfCastsItsPriceAndItsTime) {
    DetailWorld w;
    EXPECT_EQ(w.talents->SelectedTalent(), TALENT_TYPE_HEARTY_FISHERMAN);
    EXPECT_EQ(TextOf(w.talents->titleText), "Hearty Fisherman");
    // The description must hold real line breaks, not a backslash followed by the letter n.
    EXPECT_EQ(TextOf(w.talents->descriptionText).find("\\n"), std::string::npos);
    EXPECT_NE(TextOf(w.talents->descriptionText).find('\n'), std::string::npos);
    EXPECT_EQ(TextOf(w.talents->effectLabelText), "Maximum Casts");
    // Each level adds one cast to a base of 6: level 0 shows 6 and then 7, and level 9 shows 15.
    EXPECT_EQ(TextOf(w.talents->currentValueText), "6");
    EXPECT_EQ(TextOf(w.talents->nextValueText), "7");
    EXPECT_EQ(TextOf(w.talents->priceText), "100");
    // The trailing space is part of the expected text.
    EXPECT_EQ(TextOf(w.talents->durationText), "5m ");
    EXPECT_EQ(TextOf(w.talents->buttonCaptionText), "Upgrade");
    EXPECT_TRUE(Shown(w.talents->priceGroup));
    EXPECT_FALSE(Shown(w.Slot(0).lockMarker));
    EXPECT_TRUE(Shown(w.Slot(TALENT_TYPE_HOOKSET_SPECIALIST).lockMarker));

    w.profile().talentLevels[TALENT_TYPE_HEARTY_FISHERMAN] = 9;
    w.Frames(1);
    EXPECT_EQ(TextOf(w.talents->valueText), "15 (MAX)");
    EXPECT_FALSE(Shown(w.talents->nextLevelGroup));
    EXPECT_FALSE(Shown(w.talents->priceGroup)) << "no price past the last level";
    // At the maximum the button has nothing to buy, and looks it.
    EXPECT_FALSE(w.talents->upgradeButton->IsInteractable());
    // The tint is compared as well as the flag, so a button that is disabled but still drawn in
    // its normal colour fails.
    EXPECT_EQ(w.talents->upgradeButton->targetGraphic()->tint(),
              w.talents->upgradeButton->colors().disabled);
    w.Tap(*w.talents->upgradeButton);
    w.Settle();
    EXPECT_FALSE(w.confirm->isOpen);
    // A talent with a level to buy gives the button back.
    w.profile().talentLevels[TALENT_TYPE_HEARTY_FISHERMAN] = 8;
    w.Frames(1);
    // The player has no coins here, so the button's state follows whether a level is left to buy,
    // not whether it can be afforded.
    EXPECT_TRUE(w.talents->upgradeButton->IsInteractable());
}

TEST(TalentDetails, ALockedTalentNamesWhatItRequiresAndAnOpenOneItsPercentages) {
    DetailWorld w;
    w.profile().talentLevels[TALENT_TYPE_HEARTY_FISHERMAN] = 1;
    w.Pick(TALENT_TYPE_HOOKSET_SPECIALIST);
    EXPECT_EQ(w.talents->SelectedTalent(), TALENT_TYPE_HOOKSET_SPECIALIST);
    EXPECT_EQ(TextOf(w.talents->effectLabelText), "Requires Master Angler\nLevel 2");
    EXPECT_EQ(TextOf(w.talents->valueText), "");
    EXPECT_FALSE(Shown(w.talents->nextLevelGroup));
    EXPECT_TRUE(Shown(w.Slot(TALENT_TYPE_HOOKSET_SPECIALIST).lockMarker));
    // Picking a locked talent changes the selection and the texts, but the highlight stays on the
    // slot that had it before.
    EXPECT_FALSE(Shown(w.Slot(TALENT_TYPE_HOOKSET_SPECIALIST).selectionOverlay));
    EXPECT_TRUE(Shown(w.Slot(TALENT_TYPE_HEARTY_FISHERMAN).selectionOverlay));
    // Its button buys nothing, however many coins there are, and is greyed for it; no price is
    // shown for it (Hearty Fisherman's was up a moment ago).
    EXPECT_FALSE(w.talents->upgradeButton->IsInteractable());
    EXPECT_FALSE(Shown(w.talents->priceGroup));
    // Plenty of coins rules out the price as the reason the tap does nothing.
    w.profile().coins = 1000000;
    w.Tap(*w.talents->upgradeButton);
    w.Settle();
    EXPECT_FALSE(w.confirm->isOpen);
    EXPECT_EQ(w.profile().currentTalentUpgrade, TALENT_TYPE_NONE);
    EXPECT_EQ(w.profile().coins, 1000000);

    w.Pick(TALENT_TYPE_MASTER_ANGLER);
    EXPECT_TRUE(w.talents->upgradeButton->IsInteractable()) << "an open talent is for sale";
    EXPECT_EQ(TextOf(w.talents->currentValueText), "0%");
    EXPECT_EQ(TextOf(w.talents->nextValueText), "5%");
    w.profile().talentLevels[TALENT_TYPE_MASTER_ANGLER] = 3;
    w.Frames(1);
    // Master Angler gains 5% a level: level 3 gives 15% with 20% next, and level 12, its last,
    // gives 60%.
    EXPECT_EQ(TextOf(w.talents->currentValueText), "15%");
    EXPECT_EQ(TextOf(w.talents->nextValueText), "20%");
    EXPECT_EQ(TextOf(w.Slot(TALENT_TYPE_MASTER_ANGLER).levelText), "Level 3");
    // The bar fills by level over maximum: 3 / 12 = 0.25.
    EXPECT_FLOAT_EQ(w.Slot(TALENT_TYPE_MASTER_ANGLER).levelBar->fillFraction, 0.25f);
    w.profile().talentLevels[TALENT_TYPE_MASTER_ANGLER] = 12;
    w.Frames(1);
    EXPECT_EQ(TextOf(w.talents->valueText), "60% (MAX)");
    // The requirement it opens is met now.
    EXPECT_FALSE(Shown(w.Slot(TALENT_TYPE_HOOKSET_SPECIALIST).lockMarker));
}

TEST(TalentDetails, TheLevelBarIsGreenOnlyAtTheMaximum) {
    const glm::vec4 green{0.0f, 1.0f, 0.0f, 1.0f};
    EXPECT_EQ(TalentLevelBarColor(9, 9), green);
    EXPECT_NE(TalentLevelBarColor(8, 9), green);
    EXPECT_NE(TalentLevelBarColor(0, 9), green);
    // A maximum of zero does not count as reached, although level and maximum are equal.
    EXPECT_NE(TalentLevelBarColor(0, 0), green);
}

TEST(TalentDetails, TheRunningUpgradeHidesItsLevelAndShowsItsMarker) {
    DetailWorld w;
    w.profile().currentTalentUpgrade = TALENT_TYPE_HEARTY_FISHERMAN;
    w.profile().currentTalentUpgradeStartTime = w.session().serverTimeNow;
    w.Frames(1);
    EXPECT_EQ(TextOf(w.Slot(0).levelText), "");
    EXPECT_TRUE(Shown(w.Slot(0).upgradingMarker));
    EXPECT_FALSE(Shown(w.Slot(1).upgradingMarker));
    // An upgrade started this very second already shows 299 seconds, one less than its five
    // minutes.
    EXPECT_EQ(TextOf(w.talents->remainingTimeText), "Remaining 4:59");
    EXPECT_FALSE(Shown(w.talents->priceGroup));
}

}  // namespace
