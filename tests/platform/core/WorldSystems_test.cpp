// A world's systems: made on first use, one of each kind per world, stepped in their
// phases' order whatever order they were first asked for in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace sr {
namespace {

std::vector<std::string> g_order;

struct Late : WorldSystem {
    FramePhase phase() const override { return FramePhase::Render; }
    void OnFrameStart() override { g_order.push_back("late"); }
    int value = 0;
};
struct Early : WorldSystem {
    FramePhase phase() const override { return FramePhase::Physics; }
    void OnFrameStart() override { g_order.push_back("early"); }
    int value = 0;
};

TEST(WorldSystems, OneOfEachKindPerWorldFoundAgainAndNeverAnothersWorlds) {
    Log::SetConsoleEnabled(false);
    auto a = std::make_unique<World>();
    EXPECT_EQ(a->findSystem<Late>(), nullptr);
    a->system<Late>().value = 7;
    EXPECT_EQ(&a->system<Late>(), a->findSystem<Late>());
    EXPECT_EQ(a->system<Late>().value, 7);
    EXPECT_EQ(a->findSystem<Early>(), nullptr);

    // A second world has its own, even one made at a freed world's address.
    auto b = std::make_unique<World>();
    EXPECT_EQ(b->findSystem<Late>(), nullptr);
    b->system<Late>().value = 3;
    EXPECT_EQ(a->system<Late>().value, 7);
    a.reset();
    a = std::make_unique<World>();
    EXPECT_EQ(a->findSystem<Late>(), nullptr);
    EXPECT_EQ(a->system<Late>().value, 0);
    EXPECT_EQ(b->system<Late>().value, 3);
}

TEST(WorldSystems, SteppedInPhaseOrderNotTheOrderAskedFor) {
    Log::SetConsoleEnabled(false);
    World w;
    w.system<Late>();
    w.system<Early>();
    g_order.clear();
    w.Step(1.0f / 60.0f);
    EXPECT_EQ(g_order, (std::vector<std::string>{"early", "late"}));
}

}  // namespace
}  // namespace sr
