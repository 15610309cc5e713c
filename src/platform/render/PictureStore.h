#pragma once
// Pictures made at run time (a downloaded menu-ad picture, say), kept by name as plain
// pixels so they exist headless too. An Image whose sprite names one shows it; the
// renderer uploads it again whenever the picture under the name changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sr {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows top first
    uint64_t version = 0;       // grows with every Put under the name
};

class PictureStore {
  public:
    // Downloaded pictures kept at once, in bytes of pixels: ten pages' worth of large
    // pictures, whatever a server sends.
    static constexpr size_t kMaxTotalBytes = 64u << 20;
    // Keeps (or replaces) a picture; false, with nothing stored, when the size does
    // not match the pixels, is beyond 4096x4096, or would take the pictures kept past
    // kMaxTotalBytes.
    static bool Put(const std::string& name, int width, int height, std::vector<uint8_t> rgba);
    static void Remove(const std::string& name);
    static std::shared_ptr<const Picture> Get(const std::string& name);
    static void Clear();
};

}  // namespace sr
