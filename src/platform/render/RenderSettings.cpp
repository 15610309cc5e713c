#include "platform/render/RenderSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"

namespace sr {

namespace {
// The callback receives member pointers of different types (Color, bool, float), so it has to be
// generic. A field left out of this list is neither read nor registered.
template <class Fn>
void ForEachLookField(Fn&& fn) {
    fn("ambientSky", &RenderLook::ambientSky);
    fn("ambientGround", &RenderLook::ambientGround);
    fn("fog", &RenderLook::fog);
    fn("fogColor", &RenderLook::fogColor);
    fn("fogStart", &RenderLook::fogStart);
    fn("fogEnd", &RenderLook::fogEnd);
    fn("skyGradient", &RenderLook::skyGradient);
    fn("horizonColor", &RenderLook::horizonColor);
}
}  // namespace

void RenderLook::ReadJson(const nlohmann::json& j) {
    if (!j.is_object()) {
        Log::Warning("render settings: expected an object; using the defaults");
        return;
    }
    LoadContext ctx;
    ctx.file = "settings.json";
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        ForEachLookField([&](const char* name, auto member) {
            if (it.key() != name) return;
            known = true;
            // Read works on a copy, so whatever a failed read leaves behind does not reach the
            // member.
            auto value = this->*member;
            auto err = FieldCodec<std::decay_t<decltype(value)>>::Read(value, it.value(), ctx);
            if (err.empty())
                this->*member = value;
            else
                Log::Warning("render settings: \"{}\": {}; keeping the default", name, err);
        });
        if (!known) Log::Warning("render settings: unknown field \"{}\"", it.key());
    }
}

void RenderSettings::Describe(TypeInfo<RenderSettings>& t) {
    ForEachLookField([&](const char* name, auto member) { t.field(name, member); });
}

}  // namespace sr
