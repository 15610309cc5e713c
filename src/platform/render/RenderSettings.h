#pragma once
// A scene's look: ambient light and fog. A scene without this component uses the
// "render" section of data/settings.json, or these defaults.
#include <nlohmann/json_fwd.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

namespace sr {

struct RenderLook {
    Color ambientSky{0.55f, 0.62f, 0.72f, 1.0f};
    Color ambientGround{0.32f, 0.3f, 0.27f, 1.0f};
    bool fog = true;
    Color fogColor{0.72f, 0.82f, 0.92f, 1.0f};
    // Linear fog between these distances from the camera.
    float fogStart = 60.0f;
    float fogEnd = 400.0f;
    // Draws a sky gradient (horizon to zenith) behind the world when the camera
    // clears to a solid colour: the clear colour is the zenith.
    bool skyGradient = false;
    Color horizonColor{0.85f, 0.9f, 0.95f, 1.0f};

    // Reads the fields present in `j`; a bad one is logged and keeps its default.
    void ReadJson(const nlohmann::json& j);
};

class RenderSettings : public Behaviour, public RenderLook {
  public:
    static void Describe(TypeInfo<RenderSettings>& t);
    const RenderLook& look() const { return *this; }
};

}  // namespace sr
