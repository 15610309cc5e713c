#pragma once
// The player's picture-versus-speed choice: which shadows the sun casts at most, and
// how far the world is drawn. The default is the "graphics" section of
// data/settings.json; a settings page may change it while the game runs.
#include <nlohmann/json_fwd.hpp>

#include "platform/render/Light.h"

namespace sr {

struct GraphicsSettings {
    // The finest shadows drawn; a scene's sun asking for finer ones gets these.
    LightShadows shadows = LightShadows::Hard;
    // Objects lying wholly beyond this distance along the view are not drawn, and the
    // fog closes in by then; 0 draws to each camera's far plane.
    float drawDistance = 0.0f;
    // Objects wholly hidden behind big boxes (houses along a street) are not sent to the
    // driver at all; off sends everything in view, for comparing pictures and costs.
    bool occlusionCulling = true;
    // The map inset's objects that stay put are drawn once into a picture of the level
    // from above; off draws them all every frame, for comparing pictures and costs.
    bool mapStillLayer = true;

    // Reads the fields present in `j`; a bad one is logged and keeps its default.
    void ReadJson(const nlohmann::json& j);
    // The shadows a sun asking for `wanted` gets.
    LightShadows ShadowsFor(LightShadows wanted) const {
        return static_cast<int>(wanted) < static_cast<int>(shadows) ? wanted : shadows;
    }
    // The draw distance for one asking for `wanted` metres (0: as far as the camera
    // sees): this setting, when above 0, is the farthest anyone gets.
    float DrawDistanceFor(float wanted) const {
        if (drawDistance <= 0.0f) return wanted;
        return wanted > 0.0f && wanted < drawDistance ? wanted : drawDistance;
    }
};

}  // namespace sr
