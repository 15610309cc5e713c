// The command line: the input is the argument list, arguments split at NUL bytes.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/HostOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sr;
    fuzz::Setup();
    const fuzz::EndOfRun atEnd;
    std::vector<std::string> args = {"schoolrun"};
    std::string cur;
    for (size_t i = 0; i < size && args.size() < 64; ++i) {
        if (data[i] == 0) {
            args.push_back(cur);
            cur.clear();
        } else {
            cur += static_cast<char>(data[i]);
        }
    }
    if (!cur.empty() || size == 0) args.push_back(cur);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The parser's messages are its job; here they would only fill the terminal.
    std::ostringstream sink;
    std::streambuf* out = std::cout.rdbuf(sink.rdbuf());
    std::streambuf* err = std::cerr.rdbuf(sink.rdbuf());
    HostOptions o;
    const int code = ParseCommandLine(static_cast<int>(args.size()), argv.data(), o);
    std::cout.rdbuf(out);
    std::cerr.rdbuf(err);
    if (code != -1 && code != 0 && code != 2) __builtin_trap();  // only these are promised
    return 0;
}
