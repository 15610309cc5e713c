#include "gameplay/AutopilotRoute.h"

#include "platform/core/TypeInfo.h"

namespace sr {

void RouteWaypoint::Describe(RecordInfo<RouteWaypoint>& r) {
    r.field("position", &RouteWaypoint::position)
        .field("action", &RouteWaypoint::action)
        .field("speed", &RouteWaypoint::speed)
        .field("radius", &RouteWaypoint::radius)
        .field("hold", &RouteWaypoint::hold)
        .field("heading", &RouteWaypoint::heading)
        .field("reverse", &RouteWaypoint::reverse);
}

void RouteLeg::Describe(RecordInfo<RouteLeg>& r) {
    r.field("label", &RouteLeg::label).field("points", &RouteLeg::points);
}

void AutopilotRoute::Describe(TypeInfo<AutopilotRoute>& t) {
    t.field("legs", &AutopilotRoute::legs)
        .field("cruiseSpeed", &AutopilotRoute::cruiseSpeed)
        .field("follow", &AutopilotRoute::follow)
        .field("followDistance", &AutopilotRoute::followDistance);
}

}  // namespace sr
