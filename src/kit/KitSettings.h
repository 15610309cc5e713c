#pragma once
// The values that belong to the makers' accounts and servers: where the configuration
// documents live, the ad accounts, the games-service ids, the social pages and the
// share link. They come from data/settings.json ("kit") and the command line; none is
// written into the code.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace sr {

struct KitSettings {
    std::string configBaseUrl;  // the file server of the configuration documents
    std::string commonPath = "/ads2018/allcomman.xml";
    std::string shareUrl;
    std::string network1AppKey;
    std::string network2InterstitialUnitId;
    std::string network2RewardUnitId;
    std::string network3GameId;
    std::string network3PlacementId;
    std::string leaderboardId;
    std::vector<std::string> achievementIds;  // A to E
    std::string youtubeUrl, twitterUrl, facebookUrl, instagramUrl;
    std::string packageNameForRate;

    static KitSettings& Get();
    static void Reset();
    // Applies a "kit" object; "" or one line naming what was ignored.
    static std::string Apply(const nlohmann::json& j);
};

}  // namespace sr
