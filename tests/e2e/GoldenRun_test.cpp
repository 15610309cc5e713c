// The golden run: one level of each kind driven by the autopilot in the real binary with a
// fixed seed, its dump (game state, stored preferences, the log and the bus's pose, at a
// precision that survives rounding noise) compared with a file in tests/e2e/golden/.
//
// A change of any of these is a change of what the game does. When it is meant, write
// the files again on purpose and commit them with the change:
//
//   SR_UPDATE_GOLDEN=1 ctest --test-dir build-test -R GoldenRun
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "GameRun.h"

namespace sr::test {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

struct GoldenCase {
    const char* kind;
    const char* scene;
    int level;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.kind; }

const GoldenCase kRuns[] = {
    {"Parking", "City1", 1},    {"CheckPoint", "City1", 2}, {"Target_Based", "City1", 3},
    {"Time_Based", "City1", 4}, {"Tailing", "City1", 8},
};

// Rounds every number to `places` decimals, so a last-bit difference is not a change.
json Rounded(const json& j, int places) {
    if (j.is_number_float()) {
        const double scale = std::pow(10.0, places);
        double v = std::round(j.get<double>() * scale) / scale;
        return v == 0.0 ? 0.0 : v;  // no "-0.0"
    }
    if (j.is_array() || j.is_object()) {
        json out = j;
        for (auto it = out.begin(); it != out.end(); ++it) *it = Rounded(*it, places);
        return out;
    }
    return j;
}

// The checkout's own folder in log lines, so the file holds in any checkout.
std::string Portable(std::string line) {
    const std::string repo = fs::weakly_canonical(fs::path(SR_TEST_DIR) / "..").string();
    for (size_t at; (at = line.find(repo)) != std::string::npos;)
        line.replace(at, repo.size(), "<repo>");
    return line;
}

// What the golden file holds of a dump.
json GoldenPart(const json& d) {
    json g = json::object();
    for (const char* k : {"scene", "frames", "StaticVAriables", "prefs"})
        if (d.contains(k)) g[k] = d[k];
    if (d.contains("log") && d["log"].is_array()) {
        g["log"] = json::array();
        for (const json& l : d["log"]) g["log"].push_back(Portable(l.get<std::string>()));
    }
    if (d.contains("time")) g["time"] = Rounded(d["time"], 2);
    if (d.contains("level") && d["level"].is_object() && d["level"].contains("bus")) {
        const json& bus = d["level"]["bus"];
        if (bus.is_object())
            for (const char* k : {"position", "heading", "gear"})
                if (bus.contains(k)) g["bus"][k] = Rounded(bus[k], 2);
    }
    return Rounded(g, 3);
}

class GoldenRun : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenRun, DumpMatchesTheCommittedOne) {
    const GoldenCase& c = GetParam();
    const std::string golden = std::string(SR_TEST_DIR) + "/e2e/golden/" + c.kind + ".json";
    const GameRun r = RunGame("golden_" + std::string(c.kind),
                              "--scene " + std::string(c.scene) +
                                  " --set-pref SelectedLevel=" + std::to_string(c.level) +
                                  " --set-pref SelectedCar=1 --autopilot --seed 7 --dt 0.0333 "
                                  "--seconds 600");
    ASSERT_EQ(r.rc, 0) << r.command;
    ASSERT_TRUE(r.dump.is_object()) << "no dump from " << r.command;
    const json& d = r.dump;
    const json got = GoldenPart(d);

    if (const char* update = std::getenv("SR_UPDATE_GOLDEN"); update && *update == '1') {
        std::ofstream o(golden);
        o << got.dump(1) << "\n";
        ASSERT_TRUE(static_cast<bool>(o)) << "cannot write " << golden;
        GTEST_SKIP() << "wrote " << golden;
    }
    std::ifstream g(golden);
    ASSERT_TRUE(static_cast<bool>(g)) << golden << " is missing; see the top of this file";
    const json want = json::parse(g, nullptr, false);
    ASSERT_FALSE(want.is_discarded()) << golden << " is not valid JSON";
    // The difference as a patch reads better than two whole documents.
    EXPECT_EQ(want, got) << "changed against " << golden << ":\n"
                         << json::diff(want, got).dump(1)
                         << "\nwhen the change is meant, see the top of GoldenRun_test.cpp";
}

INSTANTIATE_TEST_SUITE_P(Kinds, GoldenRun, ::testing::ValuesIn(kRuns),
                         [](const auto& p) { return std::string(p.param.kind); });

}  // namespace
}  // namespace sr::test
