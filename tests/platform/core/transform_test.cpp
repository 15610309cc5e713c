/*
 * Checks the rotation conventions and the parent-child behaviour of transforms. The Euler test
 * calls the maths functions directly, while the two EngineTest cases build objects in the
 * harness's world and read poses and active state back through the hierarchy. Vectors are compared
 * per component with a small tolerance, because the expected values pass through float
 * trigonometry.
 */
#include <gtest/gtest.h>

#include "support/Harness.h"

namespace sr::test {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Euler, RoundTripsAndAppliesZThenXThenY) {
    const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 270, 0}, {350, 5, 180}, {45, 135, 0}};
    for (const Vector3& e : cases) {
        Quaternion q = Quat::Euler(e);
        Quaternion back = Quat::Euler(Quat::ToEuler(q));
        // q and -q are the same rotation, so the absolute dot product is compared with 1;
        // comparing angles would fail where another triple describes the same pose.
        EXPECT_NEAR(std::fabs(glm::dot(q, back)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
    }
    ExpectNear(Quat::Euler(0, 90, 0) * Vec3::forward, Vec3::right);
    ExpectNear(Quat::Euler(90, 0, 0) * Vec3::forward, Vec3::down);
    ExpectNear(Quat::Euler(0, 0, 90) * Vec3::right, Vec3::up);
    // Angles read back are brought into the positive range: -90 returns as 270.
    ExpectNear(Quat::ToEuler(Quat::Euler(0, -90, 0)), {0, 270, 0});
    EXPECT_NEAR(V3::SignedAngle(Vec3::forward, Vec3::right, Vec3::up), 90.0f, 1e-4f);
}

TEST_F(EngineTest, ChildrenFollowTheParentAndReparentingKeepsTheWorldPose) {
    World& w = h->world();
    GameObject* parent = w.CreateGameObject("Parent");
    GameObject* child = w.CreateGameObject("Child", parent->transform());
    parent->transform()->setPosition({10, 0, 0});
    parent->transform()->setEulerAngles({0, 90, 0});
    parent->transform()->setLocalScale({2, 2, 2});
    child->transform()->setLocalPosition({0, 0, 1});
    // Local (0, 0, 1) is scaled to (0, 0, 2), turned by the 90 degree yaw to (2, 0, 0), then moved
    // by 10 to x = 12.
    ExpectNear(child->transform()->position(), {12, 0, 0});
    ExpectNear(child->transform()->forward(), Vec3::right);
    ExpectNear(parent->transform()->InverseTransformPoint({12, 0, 0}), {0, 0, 1});

    child->transform()->SetParent(nullptr);
    ExpectNear(child->transform()->position(), {12, 0, 0});
    ExpectNear(child->transform()->lossyScale(), {2, 2, 2});
    EXPECT_EQ(parent->transform()->childCount(), 0);
    // With false the local values are kept instead of the world pose, so the detached position
    // (12, 0, 0) becomes the local one.
    child->transform()->SetParent(parent->transform(), false);
    ExpectNear(child->transform()->localPosition(), {12, 0, 0});
    EXPECT_EQ(child->path(), "Parent/Child");
    EXPECT_EQ(parent->transform()->Find("Child"), child->transform());
}

TEST_F(EngineTest, MovingUnderAnInactiveParentDeactivates) {
    World& w = h->world();
    GameObject* off = w.CreateGameObject("Off");
    off->SetActive(false);
    GameObject* go = w.CreateGameObject("Go");
    EXPECT_TRUE(go->activeInHierarchy());
    go->transform()->SetParent(off->transform());
    EXPECT_FALSE(go->activeInHierarchy());
    EXPECT_EQ(w.FindWithTag("Untagged"), nullptr);
}

}  // namespace
}  // namespace sr::test
