#pragma once
// Linked shader programs kept between runs as the driver's own binaries, so a start
// does not compile them again. One file holds them all, stamped with the driver (its
// vendor, renderer and version) and each program keyed by a hash of its full source.
// A file from another driver is stale and started afresh; a damaged one is reported
// once and rebuilt, and one that is not a regular file or is far too large is not read.
// Entries no run has used for a while are dropped. The file is only a copy: any
// program it cannot give (or that leaves a GL error when loaded) is compiled.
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
    // Open's second half, without a GL context: takes a cache file's bytes ("" for none)
    // for `driver`, which takes binaries of `formats`.
    void Read(const std::string& bytes, const std::string& driver, std::vector<GLenum> formats);
    bool enabled() const { return enabled_; }
    // The cache as its file holds it.
    std::string Bytes() const;
    size_t size() const { return entries_.size(); }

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
        uint32_t lastRun = 0;  // the run that last loaded or stored it
        std::vector<char> data;
    };
    // False when the bytes are not a whole cache file of this layout (`layout` says
    // which one it claims, 0 when none).
    bool Parse(const std::string& bytes, std::string& driver, uint32_t& layout);
    void Write() const;

    std::string file_, driver_;
    bool enabled_ = false;
    std::unordered_map<uint64_t, Entry> entries_;
    std::vector<GLenum> formats_;  // the binary formats the driver takes
    uint32_t run_ = 1;             // this run's number, one past the file's
    int loaded_ = 0, stored_ = 0;
};

}  // namespace sr
