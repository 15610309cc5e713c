#pragma once
// Ad network 2, local stand-in: an interstitial object is made and loaded per request;
// one shared rewarded-video object is loaded with a request and a unit id. Both report
// what happens through events.
#include <memory>
#include <string>

#include "platform/core/Event.h"

namespace sr {

struct AdNetwork2Request {
    static AdNetwork2Request Default() { return {}; }
};

class AdNetwork2 {
  public:
    static void Initialize(const std::string& appId);
    static bool initialized();
    static void Reset();
};

class AdNetwork2Interstitial : public std::enable_shared_from_this<AdNetwork2Interstitial> {
  public:
    static std::shared_ptr<AdNetwork2Interstitial> Create(const std::string& unitId);
    void LoadAd(const AdNetwork2Request& request);
    bool IsLoaded() const { return loaded_; }
    void Show();
    // Takes the ad away; nothing it does afterwards reaches the app.
    void Destroy();
    const std::string& unitId() const { return unitId_; }
    bool destroyed() const { return destroyed_; }

    Event<> loaded;
    Event<std::string> failedToLoad;
    Event<> opening, closed, leftApplication;

    // For tests: interstitials shown by any object.
    static int shownCount();

  private:
    std::string unitId_;
    bool loading_ = false, loaded_ = false, showing_ = false, destroyed_ = false;
};

class AdNetwork2RewardVideo {
  public:
    static AdNetwork2RewardVideo& Instance();
    void LoadAd(const AdNetwork2Request& request, const std::string& unitId);
    bool IsLoaded() const { return loaded_; }
    void Show();

    Event<> loaded;
    Event<std::string> failedToLoad;
    Event<> opening, started;
    Event<double, std::string> rewarded;  // amount and type
    Event<> closed, leftApplication;

    int loadRequests() const { return loads_; }
    int shownCount() const { return shown_; }
    static void Reset();

  private:
    bool loading_ = false, loaded_ = false, showing_ = false;
    int loads_ = 0, shown_ = 0;
    uint64_t generation_ = 0;
};

}  // namespace sr
