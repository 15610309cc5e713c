#pragma once
// Linked shader programs kept between runs as the driver's own binaries, so a start
// does not compile them again. One file holds them all, stamped with the driver (its
// vendor, renderer and version) and each program keyed by a hash of its full source.
// A file from another driver is stale and started afresh; a damaged one is reported
// once and rebuilt. The file is only a copy: any program it cannot give is compiled.
#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace sr {

class GlProgramCache {
  public:
    // The file the game uses: programs.bin in the "schoolrun" folder of the user's
    // cache folder ($XDG_CACHE_HOME, else ~/.cache); "" when there is none.
    static std::string DefaultFile();

    // Reads `file` for the current GL context's driver. An empty name, or a driver
    // that cannot hand out program binaries, turns the cache off.
    void Open(const std::string& file);
    bool enabled() const { return enabled_; }

    // Links `program` from the kept binary for this source, if there is a good one.
    bool Load(GLuint program, uint64_t sourceHash);
    // Keeps the linked `program`'s binary and writes the file.
    void Store(GLuint program, uint64_t sourceHash);

    static uint64_t Hash(const std::string& text, uint64_t seed = 1469598103934665603ull);

    int loaded() const { return loaded_; }
    int stored() const { return stored_; }

  private:
    struct Entry {
        GLenum format = 0;
        std::vector<char> data;
    };
    // False when the bytes are not a whole cache file of this layout.
    bool Parse(const std::string& bytes, std::string& driver);
    void Write() const;

    std::string file_, driver_;
    bool enabled_ = false;
    std::unordered_map<uint64_t, Entry> entries_;
    int loaded_ = 0, stored_ = 0;
};

}  // namespace sr
