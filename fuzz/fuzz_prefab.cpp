// A prefab document: built into a scene as a prefab use with overrides, and copied with
// Instantiate the way behaviours copy their templates, then woken for a frame.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzSupport.h"
#include "platform/core/DataFile.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sr;
    fuzz::Setup();
    const fuzz::EndOfRun atEnd;
    World* world = &fuzz::TheWorld();
    nlohmann::json doc;
    std::string err;
    if (!DataFile::ParseJson(std::string(reinterpret_cast<const char*>(data), size), "prefab", doc,
                             err))
        return 0;
    // As a scene of one object: the document is the object.
    nlohmann::json scene = {{"objects", nlohmann::json::array({doc})}};
    if (!world->sceneManager().LoadSceneFromJson(scene, "FuzzPrefab", "FuzzPrefab.json").empty())
        return 0;
    // As a template copied twice, once under the other.
    PrefabRef ref{"Fuzz", std::make_shared<const nlohmann::json>(std::move(doc))};
    if (GameObject* a = SceneLoader::Instantiate(*world, ref, nullptr, nullptr, nullptr))
        SceneLoader::Instantiate(*world, ref, a->transform(), nullptr, nullptr);
    world->Step(1.0f / 30.0f);
    return 0;
}
