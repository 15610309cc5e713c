#pragma once
// What every fuzz target shares: a quiet log, the game's types registered, and a data
// folder of its own in which the input is written as a file, beside links to the
// game's real prefabs, clips and sprites.
#include <cstddef>
#include <cstdint>
#include <string>

namespace sr {
class World;
}

namespace sr::fuzz {

// Once per process: registration, a silent log, a headless world's settings.
void Setup();
// A folder (made once) holding links to data/'s folders and its own scenes/ and
// prefabs/fuzz/ for inputs.
const std::string& DataDir();
// Once per process (after Setup): a world over DataDir() on an in-memory store, made the
// current world. Inputs share it, as a game's scenes share one world.
World& TheWorld();
// Put at the start of every run: at its end, drops the log lines the run captured.
// Memory a run keeps makes the fuzzer search for leaks after it, which costs far more
// than the run itself.
struct EndOfRun {
    EndOfRun() = default;
    EndOfRun(const EndOfRun&) = delete;
    EndOfRun& operator=(const EndOfRun&) = delete;
    ~EndOfRun();
};
// A folder of this process's own in memory (under /dev/shm where the system has it,
// else DataDir()): a file there is a real file, but a sync of it costs nothing, so a
// target that makes a save file every run is not held up by the disk.
const std::string& MemoryDir();
// Stops the run as a finding when a property the target checks does not hold.
inline void Check(bool ok) {
    if (!ok) __builtin_trap();
}
// Writes `bytes` to `path`, replacing what was there.
void WriteFile(const std::string& path, const uint8_t* data, size_t size);

}  // namespace sr::fuzz
