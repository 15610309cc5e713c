#include "ingame/LevelViewDump.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "gameplay/StaticVAriables.h"
#include "ingame/Blip.h"
#include "ingame/MapHandler.h"
#include "ingame/MiniMap.h"
#include "ingame/camera/CamaraSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/StateDump.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/DriverInputHub.h"
#include "platform/vehicle/OnScreenDriveControls.h"
#include "platform/vehicle/VehicleController.h"

namespace sr {

namespace {

nlohmann::json Vec(const Vector3& v) { return {v.x, v.y, v.z}; }

nlohmann::json Bus() {
    GameObject* bus = MiniMap::PlayerBus();
    if (!bus) return nullptr;
    const Transform* t = bus->transform();
    Vector3 f = t->forward();
    // With x as the first argument, 0 degrees is world +z and 90 is world +x. A forward of (-1, 0,
    // 0) gives -90, which the next step turns into 270.
    float heading = std::atan2(f.x, f.z) * Mathf::Rad2Deg;
    if (heading < 0.0f) heading += 360.0f;
    nlohmann::json j = {{"position", Vec(t->position())}, {"heading", heading}};
    // A bus without a vehicle controller still reports position and heading; the three driving
    // keys are then left out, not set to null.
    if (auto* vc = bus->GetComponent<VehicleController>()) {
        j["speedKmh"] = vc->speed();
        j["gear"] = EnumName(vc->gear());
        j["steerAngle"] = vc->steerAngle();
    }
    return j;
}

nlohmann::json CameraView() {
    nlohmann::json j = {{"view", EnumName(StaticVAriables::mCamaraState)}};
    // The pivot's values are relative to its parent, while the camera's own position and direction
    // below are in world space.
    if (CamaraSettings* cam = CamaraSettings::Instance.get(); cam && cam->gPivot) {
        const Transform* p = cam->gPivot->transform();
        j["pivot"] = Vec(p->localPosition());
        j["pivotEuler"] = Vec(p->localEulerAngles());
    }
    if (Camera* main = Camera::main()) {
        j["position"] = Vec(main->transform()->position());
        j["forward"] = Vec(main->transform()->forward());
    }
    return j;
}

nlohmann::json Map(World& w) {
    MiniMap* map = w.FindObjectOfType<MiniMap>();
    if (!map) return nullptr;
    nlohmann::json blips = nlohmann::json::array();
    for (Blip* b : map->gameObject()->GetComponentsInChildren<Blip>(true)) {
        GameObject* go = b->gameObject();
        Vector3 p = go->transform()->localPosition();
        GameObject* target = b->mt_targetPosi.get();
        // A marker counts as shown only if its object is active, its own shown() agrees and it has
        // a target; without a target, "follows" is an empty string.
        blips.push_back({{"name", go->name()},
                         {"follows", target ? target->path() : std::string()},
                         {"x", p.x},
                         {"y", p.y},
                         {"shown", go->activeInHierarchy() && b->shown() && target != nullptr}});
    }
    bool shown = true;
    // With no handler to hide the map, it counts as shown.
    if (MapHandler* mh = MapHandler::Instance.get()) shown = !mh->isPause;
    return {{"shown", shown}, {"zoom", map->mf_zoomLevel}, {"blips", blips}};
}

// What each driver asks of the bus, and the on-screen control the HUD shows.
nlohmann::json Driving(World& w) {
    nlohmann::json j = nlohmann::json::object();
    if (auto* hub = w.findSystem<DriverInputHub>())
        for (const std::string& name : hub->sources())
            if (const DriverInput* in = hub->Get(name))
                j[name] = {{"steer", in->steer}, {"throttle", in->throttle}, {"brake", in->brake}};
    // Hidden with the HUD while a page is up, and still the control the level plays with.
    for (GameObject* go : w.AllObjects())
        if (auto* controls = go->GetComponent<OnScreenDriveControls>()) {
            // The first control found decides, and a type other than TouchButton is reported as
            // the wheel.
            j["onScreen"] =
                controls->controlType == DriveControlType::TouchButton ? "arrows" : "wheel";
            break;
        }
    return j;
}

}  // namespace

nlohmann::json DumpLevelView(World& w) {
    return {{"bus", Bus()}, {"camera", CameraView()}, {"minimap", Map(w)}, {"driving", Driving(w)}};
}

void RegisterLevelViewDump() {
    StateDump::Register("level", [](World& w) { return DumpLevelView(w); });
}

}  // namespace sr
