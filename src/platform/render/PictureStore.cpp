#include "platform/render/PictureStore.h"

#include <mutex>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/core/Statics.h"

namespace sr {

namespace {

struct Store {
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<const Picture>> byName;
    uint64_t versions = 0;
    size_t bytes = 0;  // of the pictures kept
};

Store& TheStore() {
    static Store s;
    return s;
}

}  // namespace

bool PictureStore::Put(const std::string& name, int width, int height, std::vector<uint8_t> rgba) {
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Log::Warning("Picture \"{}\" ({}x{}, {} bytes) is not a valid RGBA picture; not kept", name,
                     width, height, rgba.size());
        return false;
    }
    auto p = std::make_shared<Picture>();
    p->width = width;
    p->height = height;
    p->rgba = std::move(rgba);
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    auto old = s.byName.find(name);
    const size_t replaced = old == s.byName.end() ? 0 : old->second->rgba.size();
    if (s.bytes - replaced + p->rgba.size() > kMaxTotalBytes) {
        Log::Warning("Picture \"{}\" ({}x{}) is not kept: the pictures kept would pass {} MiB",
                     name, width, height, kMaxTotalBytes >> 20);
        return false;
    }
    s.bytes = s.bytes - replaced + p->rgba.size();
    p->version = ++s.versions;
    s.byName[name] = std::move(p);
    return true;
}

void PictureStore::Remove(const std::string& name) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    if (auto it = s.byName.find(name); it != s.byName.end()) {
        s.bytes -= it->second->rgba.size();
        s.byName.erase(it);
    }
}

std::shared_ptr<const Picture> PictureStore::Get(const std::string& name) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    auto it = s.byName.find(name);
    return it == s.byName.end() ? nullptr : it->second;
}

void PictureStore::Clear() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.byName.clear();
    s.bytes = 0;
}

SR_STATIC_RESET(PictureStore::Clear())

}  // namespace sr
