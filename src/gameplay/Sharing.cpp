#include "gameplay/Sharing.h"

#include "platform/core/Log.h"
#include "platform/core/Statics.h"

namespace sr {

namespace {
Sharing::Provider* gProvider = nullptr;
}  // namespace

SR_STATIC_RESET(gProvider = nullptr)

void Sharing::SetProvider(Provider* p) { gProvider = p; }

Sharing::Provider* Sharing::provider() { return gProvider; }

void Sharing::Request(const std::string& purpose, Done done) {
    if (gProvider) {
        gProvider->Share(purpose, std::move(done));
        return;
    }
    Log::Warning("Share \"{}\": sharing is not available in this build", purpose);
    if (done) done(false);
}

}  // namespace sr
