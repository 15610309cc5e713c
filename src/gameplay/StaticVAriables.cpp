#include "gameplay/StaticVAriables.h"

#include <nlohmann/json.hpp>
#include <type_traits>

#include "platform/core/StateDump.h"
#include "platform/core/Statics.h"

namespace sr {

SR_STATIC_RESET(StaticVAriables::Reset())

void StaticVAriables::RegisterDump() {
    StateDump::Register("StaticVAriables", [](World&) { return StaticVAriables::ToJson(); });
}

void StaticVAriables::Reset() {
#define SR_STATIC_VARIABLE_RESET(type, name, initial) name = initial;
    SR_STATIC_VARIABLES(SR_STATIC_VARIABLE_RESET)
#undef SR_STATIC_VARIABLE_RESET
}

namespace {
template <class T>
nlohmann::json Dumped(const T& v) {
    if constexpr (std::is_enum_v<T>)
        return static_cast<int>(v);
    else
        return v;
}
}  // namespace

nlohmann::json StaticVAriables::ToJson() {
    nlohmann::json j = nlohmann::json::object();
#define SR_STATIC_VARIABLE_DUMP(type, name, initial) j[#name] = Dumped(name);
    SR_STATIC_VARIABLES(SR_STATIC_VARIABLE_DUMP)
#undef SR_STATIC_VARIABLE_DUMP
    return j;
}

}  // namespace sr
