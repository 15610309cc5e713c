/*
 * Builds scene documents as JSON from small nested pieces and registers the components those
 * scenes name. Objects hold component lists and children, and SceneOf wraps the root objects into
 * a document the harness can load. Buttons refer to the root object "Handler", so a scene with
 * buttons also needs HandlerObj. What the handler hears goes into one shared list.
 */
#include "UiTestSupport.h"

#include "support/TestTypes.h"

namespace sr::test {

// Lives as long as the process and is shared between tests, so a test clears it before it starts.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// OnNamed is a second name for OnButton that accepts only the listed strings; its calls are
// recorded as "str:Home", like the plain ones.
void ClickLog::Describe(TypeInfo<ClickLog>& t) {
    t.method("OnButton", &ClickLog::OnButton)
        .method("OnInt", &ClickLog::OnInt)
        .method("OnFloat", &ClickLog::OnFloat)
        .method("OnBool", &ClickLog::OnBool)
        .method("Ping", &ClickLog::Ping)
        .method("OnNamed", &ClickLog::OnButton, {"Pause", "Home"});
}

SR_REGISTER_TEST_COMPONENT(ClickLog)
SR_REGISTER_TEST_COMPONENT(PointerLog)
SR_REGISTER_TEST_COMPONENT(HitRefuser)
SR_REGISTER_TEST_COMPONENT(AwakePosition)

json Obj(const std::string& name, json components, json children) {
    return {
        {"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
}

json CanvasComp(int sortingOrder) { return {{"type", "Canvas"}, {"sortingOrder", sortingOrder}}; }

json Rect(float x, float y, float w, float h) {
    return {{"type", "RectTransform"}, {"anchoredPosition", {x, y}}, {"sizeDelta", {w, h}}};
}

json ImageComp(bool takesTouches) { return {{"type", "Image"}, {"raycastTarget", takesTouches}}; }

json ButtonComp(const json& arg, bool interactable, const std::string& method) {
    json call = {{"target", {{"ref", "Handler"}}}, {"method", method}};
    if (!arg.is_null()) call["arg"] = arg;
    return {{"type", "Button"}, {"interactable", interactable}, {"onClick", json::array({call})}};
}

// The object's name is also its click argument, so pressing "A" records "str:A".
json ButtonObj(const std::string& name, float x, float y, bool takesTouches, bool interactable) {
    return Obj(name, json::array({Rect(x, y, 200, 100), ImageComp(takesTouches),
                                  ButtonComp(name, interactable)}));
}

json HandlerObj() { return Obj("Handler", json::array({json{{"type", "ClickLog"}}})); }

json SceneOf(json objects) { return {{"objects", std::move(objects)}}; }

}  // namespace sr::test
