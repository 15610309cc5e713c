// The live object of a class: who holds the place, and what everyone reads while it goes.
#include "platform/core/LiveInstance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

bool gWaitForAFreePlace = false;
std::vector<std::string>& Seen() {
    static std::vector<std::string> s;
    return s;
}

class Panel : public Behaviour {
  public:
    static inline LiveInstance<Panel> Instance;
    void Awake() override {
        if (gWaitForAFreePlace)
            Instance.TakeIfFree(this);
        else
            Instance.Take(this);
    }
    void OnDestroy() override {
        // What this one's own teardown and its neighbours' see.
        Seen().push_back(name() + (Instance ? " sees one" : " sees none") +
                         (Instance.HeldBy(this) ? ", held it" : ""));
    }
};

class LiveInstances : public EngineTest {
  protected:
    Panel* Make(const std::string& name, bool waitForAFreePlace = false,
                GameObject* parent = nullptr) {
        GameObject* go = h->world().CreateGameObject(name);
        if (parent) go->transform()->SetParent(parent->transform());
        gWaitForAFreePlace = waitForAFreePlace;
        auto* p = go->AddComponent<Panel>();  // awakes it
        gWaitForAFreePlace = false;
        return p;
    }
    void SetUp() override {
        EngineTest::SetUp();
        Seen().clear();
    }
};

TEST_F(LiveInstances, TheNewestTakesThePlaceUnlessItWaitsForAFreeOne) {
    Panel* a = Make("A");
    Panel* b = Make("B");
    EXPECT_EQ(Panel::Instance.get(), b);
    Panel* c = Make("C", /*waitForAFreePlace=*/true);
    EXPECT_EQ(Panel::Instance.get(), b) << "the place was not free";
    Panel::Instance.Leave(a);
    EXPECT_EQ(Panel::Instance.get(), b) << "only its holder gives it up";
    Panel::Instance.Leave(b);
    EXPECT_FALSE(Panel::Instance);
    Panel::Instance.TakeIfFree(c);
    EXPECT_EQ(Panel::Instance.get(), c);
}

TEST_F(LiveInstances, ReadsNoneFromTheStartOfItsObjectsTeardownAndAfter) {
    Panel* root = Make("Root");
    Panel* live = Make("Live", false, root->gameObject());
    ASSERT_EQ(Panel::Instance.get(), live);
    h->world().DestroyImmediate(root->gameObject());
    // The parent goes first: even before the live one's own OnDestroy it reads none, and
    // the live one still knows the place was its own.
    EXPECT_EQ(Seen(), (std::vector<std::string>{"Root sees none", "Live sees none, held it"}));
    EXPECT_FALSE(Panel::Instance);
    EXPECT_EQ(Panel::Instance.get(), nullptr);
}

TEST_F(LiveInstances, ANewWorldStartsWithNoneWithoutAnyReset) {
    Make("Old");
    ASSERT_TRUE(Panel::Instance);
    h.reset();
    h = std::make_unique<Harness>();
    EXPECT_FALSE(Panel::Instance);
}

}  // namespace
}  // namespace sr::test
