#include "platform/anim/PoseTable.h"

namespace sr {

namespace {

// Not reset between tests: like the type registry, it is installed once per process.
struct Table {
    std::map<std::string, PoseMotion> motions;
    std::string rest;
};

Table& Installed() {
    static Table t;
    return t;
}

}  // namespace

void PoseTable::Install(std::map<std::string, PoseMotion> motions, std::string rest) {
    Installed() = Table{std::move(motions), std::move(rest)};
}

const PoseMotion* PoseTable::Find(const std::string& name) {
    const Table& t = Installed();
    auto it = t.motions.find(name.empty() ? t.rest : name);
    return it == t.motions.end() ? nullptr : &it->second;
}

std::vector<std::string> PoseTable::Names() {
    std::vector<std::string> out;
    for (const auto& [name, motion] : Installed().motions) out.push_back(name);
    return out;
}

}  // namespace sr
