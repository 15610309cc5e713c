// One physics step of a city-sized level: the bus, 30 kinematic traffic cars moved by
// their transforms, 300 static buildings and 40 trigger zones, through our layer and
// with the same bodies stepped by Bullet directly.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/DriverInputHub.h"
#include "platform/vehicle/VehicleController.h"

namespace {

using namespace sr;

// Builds one fixed scene twice, once from the engine's objects and components and once from bare
// Bullet objects, and times a single step of each. Both take their boxes and car poses from one
// shared Layout, where a pose depends only on the car's index and the step number, so the traffic
// drives the same path on both sides. Each constructor runs 100 steps before timing starts. A step
// then places the cars, drives the bus and advances the physics, in that order.
constexpr int kBuildings = 300;
constexpr int kCars = 30;
constexpr int kZones = 40;
// Only the raw side passes this on. The engine side gives no step length, so the two compare
// fairly only while the engine's fixed step has the same value.
constexpr float kDt = 0.02f;

// The layout both worlds share.
struct Layout {
    struct Box {
        // Sizes are full edge lengths; the raw side halves them for Bullet.
        Vector3 pos, size;
    };
    std::vector<Box> buildings, zones;
    // Returns the position and writes the heading, in degrees, to yaw.
    Vector3 CarPose(int i, int step, float& yaw) const {
        // Each car goes round its own block; the zones sit on those loops.
        float r = 30.0f + 3.0f * static_cast<float>(i % 5);
        // The angle is in radians. Car 0 turns 0.004 a step and car 10 turns 0.004 * 1.5 = 0.006;
        // adding the index spreads out their starting angles.
        float a = 0.004f * static_cast<float>(step) * (1.0f + 0.05f * static_cast<float>(i)) +
                  static_cast<float>(i);
        Vector3 c = Center(i);
        // Negated so that the car's long z axis lies along its path: at angle a it travels towards
        // (-sin a, cos a), which is +z turned by -a about the y axis.
        yaw = -a * Mathf::Rad2Deg;
        return {c.x + r * std::cos(a), 0.75f, c.z + r * std::sin(a)};
    }
    // A grid of 4 by 4 blocks, 100 apart. Car 5 gets (-50, -50). Car 16 shares the centre of car 0
    // but runs at radius 33 instead of 30.
    static Vector3 Center(int i) {
        return {-150.0f + 100.0f * static_cast<float>(i % 4), 0,
                -150.0f + 100.0f * static_cast<float>((i / 4) % 4)};
    }
    Layout() {
        for (int i = 0; i < kBuildings; ++i) {
            // Rows of 18, 32 apart. The 300 buildings fill 16 rows and put 12 in the last.
            float x = -280.0f + 32.0f * static_cast<float>(i % 18);
            float z = -280.0f + 32.0f * static_cast<float>(i / 18);
            buildings.push_back({{x, 5.0f, z}, {10.0f, 10.0f + static_cast<float>(i % 7), 10.0f}});
        }
        for (int i = 0; i < kZones; ++i) {
            float yaw = 0;
            // Zone i lies where car i % kCars is at step 40 * i: zone 31 is where car 1 will be at
            // step 1240. The heading is not used.
            Vector3 p = CarPose(i % kCars, 40 * i, yaw);
            zones.push_back({{p.x, 1.0f, p.z}, {6.0f, 2.0f, 6.0f}});
        }
    }
};

// Built on first use, which is inside a world's constructor and so outside the timed loop.
const Layout& TheLayout() {
    static const Layout l;
    return l;
}

// ---- through our layer ----

struct LayerWorld {
    std::unique_ptr<World> world;
    // The world owns the cars, the bus and the physics system; these are plain pointers into it.
    std::vector<Transform*> cars;
    PhysicsWorld* physics = nullptr;
    VehicleController* bus = nullptr;
    int step = 0;

    LayerWorld() {
        Log::SetConsoleEnabled(false);
        world = std::make_unique<World>();
        World::setCurrent(world.get());
        World& w = *world;
        auto box = [&](const char* name, Vector3 pos, Vector3 size, bool trigger) {
            GameObject* go = w.CreateGameObject(name);
            go->transform()->setPosition(pos);
            auto* c = go->AddComponent<BoxCollider>();
            c->setSize(size);
            c->setIsTrigger(trigger);
            return go;
        };
        box("Ground", {0, -0.5f, 0}, {800, 1, 800}, false);
        const Layout& l = TheLayout();
        for (auto& b : l.buildings) box("Building", b.pos, b.size, false);
        for (auto& z : l.zones) box("Zone", z.pos, z.size, true);
        for (int i = 0; i < kCars; ++i) {
            GameObject* go = w.CreateGameObject("AiCar");
            float yaw = 0;
            Vector3 p = l.CarPose(i, 0, yaw);
            go->transform()->SetPositionAndRotation(p, Quat::Euler(0, yaw, 0));
            go->AddComponent<Rigidbody>()->setIsKinematic(true);
            go->AddComponent<BoxCollider>()->setSize({2, 1.5f, 4.5f});
            cars.push_back(go->transform());
        }
        GameObject* b = w.CreateGameObject("Bus");
        b->transform()->setPosition({0, 0.05f, -20});
        auto* rb = b->AddComponent<Rigidbody>();
        rb->setMass(4000);
        auto* body = b->AddComponent<BoxCollider>();
        // The box spans 0.7 to 3.1 above the bus's origin, which leaves the space below it to the
        // wheels.
        body->setCenter({0, 1.9f, 0});
        body->setSize({2.5f, 2.4f, 10});
        // Only the first entry spells out its type; the braced ones after it convert to the same
        // tuple.
        for (auto [n, x, z] : {std::tuple{"WheelFL", -1.05f, 3.5f},
                               {"WheelFR", 1.05f, 3.5f},
                               {"WheelRL", -1.05f, -3.5f},
                               {"WheelRR", 1.05f, -3.5f}}) {
            GameObject* wheel = w.CreateGameObject(n, b->transform());
            wheel->transform()->setLocalPosition({x, 0.55f, z});
        }
        bus = b->AddComponent<VehicleController>();
        physics = &w.system<PhysicsWorld>();
        DriverInput in;
        in.throttle = 0.5f;
        in.steer = 0.3f;
        // Set once, before the first step; the loop never changes the input.
        w.system<DriverInputHub>().Set("bench", in);
        for (int i = 0; i < 100; ++i) Step();  // settle, fill the caches
    }
    // Clears the global first, as the world itself is destroyed after this body has run.
    ~LayerWorld() { World::setCurrent(nullptr); }

    void Step() {
        // Pose 0 was used to place the cars, so the first step moves them to pose 1; the raw side
        // counts the same way.
        ++step;
        const Layout& l = TheLayout();
        for (int i = 0; i < kCars; ++i) {
            float yaw = 0;
            Vector3 p = l.CarPose(i, step, yaw);
            cars[static_cast<size_t>(i)]->SetPositionAndRotation(p, Quat::Euler(0, yaw, 0));
        }
        // World::Step is not called. The bus's controller and the physics system are run by hand,
        // so the rest of a frame stays out of the timing.
        bus->FixedUpdate();
        physics->OnFixedStep();
    }
};

// ---- the same bodies, Bullet alone ----

struct RawWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    // These three lists own what Bullet only points at: shapes, bodies and motion states.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<btRigidBody*> cars;
    btRigidBody* bus = nullptr;
    std::unique_ptr<btDefaultVehicleRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
    int step = 0;

    static btVector3 Bt(Vector3 v) { return {v.x, v.y, v.z}; }
    static btQuaternion Yaw(float deg) {
        return btQuaternion(btVector3(0, 1, 0), deg * Mathf::Deg2Rad);
    }

    // A box set off from the body's origin by center. Bullet places a shape at the origin, so the
    // offset needs a compound around the box; shapes owns both.
    btCompoundShape* Compound(Vector3 size, Vector3 center) {
        auto* box = new btBoxShape(Bt(size * 0.5f));
        shapes.emplace_back(box);
        auto* c = new btCompoundShape(false);
        shapes.emplace_back(c);
        c->addChildShape(btTransform(btQuaternion::getIdentity(), Bt(center)), box);
        return c;
    }

    RawWorld() {
        // Bullet then refreshes the bounds of active objects only. With the still boxes marked
        // asleep below, the ground, 300 buildings and 40 zones cost no such update in a step.
        world.setForceUpdateAllAabbs(false);
        world.setGravity({0, -9.81f, 0});
        auto still = [&](Vector3 pos, Vector3 size, bool trigger) {
            auto* shape = new btBoxShape(Bt(size * 0.5f));
            shapes.emplace_back(shape);
            auto* o = new btCollisionObject();
            objects.emplace_back(o);
            o->setCollisionShape(shape);
            o->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(pos)));
            if (trigger)
                o->setCollisionFlags(o->getCollisionFlags() |
                                     btCollisionObject::CF_NO_CONTACT_RESPONSE);
            o->setActivationState(ISLAND_SLEEPING);
            world.addCollisionObject(o);
        };
        still({0, -0.5f, 0}, {800, 1, 800}, false);
        const Layout& l = TheLayout();
        for (auto& b : l.buildings) still(b.pos, b.size, false);
        for (auto& z : l.zones) still(z.pos, z.size, true);
        for (int i = 0; i < kCars; ++i) {
            float yaw = 0;
            Vector3 p = l.CarPose(i, 0, yaw);
            // Bullet reads the pose of an active kinematic body from its motion state in each
            // step, so Step moves a car by writing there.
            auto* ms = new btDefaultMotionState(btTransform(Yaw(yaw), Bt(p)));
            motions.emplace_back(ms);
            btRigidBody::btRigidBodyConstructionInfo info(0, ms, Compound({2, 1.5f, 4.5f}, {}));
            auto* rb = new btRigidBody(info);
            objects.emplace_back(rb);
            // Mass 0 has marked the body static; that flag is swapped for the kinematic one before
            // the body is added.
            rb->setCollisionFlags((rb->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                  btCollisionObject::CF_KINEMATIC_OBJECT);
            // A car allowed to sleep would no longer have its motion state read.
            rb->setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(rb);
            cars.push_back(rb);
        }
        btCompoundShape* chassis = Compound({2.5f, 2.4f, 10}, {0, 1.9f, 0});
        btVector3 inertia;
        // A dynamic body needs its inertia worked out from shape and mass, or it could not be
        // turned by forces.
        chassis->calculateLocalInertia(4000, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(4000, nullptr, chassis, inertia);
        info.m_startWorldTransform.setOrigin({0, 0.05f, -20});
        bus = new btRigidBody(info);
        objects.emplace_back(bus);
        bus->setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(bus);
        raycaster = std::make_unique<btDefaultVehicleRaycaster>(&world);
        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = 40;
        tuning.m_frictionSlip = 2;
        // The limit for one wheel is three times the weight of the whole bus, 4000 * 9.81 * 3 =
        // 117720.
        tuning.m_maxSuspensionForce = 4000 * 9.81f * 3;
        tuning.m_maxSuspensionTravelCm = 30;
        vehicle = std::make_unique<btRaycastVehicle>(tuning, bus, raycaster.get());
        vehicle->setCoordinateSystem(0, 1, 2);
        // The ray starts at 0.85 and the rest length is 0.3, which puts the wheel's centre at
        // 0.55, the height of the engine side's wheel objects. A positive z marks a front wheel.
        for (auto [x, z] :
             {std::pair{-1.05f, 3.5f}, {1.05f, 3.5f}, {-1.05f, -3.5f}, {1.05f, -3.5f}})
            vehicle->addWheel({x, 0.85f, z}, {0, -1, 0}, {-1, 0, 0}, 0.3f, 0.55f, tuning, z > 0);
        world.addAction(vehicle.get());
        for (int i = 0; i < 100; ++i) Step();
    }
    // Runs before the members are destroyed, so the world lets go of the vehicle and bodies while
    // they still exist.
    ~RawWorld() {
        world.removeAction(vehicle.get());
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }

    void Step() {
        ++step;
        const Layout& l = TheLayout();
        for (int i = 0; i < kCars; ++i) {
            float yaw = 0;
            Vector3 p = l.CarPose(i, step, yaw);
            motions[static_cast<size_t>(i)]->setWorldTransform(btTransform(Yaw(yaw), Bt(p)));
        }
        for (int w = 0; w < 4; ++w) {
            // Wheels 0 and 1 were added first and are the front pair, which steers by 0.3 * 0.5 =
            // 0.15 radians; the rear two drive with 3500 each.
            vehicle->setSteeringValue(w < 2 ? 0.3f * 0.5f : 0.0f, w);
            vehicle->applyEngineForce(w >= 2 ? 3500.0f : 0.0f, w);
        }
        // Zero substeps makes this one step of exactly kDt, with no time carried over to the next
        // call.
        world.stepSimulation(kDt, 0);
    }
};

void BM_PhysicsStep_OurLayer(benchmark::State& state) {
    LayerWorld w;
    for (auto _ : state) w.Step();
    // Read once after the loop, so it tells the state after the last step, not an average.
    state.counters["triggerContacts"] = static_cast<double>(w.physics->triggerPairCount());
}
BENCHMARK(BM_PhysicsStep_OurLayer)->Unit(benchmark::kMicrosecond);

// N still boxes all in one place (the worst a scene can ask of the broadphase) made and
// stepped five times; each iteration is a whole new world. Grows about linearly with N.
void BM_StillCollidersInOnePlace(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Log::SetConsoleEnabled(false);
        auto world = std::make_unique<World>();
        World::setCurrent(world.get());
        for (int i = 0; i < n; ++i) world->CreateGameObject("Box")->AddComponent<BoxCollider>();
        PhysicsWorld& physics = world->system<PhysicsWorld>();
        for (int f = 0; f < 5; ++f) physics.OnFixedStep();
        World::setCurrent(nullptr);
    }
    state.counters["colliders"] = n;
}
BENCHMARK(BM_StillCollidersInOnePlace)
    ->Arg(2000)
    ->Arg(8000)
    ->Arg(16384)
    ->Unit(benchmark::kMillisecond);

void BM_PhysicsStep_RawBullet(benchmark::State& state) {
    RawWorld w;
    for (auto _ : state) w.Step();
}
BENCHMARK(BM_PhysicsStep_RawBullet)->Unit(benchmark::kMicrosecond);

}  // namespace
