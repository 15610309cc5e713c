#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/core/Time.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

class Lifecycle : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Events().clear();
    }
    // Copies before clearing, as Events() is one shared list and the caller needs the entries
    // after it is emptied.
    std::vector<std::string> Take() {
        auto e = Events();
        Events().clear();
        return e;
    }
};

// Hidden starts inactive below an active parent, which lets the tests tell an object's own flag
// from the state it inherits.
const char* kTwoObjects = R"({"objects": [
  {"name": "A", "components": [{"type": "Recorder"}]},
  {"name": "B", "components": [{"type": "Recorder"}],
   "children": [{"name": "Hidden", "active": false, "components": [{"type": "Recorder"}]}]}
]})";

TEST_F(Lifecycle, SceneLoadAwakesEveryActiveObjectBeforeAnyStart) {
    ASSERT_EQ(h->LoadScene(kTwoObjects), "");
    // Awake and OnEnable go in pairs, object by object, while Start and Update run as separate
    // passes over the objects. Hidden is inactive and adds nothing.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Awake A", "OnEnable A", "Awake B", "OnEnable B"}));
    h->Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Start A", "Start B", "Update A", "Update B"}));
    h->Step(3);
    EXPECT_TRUE(Take().empty()) << "Start runs once, first Update once";
}

TEST_F(Lifecycle, InactiveObjectAwakesOnFirstActivationOnly) {
    ASSERT_EQ(h->LoadScene(kTwoObjects), "");
    h->Step();
    // Throws away the load and first-frame events so that the next expectation begins with an
    // empty list.
    Take();
    GameObject* hidden = h->Get("B/Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->GetComponent<Recorder>()->awoken());
    hidden->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Awake Hidden", "OnEnable Hidden"}));
    h->Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Start Hidden", "Update Hidden"}));
    hidden->SetActive(false);
    hidden->SetActive(true);
    // The second activation brings OnEnable alone: Awake has already run and is not repeated.
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnDisable Hidden", "OnEnable Hidden"}));
}

TEST_F(Lifecycle, ParentDeactivationDisablesChildrenAndKeepsTheirOwnFlag) {
    ASSERT_EQ(h->LoadScene(kTwoObjects), "");
    h->Step();
    GameObject* hidden = h->Get("B/Hidden");
    hidden->SetActive(true);
    Take();
    h->Get("B")->SetActive(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnDisable B", "OnDisable Hidden"}));
    // Hidden's own flag is untouched by its parent, which is why switching B back on below also
    // enables Hidden without another call.
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_FALSE(hidden->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr) << "Find sees active objects only";
    h->Get("B")->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnEnable B", "OnEnable Hidden"}));
}

class Spawner : public Behaviour {
  public:
    GameObject* spawned = nullptr;
    void Update() override {
        // Update runs on later frames too; this keeps it to a single spawned object.
        if (spawned) return;
        spawned = world()->CreateGameObject("Spawned");
        spawned->AddComponent<Recorder>();
    }
    World* world() const { return gameObject()->world(); }
};

TEST_F(Lifecycle, ObjectCreatedDuringAFrameStartsOnTheNextFrame) {
    GameObject* go = h->world().CreateGameObject("Spawner");
    auto* s = go->AddComponent<Spawner>();
    h->Step();
    ASSERT_NE(s->spawned, nullptr);
    // Both callbacks come while the object is being built inside Update, but Start has to wait for
    // the next frame. The Spawner itself is no Recorder, so it leaves no entries.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Awake Spawned", "OnEnable Spawned"}));
    h->Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Start Spawned", "Update Spawned"}));
}

TEST_F(Lifecycle, DisabledBehaviourAwakesButStartsOnlyWhenEnabled) {
    ASSERT_EQ(h->LoadScene(R"({"objects": [{"name": "A",
        "components": [{"type": "Recorder", "enabled": false}]}]})"),
              "");
    h->Step(2);
    // Two frames pass without OnEnable, Start or Update, so an active object with a disabled
    // behaviour gets Awake alone.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Awake A"}));
    h->Get("A")->GetComponent<Recorder>()->setEnabled(true);
    h->Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnEnable A", "Start A", "Update A"}));
}

TEST_F(Lifecycle, DestroyRunsAtFrameEndAndClearsReferences) {
    ASSERT_EQ(h->LoadScene(kTwoObjects), "");
    h->Step();
    Take();
    // ObjPtr turns null when its object is destroyed, so it can be asked afterwards where a raw
    // pointer would dangle.
    ObjPtr<GameObject> b = h->Get("B");
    h->world().Destroy(b.get());
    EXPECT_TRUE(b) << "still there until the end of the frame";
    h->Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnDisable B", "OnDestroy B"}))
        << "the never-activated child gets no OnDestroy";
    EXPECT_FALSE(b);
    EXPECT_EQ(h->Get("B"), nullptr);
}

// Which of the three per-frame hooks a case exercises.
enum class Pass { Fixed, Update, Late };

// Writes "<pass> <name>" each time its pass reaches it; the first one of a frame may
// turn the others off and on from inside that pass.
class PassLogger : public Behaviour {
  public:
    Pass pass = Pass::Update;
    std::vector<std::pair<Behaviour*, bool>> toggles;  // set from inside the pass
    void FixedUpdate() override { Hit(Pass::Fixed, "Fixed"); }
    void Update() override { Hit(Pass::Update, "Update"); }
    void LateUpdate() override { Hit(Pass::Late, "Late"); }

  private:
    void Hit(Pass p, const char* what) {
        if (p != pass) return;
        Events().push_back(std::string(what) + " " + name());
        for (auto& [b, on] : toggles) b->setEnabled(on);
        toggles.clear();
    }
};

class PassOrder : public EngineTest, public ::testing::WithParamInterface<Pass> {
  protected:
    PassLogger* Add(const char* name) {
        auto* l = h->world().CreateGameObject(name)->AddComponent<PassLogger>();
        l->pass = GetParam();
        return l;
    }
    std::string Hook() const {
        return GetParam() == Pass::Fixed    ? "Fixed "
               : GetParam() == Pass::Update ? "Update "
                                            : "Late ";
    }
    std::vector<std::string> Frame() {
        Events().clear();
        h->world().Step(Time::fixedDeltaTime());  // one fixed step in each frame
        std::vector<std::string> out;
        for (const std::string& e : Events())
            if (e.rfind(Hook(), 0) == 0) out.push_back(e.substr(Hook().size()));
        return out;
    }
};

// A behaviour turned off by an earlier one in the same pass is skipped at once; one
// turned back on runs in its old place in that same pass; both keep their places after.
TEST_P(PassOrder, ChangesMadeInsideAPassCountFromTheNextBehaviourOn) {
    PassLogger* a = Add("A");
    PassLogger* b = Add("B");
    PassLogger* c = Add("C");
    Add("D");
    EXPECT_EQ(Frame(), (std::vector<std::string>{"A", "B", "C", "D"}));
    c->setEnabled(false);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"A", "B", "D"}));
    a->toggles = {{b, false}, {c, true}};
    EXPECT_EQ(Frame(), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"A", "C", "D"}));
    a->toggles = {{b, true}};
    EXPECT_EQ(Frame(), (std::vector<std::string>{"A", "B", "C", "D"}));
    // One that turns itself off has had its turn.
    a->toggles = {{a, false}};
    EXPECT_EQ(Frame(), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"B", "C", "D"}));
    h->world().Destroy(b->gameObject());
    EXPECT_EQ(Frame(), (std::vector<std::string>{"B", "C", "D"})) << "it goes at the frame's end";
    EXPECT_EQ(Frame(), (std::vector<std::string>{"C", "D"}));
}

INSTANTIATE_TEST_SUITE_P(EachPass, PassOrder,
                         ::testing::Values(Pass::Fixed, Pass::Update, Pass::Late),
                         [](const auto& p) {
                             return p.param == Pass::Fixed    ? std::string("FixedUpdate")
                                    : p.param == Pass::Update ? std::string("Update")
                                                              : std::string("LateUpdate");
                         });

}  // namespace
}  // namespace sr::test
