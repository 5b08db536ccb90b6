/*
 * Tests ray casts against box and sphere colliders, and against a plane. Each test builds a small
 * world, places colliders by their transforms and compares hits with distances worked out by hand.
 * Most rays start at the origin and run along z, so an expected distance is simply the z of the
 * face that is hit. One test goes through a camera, from a world point to the screen and back as a
 * ray.
 */
#include "engine/physics.h"

#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/world.h"

namespace {

using engine::BoxCollider;
using engine::Handle;
using engine::Plane;
using engine::Ray;
using engine::SphereCollider;
using engine::World;
namespace Physics = engine::Physics;

// Compares each axis by itself, so a failure names the one that is off.
void ExpectVecNear(glm::vec3 actual, glm::vec3 expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// The size is left at its default of one unit per edge, so a box at z = 10 has its near face at
// 9.5.
Handle<BoxCollider> MakeBox(World& world, const char* name, glm::vec3 position,
                            const char* tag = "Untagged") {
    auto object = world.CreateObject(name);
    object->SetTag(tag);
    object->transform().SetPosition(position);
    return object->AddComponent<BoxCollider>();
}

const Ray kAlongZ({0, 0, 0}, {0, 0, 1});
// The direction is not of unit length, yet distances along this ray are expected in world units.
const Ray kSlanted({0, 0, 0}, {1, 0, 1});

TEST(Physics, RaycastHitsTheNearestColliderAndReportsItsTag) {
    World world;
    // The far box is made first, so returning the first collider created would fail the test.
    MakeBox(world, "Far", {0, 0, 20}, "TargetTag");
    auto near = MakeBox(world, "Near", {0, 0, 10}, "BobberColliderTag");

    const auto hit = Physics::Raycast(world, kAlongZ, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near);
    EXPECT_EQ(hit->gameObject->name(), "Near");
    EXPECT_TRUE(hit->collider->CompareTag("BobberColliderTag"));
    EXPECT_FLOAT_EQ(hit->distance, 9.5f);
    ExpectVecNear(hit->point, {0, 0, 9.5f});
    ExpectVecNear(hit->normal, {0, 0, -1});

    // The full list is expected in order of distance, nearest first.
    const auto all = Physics::RaycastAll(world, kAlongZ, 100.0f);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->tag(), "BobberColliderTag");
    EXPECT_EQ(all[1].collider->tag(), "TargetTag");
    EXPECT_FLOAT_EQ(all[1].distance, 19.5f);
}

TEST(Physics, InactiveObjectsDisabledCollidersAndOtherLayersAreSkipped) {
    struct Case {
        const char* name;
        // Each case blocks the nearest box in its own way; the ray must then pass through it and
        // reach the box behind.
        void (*blockNearest)(BoxCollider&);
    };
    const Case cases[] = {
        {"object inactive", [](BoxCollider& c) { c.gameObject().SetActive(false); }},
        {"parent inactive", [](BoxCollider& c) { c.gameObject().parent()->SetActive(false); }},
        {"collider disabled", [](BoxCollider& c) { c.SetEnabled(false); }},
        {"ignore-raycast layer", [](BoxCollider& c) { c.SetLayer(Physics::kIgnoreRaycastLayer); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        auto parent = world.CreateObject("Parent");
        auto nearest = MakeBox(world, "Nearest", {0, 0, 5});
        // The parent stays at the origin, so this does not move the box. It is needed for the case
        // that switches off the parent.
        nearest->gameObject().SetParent(parent);
        MakeBox(world, "Behind", {0, 0, 15});
        c.blockNearest(*nearest);
        // No mask is passed, so the layer case also shows that the default mask leaves out the
        // ignore-raycast layer.
        const auto hit = Physics::Raycast(world, kAlongZ);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->gameObject->name(), "Behind");
        EXPECT_EQ(Physics::RaycastAll(world, kAlongZ).size(), 1u);
    }
}

TEST(Physics, MaxDistanceMasksAndTriggersLimitWhatIsHit) {
    World world;
    auto trigger = MakeBox(world, "Trigger", {0, 0, 5});
    // Triggers are hit by default and are left out only when the call asks for it.
    trigger->SetTrigger(true);
    auto onLayer8 = MakeBox(world, "Layer8", {0, 0, 15});
    onLayer8->SetLayer(8);

    EXPECT_EQ(Physics::RaycastAll(world, kAlongZ, 100.0f).size(), 2u);
    EXPECT_EQ(
        Physics::Raycast(world, kAlongZ, 100.0f, Physics::kAllLayers, engine::TriggerHits::Ignore)
            ->gameObject->name(),
        "Layer8");
    // The mask has one bit per layer: bit 0 finds the trigger on the default layer, and bit 3
    // finds nothing because no collider is on layer 3.
    EXPECT_EQ(Physics::Raycast(world, kAlongZ, 100.0f, 1u << 0)->gameObject->name(), "Trigger");
    EXPECT_FALSE(Physics::Raycast(world, kAlongZ, 100.0f, 1u << 3));
    // The reach ends between the two: only the first, and at exactly its face it still counts.
    EXPECT_EQ(Physics::RaycastAll(world, kAlongZ, 10.0f).size(), 1u);
    // The near face is at 5 - 0.5 = 4.5, and the reach is inclusive. A negative or NaN reach is a
    // miss and not an unlimited cast.
    EXPECT_TRUE(Physics::Raycast(world, kAlongZ, 4.5f));
    EXPECT_FALSE(Physics::Raycast(world, kAlongZ, 4.4f));
    EXPECT_FALSE(Physics::Raycast(world, kAlongZ, -1.0f));
    EXPECT_FALSE(Physics::Raycast(world, kAlongZ, NAN));
    EXPECT_FALSE(Physics::Raycast(world, Ray({0, 0, 0}, {0, 0, 0})));  // no direction

    trigger->SetLayer(99);  // out of range: the default layer
    EXPECT_EQ(trigger->layer(), 0);
}

TEST(Physics, ShapesFollowTheirTransformAndLocalPlacement) {
    struct Case {
        const char* name;
        glm::vec3 position, euler, scale;
        bool sphere;
        glm::vec3 center;
        // The edge length on all three axes for a box, or the radius for a sphere, before scaling.
        float sizeOrRadius;
        Ray ray;
        float distance;  // -1: a miss
    };
    // More of the numbers: the scaled sphere has radius 0.5 * 4 = 2, so it is hit at 10 - 2 = 8.
    // The offset sphere is hit at 10 + 5 - 1 = 14, and the box with a local centre at 10 + 4 - 1 =
    // 13. The slanted ray meets the sphere at sqrt(50) - 1 = 6.07107. A box with a scale of 0 on
    // one axis is a miss.
    const Case cases[] = {
        // A 2-unit box scaled 3 times along z reaches 3 units in front of and behind its centre.
        {"scaled box", {0, 0, 10}, {0, 0, 0}, {1, 1, 3}, false, {0, 0, 0}, 2, kAlongZ, 7},
        // Turned 45 degrees about y, the box meets the ray at its edge: sqrt(2) before its centre.
        {"turned box", {0, 0, 10}, {0, 45, 0}, {1, 1, 1}, false, {0, 0, 0}, 2, kAlongZ, 8.58579f},
        // The centre is in local space: turned 90 degrees about y, local -x points along world +z.
        {"local centre", {0, 0, 10}, {0, 90, 0}, {1, 1, 1}, false, {-4, 0, 0}, 2, kAlongZ, 13},
        {"box beside the ray", {3, 0, 10}, {0, 0, 0}, {1, 1, 1}, false, {0, 0, 0}, 2, kAlongZ, -1},
        {"box behind", {0, 0, -10}, {0, 0, 0}, {1, 1, 1}, false, {0, 0, 0}, 2, kAlongZ, -1},
        {"flattened box", {0, 0, 10}, {0, 0, 0}, {1, 0, 1}, false, {0, 0, 0}, 2, kAlongZ, -1},
        // A sphere stays round: its radius grows with the largest scale.
        {"scaled sphere", {0, 0, 10}, {0, 0, 0}, {1, 4, 2}, true, {0, 0, 0}, 0.5f, kAlongZ, 8},
        {"sphere centre offset", {0, 0, 10}, {0, 0, 0}, {1, 1, 1}, true, {0, 0, 5}, 1, kAlongZ, 14},
        {"sphere grazed", {0, 1.01f, 10}, {0, 0, 0}, {1, 1, 1}, true, {0, 0, 0}, 1, kAlongZ, -1},
        // Casts from inside a shape do not hit it.
        {"inside a box", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, false, {0, 0, 0}, 2, kAlongZ, -1},
        {"inside a sphere", {0, 0, 0.5f}, {0, 0, 0}, {1, 1, 1}, true, {0, 0, 0}, 1, kAlongZ, -1},
        {"slanted ray", {5, 0, 5}, {0, 0, 0}, {1, 1, 1}, true, {0, 0, 0}, 1, kSlanted, 6.07107f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        auto object = world.CreateObject(c.name);
        object->transform().SetPosition(c.position);
        object->transform().SetEulerAngles(c.euler);
        object->transform().SetLocalScale(c.scale);
        if (c.sphere) {
            auto sphere = object->AddComponent<SphereCollider>();
            sphere->SetCenter(c.center);
            sphere->SetRadius(c.sizeOrRadius);
        } else {
            auto box = object->AddComponent<BoxCollider>();
            box->SetCenter(c.center);
            box->SetSize(glm::vec3(c.sizeOrRadius));
        }
        const auto hit = Physics::Raycast(world, c.ray);
        // A negative distance marks an expected miss, so there is no hit to look at further.
        if (c.distance < 0) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        ExpectVecNear(hit->point, c.ray.GetPoint(c.distance), 1e-3f);
        // The normal must have unit length even when the object is scaled or turned.
        EXPECT_NEAR(glm::length(hit->normal), 1.0f, 1e-4f);
        EXPECT_LT(glm::dot(hit->normal, c.ray.direction), 0.0f);  // faces the ray
    }
}

TEST(Physics, AChildColliderMovesWithItsParent) {
    World world;
    auto rig = world.CreateObject("Rig");
    auto box = MakeBox(world, "Bobber", {0, 0, 0});
    // Parented while both objects are at the origin, so the box keeps its place until the rig
    // moves.
    box->gameObject().SetParent(rig);
    rig->transform().SetPosition({0, 0, 30});
    rig->transform().SetLocalScale({2, 2, 2});
    const auto hit = Physics::Raycast(world, kAlongZ);
    ASSERT_TRUE(hit);
    // The scale of 2 makes the half edge 0.5 * 2 = 1, so the face is at 30 - 1 = 29. The collider
    // itself was not touched after the rig moved, so the cast must use the parent's current
    // transform.
    EXPECT_NEAR(hit->distance, 29.0f, 1e-4f);
}

TEST(Physics, TouchOnTheScreenHitsTheColliderShownThere) {
    World world;
    // Set before the camera converts anything, because screen points depend on the size.
    world.SetScreenSize(1000, 600);
    auto cameraObject = world.CreateObject("Camera");
    cameraObject->transform().SetPosition({0, 10, -20});
    cameraObject->transform().LookAt({0, 0, 0});
    auto camera = cameraObject->AddComponent<engine::Camera>();

    auto bobber = world.CreateObject("Bobber");
    bobber->SetTag("BobberColliderTag");
    bobber->transform().SetPosition({4, 0, 6});
    bobber->AddComponent<SphereCollider>()->SetRadius(0.75f);

    // Projects the sphere's centre to a screen point and casts back through that point, so the two
    // conversions must be inverse to each other. The depth is dropped, as a touch has only x and
    // y. The sphere is about 28 units from the camera, well within the reach of 80.
    const glm::vec3 onScreen = camera->WorldToScreenPoint({4, 0, 6});
    const auto hit = Physics::Raycast(world, camera->ScreenPointToRay(glm::vec2(onScreen)), 80.0f);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->collider->CompareTag("BobberColliderTag"));
    // A touch well beside it hits nothing.
    EXPECT_FALSE(Physics::Raycast(world, camera->ScreenPointToRay({50, 50}), 80.0f));
}

TEST(Plane, RaysLandOnTheWaterFromEitherSideButNotBehindOrAlongIt) {
    // A level surface at height y = 2.
    const Plane water = Plane::Horizontal(2.0f);
    struct Case {
        Ray ray;
        float enter;  // -1: no landing
    };
    // From y = 12 straight down the way is 12 - 2 = 10, and from y = -3 upwards it is 5. A ray
    // that starts on the surface lands at distance 0, which is a hit and not a miss.
    const Case cases[] = {
        {Ray({0, 12, 0}, {0, -1, 0}), 10.0f},
        {Ray({0, 6, 0}, {0, -1, 1}), 5.65685f},  // slanted: 4 down takes 4 * sqrt(2)
        {Ray({0, -3, 0}, {0, 1, 0}), 5.0f},      // from below
        {Ray({0, 2, 0}, {1, -1, 0}), 0.0f},      // starts on the surface
        {Ray({0, 12, 0}, {0, 1, 0}), -1},        // pointing away
        {Ray({0, 12, 0}, {1, 0, 0}), -1},        // parallel
        {Ray({0, 12, 0}, {0, 0, 0}), -1},        // no direction
    };
    for (const Case& c : cases) {
        const auto enter = water.Raycast(c.ray);
        if (c.enter < 0) {
            EXPECT_FALSE(enter) << c.ray.origin.y;
            continue;
        }
        ASSERT_TRUE(enter);
        EXPECT_NEAR(*enter, c.enter, 1e-4f);
        // Whatever the slant, the landing point must lie on the surface.
        EXPECT_NEAR(c.ray.GetPoint(*enter).y, 2.0f, 1e-4f);
    }
    // The normal has length 3 on purpose: the distance must still be 5, so the length must not
    // scale it. A zero normal defines no plane, and the cast is a miss.
    const Plane tilted = Plane::FromPointNormal({0, 0, 5}, {0, 0, -3});
    EXPECT_NEAR(*tilted.Raycast(kAlongZ), 5.0f, 1e-5f);
    EXPECT_FALSE(Plane::FromPointNormal({0, 0, 5}, {0, 0, 0}).Raycast(kAlongZ));
}

}  // namespace
