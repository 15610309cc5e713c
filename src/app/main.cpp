#include <cstdio>
#include <cstdlib>

#include "app/Host.h"
#include "app/HostOptions.h"

int main(int argc, char** argv) {
    sr::HostOptions options;
    int code = sr::ParseCommandLine(argc, argv, options);
    if (code >= 0) return code;
    code = sr::RunHost(options);
    // Everything a run keeps is written by now (the store, the log, the settings). The
    // libraries' own exit handlers are skipped: a window run's would page in much of the
    // GL driver's compiler just to take it apart, which raised the run's peak memory
    // by 2 MB and made the player wait for it.
    std::fflush(nullptr);
    std::_Exit(code);
}
