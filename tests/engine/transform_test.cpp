/*
 * Checks Euler-angle conversion and the transform hierarchy against poses worked out by hand. The
 * angle tests call the conversion functions directly or go through one object's transform; the
 * transform tests pose objects in a fresh world through setters and read the derived world or
 * local values back. Vectors are compared per component within a tolerance and rotations without
 * regard to quaternion sign. Together they pin down handedness, rotation order and the 0 to 360
 * range that angles are reported in.
 */
#include "engine/transform.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/euler.h"
#include "engine/world.h"

namespace {

using engine::World;

// The default tolerance suits positions, scales and directions; angle checks pass a looser one
// because degrees lose digits on the way through a quaternion.
void ExpectVecNear(glm::vec3 actual, glm::vec3 expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// Two quaternions are the same rotation when they match up to sign.
void ExpectSameRotation(glm::quat a, glm::quat b) {
    // For unit quaternions the dot product is 1 or -1 when they turn vectors alike, hence the
    // absolute value. Normalizing first keeps a drifted length from passing for a difference in
    // rotation.
    EXPECT_NEAR(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f, 1e-5f);
}

TEST(Euler, NormalizeIntoZeroTo360) {
    struct Case {
        float in, out;
    };
    // -1e-7 must give 0: adding 360 to it in float rounds to 360 itself, which lies outside the
    // half-open range. 1e9 is 2777777 full turns plus 280.
    const Case cases[] = {{0, 0},    {360, 0},         {720.5f, 0.5f}, {-90, 270},
                          {-360, 0}, {359.5f, 359.5f}, {-1e-7f, 0},    {1e9f, 280}};
    for (Case c : cases) EXPECT_NEAR(engine::NormalizeDegrees(c.in), c.out, 1e-3f) << c.in;
    EXPECT_EQ(engine::NormalizeDegrees(NAN), 0.0f);
}

TEST(Euler, SetAndReadBackInZeroTo360) {
    struct Case {
        glm::vec3 set, read;
    };
    // With x within 90 degrees of level the three angles are unique, so they read back as set,
    // wrapped into range: -10 becomes 350 and 370 becomes 10.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}},
        {{0, 370, 0}, {0, 10, 0}},    {{45, 0, 0}, {45, 0, 0}},
        {{0, 0, -45}, {0, 0, 315}},   {{80, 190, 260}, {80, 190, 260}},
    };
    World world;
    auto t = world.CreateObject("T");
    // One object serves all cases, so a set must replace the previous rotation entirely and not
    // add to it.
    for (const Case& c : cases) {
        t->transform().SetLocalEulerAngles(c.set);
        ExpectVecNear(t->transform().localEulerAngles(), c.read, 2e-3f);
    }
}

TEST(Euler, AnyAnglesComeBackAsTheSameRotation) {
    // Beyond +-90 on x, or straight up/down, other angles name the same rotation.
    const glm::vec3 cases[] = {
        {120, 30, 10}, {90, 40, 0}, {-90, 10, 25}, {270, 0, 0}, {180, 180, 180}};
    // The angles themselves are not compared: 120, 30, 10 may come back as 60, 210, 190, which is
    // the same rotation. Only the range and the resulting rotation are fixed.
    for (glm::vec3 e : cases) {
        const glm::quat q = engine::QuatFromEulerDegrees(e);
        const glm::vec3 back = engine::EulerDegreesFromQuat(q);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        ExpectSameRotation(engine::QuatFromEulerDegrees(back), q);
    }
}

TEST(Euler, AxesTurnTheWayTheGameExpects) {
    // y turns forward (+z) toward +x; x turns forward down toward -y; z turns +x toward +y.
    ExpectVecNear(engine::QuatFromEulerDegrees({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
    ExpectVecNear(engine::QuatFromEulerDegrees({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});
    ExpectVecNear(engine::QuatFromEulerDegrees({0, 0, 90}) * glm::vec3(1, 0, 0), {0, 1, 0});
}

TEST(Transform, ChildUnderARotatedScaledParent) {
    World world;
    auto parent = world.CreateObject("Parent");
    auto child = world.CreateObject("Child", parent);
    parent->transform().SetPosition({1, 2, 3});
    parent->transform().SetEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    child->transform().SetLocalPosition({1, 0, 0});
    child->transform().SetLocalEulerAngles({0, 0, 30});
    child->transform().SetLocalScale({0.5f, 1, 3});

    // Local +x is scaled to 2 and turned to world -z.
    ExpectVecNear(child->transform().position(), {1, 2, 1});
    // The parent's turn is applied outside the child's own roll, so y 90 and z 30 simply read side
    // by side.
    ExpectVecNear(child->transform().eulerAngles(), {0, 90, 30}, 1e-3f);
    // Scales multiply per axis: 2 * 0.5, 2 * 1 and 2 * 3.
    ExpectVecNear(child->transform().lossyScale(), {1, 2, 6});
    ExpectVecNear(child->transform().forward(), {1, 0, 0});
    ExpectVecNear(parent->transform().InverseTransformPoint(child->transform().position()),
                  {1, 0, 0});

    // Setting the world pose of the child works back to its local pose.
    child->transform().SetPosition({1, 2, 3 - 4});
    // The new position is 4 units along world -z from the parent, which is its local +x; dividing
    // by the scale of 2 leaves 2.
    ExpectVecNear(child->transform().localPosition(), {2, 0, 0});
    child->transform().SetRotation(engine::QuatFromEulerDegrees({0, 90, 0}));
    // The child now has the parent's world rotation, so nothing is left for its local one. glm
    // takes w first, making this the identity.
    ExpectSameRotation(child->transform().localRotation(), glm::quat(1, 0, 0, 0));
}

TEST(Transform, ReparentingKeepsTheWorldPose) {
    World world;
    auto parent = world.CreateObject("Parent");
    parent->transform().SetPosition({0, 5, 0});
    parent->transform().SetEulerAngles({0, 45, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    auto obj = world.CreateObject("Obj");
    obj->transform().SetPosition({3, 1, -2});
    obj->transform().SetEulerAngles({10, 20, 0});

    // Reparenting has to rewrite the local pose; the local scale, for one, must become 0.5 to
    // cancel the parent's 2.
    obj->SetParent(parent);
    ExpectVecNear(obj->transform().position(), {3, 1, -2});
    ExpectVecNear(obj->transform().eulerAngles(), {10, 20, 0}, 1e-3f);
    ExpectVecNear(obj->transform().lossyScale(), {1, 1, 1});
}

TEST(Transform, LookAtAndMoves) {
    World world;
    auto t = world.CreateObject("Cam");
    t->transform().SetPosition({0, 10, -10});
    t->transform().LookAt({0, 0, 0});
    ExpectVecNear(t->transform().forward(), glm::normalize(glm::vec3(0, -1, 1)));
    // The target lies 10 below and 10 ahead, so the pitch is 45 degrees, positive because x turns
    // forward downwards.
    ExpectVecNear(t->transform().eulerAngles(), {45, 0, 0}, 1e-3f);

    t->transform().LookAt({0, -100, -10});  // straight down: no roll to speak of, still facing it
    ExpectVecNear(t->transform().forward(), {0, -1, 0});
    t->transform().LookAt(t->transform().position());  // nowhere to face: unchanged
    ExpectVecNear(t->transform().forward(), {0, -1, 0});

    auto m = world.CreateObject("Mover");
    m->transform().SetEulerAngles({0, 90, 0});
    m->transform().Translate({0, 0, 2});  // along its own forward, world +x
    ExpectVecNear(m->transform().position(), {2, 0, 0});
    // In world space the offset is added as it is, without the object's 90 degree turn: (2, 0, 0)
    // becomes (2, 0, 2).
    m->transform().Translate({0, 0, 2}, engine::Space::World);
    ExpectVecNear(m->transform().position(), {2, 0, 2});
    m->transform().Rotate({0, 90, 0});
    ExpectVecNear(m->transform().eulerAngles(), {0, 180, 0}, 1e-3f);
}

}  // namespace
