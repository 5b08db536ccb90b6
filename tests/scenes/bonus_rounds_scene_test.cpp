// The bonus rounds as the main scene builds them: every round's popup is there with its script,
// so the choice offers all of them, and the bobbers' field lies where the fishing camera sees it.
#include <gtest/gtest.h>

#include "core/bonus_round_type.h"
#include "core/game_manager_script.h"
#include "engine/camera.h"
#include "scene_world.h"
#include "ui/bonus_round_popup_script.h"
#include "ui/popup_bobbing_bobber_bonus_script.h"

namespace {

using scenes_test::MainSceneWorld;

TEST(BonusRoundsScene, EveryRoundHasItsPopupSoTheChoiceOffersItAndTheTapRoundsKnowTheirType) {
    MainSceneWorld scene;
    for (int type = 1; type < kNumBonusRoundTypes; ++type) {
        EXPECT_TRUE(scene.manager->BonusRoundAvailable(type)) << type;
    }
    for (const BonusRoundType type :
         {BonusRoundType::TYPE_BOBBIN_BOBBER, BonusRoundType::TYPE_TARGET_TIME,
          BonusRoundType::TYPE_SWATTIN_SKEETERS}) {
        const auto popup = scene.manager->BonusRoundPopup(static_cast<int>(type));
        ASSERT_TRUE(popup) << BonusRoundTypeName(type);
        const auto round = popup->GetComponent<BonusRoundPopupScript>();
        ASSERT_TRUE(round) << BonusRoundTypeName(type);
        EXPECT_EQ(round->roundType(), type);
    }
}

TEST(BonusRoundsScene, EveryBobberOfTheFieldShowsInTheFishingView) {
    MainSceneWorld scene;
    // Held upright, as a phone is.
    scene.world.SetScreenSize(540, 960);
    GameManagerScript& manager = *scene.manager;
    ASSERT_TRUE(manager.mainCamera);
    const auto camera = manager.mainCamera->GetComponent<engine::Camera>();
    ASSERT_TRUE(camera);
    const auto anchor = scene.world.Find(
        GameManagerScript::ViewObjectName(GameManagerScript::ViewObject::SpotAnchor));
    ASSERT_TRUE(anchor);
    for (int spot = 0; spot < 3; ++spot) {
        // The angler stands at the spot, as a change of spot puts it there.
        GameManagerScript::profile->currentSpot = spot;
        const auto marker = manager.CurrentSpotMarker();
        ASSERT_TRUE(marker) << spot;
        anchor->transform().SetLocalPosition(marker->localPosition());
        manager.StartPopup(manager.bobbingBobberBonusPopup, false, -1,
                           GameManagerScript::NoCloseHandler());
        const auto popup =
            manager.bobbingBobberBonusPopup->GetComponent<PopupBobbingBobberBonusScript>();
        ASSERT_TRUE(popup && popup->isOpen) << spot;
        ASSERT_EQ(popup->bobbers.size(), 6u) << spot;
        for (const auto& bobber : popup->bobbers) {
            const glm::vec3 seen = camera->WorldToViewportPoint(bobber->transform().position());
            EXPECT_GT(seen.z, 0.0f) << spot << " " << bobber->gameObject().name();
            EXPECT_GT(seen.x, 0.05f) << spot << " " << bobber->gameObject().name();
            EXPECT_LT(seen.x, 0.95f) << spot << " " << bobber->gameObject().name();
            EXPECT_GT(seen.y, 0.05f) << spot << " " << bobber->gameObject().name();
            EXPECT_LT(seen.y, 0.6f) << spot << " " << bobber->gameObject().name();
        }
        popup->PopupCleanup();
        scene.world.Step(1.0f / 60.0f);
    }
}

}  // namespace
