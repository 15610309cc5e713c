#pragma once
// Moves its object along a laid-out path at a steady speed: the path of a traffic car
// or of the car the player tails. The waypoints come from scene data, as points, as
// objects, or as the children of one path object, in that order of preference.
//
// Runs on scaled time in Update, so it stands still at time scale 0. Pause() holds the
// object where it stands and Resume() goes on from there; a mover paused before its
// first frame stays put until resumed.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/tween/Easing.h"

namespace sr {

class PathMover : public Behaviour {
  public:
    static void Describe(TypeInfo<PathMover>& t);

    // ---- scene data ----
    std::vector<Vector3> points;            // world positions
    std::vector<ObjPtr<GameObject>> nodes;  // or objects whose positions are the points
    ObjPtr<GameObject> path;                // or an object whose children are the points
    float speed = 10.0f;                    // world units a second
    float duration = 0.0f;                  // > 0: seconds for one pass, instead of speed
    float delay = 0.0f;                     // seconds before it first moves
    LoopType loopType = LoopType::none;
    bool closed = false;            // the path returns from the last point to the first
    bool orientToPath = true;       // face the way it moves
    float lookAhead = 0.0f;         // face a point this far ahead (rounds the corners)
    bool startAtFirstPoint = true;  // else it first drives from where it stands
    bool playOnStart = true;
    std::string onComplete;  // called on its own object at the end of a path without loop

    void Start() override;
    void Update() override;

    void Pause() { paused_ = true; }
    void Resume();
    // From the beginning of the path.
    void Play();
    bool isPlaying() const { return ready_ && playing_ && !paused_ && !finished_; }
    bool isPaused() const { return paused_; }
    bool finished() const { return finished_; }

    // Replaces the path from code; takes effect from its beginning.
    void SetPoints(std::vector<Vector3> pts);
    // Distance travelled along the path (0 to its length) and the length.
    float distance() const { return distance_; }
    float length() const { return total_; }
    Vector3 PointAt(float distance) const;
    // The distance along the path of its point nearest to `p` (0 before the mover has
    // built its path).
    float NearestDistance(const Vector3& p) const;
    // Moves the object to `distance` along the path (clamped to it) and goes on from
    // there, at once: a start delay still running is dropped, and a mover that had
    // reached the end of its path plays again unless it is paused.
    void SeekTo(float distance);

  private:
    void Build();
    void Place();

    std::vector<Vector3> route_;
    std::vector<float> cumulative_;  // distance from the start to each route point
    float total_ = 0.0f;
    float distance_ = 0.0f;
    float delayLeft_ = 0.0f;
    bool backwards_ = false;
    bool ready_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool finished_ = false;
    bool playRequested_ = false;
    bool firstFrame_ = false;  // the frame it starts in counts no time, like a tween's
};

}  // namespace sr
