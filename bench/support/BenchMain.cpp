// The benchmark programs' main: registers the game as the real host does.
#include <benchmark/benchmark.h>

#include "app/Registration.h"

int main(int argc, char** argv) {
    sr::RegisterGame();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
