#include "app/Host.h"
#include "app/HostOptions.h"

int main(int argc, char** argv) {
    sr::HostOptions options;
    int code = sr::ParseCommandLine(argc, argv, options);
    if (code >= 0) return code;
    return sr::RunHost(options);
}
