// The kept world pose of every transform must equal the pose composed afresh from the
// local values, however the hierarchy was moved, re-parented, read in between or cut.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <ostream>

#include "support/Harness.h"

namespace sr::test {
namespace {

// A/B/C in a chain, D a root of its own; every object off the origin, turned and scaled.
struct Tree {
    // Kept so that a case can create or destroy objects as well as move the four below.
    World& w;
    Transform *a, *b, *c, *d;
};

// Worked example: B's local (0, 1, 4), turned by A's 30 degrees of yaw, is about (2, 1, 3.46);
// adding A's position (1, 2, 3) puts B at about (3, 3, 6.46) in the world.
Tree Build(World& w) {
    GameObject* a = w.CreateGameObject("A");
    GameObject* b = w.CreateGameObject("B", a->transform());
    GameObject* c = w.CreateGameObject("C", b->transform());
    GameObject* d = w.CreateGameObject("D");
    a->transform()->setLocalPosition({1, 2, 3});
    a->transform()->setLocalEulerAngles({0, 30, 0});
    a->transform()->setLocalScale({2, 1, 1});
    b->transform()->setLocalPosition({0, 1, 4});
    b->transform()->setLocalEulerAngles({10, 0, 20});
    c->transform()->setLocalPosition({-1, 0, 2});
    c->transform()->setLocalScale({1, 3, 1});
    d->transform()->setLocalPosition({5, 0, -5});
    d->transform()->setLocalEulerAngles({0, -45, 0});
    return {w, a->transform(), b->transform(), c->transform(), d->transform()};
}

// What a walk up the parents gives, from the local values alone.
Matrix4 Composed(const Transform* t) {
    Matrix4 m = glm::translate(Matrix4(1.0f), t->localPosition()) *
                glm::mat4_cast(t->localRotation()) * glm::scale(Matrix4(1.0f), t->localScale());
    return t->parent() ? Composed(t->parent()) * m : m;
}

// Composed apart from the matrix, because A's uneven scale (2, 1, 1) above a turned B shears the
// product, and a rotation can't be read straight back out of a sheared matrix.
Quaternion ComposedRotation(const Transform* t) {
    return t->parent() ? ComposedRotation(t->parent()) * t->localRotation() : t->localRotation();
}

// Compares the matrix, position, rotation and point transform with values worked out from the
// local ones. The trace puts the object's path into a failure message, since one case checks
// several objects.
void ExpectFresh(const Transform* t) {
    SCOPED_TRACE(t->gameObject()->path());
    const Matrix4 want = Composed(t);
    const Matrix4 kept = t->localToWorldMatrix();
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) EXPECT_NEAR(kept[col][row], want[col][row], 1e-4f);
    const Vector3 p = t->position();
    EXPECT_NEAR(p.x, want[3].x, 1e-4f);
    EXPECT_NEAR(p.y, want[3].y, 1e-4f);
    EXPECT_NEAR(p.z, want[3].z, 1e-4f);
    // A quaternion and its negative are the same rotation, so the dot product of two equal unit
    // rotations may be 1 or -1; the absolute value accepts both.
    EXPECT_NEAR(std::fabs(glm::dot(t->rotation(), ComposedRotation(t))), 1.0f, 1e-5f);
    EXPECT_NEAR(t->TransformPoint({1, 1, 1}).x, (want * Vector4(1, 1, 1, 1)).x, 1e-4f);
}

// The change is a plain function pointer, so its lambdas can't capture anything and reach the
// hierarchy through the Tree they are given.
struct PoseCase {
    const char* name;
    void (*change)(Tree&);
};

// GoogleTest finds this by argument-dependent look-up and prints the case's name instead of its
// raw bytes.
void PrintTo(const PoseCase& c, std::ostream* os) { *os << c.name; }

const PoseCase kCases[] = {
    {"RootMoved",
     [](Tree& t) {
         t.a->setLocalPosition({7, 0, 1});
     }},
    {"MiddleTurned",
     [](Tree& t) {
         t.b->setLocalEulerAngles({0, 90, 0});
     }},
    {"RootScaled",
     [](Tree& t) {
         t.a->setLocalScale({1, 2, 0.5f});
     }},
    {"LeafPlacedInWorldSpace",
     [](Tree& t) {
         t.c->setPosition({3, 3, 3});
     }},
    {"RootMovedTwiceUnread",
     [](Tree& t) {
         // The second move meets transforms that nothing has read since the first, and the pose
         // must still come out as the second one's.
         t.a->setLocalPosition({7, 0, 1});
         t.a->setLocalPosition({8, 1, 0});
     }},
    {"LeafReadBetweenTwoMovesOfTheRoot",
     [](Tree& t) {
         // Here the leaf is read after the first move, so a pose was just worked out for it and
         // the second move has to make that one stale again.
         t.a->setLocalPosition({7, 0, 1});
         (void)t.c->position();
         t.a->setLocalPosition({8, 1, 0});
     }},
    {"LeafMovedThenRootMovedUnread",
     [](Tree& t) {
         t.c->setLocalPosition({0, 5, 0});
         t.a->setLocalEulerAngles({0, 0, 45});
     }},
    {"MiddleReadThenLeafThenRootMoved",
     [](Tree& t) {
         // Reading B but not C leaves the chain partly up to date when C and then the root are
         // moved.
         t.a->setLocalPosition({0, 0, 9});
         (void)t.b->rotation();
         t.c->setLocalPosition({0, 5, 0});
         t.a->setLocalPosition({0, 0, -9});
     }},
    {"ReparentedKeepingItsWorldPose",
     [](Tree& t) {
         // The check compares with the new local values, so it doesn't itself prove that the world
         // pose survived. Moving D afterwards shows that C follows its new parent.
         t.c->SetParent(t.d);
         t.d->setLocalPosition({0, 4, 0});
     }},
    {"ReparentedTakingItsLocalPose", [](Tree& t) { t.c->SetParent(t.d, false); }},
    {"SubtreeMovedUnderAnotherRootThatMoves",
     [](Tree& t) {
         t.b->SetParent(t.d, false);
         t.d->Translate({1, 0, 0});
     }},
    {"MadeARootAgain", [](Tree& t) { t.b->SetParent(nullptr); }},
    {"FreshObjectPutUnderAStaleOne",
     [](Tree& t) {
         // D's own pose has just been read while C's is out of date from the root's move; joining
         // them must not leave D with its old pose.
         t.a->setLocalPosition({7, 0, 1});
         (void)t.d->position();
         t.d->SetParent(t.c, false);
     }},
    {"NewChildOfAMovedParent",
     [](Tree& t) {
         t.a->setLocalPosition({7, 0, 1});
         GameObject* e = t.w.CreateGameObject("E", t.b);
         e->transform()->setLocalPosition({1, 1, 1});
     }},
    {"TurnedOffMovedAndOnAgain",
     [](Tree& t) {
         // The root moves while B and C are inactive, so they have to pick up the move although
         // they were off.
         t.b->gameObject()->SetActive(false);
         t.a->setLocalPosition({7, 0, 1});
         t.b->gameObject()->SetActive(true);
     }},
    {"ChildDestroyedThenParentMoved",
     [](Tree& t) {
         // Nothing may use t.c from here on; the final check walks the world's objects, not the
         // Tree's pointers.
         t.w.DestroyImmediate(t.c->gameObject());
         t.b->setLocalPosition({0, 0, 0});
     }},
    {"EveryWayOfMovingTheMiddle",
     [](Tree& t) {
         t.b->Rotate({0, 15, 0});
         t.b->Rotate({5, 0, 0}, true);
         t.b->RotateAround({0, 0, 0}, {0, 1, 0}, 30);
         t.b->LookAt({10, 0, 10});
         t.b->SetPositionAndRotation({1, 1, 1}, Quat::Euler(0, 60, 0));
         t.b->setEulerAngles({0, 10, 0});
         t.b->Translate({0, 0, 1}, true);
     }},
};

class KeptPose : public EngineTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(KeptPose, EqualsThePoseComposedAfresh) {
    Tree t = Build(h->world());
    // Reading each position first gives the transforms a pose to keep. Without it the first read
    // would come after the change, and a missed update would go unnoticed.
    for (GameObject* go : h->world().AllObjects()) (void)go->transform()->position();
    GetParam().change(t);
    // The list is fetched again because a case may have added E or destroyed C.
    for (GameObject* go : h->world().AllObjects()) ExpectFresh(go->transform());
}

INSTANTIATE_TEST_SUITE_P(Changes, KeptPose, ::testing::ValuesIn(kCases),
                         [](const auto& i) { return std::string(i.param.name); });

// Versions are compared only for equality, so no step size or direction is required of them.
TEST_F(EngineTest, PoseVersionMovesWithTheObjectAndItsParentsOnly) {
    Tree t = Build(h->world());
    const uint32_t c0 = t.c->poseVersion(), d0 = t.d->poseVersion();
    t.c->setLocalPosition(t.c->localPosition());  // the value it holds
    t.b->setLocalRotation(t.b->localRotation());
    EXPECT_EQ(t.c->poseVersion(), c0);
    // A stood at (1, 2, 3), so this is a real change. C is two levels below and must notice it; D
    // is outside the chain and must not.
    t.a->setLocalPosition({0, 0, 0});
    const uint32_t c1 = t.c->poseVersion();
    EXPECT_NE(c1, c0);
    EXPECT_EQ(t.d->poseVersion(), d0);
    t.c->SetParent(t.d, false);
    EXPECT_NE(t.c->poseVersion(), c1);
}

}  // namespace
}  // namespace sr::test
