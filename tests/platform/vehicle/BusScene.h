#pragma once
// A harness on the vehicle tests' data (the test bus prefab) at 60 frames a second, with
// a scene loaded and its "Bus" found: what every driving test starts from.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/vehicle/DriverInputHub.h"
#include "platform/vehicle/VehicleController.h"
#include "support/Harness.h"

namespace sr::test {

struct BusScene {
    std::unique_ptr<Harness> h;
    VehicleController* bus = nullptr;
    DriverInputHub* hub = nullptr;

    // Call through ASSERT_NO_FATAL_FAILURE: a scene that does not load fails the test.
    void Load(const char* scene) {
        HarnessOptions o;
        o.dataDir = std::string(SR_TEST_DIR) + "/platform/vehicle/data";
        o.dt = 1.0f / 60.0f;
        h = std::make_unique<Harness>(o);
        ASSERT_EQ(h->LoadScene(scene), "");
        bus = h->Get<VehicleController>("Bus");
        ASSERT_NE(bus, nullptr);
        hub = &h->world().system<DriverInputHub>();
    }
};

}  // namespace sr::test
