#include "platform/render/GraphicsSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"

namespace sr {

namespace {

template <class T>
void ReadField(const nlohmann::json& j, const char* name, T& out) {
    LoadContext ctx;
    ctx.file = "settings.json";
    // Decode into a copy, so a failed read cannot leave the setting half written.
    T value = out;
    auto err = FieldCodec<T>::Read(value, j, ctx);
    if (err.empty())
        out = value;
    else
        Log::Warning("graphics settings: \"{}\": {}; keeping the default", name, err);
}

}  // namespace

void GraphicsSettings::ReadJson(const nlohmann::json& j) {
    if (!j.is_object()) {
        Log::Warning("graphics settings: expected an object; using the defaults");
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "shadows") {
            ReadField(it.value(), "shadows", shadows);
        } else if (it.key() == "drawDistance") {
            float d = drawDistance;
            ReadField(it.value(), "drawDistance", d);
            if (d < 0.0f)
                Log::Warning(
                    "graphics settings: \"drawDistance\" is negative; keeping the default");
            else
                drawDistance = d;
        } else if (it.key() == "occlusionCulling") {
            ReadField(it.value(), "occlusionCulling", occlusionCulling);
        } else if (it.key() == "mapStillLayer") {
            ReadField(it.value(), "mapStillLayer", mapStillLayer);
        } else {
            Log::Warning("graphics settings: unknown field \"{}\"", it.key());
        }
    }
}

}  // namespace sr
