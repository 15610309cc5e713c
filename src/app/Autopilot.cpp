#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "gameplay/AI_Followrscript.h"
#include "gameplay/AutopilotRoute.h"
#include "gameplay/LevelManagerScript.h"
#include "gameplay/PassengerScript.h"
#include "gameplay/StaticVAriables.h"
#include "gameplay/TrafficSignalController.h"
#include "ingame/UI_handlerScript.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/services/ServiceOverlay.h"
#include "platform/tween/PathMover.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/DriverInputHub.h"
#include "platform/vehicle/VehicleController.h"

namespace sr {

LevelManagerScript* Autopilot::level() const { return level_.get(); }

namespace {

// Fingers of the autopilot's presses, far from the device's and the scripts' ids.
constexpr int64_t kFingerBase = -2000000;

// Driving style. Distances in metres, speeds in m/s, accelerations in m/s^2.
constexpr float kWheelBase = 6.5f;  // a bus's, near enough for the steering geometry
constexpr float kMaxSteerDegrees = 35.0f;
constexpr float kComfortBrake = 1.4f;  // for corners
constexpr float kStopBrake =
    2.2f;  // for stops: the bus must stand before the stop's clock runs out
constexpr float kTrafficBrake = 2.5f;  // for a car ahead
constexpr float kTrafficGap = 5.0f;    // bumper to bumper when stopped behind a car
constexpr float kDriveRadius = 4.0f;
constexpr float kStopRadius = 1.5f;
constexpr float kParkTimeout = 6.0f;
// Offers of extra time taken in a row (videos not watched to the end) before declining.
constexpr int kContinueTries = 3;
constexpr float kMinStopHold = 3.5f;   // a stop's clock needs 3 s of the bus in its area     // a
                                       // slot that never counts is left after this
constexpr float kCrawl = 0.8f;         // the last metres into a stop
constexpr float kDeadlockWait = 4.0f;  // seconds held by a standing car before backing off
constexpr float kBackOffTime = 2.5f;
constexpr float kYieldHorizon = 3.0f;   // seconds of the way ahead checked for crossing cars
constexpr float kYieldGap = 3.0f;       // closest a crossing car may come to the bus's length
constexpr float kBusHalfLength = 6.0f;  // when the bus has no box to measure
constexpr float kQuitDelay = 0.5f;      // real seconds on the final page before the run ends

Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    return v;
}

float FlatDistance(const Vector3& a, const Vector3& b) { return V3::Magnitude(Flat(a - b)); }

bool StopsThere(const RouteWaypoint& p) {
    return p.action == RouteAction::Stop || p.action == RouteAction::Park;
}

// The light's trigger zones: its descendants tagged "SignalTrigger", active or not.
std::vector<GameObject*> ZonesOf(TrafficSignalController* light) {
    std::vector<GameObject*> out;
    for (Collider* col : light->gameObject()->GetComponentsInChildren<Collider>(true))
        if (col->gameObject()->CompareTag("SignalTrigger")) out.push_back(col->gameObject());
    return out;
}

// Half the bus's length, from its own box: the buses run from 8 to 13 metres.
float HalfLength(GameObject* bus) {
    if (auto* box = bus->GetComponent<BoxCollider>()) return box->size().z * 0.5f;
    return kBusHalfLength;
}

bool IsTraffic(GameObject* go) {
    for (Transform* t = go->transform(); t; t = t->parent())
        if (t->gameObject()->CompareTag("AICARS")) return true;
    return false;
}

// The point `ahead` metres further along the polyline from the point nearest to `pos` on
// its first segment; past the end, the last segment goes on straight.
Vector3 Lookahead(const std::vector<Vector3>& path, const Vector3& pos, float ahead) {
    if (path.size() < 2) return path.empty() ? pos : path.back();
    Vector3 a = path[0], b = path[1];
    Vector3 ab = b - a;
    float len = V3::Magnitude(ab);
    float t = len > 1e-3f ? Mathf::Clamp(glm::dot(pos - a, ab) / (len * len), 0.0f, 1.0f) : 1.0f;
    Vector3 from = a + ab * t;
    float left = ahead;
    for (size_t i = 1; i < path.size(); ++i) {
        Vector3 to = path[i];
        float seg = V3::Magnitude(to - from);
        if (seg >= left) return from + (to - from) * (left / std::max(seg, 1e-3f));
        left -= seg;
        from = to;
    }
    Vector3 dir = V3::Normalized(path.back() - path[path.size() - 2]);
    return path.back() + dir * left;
}

}  // namespace

void Autopilot::OnSceneUnloading(Scene&) {
    level_ = nullptr;
    route_ = nullptr;
}

void Autopilot::Send(const DriverInput& in) {
    input_ = in;
    world_->system<DriverInputHub>().Set(kSource, in);
}

void Autopilot::StartLevel(LevelManagerScript* lm) {
    level_ = lm;
    route_ = nullptr;
    leg_ = point_ = 0;
    legsDone_ = 0;
    holding_ = false;
    finished_ = won_ = false;
    finishTime_ = stuckTime_ = trafficWait_ = backOff_ = 0.0f;
    warnedNoRoute_ = warnedStuck_ = false;
    followSeen_ = false;
    followSpeed_ = 0.0f;
    extraTimeTaken_ = continuesInARow_ = 0;
    cars_.clear();
    lights_.clear();
    levelObjectsFound_ = false;
    if (GameObject* levelObject = lm->_goCurrentLevelObject.get())
        route_ = levelObject->GetComponent<AutopilotRoute>();
    if (GameObject* bus = lm->_goPlayerCar.get()) legStart_ = bus->transform()->position();
    lastEvents_ = OpenObjectiveEvents(lm);
    Log::Info("Autopilot: level {}, {} legs", lm->levelNumber(),
              route_ ? route_->legs.size() : size_t{0});
}

bool Autopilot::PressOn(GameObject* page, const std::string& name, float interval) {
    if (!page || !page->activeInHierarchy() || pressCooldown_ > 0.0f) return false;
    GameObject* target = nullptr;
    for (Button* b : page->GetComponentsInChildren<Button>()) {
        if (!b->enabled()) continue;
        if (name.empty() || b->gameObject()->name() == name) {
            target = b->gameObject();
            break;
        }
    }
    if (!target) return false;
    const auto& locate = InputSystem::buttonLocator();
    if (!locate) return false;
    Vector2 centre;
    std::string warning;
    std::string path = target->path();
    if (std::string err = locate(*world_, path, centre, warning); !err.empty()) {
        Log::Warning("Autopilot: cannot press \"{}\": {}", path, err);
        pressCooldown_ = interval;
        return false;
    }
    InputSystem& in = world_->system<InputSystem>();
    int64_t finger = kFingerBase - nextFinger_++;
    in.TouchDown(finger, centre);
    in.TouchUp(finger, centre);
    pressCooldown_ = interval;
    Log::Info("Autopilot: press {}", path);
    return true;
}

void Autopilot::Finish(bool won) {
    if (finished_) return;
    finished_ = true;
    won_ = won;
    finishTime_ = 0.0f;
    LevelManagerScript* lm = level_.get();
    GameObject* bus = lm ? lm->_goPlayerCar.get() : nullptr;
    Vector3 at = bus ? bus->transform()->position() : Vector3(0.0f);
    Log::Info("Autopilot: level {} {} after {} of {} legs, {:.1f} s of play, at ({:.1f}, {:.1f})",
              lm ? lm->levelNumber() : 0, won ? "complete" : "failed", legsDone_,
              route_ ? route_->legs.size() : size_t{0}, Time::time(), at.x, at.z);
}

int Autopilot::OpenObjectiveEvents(LevelManagerScript* lm) const {
    int n = 0;
    for (const LevelObjects* o : lm->_LevelTargetsobjects)
        if (o) n += 1 + std::max(0, o->_iTargetCount);
    return n;
}

void Autopilot::FindLevelObjects(LevelManagerScript* lm) {
    levelObjectsFound_ = true;
    // Inactive ones too (another level's, or one switched on later): each use skips
    // what is not active then.
    for (GameObject* go : world_->AllObjects())
        for (TrafficSignalController* light : go->GetComponents<TrafficSignalController>()) {
            SignalZones z{light, {}};
            for (GameObject* zone : ZonesOf(light)) z.zones.emplace_back(zone);
            lights_.push_back(std::move(z));
        }
    // The level's own cars, those it has not sent off yet included, and any others the
    // scene drives.
    std::vector<GameObject*> found;
    std::vector<Transform*> open;
    if (GameObject* level = lm->_goCurrentLevelObject.get()) open.push_back(level->transform());
    while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        if (t->gameObject()->CompareTag("AICARS")) found.push_back(t->gameObject());
        for (Transform* ch : t->children()) open.push_back(ch);
    }
    for (GameObject* go : world_->FindGameObjectsWithTag("AICARS"))
        if (std::find(found.begin(), found.end(), go) == found.end()) found.push_back(go);
    for (GameObject* go : found) cars_.push_back({go, go->transform()->position(), Vector3(0.0f)});
}

bool Autopilot::RedLightAhead(const Vector3& pos) const {
    UI_handlerScript* hud = UI_handlerScript::Instance.get();
    if (!hud || !hud->RedSignal || !hud->RedSignal->activeInHierarchy()) return false;
    // The indicator only says which light owns the zone the bus is in and whether that
    // light calls its phase red; a flashing light can call itself red for ever. What
    // really stops the bus is the light's cross line, shown while the light is red.
    const TrafficSignalController* nearest = nullptr;
    float best = 40.0f;
    for (const SignalZones& l : lights_) {
        TrafficSignalController* light = l.light.get();
        if (!light || !light->gameObject()->activeInHierarchy()) continue;
        for (const ObjPtr<GameObject>& z : l.zones) {
            GameObject* zone = z.get();
            if (!zone || !zone->activeInHierarchy()) continue;
            float d = FlatDistance(zone->transform()->position(), pos);
            if (d < best) {
                best = d;
                nearest = light;
            }
        }
    }
    if (!nearest) return true;
    return nearest->_goCrossLIne && nearest->_goCrossLIne->activeInHierarchy();
}

float Autopilot::TrafficLimit(GameObject* bus, const Vector3& pos, const Vector3& dir, float speed,
                              GameObject** blocker) const {
    const float front = HalfLength(bus);
    float range = front + kTrafficGap + 4.0f + speed * speed / (2.0f * kTrafficBrake);
    Vector3 right(dir.z, 0.0f, -dir.x);
    float limit = 1e9f;
    for (float side : {-1.0f, 0.0f, 1.0f}) {
        Vector3 origin = pos + Vector3(0.0f, 1.0f, 0.0f) + right * side;
        for (const RaycastHit& hit : Physics::RaycastAll(origin, dir, range, kDefaultRaycastLayers,
                                                         QueryTriggerInteraction::Collide)) {
            if (!hit.collider) continue;
            GameObject* go = hit.collider->gameObject();
            if (go->transform()->IsChildOf(bus->transform()) || !IsTraffic(go)) continue;
            float gap = hit.distance - front - kTrafficGap;
            float v = gap <= 0.0f ? 0.0f : std::sqrt(2.0f * kTrafficBrake * gap);
            if (v < limit) {
                limit = v;
                if (blocker) *blocker = go;
            }
        }
    }
    return limit;
}

void Autopilot::TrackTraffic(float dt) {
    if (dt <= 0.0f) return;
    for (MovingCar& m : cars_) {
        GameObject* go = m.car.get();
        if (!go) continue;
        Vector3 at = go->transform()->position();
        m.velocity = V3::Lerp(m.velocity, Flat(at - m.last) / dt, std::min(1.0f, dt * 4.0f));
        m.last = at;
    }
}

bool Autopilot::CrossingTraffic(GameObject* bus, const std::vector<Vector3>& path,
                                const Vector3& pos, float speed) const {
    const float half = HalfLength(bus);
    // A longer bus swings wider through a turn.
    const float gap = kYieldGap + std::max(0.0f, half - 5.0f);
    const GameObject* follow = route_ ? route_->follow.get() : nullptr;
    const float go = std::max(speed, 4.0f);  // how fast the bus would be on its way
    for (const MovingCar& m : cars_) {
        GameObject* car = m.car.get();
        if (!car || car == follow || !car->activeInHierarchy()) continue;
        if (V3::Magnitude(m.velocity) < 0.5f) continue;  // standing cars are for the rays
        Vector3 from = Flat(car->transform()->position());
        if (FlatDistance(from, pos) > 45.0f) continue;
        for (float t = 0.0f; t <= kYieldHorizon; t += 0.25f) {
            Vector3 centre = Lookahead(path, pos, go * t);
            Vector3 dir = V3::Normalized(Lookahead(path, pos, go * t + 1.0f) - centre);
            Vector3 carAt = from + m.velocity * t;
            // The nearest point of the bus's length to the car.
            float along = Mathf::Clamp(glm::dot(carAt - centre, dir), -half, half);
            if (FlatDistance(centre + dir * along, carAt) < gap) return true;
        }
    }
    return false;
}

void Autopilot::AdvancePoint() {
    holding_ = false;
    stuckTime_ = 0.0f;
    const RouteLeg& leg = route_->legs[leg_];
    if (++point_ < leg.points.size()) return;
    ++legsDone_;
    Log::Info("Autopilot: leg {}/{} \"{}\" done at {:.1f} s, {:.1f} s left", leg_ + 1,
              route_->legs.size(), leg.label, Time::time(), LevelManagerScript::GamePlayTimer);
    ++leg_;
    point_ = 0;
    if (LevelManagerScript* lm = level_.get())
        if (GameObject* bus = lm->_goPlayerCar.get()) legStart_ = bus->transform()->position();
}

const RouteWaypoint* Autopilot::CurrentPoint() const {
    if (!route_ || leg_ >= route_->legs.size()) return nullptr;
    const RouteLeg& leg = route_->legs[leg_];
    return point_ < leg.points.size() ? &leg.points[point_] : nullptr;
}

void Autopilot::CheckProgress(LevelManagerScript* lm) {
    int events = OpenObjectiveEvents(lm);
    if (events >= lastEvents_) return;
    lastEvents_ = events;
    // The level counted a step while the bus was on its way to the leg's last point: the
    // trigger reached the bus's nose before the point reached its middle.
    if (!route_ || leg_ >= route_->legs.size()) return;
    const RouteLeg& leg = route_->legs[leg_];
    if (point_ + 1 >= leg.points.size()) {
        point_ = leg.points.size() - 1;
        AdvancePoint();
    }
}

Autopilot::Situation Autopilot::Observe(GameObject* bus, VehicleController* vc) const {
    const RouteLeg& leg = route_->legs[leg_];
    Situation s{leg, leg.points[point_]};
    s.pos = Flat(bus->transform()->position());
    const Vector3 forward = V3::Normalized(Flat(bus->transform()->forward()));
    s.reverse = s.wp.reverse;
    s.heading = s.reverse ? -forward : forward;
    s.speed = vc->forwardSpeed() * (s.reverse ? -1.0f : 1.0f);
    s.wheelBase = vc->wheelBase();
    s.steerLock = vc->steerLock();
    s.target = Flat(s.wp.position);
    s.dist = FlatDistance(s.pos, s.target);
    s.stopHere = StopsThere(s.wp);
    s.radius = s.wp.radius > 0.0f ? s.wp.radius : (s.stopHere ? kStopRadius : kDriveRadius);
    s.prev = point_ > 0 ? Flat(leg.points[point_ - 1].position) : Flat(legStart_);
    return s;
}

void Autopilot::HoldAtStop(LevelManagerScript* lm, const Situation& s, float dt) {
    DriverInput hold;
    hold.brake = 1.0f;
    Send(hold);
    holdTime_ += dt;
    // With a child on board the stop is a drop, which the level counts: wait for that
    // a while longer than the route says before giving up on it.
    bool dropping = PassengerScript::mPassengerstate == ePassengerState::Oncar;
    bool done = s.wp.action == RouteAction::Stop
                    ? holdTime_ >= std::max(s.wp.hold, kMinStopHold) + (dropping ? 8.0f : 0.0f)
                    : OpenObjectiveEvents(lm) < eventsAtHold_ ||
                          holdTime_ >= (s.wp.hold > 0.0f ? s.wp.hold : kParkTimeout);
    if (done) {
        if (s.wp.action == RouteAction::Park && OpenObjectiveEvents(lm) >= eventsAtHold_)
            Log::Warning("Autopilot: the slot of leg \"{}\" did not count; going on", s.leg.label);
        AdvancePoint();
    }
}

bool Autopilot::Arrive(LevelManagerScript* lm, const Situation& s) {
    if (!s.stopHere) {
        Vector3 seg = s.target - s.prev;
        bool passed = glm::dot(seg, s.target - s.pos) < 0.0f && s.dist < s.radius * 3.0f;
        if (s.dist < s.radius || passed) {
            AdvancePoint();
            return true;
        }
        return false;
    }
    bool there = s.dist < s.radius ||
                 (s.wp.action == RouteAction::Stop &&
                  glm::dot(s.target - s.prev, s.target - s.pos) < 0.0f && s.dist < 2.0f * s.radius);
    if (!there || std::fabs(s.speed) >= 0.4f) return false;
    // A passenger stop only needs the bus somewhere in its area, so one that ran a
    // little past it waits where it stands.
    holding_ = true;
    holdTime_ = 0.0f;
    eventsAtHold_ = OpenObjectiveEvents(lm);
    DriverInput hold;
    hold.brake = 1.0f;
    Send(hold);
    return true;
}

void Autopilot::PlanWay(const Situation& s, std::vector<Vector3>& path, float& limit) const {
    // The way ahead: from the last point through the next ones up to the next stop.
    const RouteLeg& leg = s.leg;
    path = {s.prev, s.target};
    float toStop = s.stopHere ? s.dist : -1.0f;
    float along = s.dist;
    limit = (s.wp.speed > 0.0f ? s.wp.speed : route_->cruiseSpeed) / 3.6f;
    auto corner = [&](size_t i, float at) {  // slow for the turn at point i, `at` metres on
        if (i + 1 >= leg.points.size()) return;
        Vector3 in = Flat(leg.points[i].position) - (i == point_ ? s.prev : path[path.size() - 2]);
        Vector3 out = Flat(leg.points[i + 1].position) - Flat(leg.points[i].position);
        float turn = V3::Angle(in, out);
        float v = turn > 70.0f ? 3.5f : turn > 40.0f ? 5.5f : turn > 20.0f ? 8.0f : 1e9f;
        limit = std::min(limit, std::sqrt(v * v + 2.0f * kComfortBrake * at));
    };
    if (!s.stopHere) {
        corner(point_, s.dist);
        for (size_t i = point_ + 1; i < leg.points.size() && along < 60.0f; ++i) {
            path.push_back(Flat(leg.points[i].position));
            along += FlatDistance(path[path.size() - 2], path.back());
            if (StopsThere(leg.points[i]) || leg.points[i].reverse != s.reverse) {
                toStop = along;
                break;
            }
            corner(i, along);
        }
    }
    if (toStop >= 0.0f)
        limit = std::min(
            limit, std::max(kCrawl, std::sqrt(2.0f * kStopBrake * std::max(0.0f, toStop - 0.5f))));
}

Autopilot::Steering Autopilot::Pursue(const Situation& s, const std::vector<Vector3>& path,
                                      float& limit) const {
    // Pure pursuit: a circle through the bus and a point a little way down the path.
    Steering st;
    float ahead = Mathf::Clamp(std::fabs(s.speed) * 0.9f + 5.0f, 5.0f, 14.0f);
    Vector3 aim = Lookahead(path, s.pos, ahead);
    st.behind = s.stopHere && glm::dot(s.heading, s.target - s.pos) < 0.0f && s.dist < 15.0f;
    if (s.stopHere && s.dist < ahead)
        aim = s.target + V3::Normalized(s.target - s.prev) * (ahead - s.dist);
    st.toAim = aim - s.pos;
    float alpha = V3::SignedAngle(s.heading, st.toAim, Vector3(0, 1, 0)) * Mathf::Deg2Rad;
    float ld = std::max(V3::Magnitude(st.toAim), 1.0f);
    // The bus's own geometry: a long one with little lock needs more of it to hold a
    // corner, or it swings out into the other lane.
    const float base = s.wheelBase > 0.0f ? s.wheelBase : kWheelBase;
    const float lock = s.steerLock > 1.0f ? s.steerLock : kMaxSteerDegrees;
    float wheel = std::atan(base * 2.0f * std::sin(alpha) / ld) * Mathf::Rad2Deg;
    st.steer = Mathf::Clamp(wheel / lock, -1.0f, 1.0f);
    // A point behind the bus: turn round on full lock.
    if (std::fabs(alpha) > Mathf::PI * 0.5f) st.steer = alpha > 0.0f ? 1.0f : -1.0f;
    if (std::fabs(alpha) > 35.0f * Mathf::Deg2Rad) limit = std::min(limit, 3.0f);
    return st;
}

float Autopilot::FollowLimit(GameObject* bus, const Situation& s, float limit, float dt) {
    // Tailing: keep the gauge's distance behind the car instead of the route's speed.
    GameObject* car = route_->follow.get();
    auto* gauge = bus->GetComponent<AI_Followrscript>();
    if (!car && gauge) car = gauge->T_targetAI.get();
    if (!car) return limit;
    Vector3 at = Flat(car->transform()->position());
    if (followSeen_ && dt > 0.0f)
        followSpeed_ = Mathf::Lerp(followSpeed_, FlatDistance(at, followLast_) / dt,
                                   std::min(1.0f, dt * 2.0f));
    followLast_ = at;
    followSeen_ = true;
    float ideal = route_->followDistance > 0.0f        ? route_->followDistance
                  : gauge && gauge->mfmydistace > 0.0f ? gauge->mfmydistace
                                                       : 20.0f;
    float gap = FlatDistance(s.pos, at) - ideal;
    return std::min(limit * 1.5f, std::max(0.0f, followSpeed_ + 0.35f * gap));
}

float Autopilot::YieldLimit(GameObject* bus, const Situation& s, const std::vector<Vector3>& path,
                            const Vector3& toAim, float limit, const char*& reason,
                            GameObject*& blocker) const {
    reason = "the route";
    blocker = nullptr;
    if (float traffic =
            TrafficLimit(bus, s.pos, V3::Normalized(toAim), std::fabs(s.speed), &blocker);
        traffic < limit) {
        limit = traffic;
        reason = "traffic ahead";
    }
    // A car about to cross the way ahead goes first.
    if (s.wp.action != RouteAction::Follow &&
        CrossingTraffic(bus, path, s.pos, std::fabs(s.speed))) {
        limit = 0.0f;
        reason = "crossing traffic";
    }
    // Behind a car to tail, losing it costs the level and the stop line holds only
    // traffic: the bus keeps up with it, lights or not.
    if (s.wp.action != RouteAction::Follow && RedLightAhead(s.pos)) {
        limit = 0.0f;
        reason = "a red light";
    }
    return limit;
}

void Autopilot::WatchDeadlock(GameObject* blocker, float limit, float speed, float dt) {
    // A traffic car that halts for the bus while the bus waits for it: back off a few
    // metres so that it sees a free road and goes on.
    bool drivenCar = blocker && blocker->GetComponentInParent<PathMover>();
    if (limit < 0.05f && drivenCar && std::fabs(speed) < 0.2f) {
        trafficWait_ += dt;
        if (trafficWait_ > kDeadlockWait) {
            trafficWait_ = 0.0f;
            backOff_ = kBackOffTime;
            Log::Info("Autopilot: backing off from the car ahead");
        }
    } else if (limit > 0.05f) {
        trafficWait_ = 0.0f;
    }
}

DriverInput Autopilot::Pedals(const Situation& s, const Steering& st, float limit, float dt) {
    DriverInput in;
    float steer = st.steer;
    in.gear = s.reverse ? DriveGear::Reverse : DriveGear::Drive;
    if (backOff_ > 0.0f) {
        backOff_ -= dt;
        in.gear = s.reverse ? DriveGear::Drive : DriveGear::Reverse;
        in.throttle = std::fabs(s.speed) < 1.5f ? 0.3f : 0.0f;
        steer = 0.0f;
    } else if (st.behind) {  // ran past the stop: back up onto it
        in.gear = s.reverse ? DriveGear::Drive : DriveGear::Reverse;
        in.throttle = std::fabs(s.speed) < 1.0f ? 0.25f : 0.0f;
        steer = 0.0f;
    } else {
        float err = limit - s.speed;
        if (limit < 0.05f) {
            in.brake = 1.0f;
        } else if (s.speed < -0.3f) {
            in.brake = 1.0f;  // rolling the wrong way: stop first
        } else if (err > 0.0f) {
            in.throttle = Mathf::Clamp(0.25f + 0.35f * err, 0.0f, 1.0f);
        } else if (err < -0.3f) {
            in.brake = Mathf::Clamp(-0.4f * err, 0.1f, 1.0f);
        }
    }
    // Backing up, the front wheels turn the tail the other way.
    in.steer = s.reverse ? -steer : steer;
    return in;
}

void Autopilot::WatchStuck(const Situation& s, float limit, const char* reason, float dt) {
    if (std::fabs(s.speed) >= 0.2f) {
        stuckTime_ = 0.0f;
        return;
    }
    stuckTime_ += dt;
    if (stuckTime_ > 15.0f && !warnedStuck_) {
        warnedStuck_ = true;
        Log::Warning("Autopilot: standing for 15 s at ({:.1f}, {:.1f}) on leg \"{}\", held by {}",
                     s.pos.x, s.pos.z, s.leg.label, limit > 1.0f ? "something in the way" : reason);
    }
}

void Autopilot::Drive(LevelManagerScript* lm, GameObject* bus, VehicleController* vc, float dt) {
    DriverInput hold;
    hold.brake = 1.0f;
    if (!route_) {
        if (!warnedNoRoute_) {
            warnedNoRoute_ = true;
            Log::Warning("Autopilot: level {} has no route; the bus stays where it is",
                         lm->levelNumber());
        }
        Send(hold);
        return;
    }
    if (leg_ >= route_->legs.size()) {  // all done: wait for the level to end
        Send(hold);
        return;
    }
    if (point_ >= route_->legs[leg_].points.size()) {
        AdvancePoint();
        return;
    }
    const Situation s = Observe(bus, vc);
    if (holding_) {
        HoldAtStop(lm, s, dt);
        return;
    }
    if (Arrive(lm, s)) return;

    std::vector<Vector3> path;
    float limit = 0.0f;
    PlanWay(s, path, limit);
    const Steering st = Pursue(s, path, limit);
    if (s.wp.action == RouteAction::Follow) limit = FollowLimit(bus, s, limit, dt);
    const char* reason = nullptr;
    GameObject* blocker = nullptr;
    limit = YieldLimit(bus, s, path, st.toAim, limit, reason, blocker);
    WatchDeadlock(blocker, limit, s.speed, dt);
    Send(Pedals(s, st, limit, dt));
    WatchStuck(s, limit, reason, dt);
}

bool Autopilot::AnswerServiceScreens() {
    std::vector<ServiceOverlay*> up = ServiceOverlay::Showing();
    if (up.empty()) return false;
    // An ad closes once its close button is there; a video is watched to the end; a
    // prompt or a web page is taken as offered.
    ServiceOverlay* top = up.back();
    if (top->Ok && top->Ok->activeInHierarchy() && PressOn(top->gameObject(), "Ok"))
        Log::Info("Autopilot: answering the \"{}\" screen", top->gameObject()->name());
    return true;
}

void Autopilot::OnFrameStart() {
    const float dt = Time::deltaTime();
    pressCooldown_ = std::max(0.0f, pressCooldown_ - Time::unscaledDeltaTime());
    if (AnswerServiceScreens()) {
        if (level_) Send(DriverInput{});
        return;
    }
    LevelManagerScript* lm = LevelManagerScript::Instance.get();
    if (!lm) {
        if (level_ || input_ != DriverInput{}) {
            world_->system<DriverInputHub>().Release(kSource);
            input_ = {};
            level_ = nullptr;
        }
        return;
    }
    if (lm != level_.get()) StartLevel(lm);
    if (!levelObjectsFound_ && StaticVAriables::mGameState == eGAME_STATE::GamePlay)
        FindLevelObjects(lm);
    TrackTraffic(dt);
    CheckProgress(lm);
    UI_handlerScript* hud = UI_handlerScript::Instance.get();
    DriverInput rest;
    rest.brake = 1.0f;

    if (finished_) {
        Send(rest);
        finishTime_ += Time::unscaledDeltaTime();
        if (quitWhenDone_ && finishTime_ >= kQuitDelay) Application::Quit();
        return;
    }
    // The offer of extra time needs a watched video, which a driver cannot give; it can
    // come up while the state still says play (the tailing gauge at its end).
    if (hud && hud->mg_LifeObj && hud->mg_LifeObj->activeInHierarchy()) {
        Send(DriverInput{});
        if (takeExtraTime_ && continuesInARow_ < kContinueTries) {
            if (PressOn(hud->mg_LifeObj.get(), "Continue", 1.0f)) {
                ++continuesInARow_;
                ++extraTimeTaken_;
                Log::Info("Autopilot: taking the extra time");
            }
        } else if (PressOn(hud->mg_LifeObj.get(), "Close")) {
            Log::Info("Autopilot: declining the extra time");
        }
        return;
    }
    continuesInARow_ = 0;
    switch (StaticVAriables::mGameState) {
        case eGAME_STATE::Instruction:
            Send(rest);
            if (hud) PressOn(hud->go_instruction.get(), "Close");
            return;
        case eGAME_STATE::Tutorial:
            Send(rest);
            if (hud) PressOn(hud->go_tutorial.get(), "OK", 0.3f);
            return;
        case eGAME_STATE::Pause:
            if (hud) PressOn(hud->_goPause.get(), "Resume");
            return;
        case eGAME_STATE::LevelComplete:
            Finish(true);
            return;
        case eGAME_STATE::LevelFailed:
            Finish(false);
            return;
        case eGAME_STATE::GamePlay: {
            GameObject* bus = lm->_goPlayerCar.get();
            VehicleController* vc = bus ? bus->GetComponent<VehicleController>() : nullptr;
            if (vc && vc->canControl()) {
                Drive(lm, bus, vc, dt);
                return;
            }
            // The children are boarding or a passenger is walking: hands off. A walking
            // passenger (the stop's own view is up) is the stop itself going on; boarding
            // children near a stop are not, or a bus that starts close to its first stop
            // would count that stop as served without ever standing in it.
            Send(DriverInput{});
            if (const RouteWaypoint* wp = CurrentPoint();
                wp && bus && wp->action == RouteAction::Stop &&
                StaticVAriables::mCamaraState == eCAMARA_TYPE::Parking &&
                FlatDistance(bus->transform()->position(), wp->position) < 15.0f) {
                if (!holding_) {
                    holding_ = true;
                    holdTime_ = 0.0f;
                    eventsAtHold_ = OpenObjectiveEvents(lm);
                }
                holdTime_ += dt;
            }
            return;
        }
        default:
            Send(DriverInput{});
            if (!hud) return;
            // The tutorial panel stays up, whatever the state, until its last "OK".
            if (hud->go_tutorial && hud->go_tutorial->activeInHierarchy()) {
                PressOn(hud->go_tutorial.get(), "OK", 0.3f);
                return;
            }
            return;
    }
}

}  // namespace sr
