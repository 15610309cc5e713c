// Stored preference values: rows of any kind tag and any SQLite type in the file, read
// the way the game reads them. Whatever is stored, the coin balance the game uses is
// never negative, a payment never wraps, and the level and bus played are in range.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "gameplay/Coins.h"
#include "gameplay/LevelChoice.h"
#include "gameplay/LevelTable.h"
#include "gameplay/PrefKeys.h"
#include "platform/core/Statics.h"
#include "platform/prefs/PrefStore.h"

namespace {

// Random strings would seldom hit one of these keys, so a row can draw from this list instead.
const char* const kKeys[] = {"SelectedLevel",
                             "SelectedCar",
                             "TotalMoney",
                             "LevelsUnlocked",
                             "UnlockedLevels",
                             "UnlockedCar",
                             "videosWatched",
                             "Tutorial",
                             "GameSound",
                             "CarUnlocked1",
                             "c1",
                             "LastShownMGIndex"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sr;
    fuzz::Setup();
    const fuzz::EndOfRun atEnd;
    FuzzedDataProvider in(data, size);
    static const std::string path =
        (std::filesystem::path(fuzz::MemoryDir()) / "prefs.db").string();
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix, ec);
    {
        // Make the file the game would make, then put anything at all in it.
        auto made = PrefStore::Open(path);
        made->SetInt("SessionCount", 1);
    }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)",
                       -1, &st, nullptr);
    const int rows = in.ConsumeIntegralInRange(0, 16);
    for (int r = 0; r < rows && st; ++r) {
        const std::string key =
            in.ConsumeBool() ? kKeys[in.ConsumeIntegralInRange<size_t>(0, std::size(kKeys) - 1)]
                             : in.ConsumeRandomLengthString(16);
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 2, in.ConsumeIntegralInRange(-1, 3));
        switch (in.ConsumeIntegralInRange(0, 4)) {
            case 0:
                sqlite3_bind_int64(st, 3, in.ConsumeIntegral<int64_t>());
                break;
            case 1:
                sqlite3_bind_double(st, 3, in.ConsumeFloatingPoint<double>());
                break;
            case 2: {
                const std::string v = in.ConsumeRandomLengthString(32);
                sqlite3_bind_text(st, 3, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
                break;
            }
            case 3: {
                const std::string v = in.ConsumeRandomLengthString(32);
                sqlite3_bind_blob(st, 3, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
                break;
            }
            default:
                sqlite3_bind_null(st, 3);
        }
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);

    Statics::ResetAll();
    auto store = PrefStore::Open(path);
    Prefs::SetStore(store.get());
    for (const char* k : kKeys) {
        (void)store->GetInt(k, 7);
        (void)store->GetFloat(k, 0.5f);
        (void)store->GetString(k, "d");
        (void)store->HasKey(k);
    }
    (void)store->All();
    sr::fuzz::Check(Coins::Balance() >= 0);
    const int level = LevelChoice::Level(), bus = LevelChoice::Bus();
    sr::fuzz::Check(level >= 1 && level <= LevelTable::Current().Count());
    sr::fuzz::Check(bus >= 1 && bus <= LevelChoice::kBuses);
    const int before = Coins::Balance();
    const int amount = in.ConsumeIntegral<int>();
    const int after = Coins::Add(amount);
    sr::fuzz::Check(after >= 0 && after == Coins::Sum(before, amount));
    sr::fuzz::Check(Coins::Balance() == after);
    Prefs::SetStore(nullptr);
    return 0;
}
