#pragma once
// Small behaviours and scene builders shared by the interface tests.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/PointerEvents.h"

namespace sr::test {

using nlohmann::json;

// Every call and pointer event of the test behaviours, in order.
std::vector<std::string>& Calls();

// The handler buttons report to.
class ClickLog : public Behaviour {
  public:
    static void Describe(TypeInfo<ClickLog>& t);
    void OnButton(std::string s) { Calls().push_back("str:" + s); }
    void OnInt(int i) { Calls().push_back("int:" + std::to_string(i)); }
    void OnFloat(float f) { Calls().push_back("float:" + std::to_string(f)); }
    void OnBool(bool b) { Calls().push_back(b ? "bool:true" : "bool:false"); }
    void Ping() { Calls().push_back("ping"); }
};

// Hears every pointer event on its object.
class PointerLog : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler {
  public:
    void OnPointerDown(PointerEventData&) override { Calls().push_back("down:" + name()); }
    void OnPointerUp(PointerEventData&) override { Calls().push_back("up:" + name()); }
    void OnPointerClick(PointerEventData&) override { Calls().push_back("click:" + name()); }
};

// Turns every hit down (a mask over a fully transparent picture).
class HitRefuser : public Behaviour, public IHitTestFilter {
  public:
    bool IsRaycastLocationValid(const Vector2&) override { return false; }
};

// Notes its world position in Awake, as elements that fly in from off-screen do.
class AwakePosition : public Behaviour {
  public:
    void Awake() override { seen = transform()->position(); }
    Vector3 seen{-1, -1, -1};
};

// ---- scene pieces ----
json Obj(const std::string& name, json components = json::array(), json children = json::array());
json CanvasComp(int sortingOrder = 0);
json Rect(float x, float y, float w, float h);
json ImageComp(bool takesTouches = true);
// A button that reports `arg` to the ClickLog on the root object "Handler".
json ButtonComp(const json& arg, bool interactable = true, const std::string& method = "OnButton");
// A button object named `name` at canvas position (x, y), 200 x 100 units.
json ButtonObj(const std::string& name, float x, float y, bool takesTouches = true,
               bool interactable = true);
json HandlerObj();
json SceneOf(json objects);

}  // namespace sr::test
