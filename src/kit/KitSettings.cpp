/*
 * Holds one shared settings object and overlays it with values from a JSON object. Apply checks
 * each key by itself: a good value is stored at once, while an unknown key or a wrong type is only
 * noted for the returned line. Keys that are absent keep their current values, so several calls
 * can be layered.
 */
#include "kit/KitSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/Statics.h"

namespace sr {

KitSettings& KitSettings::Get() {
    static KitSettings s;
    return s;
}

void KitSettings::Reset() { Get() = KitSettings{}; }

std::string KitSettings::Apply(const nlohmann::json& j) {
    if (!j.is_object()) return "the \"kit\" settings are not an object";
    KitSettings& s = Get();
    struct Text {
        const char* key;
        std::string* field;
    };
    // Each row ties a JSON key to the text field it fills; a new text setting needs a row here or
    // its key is reported as ignored.
    const Text texts[] = {
        {"configBaseUrl", &s.configBaseUrl},
        {"commonPath", &s.commonPath},
        {"shareUrl", &s.shareUrl},
        {"network1AppKey", &s.network1AppKey},
        {"network2InterstitialUnitId", &s.network2InterstitialUnitId},
        {"network2RewardUnitId", &s.network2RewardUnitId},
        {"network3GameId", &s.network3GameId},
        {"network3PlacementId", &s.network3PlacementId},
        {"leaderboardId", &s.leaderboardId},
        {"youtubeUrl", &s.youtubeUrl},
        {"twitterUrl", &s.twitterUrl},
        {"facebookUrl", &s.facebookUrl},
        {"instagramUrl", &s.instagramUrl},
        {"packageNameForRate", &s.packageNameForRate},
    };
    std::string bad;
    // Joins names with commas: rejected keys "a" and "b" give "a, b".
    auto note = [&](const std::string& k) { bad += (bad.empty() ? "" : ", ") + k; };
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const Text& t : texts) {
            if (it.key() != t.key) continue;
            known = true;
            if (it->is_string())
                *t.field = it->get<std::string>();
            else
                note(it.key());
        }
        if (it.key() == "achievementIds") {
            known = true;
            // The list is built aside and moved in only when complete. For ["x", 5, "y"] the 5
            // clears ok, so the earlier ids stay and the key is reported.
            std::vector<std::string> ids;
            bool ok = it->is_array();
            if (ok)
                for (auto& v : *it) {
                    if (!v.is_string()) ok = false;
                    if (ok) ids.push_back(v.get<std::string>());
                }
            if (ok)
                s.achievementIds = std::move(ids);
            else
                note(it.key());
        }
        if (!known) note(it.key());
    }
    return bad.empty() ? "" : "kit settings ignored: " + bad;
}

SR_STATIC_RESET(KitSettings::Reset())

}  // namespace sr
