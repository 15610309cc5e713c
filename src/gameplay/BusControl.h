#pragma once
// The one place that hands the bus back to the player. Several steps of a level give
// the bus back when their part is over: the boarding children once they are aboard,
// the passenger view once a child has got on or off, the HUD when play resumes. Each
// of them may finish while the level is not in play (under the pause page, the
// tutorial or the exit prompt) or while another one still has the bus, so none of them
// sets the control-input flag itself: they ask here, and the bus is given back only in
// play with nothing else holding it. Entering play asks again, so a hand-back refused
// earlier is never lost.
namespace sr {

class VehicleController;

namespace BusControl {

// Something still has the bus: boarding children walking, a passenger walking (the
// stop's view is up) or the level end (the bus rolls to a stop for good).
bool Held(const VehicleController* bus);
// Gives the bus back when the level is in play and nothing holds it; true if it did.
bool GiveBack(VehicleController* bus);

}  // namespace BusControl
}  // namespace sr
