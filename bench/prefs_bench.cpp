// The cost of a preference write (one synced commit) and of a read.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/PrefStore.h"

namespace {

// A scratch folder on the disk a player's store would live on (SR_BENCH_DIR, else the
// system temp folder), removed at the end.
class ScratchDir {
  public:
    ScratchDir() {
        const char* base = std::getenv("SR_BENCH_DIR");
        std::filesystem::path root = base ? base : std::filesystem::temp_directory_path();
        std::string tmpl = (root / "sr-prefs-bench-XXXXXX").string();
        if (char* made = mkdtemp(tmpl.data())) path_ = made;
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string File() const { return (path_ / "prefs.db").string(); }

  private:
    std::filesystem::path path_;
};

// Times every write on its own so the median and the slow tail are visible, not just
// the mean.
void TimedWrites(benchmark::State& state, sr::PrefStore& store) {
    std::vector<double> us;
    int i = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        store.SetInt("TotalMoney", ++i);
        auto t1 = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
}

void BM_SetIntFile(benchmark::State& state) {
    ScratchDir dir;
    auto store = sr::PrefStore::Open(dir.File());
    TimedWrites(state, *store);
}
BENCHMARK(BM_SetIntFile)->UseRealTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_SetIntMemory(benchmark::State& state) {
    auto store = sr::PrefStore::Open(":memory:");
    TimedWrites(state, *store);
}
BENCHMARK(BM_SetIntMemory)->Unit(benchmark::kMicrosecond);

// A payment (a write group reading and writing the coins) while another game holds the
// file's write lock the whole time: what a frame pays for it. Every call is timed; the
// longest is the figure that matters (it was 2 s a call before a group could wait in
// memory).
void BM_PaymentWhileAnotherGameHoldsTheLock(benchmark::State& state) {
    ScratchDir dir;
    auto store = sr::PrefStore::Open(dir.File());
    store->SetInt("TotalMoney", 0);
    sqlite3* other = nullptr;
    sqlite3_open_v2(dir.File().c_str(), &other, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sr::PrefStore* s = store.get();
    std::vector<double> us;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        s->WriteGroup([s] { s->SetInt("TotalMoney", s->GetInt("TotalMoney") + 7); });
        s->Flush();  // the frame's retry
        auto t1 = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["max_us"] = us.back();
    // Whatever waited is saved, whole, once the lock is let go.
    state.counters["saved"] = s->Flush() ? 1 : 0;
}
BENCHMARK(BM_PaymentWhileAnotherGameHoldsTheLock)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300);

void BM_GetIntFile(benchmark::State& state) {
    ScratchDir dir;
    auto store = sr::PrefStore::Open(dir.File());
    for (int k = 0; k < 40; ++k) store->SetInt(std::string("key").append(std::to_string(k)), k);
    store->SetInt("TotalMoney", 500);
    const std::string key = "TotalMoney";
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt(key));
}
BENCHMARK(BM_GetIntFile)->Unit(benchmark::kMicrosecond);

void BM_GetIntAbsent(benchmark::State& state) {
    ScratchDir dir;
    auto store = sr::PrefStore::Open(dir.File());
    const std::string key = "LastShownMGIndex";
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt(key, -1));
}
BENCHMARK(BM_GetIntAbsent)->Unit(benchmark::kMicrosecond);

}  // namespace
