#include "platform/core/StateDump.h"

#include <map>
#include <nlohmann/json.hpp>

namespace sr {

namespace {
// Built on first use, so registration during static initialisation finds it ready.
std::map<std::string, StateDump::Section>& Sections() {
    static std::map<std::string, StateDump::Section> s;
    return s;
}
}  // namespace

bool StateDump::Register(const std::string& name, Section fn) {
    Sections()[name] = std::move(fn);
    return true;
}

nlohmann::json StateDump::Collect(World& w) {
    nlohmann::json out = nlohmann::json::object();
    for (auto& [name, fn] : Sections()) out[name] = fn(w);
    return out;
}

}  // namespace sr
