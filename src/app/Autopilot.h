#pragma once
// Plays the running level the way a player would (--autopilot): it presses the pages'
// buttons by name through the event system and drives the bus through the driver-input
// hub, nothing else. It closes the instruction panel and the tutorial, follows the route
// stored on the level object (an AutopilotRoute: legs of waypoints with actions), steers
// by pure pursuit, holds its speed, stops for parking slots and passenger stops, waits
// at red lights, brakes for traffic ahead and keeps its distance behind a car to tail.
// One log line per finished leg; at the level-complete or level-failed page it lets go
// of the controls and, when asked to, ends the run.
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/WorldSystem.h"
#include "platform/math/Math.h"
#include "platform/vehicle/DriverInput.h"

namespace sr {

class AutopilotRoute;
class GameObject;
class LevelManagerScript;
class TrafficSignalController;
class VehicleController;
struct RouteLeg;
struct RouteWaypoint;

class Autopilot : public WorldSystem {
  public:
    // The name its driver-input record goes under.
    static constexpr const char* kSource = "autopilot";

    // Before the input system, so a press lands in the same frame.
    FramePhase phase() const override { return FramePhase::Autopilot; }
    void OnFrameStart() override;
    void OnSceneUnloading(Scene&) override;

    // Ends the run (Application::Quit) shortly after the level is won or lost.
    void setQuitWhenDone(bool q) { quitWhenDone_ = q; }
    // Takes the extra time the add-life popup offers (watches the video) instead of
    // declining it; after a few offers in a row that bring nothing it declines.
    void setTakeExtraTime(bool take) { takeExtraTime_ = take; }
    int extraTimeTaken() const { return extraTimeTaken_; }

    // For tests and the log.
    int legsDone() const { return legsDone_; }
    bool finished() const { return finished_; }
    bool won() const { return won_; }
    const DriverInput& lastInput() const { return input_; }
    // The level it plays or played last.
    // Out of line: the level manager is only declared here.
    LevelManagerScript* level() const;

    // Presses the first active button named `name` under `page` (or any button there when
    // `name` is empty), at most every `interval` seconds of real time. The menu autopilot
    // presses through it too.
    bool PressOn(GameObject* page, const std::string& name, float interval = 0.5f);

  private:
    // Where the bus stands against the point it drives to, this frame.
    struct Situation {
        const RouteLeg& leg;
        const RouteWaypoint& wp;
        Vector3 pos{0.0f}, heading{0.0f}, target{0.0f}, prev{0.0f};
        float speed = 0.0f, dist = 0.0f, radius = 0.0f;
        float wheelBase = 0.0f, steerLock = 0.0f;  // the bus's own steering geometry
        bool reverse = false, stopHere = false;
    };
    struct Steering {
        float steer = 0.0f;
        Vector3 toAim{0.0f};
        bool behind = false;  // ran past a stop
    };

    // A service's screen (an ad, a video, a prompt) covers the game: answers it as a
    // player would. True while one is up.
    bool AnswerServiceScreens();
    void StartLevel(LevelManagerScript* lm);
    // The level's lights and traffic, looked up once when the level is first driven.
    void FindLevelObjects(LevelManagerScript* lm);
    // One frame of driving, step by step.
    void Drive(LevelManagerScript* lm, GameObject* bus, VehicleController* vc, float dt);
    Situation Observe(GameObject* bus, VehicleController* vc) const;
    void HoldAtStop(LevelManagerScript* lm, const Situation& s, float dt);
    // Passes a drive point or begins the hold at a stop; true when the frame is done.
    bool Arrive(LevelManagerScript* lm, const Situation& s);
    // The way ahead up to the next stop and the speed its corners and stop allow.
    void PlanWay(const Situation& s, std::vector<Vector3>& path, float& limit) const;
    Steering Pursue(const Situation& s, const std::vector<Vector3>& path, float& limit) const;
    float FollowLimit(GameObject* bus, const Situation& s, float limit, float dt);
    // Traffic ahead, crossing cars and red lights.
    float YieldLimit(GameObject* bus, const Situation& s, const std::vector<Vector3>& path,
                     const Vector3& toAim, float limit, const char*& reason,
                     GameObject*& blocker) const;
    void WatchDeadlock(GameObject* blocker, float limit, float speed, float dt);
    DriverInput Pedals(const Situation& s, const Steering& st, float limit, float dt);
    void WatchStuck(const Situation& s, float limit, const char* reason, float dt);
    void Finish(bool won);
    void Send(const DriverInput& in);
    void AdvancePoint();
    // Target speed limits from the world around the bus (m/s).
    float TrafficLimit(GameObject* bus, const Vector3& pos, const Vector3& fwd, float speed,
                       GameObject** blocker = nullptr) const;
    // A red light holds the bus at its cross line.
    bool RedLightAhead(const Vector3& pos) const;
    // Follows the traffic cars' motion; a car whose course meets the bus's way within a
    // few seconds makes the bus wait.
    void TrackTraffic(float dt);
    bool CrossingTraffic(GameObject* bus, const std::vector<Vector3>& path, const Vector3& pos,
                         float speed) const;
    int OpenObjectiveEvents(LevelManagerScript* lm) const;
    // Finishes the current leg early when the level counted its step.
    void CheckProgress(LevelManagerScript* lm);
    const RouteWaypoint* CurrentPoint() const;

    bool quitWhenDone_ = false;
    bool takeExtraTime_ = false;
    int extraTimeTaken_ = 0;   // "Continue" presses this level
    int continuesInARow_ = 0;  // presses while the popup stayed up
    ObjPtr<LevelManagerScript> level_;
    ObjPtr<AutopilotRoute> route_;
    bool warnedNoRoute_ = false;
    size_t leg_ = 0, point_ = 0;
    int legsDone_ = 0;
    bool holding_ = false;
    float holdTime_ = 0.0f;
    int eventsAtHold_ = 0;
    int lastEvents_ = 0;
    Vector3 legStart_{0.0f};
    float pressCooldown_ = 0.0f;
    float stuckTime_ = 0.0f;
    float trafficWait_ = 0.0f, backOff_ = 0.0f;
    bool warnedStuck_ = false;
    // The tailed car's last position and smoothed speed.
    Vector3 followLast_{0.0f};
    bool followSeen_ = false;
    float followSpeed_ = 0.0f;
    bool finished_ = false, won_ = false;
    float finishTime_ = 0.0f;
    struct MovingCar {
        ObjPtr<GameObject> car;
        Vector3 last{0.0f};
        Vector3 velocity{0.0f};
    };
    std::vector<MovingCar> cars_;
    struct SignalZones {
        ObjPtr<TrafficSignalController> light;
        std::vector<ObjPtr<GameObject>> zones;
    };
    std::vector<SignalZones> lights_;
    bool levelObjectsFound_ = false;
    DriverInput input_;
    long nextFinger_ = 0;
};

}  // namespace sr
