/*
 * Checks that a camera maps between world, viewport, screen and ray consistently, for perspective
 * and orthographic projection and for several poses. Most tests place a camera in a World from a
 * shared table of setups, choose points whose image can be worked out by hand, and compare the
 * mappings with that, with each other or with the raw matrices. The screen size belongs to the
 * World and feeds the camera's aspect, so tests that need particular pixels set it first or rely
 * on the default. The last tests cover unusable settings and which camera of a world counts as
 * current or main.
 */
#include "engine/camera.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/world.h"

namespace {

using engine::Camera;
using engine::Handle;
using engine::Ray;
using engine::World;

void ExpectVecNear(glm::vec3 actual, glm::vec3 expected, float tol = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// How far `point` lies from the line of `ray`.
float DistanceFromRay(const Ray& ray, glm::vec3 point) {
    // Removes from toPoint its part along the ray and measures what remains. This holds only for a
    // direction of unit length, and it measures to the endless line, so points behind the origin
    // count as well.
    const glm::vec3 toPoint = point - ray.origin;
    return glm::length(toPoint - ray.direction * glm::dot(toPoint, ray.direction));
}

// The last field is read according to orthographic: a vertical field of view in degrees when
// false, half the height of the view in world units when true.
struct CameraSetup {
    const char* name;
    glm::vec3 position;
    glm::vec3 euler;  // degrees
    bool orthographic;
    float fieldOfViewOrSize;
};

// Some tests pick entries by index and depend on their pose: the first must stay unrotated at the
// origin, and the second must stay rotated. Add new setups at the end.
const CameraSetup kSetups[] = {
    {"level", {0, 0, 0}, {0, 0, 0}, false, 60},
    {"looking down at the lake", {3, 12, -40}, {25, 310, 0}, false, 40},
    {"rolled and wide", {-5, 2, 7}, {-10, 95, 30}, false, 100},
    {"orthographic", {1, 5, -2}, {90, 0, 0}, true, 8},
};

Handle<Camera> MakeCamera(World& world, const CameraSetup& s) {
    auto object = world.CreateObject(s.name);
    object->transform().SetPosition(s.position);
    object->transform().SetEulerAngles(s.euler);
    auto camera = object->AddComponent<Camera>();
    camera->SetOrthographic(s.orthographic);
    if (s.orthographic) {
        camera->SetOrthographicSize(s.fieldOfViewOrSize);
    } else {
        camera->SetFieldOfView(s.fieldOfViewOrSize);
    }
    return camera;
}

// The middle of a 1920 by 1080 screen is (960, 540). The ray starts on the near plane rather than
// at the camera position, hence the offset by nearClipPlane.
TEST(Camera, RayThroughTheScreenCentreRunsAlongTheCameraForward) {
    World world;
    world.SetScreenSize(1920, 1080);
    for (const CameraSetup& s : kSetups) {
        SCOPED_TRACE(s.name);
        auto camera = MakeCamera(world, s);
        const engine::Transform& t = camera->transform();
        const Ray ray = camera->ScreenPointToRay({960, 540});
        ExpectVecNear(ray.direction, t.forward(), 1e-4f);
        ExpectVecNear(ray.origin, t.position() + t.forward() * camera->nearClipPlane());
    }
}

// The z of a viewport or screen point is the distance along the camera's forward axis in world
// units, not a depth buffer value, so it stays 25 in both. The centre (640, 360) comes from the
// default 1280 by 720 screen.
TEST(Camera, PointStraightAheadProjectsToTheViewportCentreAtItsDistance) {
    World world;
    for (const CameraSetup& s : kSetups) {
        SCOPED_TRACE(s.name);
        auto camera = MakeCamera(world, s);
        const glm::vec3 ahead =
            camera->transform().position() + camera->transform().forward() * 25.0f;
        ExpectVecNear(camera->WorldToViewportPoint(ahead), {0.5f, 0.5f, 25.0f});
        ExpectVecNear(camera->WorldToScreenPoint(ahead), {640.0f, 360.0f, 25.0f}, 1e-2f);
    }
}

TEST(Camera, OffAxisPointsRoundTripThroughViewportScreenAndRay) {
    World world;
    world.SetScreenSize(800, 1280);  // portrait: aspect below 1
    // The third point falls outside the narrower views: at 40 degrees the half width at depth 1 is
    // tan(20) * 800 / 1280, about 0.23, below its x of 0.5. The round trip therefore also needs
    // mappings that do not clamp to the viewport.
    const glm::vec3 localPoints[] = {
        {2.0f, 1.0f, 10.0f}, {-4.0f, -3.0f, 30.0f}, {0.5f, -0.2f, 1.0f}, {7.0f, 6.0f, 90.0f}};
    for (const CameraSetup& s : kSetups) {
        SCOPED_TRACE(s.name);
        auto camera = MakeCamera(world, s);
        for (glm::vec3 local : localPoints) {
            // Points in front of the camera, given in its own frame.
            const glm::vec3 world = camera->transform().TransformPoint(local);
            // Inside this loop the name world means the point and hides the World declared above.
            const glm::vec3 viewport = camera->WorldToViewportPoint(world);
            EXPECT_NEAR(viewport.z, local.z, 1e-3f);
            ExpectVecNear(camera->ViewportToWorldPoint(viewport), world, 2e-3f);

            const glm::vec3 screen = camera->WorldToScreenPoint(world);
            ExpectVecNear(camera->ScreenToViewportPoint(screen), viewport, 1e-4f);
            const Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
            EXPECT_LT(DistanceFromRay(ray, world), 2e-3f);
            // The distance check alone would pass for a ray pointing the opposite way, so this
            // makes sure the point lies ahead of the origin.
            EXPECT_GT(glm::dot(world - ray.origin, ray.direction), 0.0f);
        }
    }
}

TEST(Camera, MatricesAgreeWithTheMappings) {
    World world;
    for (const CameraSetup& s : kSetups) {
        SCOPED_TRACE(s.name);
        auto camera = MakeCamera(world, s);
        const glm::vec3 point = camera->transform().TransformPoint({1.5f, -2.0f, 12.0f});
        const glm::vec4 clip =
            camera->projectionMatrix() * camera->worldToCameraMatrix() * glm::vec4(point, 1.0f);
        const glm::vec3 viewport = camera->WorldToViewportPoint(point);
        // Dividing by w gives coordinates from -1 to 1, and halving and adding 0.5 moves them to
        // the viewport's 0 to 1. For the orthographic setup w is 1 and the division changes
        // nothing.
        EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4f);
        EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4f);
        // Camera space looks down -z, as GLM's projections expect.
        const glm::vec4 eye = camera->worldToCameraMatrix() * glm::vec4(point, 1.0f);
        EXPECT_NEAR(eye.z, -12.0f, 1e-3f);
    }
}

TEST(Camera, TheFieldOfViewIsVerticalAndTheAspectWidensIt) {
    World world;
    world.SetScreenSize(1600, 800);
    auto perspective = MakeCamera(world, kSetups[0]);  // at the origin, looking along +z
    // Half of the 60 degree field of view is 30, so at depth 10 the top edge lies at 10 * tan(30),
    // about 5.77. The aspect of 2 doubles that sideways, which puts x = -11.55 on the left edge.
    const float halfHeight = 10.0f * std::tan(glm::radians(30.0f));
    ExpectVecNear(perspective->WorldToViewportPoint({0, halfHeight, 10}), {0.5f, 1.0f, 10.0f});
    ExpectVecNear(perspective->WorldToViewportPoint({-2 * halfHeight, 0, 10}), {0.0f, 0.5f, 10.0f});

    auto orthographic = MakeCamera(world, {"flat", {0, 0, 0}, {0, 0, 0}, true, 3});
    // Size 3 is the half height and the aspect makes the half width 6, so (6, -3) is the lower
    // right corner, at any depth.
    ExpectVecNear(orthographic->WorldToViewportPoint({6, -3, 50}), {1.0f, 0.0f, 50.0f});
}

// Guards against a mirrored image: the view matrix flips the z axis, and a sign slip there could
// swap left and right while points on the axis still project correctly.
TEST(Camera, RightAndUpOfTheViewMatchTheCameraAxes) {
    World world;
    auto camera = MakeCamera(world, kSetups[1]);
    const engine::Transform& t = camera->transform();
    const glm::vec3 ahead = t.position() + t.forward() * 10.0f;
    EXPECT_GT(camera->WorldToViewportPoint(ahead + t.right()).x, 0.5f);
    EXPECT_GT(camera->WorldToViewportPoint(ahead + t.up()).y, 0.5f);
}

TEST(Camera, AspectFollowsTheScreenUnlessSet) {
    World world;
    auto camera = world.CreateObject("Cam")->AddComponent<Camera>();
    EXPECT_FLOAT_EQ(camera->aspect(), 1280.0f / 720.0f);
    world.SetScreenSize(1000, 500);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    EXPECT_EQ(camera->pixelWidth(), 1000);

    camera->SetAspect(1.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    // Zero and NaN leave the earlier value of 1 in place. An accepted value stays until
    // ResetAspect, after which the aspect is taken from the screen again, 1000 / 500 = 2.
    camera->SetAspect(0.0f);  // refused
    camera->SetAspect(NAN);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);

    world.SetScreenSize(0, -3);  // a minimised window never divides by zero
    EXPECT_EQ(world.screenSize(), glm::ivec2(1, 1));
}

TEST(Camera, OutOfRangeProjectionSettingsStayUsable) {
    World world;
    auto camera = world.CreateObject("Cam")->AddComponent<Camera>();
    struct Case {
        float fov, expected;
    };
    // The field of view is held to 1..179 degrees. NaN gives 60 even though the case before it
    // left 179, so it falls back to a fixed value instead of keeping the last one.
    for (Case c : {Case{0.0f, 1.0f}, Case{500.0f, 179.0f}, Case{NAN, 60.0f}, Case{45.0f, 45.0f}}) {
        camera->SetFieldOfView(c.fov);
        EXPECT_FLOAT_EQ(camera->fieldOfView(), c.expected) << c.fov;
    }
    // Clip planes set the wrong way round (or at zero) still give a finite projection.
    camera->SetNearClipPlane(0.0f);
    camera->SetFarClipPlane(-5.0f);
    const glm::mat4 p = camera->projectionMatrix();
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) EXPECT_TRUE(std::isfinite(p[i][j]));
    }
    const Ray ray = camera->ScreenPointToRay({100, 100});
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    // A point in the camera's own plane maps to finite numbers.
    const glm::vec3 v =
        camera->WorldToViewportPoint(camera->transform().position() + glm::vec3(1, 0, 0));
    // That point has depth 0, where a plain perspective division would divide by zero.
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
}

TEST(Camera, TheShownCameraIsTheEnabledOneWithTheHighestDepth) {
    World world;
    auto makeCamera = [&](const char* name, float depth) {
        auto c = world.CreateObject(name)->AddComponent<Camera>();
        c->SetDepth(depth);
        return c;
    };
    auto main = makeCamera("Main", 0);
    main->gameObject().SetTag("MainCamera");
    auto underwater = makeCamera("Underwater", 1);
    auto jump = makeCamera("Jump", 2);
    auto sameDepth = makeCamera("Spare", 2);

    // Depth decides which camera is current, and between jump and sameDepth, both at 2, the one
    // created first wins. The main camera is found by its tag, whatever its depth.
    EXPECT_EQ(Camera::current(world), jump);  // the first of equals
    EXPECT_EQ(Camera::main(world), main);
    const auto all = Camera::allCameras(world);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0], main);
    EXPECT_EQ(all[1], underwater);
    EXPECT_EQ(all[2], jump);
    EXPECT_EQ(all[3], sameDepth);

    // Switching a camera off means its component, its object, or both.
    jump->SetEnabled(false);
    sameDepth->gameObject().SetActive(false);
    // With both cameras of depth 2 switched off, one by its component and one by its object, the
    // choice falls to the next highest depth.
    EXPECT_EQ(Camera::current(world), underwater);
    EXPECT_EQ(Camera::allCameras(world).size(), 2u);

    main->gameObject().SetActive(false);
    // The tag alone is not enough: a tagged camera on an inactive object is passed over, and the
    // result is an empty handle.
    EXPECT_FALSE(Camera::main(world));
    underwater->SetEnabled(false);
    EXPECT_FALSE(Camera::current(world));

    world.Destroy(underwater->gameObject().handle());
    world.Step(0.1);
    EXPECT_TRUE(Camera::allCameras(world).empty());
}

}  // namespace
