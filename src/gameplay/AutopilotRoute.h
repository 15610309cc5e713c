#pragma once
// The way a careful driver plays one level, stored on the level object beside its
// LevelData so that the autopilot (--autopilot) can drive it with nothing but the
// driver input and the pages' buttons.
//
// A route is a list of legs, one per completion step of the level, in the order the
// steps are played: a Parking objective with two slots has two legs, a CheckPoint
// chain has one leg per checkpoint, a pick-up-and-drop objective has one leg to the
// stop and one to the drop area. Each leg is a list of waypoints in world positions
// (the level objects sit at the scene origin, so the generator writes them directly).
//
// At each waypoint the driver does what its action says:
//   Drive  pass within `radius` of the point and go on to the next one;
//   Stop   come to rest within `radius` of the point and hold still for `hold` seconds
//          (a passenger stop: 3 s of waiting, then the child's walk; hold covers both);
//   Park   come to rest within `radius` of the point (the slot's centre) with the bus
//          along `heading`, and hold still until the slot is taken (about 1 s);
//   Follow drive through the point like Drive, but keep `followDistance` behind the
//          car named by `follow` instead of driving at the target speed.
// `speed` is the target speed in km/h on the way to the point (0: the route's
// cruiseSpeed); `reverse` means the point is reached backing up. Waiting at red lights
// and for traffic is the driver's own judgement, not route data.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/EnumTable.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace sr {

template <class T>
class TypeInfo;
template <class T>
class RecordInfo;
class GameObject;

SR_ENUM(RouteAction, Drive = 0, Stop = 1, Park = 2, Follow = 3)

struct RouteWaypoint {
    static void Describe(RecordInfo<RouteWaypoint>& r);
    Vector3 position;  // world position, on the road surface
    RouteAction action = RouteAction::Drive;
    float speed = 0.0f;    // km/h on the way here; 0: the route's cruiseSpeed
    float radius = 0.0f;   // how near counts as reached; 0: 4 m, or 1.5 m for Stop/Park
    float hold = 0.0f;     // Stop: seconds to stand still once there
    float heading = 0.0f;  // Park: the bus's wanted heading, degrees about +Y (0: +Z)
    bool reverse = false;  // reached backing up
};

// One completion step of the level; `label` is what the progress line prints.
struct RouteLeg {
    static void Describe(RecordInfo<RouteLeg>& r);
    std::string label;
    std::vector<RouteWaypoint> points;
};

class AutopilotRoute : public Behaviour {
  public:
    static void Describe(TypeInfo<AutopilotRoute>& t);

    std::vector<RouteLeg> legs;
    float cruiseSpeed = 30.0f;  // km/h where a waypoint names no speed
    // Tailing: the car to stay behind on Follow waypoints, and the distance to keep.
    ObjPtr<GameObject> follow;
    float followDistance = 0.0f;
};

}  // namespace sr
