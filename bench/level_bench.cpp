// A whole City level headless, as the autopilot plays it: level 20 with its traffic made
// up to 30 cars, every behaviour, trigger and ray of the game, against raw Bullet
// stepping the same bodies in the same process: the same shapes at the same poses, the
// traffic moved along the poses the game gave it, the bus's vehicle fed the same engine,
// brake and steering. Reports both per frame (one physics step each) and their ratio.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "gameplay/AI_behaviourCar.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/StaticVAriables.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Statics.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PrefStore.h"
#include "platform/tween/PathMover.h"
#include "platform/vehicle/VehicleController.h"

namespace sr {
namespace {

using Clock = std::chrono::steady_clock;
// Both sides advance by exactly this much per call: the game through World::Step, raw Bullet
// through stepSimulation. Fifty steps are one simulated second.
constexpr float kDt = 0.02f;  // one frame, one physics step
// FillTraffic tops the level up to this number and removes nothing from a level that already has
// more.
constexpr size_t kTrafficCars = 30;

double MsSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// This thread's CPU time: on a shared machine it moves far less than the wall clock.
double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

// The level's own cars (as its prefab describes them), copied onto their loops at other
// starting points until there are `count` of them; with fewer wanted than the level has,
// the last ones go.
void FillTraffic(World& w, GameObject* level, const std::string& levelPrefab, size_t count) {
    std::ifstream in(w.dataDir() + "/prefabs/" + levelPrefab + ".json");
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    std::vector<nlohmann::json> cars;
    std::vector<const nlohmann::json*> open{&doc};
    while (!open.empty()) {
        const nlohmann::json* o = open.back();
        open.pop_back();
        if (!o->is_object()) continue;
        bool moves = false;
        for (const auto& c : o->value("components", nlohmann::json::array()))
            moves |= c.value("type", "") == "PathMover" && c.contains("points");
        if (moves && o->value("tag", "") == "AICARS") cars.push_back(*o);
        if (auto ch = o->find("children"); ch != o->end() && ch->is_array())
            for (const auto& c : *ch) open.push_back(&c);
    }
    size_t have = 0;
    for (PathMover* m : level->GetComponentsInChildren<PathMover>()) {
        if (!m->gameObject()->CompareTag("AICARS")) continue;
        if (have < count)
            ++have;
        else
            w.Destroy(m->gameObject());
    }
    for (size_t k = 0; !cars.empty() && have < count; ++k, ++have) {
        // References inside the car name it from the level's root ("Traffic/Car1/Origin");
        // in the copy they are looked up from the copy itself ("Origin").
        std::string text = cars[k % cars.size()].dump();
        const std::string name = cars[k % cars.size()].value("name", "");
        for (size_t at = 0; (at = text.find("/" + name + "/", at)) != std::string::npos;) {
            size_t quote = text.rfind('"', at);
            text.replace(quote + 1, at + name.size() + 1 - quote, "");
        }
        PrefabRef ref{"TrafficCopy", std::make_shared<nlohmann::json>(nlohmann::json::parse(text))};
        GameObject* copy = Instantiate(ref, level->transform());
        auto* mover = copy ? copy->GetComponent<PathMover>() : nullptr;
        if (!mover || mover->points.size() < 2) continue;
        std::vector<Vector3> pts = mover->points;
        // Start half way along a later leg of the same loop.
        size_t leg = 1 + (k / cars.size()) % (pts.size() - 1);
        Vector3 start = (pts[leg - 1] + pts[leg]) * 0.5f;
        std::vector<Vector3> turned{start};
        for (size_t i = 0; i < pts.size(); ++i) turned.push_back(pts[(leg + i) % pts.size()]);
        copy->transform()->setPosition(start);
        mover->SetPoints(turned);
    }
    w.Step(kDt);
}

// A shape of the raw world's own: the game frees a collider's shape when the collider
// goes (a checkpoint passed), and the raw world must not be left pointing at it.
btCollisionShape* CloneShape(const btCollisionShape* s,
                             std::vector<std::unique_ptr<btCollisionShape>>& owned) {
    // Each shape built here goes into owned, which frees it; the returned pointer is only
    // borrowed. The default branch hands back the game's own shape, which is not put in owned,
    // since the game still holds it.
    btCollisionShape* copy = nullptr;
    switch (s->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            auto* b = static_cast<const btBoxShape*>(s);
            copy = new btBoxShape(b->getHalfExtentsWithoutMargin());
            break;
        }
        case SPHERE_SHAPE_PROXYTYPE:
            copy = new btSphereShape(static_cast<const btSphereShape*>(s)->getRadius());
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            auto* c = static_cast<const btCapsuleShape*>(s);
            // Bullet's capsule constructors take the full length of the straight part, so the half
            // height is doubled. The up axis is fixed by the class, which is why there are three
            // of them.
            const btScalar r = c->getRadius(), h = 2 * c->getHalfHeight();
            copy = c->getUpAxis() == 0   ? static_cast<btCollisionShape*>(new btCapsuleShapeX(r, h))
                   : c->getUpAxis() == 2 ? static_cast<btCollisionShape*>(new btCapsuleShapeZ(r, h))
                                         : new btCapsuleShape(r, h);
            break;
        }
        case COMPOUND_SHAPE_PROXYTYPE: {
            auto* c = static_cast<const btCompoundShape*>(s);
            // Built without the tree over its children. A compound does not own its children, so
            // the recursive call puts each of them in owned as well.
            auto* out = new btCompoundShape(false);
            for (int i = 0; i < c->getNumChildShapes(); ++i)
                out->addChildShape(c->getChildTransform(i), CloneShape(c->getChildShape(i), owned));
            copy = out;
            break;
        }
        default:
            return const_cast<btCollisionShape*>(s);  // a kind the game does not make
    }
    copy->setMargin(s->getMargin());
    copy->setLocalScaling(s->getLocalScaling());
    owned.emplace_back(copy);
    return copy;
}

// Bullet's configuration with the game's pool sizes.
btDefaultCollisionConstructionInfo GamePools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = PhysicsWorld::kContactPool;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = PhysicsWorld::kContactPool;
    return pools;
}

// The same bodies in a Bullet world of their own, set up as the game sets up its own:
// the same pools, solver settings, pairs kept (the game's filter), boxes updated only
// for what moves and grown the same way ahead of it, so the ratio compares the game's
// own work alone.
struct RawWorld {
    btDefaultCollisionConfiguration config{GamePools()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    // What moves without dynamics (the traffic's bodies and the triggers riding on
    // them), in the game world's order.
    std::vector<btCollisionObject*> kinematic;
    std::unique_ptr<btDefaultVehicleRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;

    RawWorld(btDiscreteDynamicsWorld& game, btRaycastVehicle* bus) {
        world.setGravity(game.getGravity());
        world.setForceUpdateAllAabbs(game.getForceUpdateAllAabbs());
        broadphase.m_prediction =
            static_cast<btDbvtBroadphase*>(game.getBroadphase())->m_prediction;
        world.getSolverInfo() = game.getSolverInfo();
        world.getDispatchInfo() = game.getDispatchInfo();
        // The filter reads only the proxies' groups and the objects' kinds, which the
        // copies share.
        world.getPairCache()->setOverlapFilterCallback(
            game.getPairCache()->getOverlapFilterCallback());
        btRigidBody* busCopy = nullptr;
        auto& all = game.getCollisionObjectArray();
        for (int i = 0; i < all.size(); ++i) {
            btCollisionObject* o = all[i];
            const auto* h = o->getBroadphaseHandle();
            int group = h ? h->m_collisionFilterGroup : 1, mask = h ? h->m_collisionFilterMask : -1;
            if (btRigidBody* rb = btRigidBody::upcast(o)) {
                float mass = rb->getInvMass() > 0 ? 1.0f / rb->getInvMass() : 0.0f;
                btRigidBody::btRigidBodyConstructionInfo info(
                    mass, nullptr, CloneShape(rb->getCollisionShape(), shapes),
                    rb->getLocalInertia());
                info.m_startWorldTransform = rb->getWorldTransform();
                info.m_friction = rb->getFriction();
                info.m_restitution = rb->getRestitution();
                info.m_linearDamping = rb->getLinearDamping();
                info.m_angularDamping = rb->getAngularDamping();
                auto* copy = new btRigidBody(info);
                copy->setCollisionFlags(rb->getCollisionFlags());
                copy->setActivationState(rb->getActivationState());
                copy->setLinearVelocity(rb->getLinearVelocity());
                copy->setAngularVelocity(rb->getAngularVelocity());
                objects.emplace_back(copy);
                world.addRigidBody(copy, group, mask);
                copy->setGravity(rb->getGravity());
                if (rb->isKinematicObject()) kinematic.push_back(copy);
                if (bus && rb == bus->getRigidBody()) busCopy = copy;
            } else {
                auto* copy = new btCollisionObject();
                copy->setCollisionShape(CloneShape(o->getCollisionShape(), shapes));
                copy->setWorldTransform(o->getWorldTransform());
                copy->setCollisionFlags(o->getCollisionFlags());
                copy->setActivationState(o->getActivationState());
                objects.emplace_back(copy);
                world.addCollisionObject(copy, group, mask);
                if (o->isKinematicObject()) kinematic.push_back(copy);
            }
        }
        if (bus && busCopy) {
            raycaster = std::make_unique<btDefaultVehicleRaycaster>(&world);
            btRaycastVehicle::btVehicleTuning tuning;
            vehicle = std::make_unique<btRaycastVehicle>(tuning, busCopy, raycaster.get());
            vehicle->setCoordinateSystem(bus->getRightAxis(), bus->getUpAxis(),
                                         bus->getForwardAxis());
            for (int i = 0; i < bus->getNumWheels(); ++i) {
                const btWheelInfo& wi = bus->getWheelInfo(i);
                tuning.m_suspensionStiffness = wi.m_suspensionStiffness;
                tuning.m_suspensionCompression = wi.m_wheelsDampingCompression;
                tuning.m_suspensionDamping = wi.m_wheelsDampingRelaxation;
                tuning.m_maxSuspensionTravelCm = wi.m_maxSuspensionTravelCm;
                tuning.m_frictionSlip = wi.m_frictionSlip;
                tuning.m_maxSuspensionForce = wi.m_maxSuspensionForce;
                vehicle->addWheel(wi.m_chassisConnectionPointCS, wi.m_wheelDirectionCS,
                                  wi.m_wheelAxleCS, wi.m_suspensionRestLength1, wi.m_wheelsRadius,
                                  tuning, wi.m_bIsFrontWheel);
            }
            world.addAction(vehicle.get());
        }
    }
    ~RawWorld() {
        if (vehicle) world.removeAction(vehicle.get());
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }
};

// What the game did in one step that raw Bullet is told: the poses of what moves
// without dynamics and the vehicle's controls.
struct StepRecord {
    // One pose for each kinematic body and one control value for each wheel, in the order of the
    // raw world's lists.
    std::vector<btTransform> kinematic;
    std::vector<btScalar> engine, brake, steer;
};

// One measured run of the level with `cars` traffic cars: the game's frames, then raw
// Bullet replaying the same steps.
struct CityRun {
    std::string error;
    double gameMs = 0, rawMs = 0, gameCpu = 0, rawCpu = 0;  // a frame
    bool playing = false;
    size_t bodies = 0, kinematic = 0, cars = 0;
};

// The world as another engine would build it, for the cross-engine comparison in
// bench/godot/: every collision object flattened to boxes with its pose (Bullet's own
// axes: right X, up Y, forward Z), the traffic's paths and speeds, and the bus's
// controls for every measured frame (added once they are known). Spheres and capsules go out as
// their bounding boxes; the level has few and none of them is hit by a traffic ray.
nlohmann::json BoxesOf(const btCollisionShape* s, const btTransform& at) {
    nlohmann::json out = nlohmann::json::array();
    if (s->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
        auto* c = static_cast<const btCompoundShape*>(s);
        for (int i = 0; i < c->getNumChildShapes(); ++i)
            for (auto& b : BoxesOf(c->getChildShape(i), at * c->getChildTransform(i)))
                out.push_back(b);
        return out;
    }
    btVector3 half;
    if (s->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        half = static_cast<const btBoxShape*>(s)->getHalfExtentsWithoutMargin() +
               btVector3(s->getMargin(), s->getMargin(), s->getMargin());
    } else {
        btVector3 lo, hi;
        s->getAabb(btTransform::getIdentity(), lo, hi);
        half = (hi - lo) * 0.5f;
    }
    const btVector3 o = at.getOrigin();
    const btMatrix3x3& m = at.getBasis();
    nlohmann::json basis = nlohmann::json::array();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) basis.push_back(m[r][c]);
    out.push_back({{"centre", {o.x(), o.y(), o.z()}},
                   {"half", {half.x(), half.y(), half.z()}},
                   {"basis", basis}});
    return out;
}

void ExportWorld(const std::string& path, btDiscreteDynamicsWorld& game, btRaycastVehicle* bus,
                 GameObject* level) {
    nlohmann::json doc;
    doc["dt"] = kDt;
    doc["gravity"] = {game.getGravity().x(), game.getGravity().y(), game.getGravity().z()};
    nlohmann::json objects = nlohmann::json::array();
    auto& all = game.getCollisionObjectArray();
    for (int i = 0; i < all.size(); ++i) {
        btCollisionObject* o = all[i];
        const btRigidBody* rb = btRigidBody::upcast(o);
        const bool dynamic = rb && rb->getInvMass() > 0;
        const char* kind = dynamic ? "dynamic" : o->isKinematicObject() ? "kinematic" : "static";
        if (bus && rb == bus->getRigidBody()) kind = "bus";
        const btVector3 p = o->getWorldTransform().getOrigin();
        objects.push_back({{"kind", kind},
                           {"trigger", !o->hasContactResponse()},
                           {"mass", dynamic ? 1.0f / rb->getInvMass() : 0.0f},
                           {"position", {p.x(), p.y(), p.z()}},
                           {"boxes", BoxesOf(o->getCollisionShape(), o->getWorldTransform())}});
    }
    doc["objects"] = objects;
    nlohmann::json cars = nlohmann::json::array();
    for (PathMover* m : level->GetComponentsInChildren<PathMover>()) {
        if (!m->gameObject()->CompareTag("AICARS")) continue;
        nlohmann::json pts = nlohmann::json::array();
        for (const Vector3& v : m->points) pts.push_back({v.x, v.y, v.z});
        const Vector3 at = m->transform()->position();
        // Where the rays start, in the car's own frame (right, up, forward).
        Vector3 rays{0, 0, 0};
        auto* ai = m->gameObject()->GetComponent<AI_behaviourCar>();
        if (GameObject* o = ai ? ai->_origin.get() : nullptr) {
            const Transform* t = o->transform();
            const Vector3 d = t->position() - at;
            rays = {glm::dot(d, t->right()), glm::dot(d, t->up()), glm::dot(d, t->forward())};
        }
        cars.push_back({{"position", {at.x, at.y, at.z}},
                        {"ray_origin", {rays.x, rays.y, rays.z}},
                        {"speed", m->speed},
                        {"points", pts},
                        {"distance", m->distance()},
                        {"ray_length", AI_behaviourCar::kRayLength},
                        {"ray_side_offset", AI_behaviourCar::kRaySideOffset}});
    }
    doc["cars"] = cars;
    if (bus) {
        nlohmann::json wheels = nlohmann::json::array();
        for (int i = 0; i < bus->getNumWheels(); ++i) {
            const btWheelInfo& wi = bus->getWheelInfo(i);
            const btVector3& c = wi.m_chassisConnectionPointCS;
            wheels.push_back({{"connection", {c.x(), c.y(), c.z()}},
                              {"radius", wi.m_wheelsRadius},
                              {"rest_length", wi.m_suspensionRestLength1},
                              {"stiffness", wi.m_suspensionStiffness},
                              {"compression", wi.m_wheelsDampingCompression},
                              {"relaxation", wi.m_wheelsDampingRelaxation},
                              {"travel_cm", wi.m_maxSuspensionTravelCm},
                              {"friction_slip", wi.m_frictionSlip},
                              {"max_force", wi.m_maxSuspensionForce},
                              {"front", wi.m_bIsFrontWheel}});
        }
        doc["bus_wheels"] = wheels;
    }
    std::ofstream(path) << doc.dump();
}

long BenchFrames() {
    const char* n = std::getenv("SR_BENCH_FRAMES");
    return n && std::atol(n) > 0 ? std::atol(n) : 1500;
}

CityRun RunCity(size_t cars, long frames) {
    CityRun out;
    Log::SetConsoleEnabled(std::getenv("SR_BENCH_LOG") != nullptr);
    Log::SetConsoleLevel(LogLevel::Info);
    Statics::ResetAll();
    auto prefs = PrefStore::Open(":memory:");
    Prefs::SetStore(prefs.get());
    World w;
    World::setCurrent(&w);
    struct Leave {
        ~Leave() {
            World::setCurrent(nullptr);
            Prefs::SetStore(nullptr);
        }
    } leave;
    Prefs::SetInt("SelectedLevel", 20);
    Prefs::SetInt("Tutorial", 1);  // seen before: straight to the instruction panel
    w.system<Autopilot>();
    if (std::string err = w.sceneManager().LoadSceneNow("City1"); !err.empty()) {
        out.error = err;
        return out;
    }
    // Past the instruction panel, into play.
    for (int i = 0; i < 1000 && (i < 10 || StaticVAriables::mGameState != eGAME_STATE::GamePlay);
         ++i)
        w.Step(kDt);
    LevelManagerScript* lm = LevelManagerScript::Instance.get();
    GameObject* level = lm ? lm->_goCurrentLevelObject.get() : nullptr;
    GameObject* bus = lm ? lm->_goPlayerCar.get() : nullptr;
    auto* vc = bus ? bus->GetComponent<VehicleController>() : nullptr;
    if (!level || !vc || !vc->raycastVehicle()) {
        out.error = "the level or its bus did not come up";
        return out;
    }
    FillTraffic(w, level, "Level20", cars);
    for (int i = 0; i < 50; ++i) w.Step(kDt);
    for (PathMover* m : level->GetComponentsInChildren<PathMover>())
        out.cars += m->gameObject()->CompareTag("AICARS");
    btDiscreteDynamicsWorld& game = *w.system<PhysicsWorld>().dynamicsWorld();
    btRaycastVehicle* gameBus = vc->raycastVehicle();
    RawWorld raw(game, gameBus);

    std::vector<btCollisionObject*> gameKinematic;
    auto& all = game.getCollisionObjectArray();
    for (int i = 0; i < all.size(); ++i)
        if (all[i]->isKinematicObject()) gameKinematic.push_back(all[i]);
    std::vector<StepRecord> record(static_cast<size_t>(frames));
    // The world as it stands when the measured frames begin; the bus's controls follow.
    const char* exportTo = std::getenv("SR_BENCH_EXPORT_WORLD");
    std::string exportPath = exportTo ? exportTo : "";
    if (!exportPath.empty()) ExportWorld(exportPath, game, gameBus, level);
    auto t0 = Clock::now();
    double c0 = ThreadCpuMs();
    for (StepRecord& r : record) {
        w.Step(kDt);
        // Inside the timing, to the game's cost: a few copies a frame.
        for (btCollisionObject* o : gameKinematic) r.kinematic.push_back(o->getWorldTransform());
        for (int i = 0; i < gameBus->getNumWheels(); ++i) {
            const btWheelInfo& wi = gameBus->getWheelInfo(i);
            r.engine.push_back(wi.m_engineForce);
            r.brake.push_back(wi.m_brake);
            r.steer.push_back(wi.m_steering);
        }
    }
    const double f = static_cast<double>(frames);
    out.gameMs = MsSince(t0) / f;
    out.gameCpu = (ThreadCpuMs() - c0) / f;
    if (!exportPath.empty()) {
        // Written again with the controls now known; the poses read above are kept.
        std::ifstream in(exportPath);
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        nlohmann::json controls = nlohmann::json::array();
        for (const StepRecord& r : record)
            controls.push_back({{"engine", r.engine}, {"brake", r.brake}, {"steer", r.steer}});
        doc["bus_controls"] = controls;
        std::ofstream(exportPath) << doc.dump();
    }
    t0 = Clock::now();
    c0 = ThreadCpuMs();
    for (const StepRecord& r : record) {
        for (size_t i = 0; i < raw.kinematic.size() && i < r.kinematic.size(); ++i)
            raw.kinematic[i]->setWorldTransform(r.kinematic[i]);
        if (raw.vehicle)
            for (int i = 0; i < raw.vehicle->getNumWheels(); ++i) {
                auto k = static_cast<size_t>(i);
                raw.vehicle->applyEngineForce(r.engine[k], i);
                raw.vehicle->setBrake(r.brake[k], i);
                raw.vehicle->setSteeringValue(r.steer[k], i);
            }
        raw.world.stepSimulation(kDt, 0);
    }
    out.rawMs = MsSince(t0) / f;
    out.rawCpu = (ThreadCpuMs() - c0) / f;
    out.playing = StaticVAriables::mGameState == eGAME_STATE::GamePlay;
    out.bodies = static_cast<size_t>(all.size());
    out.kinematic = gameKinematic.size();
    return out;
}

void BM_CityLevelHeadless(benchmark::State& state) {
    CityRun run;
    for (auto _ : state) run = RunCity(kTrafficCars, BenchFrames());
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    state.counters["game_ms_per_frame"] = run.gameMs;
    state.counters["raw_bullet_ms_per_step"] = run.rawMs;
    state.counters["x_raw_bullet"] = run.rawMs > 0 ? run.gameMs / run.rawMs : 0;
    state.counters["game_cpu_ms_per_frame"] = run.gameCpu;
    state.counters["raw_bullet_cpu_ms_per_step"] = run.rawCpu;
    state.counters["x_raw_bullet_cpu"] = run.rawCpu > 0 ? run.gameCpu / run.rawCpu : 0;
    state.counters["playing"] = run.playing;
    state.counters["bodies"] = static_cast<double>(run.bodies);
    state.counters["kinematic_bodies"] = static_cast<double>(run.kinematic);
}
BENCHMARK(BM_CityLevelHeadless)->Unit(benchmark::kMillisecond)->Iterations(1);

// What one traffic car costs a frame: the same level with 0, 10, 30 and 60 cars, the
// counts taken in turns for `rounds` rounds (the median of each count kept), and the
// slope of a straight line through them, for the game and for raw Bullet stepping the
// same bodies. Thread CPU time.
void BM_CityCostPerCar(benchmark::State& state) {
    const size_t counts[] = {0, 10, 30, 60};
    constexpr size_t kCounts = std::size(counts);
    const char* r = std::getenv("SR_BENCH_ROUNDS");
    const int rounds = r && std::atoi(r) > 0 ? std::atoi(r) : 3;
    std::vector<double> game[kCounts], raw[kCounts];
    size_t made[kCounts] = {};
    bool playing = true;
    for (auto _ : state)
        for (int round = 0; round < rounds; ++round)
            for (size_t k = 0; k < kCounts; ++k) {
                CityRun run = RunCity(counts[k], BenchFrames());
                if (!run.error.empty()) {
                    state.SkipWithError(run.error.c_str());
                    return;
                }
                game[k].push_back(run.gameCpu * 1e3);
                raw[k].push_back(run.rawCpu * 1e3);
                made[k] = run.cars;
                playing = playing && run.playing;
            }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    // Least squares over the counts actually made.
    auto slope = [&](std::vector<double>* ys) {
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (size_t k = 0; k < kCounts; ++k) {
            const double x = static_cast<double>(made[k]), y = median(ys[k]);
            sx += x;
            sy += y;
            sxx += x * x;
            sxy += x * y;
        }
        const double n = static_cast<double>(kCounts), d = n * sxx - sx * sx;
        return d != 0 ? (n * sxy - sx * sy) / d : 0.0;
    };
    for (size_t k = 0; k < kCounts; ++k) {
        const std::string at = std::to_string(counts[k]);
        state.counters["game_us_" + at] = median(game[k]);
        state.counters["raw_us_" + at] = median(raw[k]);
        state.counters["cars_" + at] = static_cast<double>(made[k]);
    }
    state.counters["game_us_per_car"] = slope(game);
    state.counters["raw_us_per_car"] = slope(raw);
    state.counters["playing"] = playing;
}
BENCHMARK(BM_CityCostPerCar)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace sr
