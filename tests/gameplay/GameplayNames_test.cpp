// What scene data reaches in the gameplay behaviours by name: the types it builds and the
// nested records it reads. (Calls written in code name their methods by pointer, which
// the compiler checks.)
#include <gtest/gtest.h>

#include "gameplay/LevelData.h"
#include "platform/core/TypeRegistry.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

TEST(GameplayNames, EveryRegisteredBehaviourCanBeBuiltFromSceneData) {
    // Scene data builds components by name; a registered type it cannot build (abstract,
    // or without a default constructor) would fail only when a scene first names it.
    for (const TypeDesc* d : TypeRegistry::Get().All()) {
        if (d->create) continue;
        bool isABase = false;
        for (const TypeDesc* other : TypeRegistry::Get().All())
            for (auto b : other->bases) isABase = isABase || b == d->type;
        EXPECT_TRUE(isABase) << d->name << " is registered but cannot be built";
    }
}

TEST_F(EngineTest, LevelDataReadsNestedObjectivesFromSceneData) {
    ASSERT_EQ(h->LoadScene(R"({"objects": [
      {"name": "Start"}, {"name": "C1"}, {"name": "C2"},
      {"name": "Level1", "components": [{"type": "LevelData", "_LevelTargets": {
        "_levelObjects": [{"_LevelType": "CheckPoint", "_iTargetCount": 2, "_iTimeforLevel": 90},
                          {"_LevelType": 1, "_iTargetCount": 1, "_iTimeforLevel": 45.5}],
        "_StartPOS": {"ref": "Start"},
        "_TargetsOnMap": [{"ref": "C1"}, {"ref": "C2"}]}}]}]})"),
              "");
    auto* data = h->Get<LevelData>("Level1");
    ASSERT_NE(data, nullptr);
    const LevelTargets& t = data->_LevelTargets;
    ASSERT_EQ(t._levelObjects.size(), 2u);
    EXPECT_EQ(t._levelObjects[0]._LevelType, eLEVEL_TYPE::CheckPoint);
    EXPECT_EQ(t._levelObjects[0]._iTargetCount, 2);
    EXPECT_EQ(t._levelObjects[1]._LevelType, eLEVEL_TYPE::Parking);
    EXPECT_FLOAT_EQ(t._levelObjects[1]._iTimeforLevel, 45.5f);
    EXPECT_FLOAT_EQ(t._TimerForLevel, -9999.0f);
    EXPECT_EQ(t._StartPOS.get(), h->Get("Start"));
    ASSERT_EQ(t._TargetsOnMap.size(), 2u);
    EXPECT_EQ(t._TargetsOnMap[1].get(), h->Get("C2"));
}

TEST_F(EngineTest, AnObjectiveWithAnUnknownKindFailsTheLoad) {
    EXPECT_NE(h->LoadScene(R"({"objects": [{"name": "L", "components": [{"type": "LevelData",
      "_LevelTargets": {"_levelObjects": [{"_LevelType": "Racing"}]}}]}]})"),
              "");
}

}  // namespace
}  // namespace sr::test
