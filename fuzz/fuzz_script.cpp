// An input script file (--script): presses by name, held and released driving controls,
// back-key presses, at any times, fed to a small interface and played out.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"

namespace {

// A canvas with two buttons and a label, and a drivable bus's input hub beside it.
const nlohmann::json& ScriptScene() {
    static const nlohmann::json doc = nlohmann::json::parse(R"({"objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Play", "components": [
          {"type": "RectTransform", "sizeDelta": [200, 80]},
          {"type": "Image"}, {"type": "Button"}]},
        {"name": "Back", "components": [
          {"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [200, 80]},
          {"type": "Image"}, {"type": "Button"}]},
        {"name": "Status", "components": [{"type": "RectTransform"},
          {"type": "Text", "text": "Waiting"}]}]},
      {"name": "EventSystem", "components": [{"type": "EventSystem"}]}]})");
    return doc;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sr;
    fuzz::Setup();
    const fuzz::EndOfRun atEnd;
    World* world = &fuzz::TheWorld();
    if (!world->sceneManager()
             .LoadSceneFromJson(ScriptScene(), "FuzzScript", "FuzzScript.json")
             .empty())
        return 0;
    const std::string path = fuzz::DataDir() + "/script.json";
    fuzz::WriteFile(path, data, size);
    if (!world->system<InputSystem>().LoadScript(path)) return 0;
    for (int i = 0; i < 60; ++i) world->Step(0.1f);
    return 0;
}
