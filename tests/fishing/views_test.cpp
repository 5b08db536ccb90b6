/*
 * Checks what is on show at the lake: which camera, light, water, fog, landscape and lake floor
 * are in effect after the game manager switches the view or finds a changed lake or spot. Most
 * tests build a ViewScene, set the profile fields, call a manager method and read the scene
 * objects back. The game state is static and decides the sun's colour and whether the light step
 * touches the fog, so tests that depend on it set it before the call. The last tests drive the
 * water, landscape and billboard components by stepping a world, mostly a bare one without a
 * manager.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/euler.h"
#include "engine/renderer.h"
#include "engine/scene_object.h"
#include "fishing/billboard_script.h"
#include "fishing/lake_definition.h"
#include "fishing/landscape_script.h"
#include "fishing/water_script.h"
#include "tests/fishing/view_scene.h"

namespace {

using fishing_test::ViewScene;
using L = LakeDefinition;

// Compared with EXPECT_EQ, so bit for bit: a rounded 0.588 in place of the division would fail.
constexpr glm::vec4 kLakeFog{150.0f / 255.0f, 150.0f / 255.0f, 150.0f / 255.0f, 1.0f};
// Expected both as the fog and as the underwater camera's background, so that distant things fade
// into the colour behind them.
constexpr glm::vec4 kUnderwaterFog{64.0f / 255.0f, 83.0f / 255.0f, 64.0f / 255.0f, 1.0f};

// Compares axis by axis as plain numbers. Angles do not wrap here: 359.9999 against 0 fails
// although the rotation is nearly the same, so expected angles should keep clear of that edge.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << what << " axis " << i;
}

// ---- Wake-up ----

TEST(SceneViews, WakeUpFindsTheViewObjectsAndTheirHomePoses) {
    // No manager method is called in this test; everything read below was found while the scene
    // was being set up.
    ViewScene s;
    GameManagerScript& m = *s.manager;
    EXPECT_TRUE(m.underwaterCamera == s.underwaterCamera);
    EXPECT_TRUE(m.spareCamera == s.spareCamera);
    EXPECT_TRUE(m.sunLight == s.sun->GetComponent<engine::Light>());
    EXPECT_TRUE(m.rainEffect == s.rain);
    EXPECT_TRUE(m.spotAnchor == s.spotAnchor);
    ASSERT_EQ(m.jumpCameras.size(), 2u);
    // Asserted rather than expected, because the next check indexes entry 9 and would read past a
    // shorter list.
    ASSERT_EQ(m.fishingSpots.size(), 10u);
    EXPECT_EQ(m.fishingSpots[9].spotPositions.size(), 3u);
    // The home pose is what the sun returns to after a dive has moved it, so it has to be recorded
    // before the first view switch.
    ExpectNear(m.sunHomePosition, {10, 200, 30}, "sun home");
    ExpectNear(m.rainEffectLocalPosition, {0, 3, 4}, "rain");
    // Scene start turns the fog on for the first lake.
    EXPECT_TRUE(s.render().fog);
    // 2500 is the first lake's full distance; rain would have shortened it.
    EXPECT_FLOAT_EQ(s.render().fogEndDistance, 2500.0f);
}

// ---- Switching views ----

TEST(SceneViews, EachViewShowsItsCameraLightAndWater) {
    // Each row holds its switch as a pointer to a member function, so both views go through the
    // same checks. The bool columns are the states expected after the call.
    const struct {
        const char* name;
        void (GameManagerScript::*show)();
        bool main, underwater, water, extra, sunOn, underwaterLightOn;
    } views[] = {
        {"underwater", &GameManagerScript::ShowUnderwaterView, false, true, false, false, false,
         true},
        {"above water", &GameManagerScript::ShowAboveWaterView, true, false, true, true, true,
         false},
    };
    // Shared by both rows on purpose: the second row starts with the main camera, water and sun
    // switched off by the first, so it also proves that they come back on.
    ViewScene s;
    for (const auto& v : views) {
        // Whatever was shown before, the switch decides.
        s.spareCamera->SetActive(true);
        s.jumpCameras[0]->SetActive(true);
        s.manager->activeJumpCamera = s.jumpCameras[0];
        ((*s.manager).*v.show)();
        EXPECT_EQ(ViewScene::CameraOn(s.mainCamera), v.main) << v.name;
        EXPECT_EQ(ViewScene::CameraOn(s.underwaterCamera), v.underwater) << v.name;
        EXPECT_FALSE(s.spareCamera->activeSelf()) << v.name;
        EXPECT_EQ(s.water()->activeSelf(), v.water) << v.name;
        EXPECT_EQ(s.waterExtra->activeSelf(), v.extra) << v.name;
        EXPECT_EQ(s.sun->activeSelf(), v.sunOn) << v.name;
        EXPECT_EQ(s.underwaterLight->activeSelf(), v.underwaterLightOn) << v.name;
    }
}

// One scene goes under water, into the fight and back up. The order matters, because the checks at
// the end only mean something after the dive has changed the sun and the fog.
TEST(SceneViews, UnderwaterViewMovesTheSunAndSetsItsOwnFog) {
    ViewScene s;
    GameManagerScript::gameState = GAME_STATE_STRIKE_INIT;
    s.manager->ShowUnderwaterView();
    const auto light = s.sun->GetComponent<engine::Light>();
    ExpectNear(s.sun->transform().position(), {-59.7f, 79.6f, 254.9f}, "sun");
    const glm::quat expected = engine::QuatFromEulerDegrees({46, 309, 132});
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped. A value of 1 means that the two rotations agree.
    EXPECT_NEAR(std::abs(glm::dot(s.sun->transform().rotation(), expected)), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(light->intensity(), 2.0f);
    EXPECT_TRUE(s.render().fog);
    EXPECT_EQ(s.render().fogColor, kUnderwaterFog);
    // A negative start lies behind the camera, so nothing in view is clear of fog. Measured
    // linearly from -10 to 80, an object right at the lens is already 10/90, about 11 percent,
    // fogged.
    EXPECT_FLOAT_EQ(s.render().fogStartDistance, -10.0f);
    EXPECT_FLOAT_EQ(s.render().fogEndDistance, 80.0f);
    EXPECT_EQ(s.underwaterCamera->GetComponent<engine::Camera>()->backgroundColor(),
              kUnderwaterFog);
    // Past the cast the sun takes the action colour and keeps its alpha.
    EXPECT_EQ(light->color(), glm::vec4(1, 1, 1, ViewScene::kSunAlpha));

    // The light step of the fight recolours the sun only: the underwater fog stays.
    GameManagerScript::gameState = GAME_STATE_FIGHT_FISH_RUN;
    // Zero serves as a marker: if the light step applied any fog, this colour would be
    // overwritten.
    s.render().fogColor = glm::vec4(0.0f);
    s.manager->ApplyLakeLight();
    EXPECT_EQ(s.render().fogColor, glm::vec4(0.0f));
    EXPECT_FLOAT_EQ(s.render().fogStartDistance, -10.0f);

    // Back above the water: the sun goes home at full intensity, with the lake's fog and colour.
    GameManagerScript::gameState = GAME_STATE_FISHING_INIT;
    // The state was set back to a fishing state first; in a later state the sun would keep the
    // action colour instead of the lake's grey.
    s.manager->ShowAboveWaterView();
    ExpectNear(s.sun->transform().position(), {10, 200, 30}, "sun home");
    // The dive doubled the intensity, so the way back has to reset it along with the position.
    EXPECT_FLOAT_EQ(light->intensity(), 1.0f);
    EXPECT_EQ(light->color(), glm::vec4(0.5f, 0.5f, 0.5f, ViewScene::kSunAlpha));
    EXPECT_EQ(s.render().fogColor, kLakeFog);
    EXPECT_FLOAT_EQ(s.render().fogStartDistance, 100.0f);
    EXPECT_FLOAT_EQ(s.render().fogEndDistance, 2500.0f);
}

TEST(SceneViews, MartinHasNoFogAboveWaterButTheUnderwaterViewAlwaysHasIt) {
    ViewScene s;
    GameManagerScript::gameState = GAME_STATE_STRIKE_INIT;
    s.profile().currentLake = L::LAKE_MARTIN;
    // An allowed weather option and rain catches left make it rain, which shows that rain does not
    // bring fog to a lake that has none.
    s.profile().weatherOption = 1;
    s.manager->rainCatchesLeft = 3;
    s.manager->ShowAboveWaterView();
    EXPECT_FALSE(s.render().fog);
    // Fog is off at this point, so the underwater view has to turn it on itself; setting only
    // colour and distances would leave it off.
    s.manager->ShowUnderwaterView();
    EXPECT_TRUE(s.render().fog);
}

TEST(SceneViews, TheJumpViewPicksAJumpCameraAndTakesTheRainAlong) {
    ViewScene s;
    GameManagerScript::gameState = GAME_STATE_FIGHT_FISH_RUN;
    s.manager->ShowUnderwaterView();
    std::set<std::string> picked;
    // Both cameras must turn up in the end. If each is equally likely, 40 picks miss one of them
    // with a chance of 2 * 0.5^40, about 2 in a trillion, so the test does not fail by bad luck.
    for (int i = 0; i < 40; ++i) {
        s.manager->ShowJumpView();
        const auto active = s.manager->activeJumpCamera;
        // Asserted because the name is read through the handle on the next line.
        ASSERT_TRUE(active);
        picked.insert(active->name());
        EXPECT_TRUE(ViewScene::CameraOn(active));
        EXPECT_TRUE(s.rain->parent() == active);
        EXPECT_FALSE(ViewScene::CameraOn(s.mainCamera));
        EXPECT_FALSE(ViewScene::CameraOn(s.underwaterCamera));
        EXPECT_TRUE(s.water()->activeSelf());
        // Hidden again before the next round, so that the next CameraOn check proves the new pick
        // was switched on and not merely left on.
        s.manager->HideJumpCameras();
    }
    // Comparing whole sets also catches a camera that is not in the list, not just one that was
    // never picked.
    EXPECT_EQ(picked, (std::set<std::string>{"JumpLeft", "JumpRight"}));
    // Changing the parent must keep the local offset. If the world position were kept instead, the
    // rain would stay behind where the previous camera stood.
    ExpectNear(s.rain->transform().localPosition(), {0, 3, 4}, "rain under the jump camera");
    // The jump is seen from above the water, so the lake's fog replaces the underwater end of 80,
    // even though the game is still in a fight state.
    EXPECT_FLOAT_EQ(s.render().fogEndDistance, 2500.0f);

    // The jump ends under the underwater camera again, which hides the jump camera.
    s.manager->ShowJumpView();
    const auto active = s.manager->activeJumpCamera;
    s.manager->ShowUnderwaterView();
    EXPECT_FALSE(ViewScene::CameraOn(active));
    s.manager->PutRainEffectUnder(s.manager->mainCamera);
    EXPECT_TRUE(s.rain->parent() == s.mainCamera);
}

// Covers two ways to have no jump camera: first a list whose handles point to destroyed objects,
// then an empty list. Neither may leave the screen without a camera.
TEST(SceneViews, WithoutJumpCamerasTheJumpKeepsTheUnderwaterView) {
    ViewScene s;
    GameManagerScript::gameState = GAME_STATE_FIGHT_FISH_RUN;
    s.manager->ShowUnderwaterView();
    for (const auto& camera : s.jumpCameras) s.world().Destroy(camera);
    // Destroyed objects are only pending until a frame has run; without it the handles would still
    // find their cameras.
    s.g.Frames(1);
    s.manager->ShowJumpView();
    s.manager->jumpCameras.clear();
    s.manager->ShowJumpView();
    EXPECT_FALSE(s.manager->activeJumpCamera);
    EXPECT_TRUE(ViewScene::CameraOn(s.underwaterCamera));
    // The fog has to stay with the view: the lake's 2500 here would mean that the fog was switched
    // although the camera was not.
    EXPECT_FLOAT_EQ(s.render().fogEndDistance, 80.0f);
}

// ---- The lake's fog ----

TEST(LakeFog, RainAndTheDebugSwitchScaleTheLakeDistances) {
    // Start and end are multiplied by the same factor, and a smaller one means thicker fog. The
    // first lake's 100 to 2500 becomes 50 to 1250 at 0.5 and 30 to 750 at 0.3. Rows with the debug
    // switch off still carry a density of 0.5, yet spots 1 and 2 get 30 to 750, so the density
    // must count only with the switch on.
    const struct {
        int lake;
        int spot;
        int weatherOption;
        int rainCatchesLeft;
        bool debugRain;
        float debugDensity;
        bool fog;
        float start, end;
    } cases[] = {
        // Kentucky in the rain: the spots by the shore get the thickest fog.
        {L::LAKE_KENTUCKY, 0, 1, 2, false, 0.5f, true, 50, 1250},
        {L::LAKE_KENTUCKY, 1, 1, 2, false, 0.5f, true, 30, 750},
        {L::LAKE_KENTUCKY, 2, 1, 2, false, 0.5f, true, 30, 750},
        // No rain: the player switched weather off, or the rain is over.
        {L::LAKE_KENTUCKY, 1, 0, 2, false, 0.5f, true, 100, 2500},
        {L::LAKE_KENTUCKY, 1, 1, 0, false, 0.5f, true, 100, 2500},
        // The debug switch takes its own density, rain or not, whatever the spot.
        {L::LAKE_KENTUCKY, 0, 0, 0, true, 0.5f, true, 50, 1250},
        {L::LAKE_KENTUCKY, 1, 1, 2, true, 0.2f, true, 20, 500},
        {L::LAKE_ERIE, 0, 1, 1, false, 0.5f, true, 225, 675},
        // A fog starting at the camera stays there; only its end comes closer.
        {L::LAKE_CLEAR, 1, 1, 1, false, 0.5f, true, 0, 600},
        {L::LAKE_MARTIN, 0, 1, 1, false, 0.5f, false, 0, 1000},
        {L::PICKWICK_LAKE, 0, 0, 0, false, 0.5f, true, 500, 2000},
        // A lake index from a bad save reads as the first lake.
        {-1, 0, 1, 1, false, 0.5f, true, 50, 1250},
        {42, 0, 0, 0, false, 0.5f, true, 100, 2500},
    };
    // The scene is kept from row to row, so the loop has to write every input of the table, or a
    // row would inherit the rain or debug setting of the one before.
    ViewScene s;
    for (const auto& c : cases) {
        s.profile().currentLake = c.lake;
        s.profile().currentSpot = c.spot;
        s.profile().weatherOption = c.weatherOption;
        s.manager->rainCatchesLeft = c.rainCatchesLeft;
        s.manager->debugVariables.rainEnabled = c.debugRain;
        s.manager->debugVariables.rainFogDensityPerc = c.debugDensity;
        s.manager->ApplyLakeFog();
        const std::string what = "lake " + std::to_string(c.lake) + " spot " +
                                 std::to_string(c.spot) + " weather " +
                                 std::to_string(c.weatherOption);
        EXPECT_EQ(s.render().fog, c.fog) << what;
        EXPECT_EQ(s.render().fogColor, kLakeFog) << what;
        EXPECT_NEAR(s.render().fogStartDistance, c.start, 1e-3f) << what;
        // Distances are written even when the fog is off: the row for Martin expects an end of
        // 1000, while the row before it left 600.
        EXPECT_NEAR(s.render().fogEndDistance, c.end, 1e-3f) << what;
    }
}

// The states listed lie on both sides of the border: three fishing states, the first state after
// them and one from the fight.
TEST(LakeFog, TheLightStepReappliesTheFogOnlyInTheFishingStates) {
    ViewScene s;
    const auto light = s.sun->GetComponent<engine::Light>();
    for (GAME_STATE state :
         {GAME_STATE_FISHING_INIT, GAME_STATE_FISHING_RUN, GAME_STATE_FISHING_CLEANUP,
          GAME_STATE_CAST_INIT, GAME_STATE_FIGHT_FISH_CLEANUP}) {
        GameManagerScript::gameState = state;
        // A value no lake uses, so a fog that was left alone can be told from one that was applied
        // again.
        s.render().fogEndDistance = -1.0f;
        s.manager->ApplyLakeLight();
        // Relies on the order of the enum: every state declared before GAME_STATE_CAST_INIT counts
        // as fishing. A new state put in front of it changes what is expected here.
        const bool fishing = state < GAME_STATE_CAST_INIT;
        EXPECT_EQ(s.render().fogEndDistance, fishing ? 2500.0f : -1.0f) << state;
        // Unlike the fog, the sun's colour is set in every state tested; only the choice of colour
        // differs. The alpha stays the same in both cases.
        EXPECT_EQ(light->color(), fishing ? glm::vec4(0.5f, 0.5f, 0.5f, ViewScene::kSunAlpha)
                                          : glm::vec4(1, 1, 1, ViewScene::kSunAlpha))
            << state;
    }
}

// ---- Landscape and lake floor ----

TEST(LakeScenery, HidingTheLandscapeTakesTheWaterWithIt) {
    ViewScene s;
    // Must come before the load, which builds from registered templates. Without them
    // currentLandscape stays empty and the assertion below stops the test.
    s.RegisterTemplates();
    s.manager->LoadLakeLandscape();
    // Keeps a handle of its own, so that the checks do not depend on what the manager's field
    // holds later.
    const auto landscape = s.manager->currentLandscape;
    ASSERT_TRUE(landscape);
    s.manager->HideCurrentLandscape();
    EXPECT_FALSE(landscape->activeSelf());
    EXPECT_FALSE(s.water()->activeSelf());
    EXPECT_FALSE(s.waterExtra->activeSelf());
    s.manager->ShowCurrentLandscape();
    EXPECT_TRUE(landscape->activeSelf());
    EXPECT_TRUE(s.water()->activeSelf());
    EXPECT_TRUE(s.waterExtra->activeSelf());

    // Optional pieces may be missing: nothing to hide, nothing to show, no fault.
    s.manager->currentLandscape.reset();
    // Resets only the manager's handle. The water itself is still known, so it must be hidden and
    // shown again without the landscape and the extra surface.
    s.manager->waterSurfaceExtra.reset();
    s.manager->HideCurrentLandscape();
    s.manager->ShowCurrentLandscape();
    EXPECT_TRUE(s.water()->activeSelf());
}

// The name is built from the lake index plus one and the spot, as in LakeFloor4_2. When that
// template is missing, or the spot is 0, the plain floor of the lake is used, as in LakeFloor10.
// An index outside the lakes counts as the first lake: 99 with spot 1 gives LakeFloor1_1.
TEST(LakeScenery, TheFloorOfTheSpotOrElseOfTheLake) {
    const struct {
        int lake;
        int spot;
        const char* floor;  // nullptr: no floor at all
    } cases[] = {
        {L::LAKE_KENTUCKY, 0, "UnderwaterLandscape\\LakeFloor1"},
        {L::LAKE_KENTUCKY, 1, "UnderwaterLandscape\\LakeFloor1_1"},
        // Spot 2 of the first lake has no floor of its own.
        {L::LAKE_KENTUCKY, 2, "UnderwaterLandscape\\LakeFloor1"},
        {L::LAKE_GUNTERSVILLE, 2, "UnderwaterLandscape\\LakeFloor4_2"},
        {L::PICKWICK_LAKE, 1, "UnderwaterLandscape\\LakeFloor10"},
        {99, 1, "UnderwaterLandscape\\LakeFloor1_1"},
    };
    for (const auto& c : cases) {
        // A new scene for each row, because Built counts everything constructed since the scene
        // began.
        ViewScene s;
        // A floor for spot 0 is there only to show that spot 0 never looks for one.
        s.RegisterTemplates({"1_0", "1_1", "4_2"});
        s.profile().currentLake = c.lake;
        s.profile().currentSpot = c.spot;
        s.manager->LoadLakeFloor();
        const std::string what = std::to_string(c.lake) + "_" + std::to_string(c.spot);
        // Exactly one: falling back to the lake's floor must not build anything twice.
        EXPECT_EQ(s.Built(c.floor), 1) << what;
        EXPECT_EQ(s.Built("UnderwaterLandscape\\LakeFloor1_0"), 0) << what;
        const auto floor = s.manager->currentLakeFloor;
        ASSERT_TRUE(floor) << what;
        EXPECT_TRUE(floor->activeSelf());
        EXPECT_TRUE(floor->parent() == s.underwaterRoot) << what;
    }
}

// The expected x reads as ten times the lake plus the spot, so 32 is spot 2 of lake 3. A bad spot
// and a bad lake are corrected separately: lake 5 with spot 7 gives 50, while lake -4 with spot 2
// keeps its spot and gives 2.
TEST(LakeScenery, TheAnglerStandsAtTheSpotMarker) {
    const struct {
        int lake, spot;
        float x;
    } cases[] = {
        {0, 0, 0},
        {3, 2, 32},
        {9, 1, 91},
        // A spot the lake does not have stands at its first; a bad lake at the first lake's.
        {5, 7, 50},
        {5, -1, 50},
        {-4, 2, 2},
    };
    ViewScene s;
    for (const auto& c : cases) {
        s.profile().currentLake = c.lake;
        s.profile().currentSpot = c.spot;
        // No templates are registered here, so no floor is built; the anchor has to move all the
        // same.
        s.manager->LoadLakeFloor();
        EXPECT_EQ(s.spotAnchor->transform().localPosition(), glm::vec3(c.x, 0, 1))
            << c.lake << "/" << c.spot;
    }
    // Without markers the anchor stays put.
    s.manager->fishingSpots.clear();
    s.profile().currentLake = 1;
    s.manager->LoadLakeFloor();
    // The 2 is left over from the last row of the table. Adding or reordering rows there changes
    // the value expected here.
    EXPECT_EQ(s.spotAnchor->transform().localPosition().x, 2.0f);
}

TEST(LakeScenery, MissingTemplatesAreSkippedQuietly) {
    ViewScene s;
    s.profile().currentLake = 3;
    s.profile().currentSpot = 1;
    s.manager->CheckLakeAndSpotChange();
    s.g.Frames(1);
    EXPECT_FALSE(s.manager->currentLandscape);
    EXPECT_FALSE(s.manager->currentLakeFloor);
    // The lake is recorded as shown even though nothing could be built, so the next check finds no
    // change and does not try again.
    EXPECT_EQ(s.profile().shownLake, 3);
    // Both calls run with an empty floor handle and must simply do nothing.
    s.manager->ShowCurrentUnderwaterLandscape();
    s.manager->HideCurrentUnderwaterLandscape();
}

TEST(LakeScenery, ALakeWithoutALandscapeKeepsTheOneInPlace) {
    ViewScene s;
    s.Register("Landscape\\Landscape1");
    ASSERT_TRUE(s.manager->PlaceLakeLandscape(0));
    const auto placed = s.manager->currentLandscape;
    EXPECT_FALSE(s.manager->PlaceLakeLandscape(4));
    // Lets a destruction queued by the refused call take place. Checked without this frame, a
    // landscape already marked for removal could still look alive.
    s.g.Frames(1);
    EXPECT_TRUE(placed);
    EXPECT_EQ(s.manager->currentLandscape, placed);
}

// Counts the children a player could see. A destroyed child stays in its parent's list until the
// frame ends, so the plain child count would briefly include the landscape being replaced.
int LiveChildren(const ViewScene::ObjectHandle& parent) {
    int live = 0;
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        const auto child = parent->GetChild(i);
        if (child->activeSelf() && !child->destroyPending()) ++live;
    }
    return live;
}

TEST(LakeScenery, ANewLakeReloadsLandscapeAndFloorOnceANewSpotOnlyTheFloor) {
    ViewScene s;
    s.RegisterTemplates({"3_1", "3_2"});
    // The shown pair must match the current lake and spot; otherwise the first check would already
    // load something and the empty list below would fail.
    s.profile().shownLake = 0;
    s.profile().shownSpot = 0;
    s.manager->CheckLakeAndSpotChange();
    EXPECT_TRUE(s.built.empty());

    // Lake and spot change together.
    s.profile().currentLake = L::LAKE_OKEECHOBEE;
    s.profile().currentSpot = 1;
    s.manager->CheckLakeAndSpotChange();
    // The repeated call is deliberate. The first one recorded the new lake and spot as shown, so
    // this one must build nothing and leave the counts at 1.
    s.manager->CheckLakeAndSpotChange();
    EXPECT_EQ(s.Built("Landscape\\Landscape3"), 1);
    EXPECT_EQ(s.Built("UnderwaterLandscape\\LakeFloor3_1"), 1);
    EXPECT_EQ(s.profile().shownLake, L::LAKE_OKEECHOBEE);
    EXPECT_EQ(s.profile().shownSpot, 1);
    EXPECT_TRUE(s.banner->activeSelf());
    EXPECT_EQ(s.banner->GetComponent<engine::Text>()->text(),
              GetLake(s.manager->lakeDefinitions, L::LAKE_OKEECHOBEE).lakeShortName);
    EXPECT_TRUE(s.manager->currentLandscape->activeSelf());
    EXPECT_EQ(LiveChildren(s.landscapeParent()), 1);

    // Only the spot changes.
    s.profile().currentSpot = 2;
    s.manager->CheckLakeAndSpotChange();
    // Still 1 from the lake change: a new spot on the same lake keeps its landscape.
    EXPECT_EQ(s.Built("Landscape\\Landscape3"), 1);
    EXPECT_EQ(s.Built("UnderwaterLandscape\\LakeFloor3_2"), 1);
    EXPECT_EQ(s.profile().shownSpot, 2);
    // The floor of spot 1 must be gone or marked for removal in the same call that builds the
    // floor of spot 2.
    EXPECT_EQ(LiveChildren(s.underwaterRoot), 1);

    // Another lake: the old landscape is gone at once, never shown beside the new one.
    s.profile().currentLake = L::LAKE_ERIE;
    s.manager->CheckLakeAndSpotChange();
    EXPECT_EQ(LiveChildren(s.landscapeParent()), 1);
    // After the frame the removals are complete, so the raw child counts can be used instead of
    // LiveChildren.
    s.g.Frames(1);
    EXPECT_EQ(s.landscapeParent()->childCount(), 1u);
    EXPECT_EQ(s.underwaterRoot->childCount(), 1u);
}

TEST(LakeScenery, TheResetForANewAttemptShowsTheLandscapeAndHidesTheJumpCameras) {
    ViewScene s;
    s.RegisterTemplates();
    // Keeps the lake unchanged, so the check below sees a new spot only.
    s.profile().shownLake = 0;
    s.manager->ShowJumpView();
    // Hides the water as well, even with no landscape loaded, which gives the reset something to
    // bring back.
    s.manager->HideCurrentLandscape();
    // A spot change runs the reset.
    s.profile().currentSpot = 1;
    s.manager->CheckLakeAndSpotChange();
    for (const auto& camera : s.jumpCameras) EXPECT_FALSE(ViewScene::CameraOn(camera));
    EXPECT_TRUE(s.water()->activeSelf());
}

TEST(SceneViews, TheDiveEndsInTheUnderwaterDrift) {
    ViewScene s;
    const auto script = s.underwaterCamera->GetComponent<CameraScript>();
    script->waveSpeedMax = {1, 1, 1};
    // The arrival callback is called by hand, so no camera flight has to be played. It has to set
    // the manager's flag and also start the wave on the script of the camera that arrived.
    s.manager->OnUnderwaterCameraArrived(s.underwaterCamera->transform());
    EXPECT_TRUE(s.manager->cameraArrived);
    EXPECT_TRUE(script->waveOn);
    EXPECT_TRUE(s.manager->GetUnderwaterCameraScript() == script);
}

// ---- The landscapes' components ----

TEST(WaterScript, ScrollsTheMainTextureWithinOneTurn) {
    engine::World world;
    auto water = world.CreateObject("Water");
    auto renderer = water->AddComponent<engine::Renderer>();
    auto script = water->AddComponent<WaterScript>();
    script->scrollSpeedX = 0.3f;
    script->scrollSpeedY = -0.7f;
    world.StepFrames(60, 0.1);  // 6 s
    // The test never sets the sorting order, so this value comes from the script.
    EXPECT_EQ(renderer->sortingOrder(), -100);
    EXPECT_NEAR(script->offsetX, 0.8f, 1e-4f);   // 1.8 turns
    EXPECT_NEAR(script->offsetY, -0.2f, 1e-4f);  // -4.2 turns: the sign stays
    // Another half second adds 0.15 and -0.35 to the wrapped offsets, which gives 0.95 and -0.55.
    // Neither passes a full turn, so this step shows plain scrolling without a wrap.
    world.Step(0.5);
    EXPECT_NEAR(script->offsetX, 0.95f, 1e-4f);
    EXPECT_NEAR(script->offsetY, -0.55f, 1e-4f);
    // Compared exactly: the material has to receive the wrapped offsets themselves, not the
    // running total.
    EXPECT_EQ(renderer->material().mainTextureOffset(),
              glm::vec2(script->offsetX, script->offsetY));
}

// Each object gets its own draw. At 50 percent, 200 objects show 100 on average with a standard
// deviation of about 7, so 70 to 130 leaves more than four deviations on either side. Chances
// outside 0 to 100 act like the nearest end.
TEST(LandscapeScript, EachOptionalObjectShowsByItsChance) {
    const struct {
        float chance;
        int shownLow, shownHigh;
    } cases[] = {
        {0.0f, 0, 0},
        {-5.0f, 0, 0},
        {100.0f, 200, 200},
        {250.0f, 200, 200},
        // Truncated: 0.9 is 0.
        {0.9f, 0, 0},
        {50.0f, 70, 130},
    };
    for (const auto& c : cases) {
        engine::World world;
        auto landscape = world.CreateObject("Landscape");
        auto script = landscape->AddComponent<LandscapeScript>();
        script->showChancePercent = c.chance;
        for (int i = 0; i < 200; ++i) {
            script->optionalObjects.push_back(world.CreateObject("Tree", landscape));
        }
        script->optionalObjects.push_back({});  // a piece the scene left out
        world.Step(0.1);
        int shown = 0;
        // The handle is tested before it is used, so the empty entry counts as not shown.
        for (const auto& o : script->optionalObjects) shown += o && o->activeSelf() ? 1 : 0;
        EXPECT_GE(shown, c.shownLow) << c.chance;
        EXPECT_LE(shown, c.shownHigh) << c.chance;
    }
}

// A camera and one board in a world without a game manager. The camera is never handed to the
// board, so the script has to find it through its camera source.
class BillboardScene {
  public:
    explicit BillboardScene(int source) {
        auto camera = world.CreateObject("CatchBassCamera");
        camera->AddComponent<engine::Camera>();
        // Three different angles, so that a mixed-up axis shows in the result.
        camera->transform().SetEulerAngles({10, 20, 30});
        cameraObject = camera;
        board = world.CreateObject("Board")->AddComponent<BillboardScript>();
        board->cameraSource = source;
    }
    // Declared first and therefore destroyed last, after the handles that point into it.
    engine::World world;
    engine::Handle<engine::SceneObject> cameraObject;
    engine::Handle<BillboardScript> board;
};

TEST(BillboardScript, CopiesTheCameraAxesItIsToldTo) {
    const struct {
        bool x, y, z;
        glm::vec3 expected;
    } cases[] = {
        {true, true, true, {10, 20, 30}},
        {false, true, false, {5, 20, 7}},
        {true, false, true, {10, 6, 30}},
    };
    for (const auto& c : cases) {
        BillboardScene s(BillboardScript::CAMERA_SOURCE_CATCH_BASS);
        s.board->copyRotationX = c.x;
        s.board->copyRotationY = c.y;
        s.board->copyRotationZ = c.z;
        // The board's own angles differ from the camera's on each axis, so an axis that is not
        // copied can be recognised: with x and z copied, 5, 6, 7 becomes 10, 6, 30.
        s.board->transform().SetLocalEulerAngles({5, 6, 7});
        s.world.Step(0.1);
        ExpectNear(s.board->transform().localEulerAngles(), c.expected, "copied axes");
    }
}

// Over 12 frames an interval of 3 gives 4 turns and one of 12 gives a single turn. 0 and -3 behave
// like 1 and turn in all 12.
TEST(BillboardScript, TurnsEveryNthFrameWithNoneOrLessCountingAsEveryFrame) {
    const struct {
        int every;
        int turns;
    } cases[] = {{1, 12}, {0, 12}, {-3, 12}, {3, 4}, {12, 1}};
    for (const auto& c : cases) {
        BillboardScene s(BillboardScript::CAMERA_SOURCE_CATCH_BASS);
        s.board->updateEveryNFrames = c.every;
        int turns = 0;
        for (int frame = 0; frame < 12; ++frame) {
            // Undoes the last turn, so each frame is judged by itself. The camera's y is 20, so a
            // copy lifts y well above the limit of 1.
            s.board->transform().SetLocalEulerAngles({0, 0, 0});
            s.world.Step(0.1);
            if (s.board->transform().localEulerAngles().y > 1.0f) ++turns;
        }
        EXPECT_EQ(turns, c.turns) << c.every;
        // The script corrects the field itself; it does not just treat a low value as 1.
        EXPECT_GE(s.board->updateEveryNFrames, 1);
    }
}

// The scene does hold a turned camera, so falling back to it would show up as angles other than
// zero.
TEST(BillboardScript, AnUnknownCameraSourceTurnsNothing) {
    BillboardScene s(2);
    s.world.StepFrames(3, 0.1);
    EXPECT_EQ(s.board->transform().localEulerAngles(), glm::vec3(0, 0, 0));
}

// The source is left at its default here, which follows the manager's main camera, so this test
// needs the full ViewScene.
TEST(BillboardScript, FollowsTheGameManagersMainCamera) {
    ViewScene s;
    s.mainCamera->transform().SetEulerAngles({0, 90, 0});
    auto board = s.world().CreateObject("Board")->AddComponent<BillboardScript>();
    s.g.Frames(1);
    EXPECT_NEAR(board->transform().localEulerAngles().y, 90.0f, 1e-3f);
}

}  // namespace
