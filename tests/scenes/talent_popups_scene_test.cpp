/*
 * Builds the real main scene and checks that the manager holds the four talent popups with their
 * scripts attached, that the talent table and the HUD's hook are ready after the first frame, and
 * that a press of the talent button shows the talents popup.
 */
#include <gtest/gtest.h>

#include "tests/scenes/scene_world.h"
#include "ui/talent_popup_builders.h"

namespace {

using scenes_test::MainSceneWorld;

TEST(MainSceneTalents, TheTalentButtonOpensTheTalentsPopupAndItsChildrenStandReady) {
    MainSceneWorld scene;
    GameManagerScript& manager = *scene.manager;
    ASSERT_TRUE(manager.talentUpgradesPopup);
    EXPECT_TRUE(manager.talentUpgradesPopup->GetComponent<PopupTalentUpgradesScript>());
    ASSERT_TRUE(manager.upgradeCurrentTalentPopup);
    EXPECT_TRUE(manager.upgradeCurrentTalentPopup->GetComponent<PopupUpgradeCurrentTalentScript>());
    ASSERT_TRUE(manager.finishTalentUpgradePopup);
    EXPECT_TRUE(manager.finishTalentUpgradePopup->GetComponent<PopupFinishTalentUpgradeScript>());
    ASSERT_TRUE(manager.talentUpgradeCompletePopup);
    EXPECT_TRUE(
        manager.talentUpgradeCompletePopup->GetComponent<PopupTalentUpgradeCompleteScript>());
    // The tutorial finds the upgrade button by its scene name.
    const auto upgrade = scene.Object(SceneName::TalentUpgradeButton);
    ASSERT_TRUE(upgrade);
    EXPECT_TRUE(upgrade->IsChildOf(*manager.talentUpgradesPopup));
    // The table is built at wake-up and answers the HUD's requirement question.
    EXPECT_EQ(manager.talentTable[TALENT_TYPE_ALBINO_TREASURE].levels.size(), 7u);
    ASSERT_TRUE(manager.hudHooks.isTalentRequirementMet);
    // The two talents must get opposite answers, so a hook that said the same for every talent
    // would fail one of these lines.
    EXPECT_TRUE(manager.hudHooks.isTalentRequirementMet(TALENT_TYPE_HEARTY_FISHERMAN));
    EXPECT_FALSE(manager.hudHooks.isTalentRequirementMet(TALENT_TYPE_MASTER_ANGLER));

    ASSERT_TRUE(manager.talentButton);
    // The click handler is invoked directly, so the start-up screens, still on here, play no part.
    // No frame runs before the check: the press itself must activate the popup.
    manager.talentButton->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(manager.talentUpgradesPopup->activeSelf());
}

}  // namespace
