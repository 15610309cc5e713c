#include "kit/KitHistory.h"

#include <cmath>
#include <vector>

#include "gameplay/LevelChoice.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"

namespace sr {

namespace {
// A whole game notes a few hundred things; a runaway loop must not fill the memory.
constexpr size_t kMaxEntries = 2000;
std::vector<nlohmann::json> gEntries;
}  // namespace

SR_STATIC_RESET(KitHistory::Reset())

void KitHistory::Note(const std::string& what, const std::string& detail) {
    if (gEntries.size() >= kMaxEntries) return;
    nlohmann::json e = {{"t", std::round(static_cast<double>(Time::time()) * 100.0) / 100.0},
                        {"level", LevelChoice::Level()},
                        {"what", what}};
    if (!detail.empty()) e["detail"] = detail;
    gEntries.push_back(std::move(e));
}

nlohmann::json KitHistory::Entries() { return nlohmann::json(gEntries); }

void KitHistory::Reset() { gEntries.clear(); }

}  // namespace sr
