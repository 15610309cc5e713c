#pragma once
// An object a scene marks "deferred" is loaded as a stand-in: its own name, flags and
// place, no components and no children. This is what it needs to be built later, and the
// references into it that other objects read before it was there.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace sr {

class Component;
class GameObject;

// A reference whose object lies inside a stand-in; it is bound when the stand-in is
// built, unless its owner is gone by then.
struct ParkedRef {
    ObjPtr<Component> owner;
    ObjPtr<GameObject> scope;  // the prefab instance it was read in, if any
    std::string path;
    std::function<std::string(GameObject*)> bind;
    std::string file;  // where it was read, for the error when it still finds nothing
};

struct DeferredBuild {
    std::string file;          // the scene or prefab the object's data comes from
    ObjPtr<GameObject> scope;  // the prefab instance around it, if any
    bool scopeRoot = false;    // it is itself the root of a prefab's data
    std::vector<ParkedRef> parked;
};

}  // namespace sr
