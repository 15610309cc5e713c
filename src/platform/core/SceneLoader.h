#pragma once
// Builds objects from scene and prefab data.
//
// An object: {"name", "tag", "layer" (number or name), "active", "position",
// "rotation" (Euler degrees), "scale", "components": [{"type": T, "enabled": b, field:
// value...}], "children": [...]}. A prefab use adds "prefab": NAME (data/prefabs/NAME.json);
// its own keys then override the prefab's root, "components" and "children" are added,
// and "set": [{"path": "Child/Sub", "component": T, "field": f, "value": v} or
// {"path": ..., "active": b}] changes objects inside it.
// References: {"ref": "Path/To/Object"} (inside the prefab instance first, then from
// the scene's roots; "." is the instance root) with an optional "component": T.
// "deferred": true loads an object as a stand-in (its name, flags and place) that is
// built when the game asks (BuildDeferred); a reference into it waits until then.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/core/Prefab.h"
#include "platform/math/Math.h"

namespace sr {

class GameObject;
class Scene;
class Transform;
class World;

class SceneLoader {
  public:
    // Colliders one scene (or one object built later) may have: some fifty times what
    // the game's busiest level has.
    static constexpr int kMaxColliders = 16384;
    // Builds every object of doc["objects"] into `scene`; on error nothing is left
    // behind and the message names the file, the object and the field.
    static std::string BuildScene(World& w, Scene& scene, std::shared_ptr<const nlohmann::json> doc,
                                  const std::string& file, std::vector<GameObject*>& created);
    // Builds an object its scene marked "deferred" (a stand-in until then) in its place,
    // and binds the references to it that waited; they keep their objects. An object
    // built already is left alone (true). When its data fails, one logged error, the
    // stand-in is destroyed and the answer is false.
    static bool BuildDeferred(GameObject* standIn);
    // Builds and activates a copy of a template. Null (one logged error) on failure.
    static GameObject* Instantiate(World& w, const PrefabRef& prefab, Transform* parent,
                                   const Vector3* pos, const Quaternion* rot);
    static int LayerFromName(World& w, const std::string& name);

  private:
    struct Builder;
};

}  // namespace sr
