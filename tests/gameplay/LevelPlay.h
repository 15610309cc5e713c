#pragma once
// A level fixture scene in the harness, with the handles the level tests reach for and a
// way to put the bus where a test needs it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gameplay/FixtureScenes.h"
#include "gameplay/GAmeplayScript.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/StaticVAriables.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "support/Harness.h"

namespace sr::test {

class LevelPlay : public GameplayTest {
  protected:
    // Loads a fixture scene as the menus would leave the store: the level and bus chosen.
    void Load(const std::string& scene, int level = 1, int car = 1) {
        h->prefs().SetInt("SelectedLevel", level);
        h->prefs().SetInt("SelectedCar", car);
        ASSERT_EQ(h->LoadSceneByName(scene), "");
        ASSERT_NE(lm(), nullptr);
        ASSERT_NE(bus(), nullptr);
    }
    LevelManagerScript* lm() const { return LevelManagerScript::Instance.get(); }
    GameObject* bus() const { return lm() ? lm()->_goPlayerCar.get() : nullptr; }
    GAmeplayScript* triggers() const { return bus()->GetComponent<GAmeplayScript>(); }
    VehicleController* vehicle() const { return bus()->GetComponent<VehicleController>(); }
    GameObject* level(const std::string& rest = "") const {
        return h->Get("Levels/Level1" + (rest.empty() ? "" : "/" + rest));
    }

    // Puts the bus down at a point, standing still, facing along +z.
    void Place(const Vector3& p) { PlaceAt(bus(), p); }
    float TimeLeft(size_t i = 0) const { return lm()->_LevelTargetsobjects.at(i)->_iTimeforLevel; }
};

}  // namespace sr::test
