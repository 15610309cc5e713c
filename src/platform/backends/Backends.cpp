#include "platform/backends/Backends.h"

#include <memory>

#include "platform/audio/AudioSystem.h"
#include "platform/backends/SdlMixerBackend.h"

namespace sr {

void RegisterBackends() {
    AudioSystem::SetDeviceOpener([](std::string& error) -> std::unique_ptr<AudioBackend> {
        auto mixer = std::make_unique<SdlMixerBackend>();
        if (!mixer->Open(error)) return nullptr;
        return mixer;
    });
}

}  // namespace sr
