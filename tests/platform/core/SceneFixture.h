#pragma once
// A harness on this folder's own data (tests/platform/core/data: small prefabs and
// scenes), with the recorders' event list cleared, and a row for tables of bad scenes.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "Recorder.h"
#include "support/Harness.h"

namespace sr::test {

class SceneDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        HarnessOptions o;
        o.dataDir = std::string(SR_TEST_DIR) + "/platform/core/data";
        h = std::make_unique<Harness>(o);
        Events().clear();
    }
    std::unique_ptr<Harness> h;
};

struct BadScene {
    const char* name;
    const char* scene;
    const char* expected;  // must appear in the error
};

inline void PrintTo(const BadScene& c, std::ostream* os) { *os << c.name; }

}  // namespace sr::test
