// The shader program cache file: any bytes in its place, read for a driver that takes
// two binary formats. Reading never fails; what it keeps is bounded, and written out
// and read again it is the same file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/backends/GlProgramCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sr;
    fuzz::Setup();
    const fuzz::EndOfRun atEnd;
    const std::string driver = "Fuzz vendor\nFuzz renderer\n3.3";
    GlProgramCache cache;
    cache.Read(std::string(reinterpret_cast<const char*>(data), size), driver, {0x8d64, 1});
    if (cache.size() > 256) __builtin_trap();
    const std::string bytes = cache.Bytes();
    if (bytes.size() > (16u << 20)) __builtin_trap();
    GlProgramCache again;
    again.Read(bytes, driver, {0x8d64, 1});
    if (again.size() != cache.size()) __builtin_trap();
    return 0;
}
