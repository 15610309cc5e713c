#include "platform/prefs/PrefStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <limits>
#include <random>

#include "TempDir.h"
#include "platform/core/Log.h"

namespace sr {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// No row of kRoundTrips holds any of these three defaults, so a read that fell back cannot pass
// for a stored value. Keep that true when adding rows.
constexpr int kIntDef = 77777;
constexpr float kFloatDef = 0.5f;
const std::string kStringDef = "<default>";

// The alternative held in value picks the setter and the one getter that must succeed; name only
// labels failures.
struct RoundTripCase {
    const char* name;
    std::string key;
    PrefValue value;
};

// Keys must stay distinct, because tests compare the number of rows with the size of All().
const RoundTripCase kRoundTrips[] = {
    {"IntZero", "TotalMoney", 0},
    {"IntNegative", "LastShownMGIndex", -1},
    {"IntMin", "min", INT_MIN},
    {"IntMax", "max", INT_MAX},
    {"Float", "volume", 3.25f},
    {"FloatTiny", "tiny", std::numeric_limits<float>::denorm_min()},
    {"FloatInfinity", "inf", std::numeric_limits<float>::infinity()},
    {"FloatNaN", "nan", std::numeric_limits<float>::quiet_NaN()},
    {"StringEmpty", "CarUnlocked2", std::string()},
    {"StringFlag", "IsRated", std::string("true")},
    {"StringUnicode", "name",
     std::string("Gr\xc3\xb6\xc3\x9f"
                 "e \xe2\x9c\x93")},
    {"StringWithNul", "bytes", std::string("a\0b", 3)},
    // Keys and values are bound, never spliced into SQL text.
    {"SqlInKeyAndValue", "k'); DROP TABLE prefs; --", std::string("x'); DROP TABLE prefs; --")},
    {"EmptyKey", "", 5},
};

// Checks every typed read of `key`: the stored kind gives the value, the others give
// the caller's default.
void ExpectReads(PrefStore& s, const RoundTripCase& c) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(s.HasKey(c.key));
    // At most one of these pointers is set. For the IntZero row, i points to 0, so GetInt must
    // give 0 while GetFloat gives 0.5 and GetString gives "<default>".
    const int* i = std::get_if<int>(&c.value);
    const float* f = std::get_if<float>(&c.value);
    const std::string* str = std::get_if<std::string>(&c.value);
    EXPECT_EQ(s.GetInt(c.key, kIntDef), i ? *i : kIntDef);
    float got = s.GetFloat(c.key, kFloatDef);
    // NaN is unequal even to itself, so a plain comparison would fail on a correct read.
    if (f && std::isnan(*f))
        EXPECT_TRUE(std::isnan(got));
    else
        EXPECT_EQ(got, f ? *f : kFloatDef);
    EXPECT_EQ(s.GetString(c.key, kStringDef), str ? *str : kStringDef);
}

// A variant holds one alternative at a time, so a single branch runs and each key is written once.
void Set(PrefStore& s, const std::string& key, const PrefValue& v) {
    if (auto* i = std::get_if<int>(&v)) s.SetInt(key, *i);
    if (auto* f = std::get_if<float>(&v)) s.SetFloat(key, *f);
    if (auto* str = std::get_if<std::string>(&v)) s.SetString(key, *str);
}

class PrefStoreKinds : public ::testing::TestWithParam<bool> {
  protected:
    std::string PathFor() { return GetParam() ? dir_.File("prefs.db") : ":memory:"; }
    // Outlives the stores, which are locals of the test body, so the folder is removed after they
    // are closed.
    TempDir dir_;
};

TEST_P(PrefStoreKinds, TypedValuesRoundTripAndOtherTypesReadAsDefault) {
    auto s = PrefStore::Open(PathFor());
    // All rows are written before the first read, so a write that disturbed another key would
    // show.
    for (auto& c : kRoundTrips) Set(*s, c.key, c.value);
    for (auto& c : kRoundTrips) ExpectReads(*s, c);
    EXPECT_EQ(s->All().size(), std::size(kRoundTrips));
}

TEST_P(PrefStoreKinds, AbsentKeysReadAsDefaultsAndWritingAnotherTypeReplaces) {
    auto s = PrefStore::Open(PathFor());
    EXPECT_FALSE(s->HasKey("Tutorial"));
    EXPECT_EQ(s->GetInt("Tutorial"), 0);
    EXPECT_EQ(s->GetInt("Tutorial", -1), -1);
    EXPECT_EQ(s->GetFloat("Tutorial"), 0.0f);
    EXPECT_EQ(s->GetString("Tutorial"), "");
    EXPECT_EQ(s->GetString("Tutorial", "false"), "false");

    // One key goes through 1, 2 and "two". The default -9 coming back shows the old integer is
    // gone, and a size of 1 shows the text replaced it instead of being stored beside it.
    s->SetInt("k", 1);
    s->SetInt("k", 2);
    EXPECT_EQ(s->GetInt("k"), 2);
    s->SetString("k", "two");
    EXPECT_EQ(s->GetInt("k", -9), -9);
    EXPECT_EQ(s->GetString("k"), "two");
    ASSERT_EQ(s->All().size(), 1u);
    EXPECT_EQ(s->All()[0].value, PrefValue(std::string("two")));
    EXPECT_FALSE(s->HasKey("K"));  // keys are case-sensitive
}

INSTANTIATE_TEST_SUITE_P(Store, PrefStoreKinds, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "File" : "Memory"; });

TEST(PrefStoreFile, ValuesSurviveCloseAndReopenAndParentFoldersAreMade) {
    TempDir dir;
    std::string path = dir.File("a/b/prefs.db");
    {
        auto s = PrefStore::Open(path);
        EXPECT_EQ(s->path(), path);
        for (auto& c : kRoundTrips) Set(*s, c.key, c.value);
        s->SetInt("TotalMoney", 1250);  // overwrite survives too
    }
    // The first store went out of scope above, so what is read from here on has to come from the
    // file.
    Log::ClearCaptured();
    auto s = PrefStore::Open(path);
    EXPECT_EQ(Log::Count(LogLevel::Warning) + Log::Count(LogLevel::Error), 0);
    for (auto& c : kRoundTrips) {
        // This row's 0 was overwritten with 1250, which is checked on its own below.
        if (c.key == "TotalMoney") continue;
        ExpectReads(*s, c);
    }
    EXPECT_EQ(s->GetInt("TotalMoney"), 1250);
    EXPECT_EQ(s->All().size(), std::size(kRoundTrips));
}

TEST(PrefStoreFile, AllListsEveryKeyWithItsType) {
    auto s = PrefStore::Open(":memory:");
    s->SetString("IsRated", "true");
    s->SetInt("TotalMoney", 40);
    s->SetFloat("f", 1.5f);
    std::vector<PrefEntry> all = s->All();
    ASSERT_EQ(all.size(), 3u);
    // Sorted by key, so a dump is stable.
    EXPECT_EQ(all[0].key, "IsRated");
    EXPECT_EQ(all[0].value, PrefValue(std::string("true")));
    EXPECT_EQ(all[1].key, "TotalMoney");
    EXPECT_EQ(all[1].value, PrefValue(40));
    EXPECT_EQ(all[2].key, "f");
    EXPECT_EQ(all[2].value, PrefValue(1.5f));
}

// ---- damaged files -------------------------------------------------------------------

void ExecRaw(const std::string& path, const char* sql) {
    // Goes to SQLite directly, past the store's typed setters, and so can leave rows or tables
    // they would not write. Opening also creates the file when there is none, which the
    // ForeignPrefsTable case needs.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

std::string Garbage() {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::string s(8192, '\0');
    for (char& ch : s) ch = static_cast<char>(rng());
    return s;
}

// A real store with enough rows to span many pages, cut in half.
void MakeTruncated(const std::string& path) {
    {
        auto s = PrefStore::Open(path);
        for (int i = 0; i < 400; ++i)
            s->SetString(std::string("key").append(std::to_string(i)), std::string(200, 'x'));
    }
    auto size = std::filesystem::file_size(path);
    // The values alone come to 400 * 200 = 80000 bytes, above the 65536 asked for, so the cut
    // takes away real pages and not just an unused tail.
    ASSERT_GT(size, 64u * 1024u);
    std::filesystem::resize_file(path, size / 2);
}

struct DamageCase {
    const char* name;
    void (*make)(const std::string& path);
};

const DamageCase kDamages[] = {
    {"GarbageBytes", [](const std::string& p) { WriteFile(p, Garbage()); }},
    {"TextFile", [](const std::string& p) { WriteFile(p, "TotalMoney=1000000\n"); }},
    {"TruncatedDatabase", MakeTruncated},
    {"ForeignPrefsTable",
     [](const std::string& p) {
         // This is a sound SQLite file; only the columns of its table are wrong.
         ExecRaw(p, "CREATE TABLE prefs (a, b); INSERT INTO prefs VALUES (1, 2)");
     }},
};

class PrefStoreDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(PrefStoreDamage, FileIsMovedAsideWithOneWarningAndANewStoreWorks) {
    TempDir dir;
    std::string path = dir.File("prefs.db");
    GetParam().make(path);
    // Measured before the open, which moves the file; an equal size afterwards shows it was kept
    // whole.
    auto size = std::filesystem::file_size(path);

    Log::ClearCaptured();
    auto s = PrefStore::Open(path);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
    EXPECT_TRUE(Log::Contains(path + ".damaged-1"));
    EXPECT_EQ(std::filesystem::file_size(path + ".damaged-1"), size);  // kept for a look later
    EXPECT_EQ(s->path(), path);
    EXPECT_TRUE(s->All().empty());

    s->SetInt("TotalMoney", 300);
    // Closes the new store so that the second open reads its file, which must now load without a
    // warning.
    s.reset();
    Log::ClearCaptured();
    s = PrefStore::Open(path);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0);
    EXPECT_EQ(s->GetInt("TotalMoney"), 300);
}

INSTANTIATE_TEST_SUITE_P(Files, PrefStoreDamage, ::testing::ValuesIn(kDamages),
                         [](const auto& p) { return p.param.name; });

TEST(PrefStoreDamage, ASecondDamagedFileDoesNotOverwriteTheFirst) {
    TempDir dir;
    std::string path = dir.File("prefs.db");
    WriteFile(path, "first");
    // The open leaves a fresh store at the path and reset() closes it, so the next WriteFile
    // replaces that store with a second damaged file.
    PrefStore::Open(path).reset();
    WriteFile(path, "second");
    PrefStore::Open(path).reset();
    EXPECT_EQ(ReadFile(path + ".damaged-1"), "first");
    EXPECT_EQ(ReadFile(path + ".damaged-2"), "second");
}

TEST(PrefStoreDamage, ValuesNotMatchingTheirTypeReadAsDefaultsWithOneWarning) {
    TempDir dir;
    std::string path = dir.File("prefs.db");
    {
        auto s = PrefStore::Open(path);
        s->SetInt("good", 3);
        s->SetInt("TotalMoney", 1);
        s->SetString("IsRated", "true");
        s->SetInt("big", 1);
    }
    // The rows were made by the typed setters and only their value column changes here, so type
    // and value disagree. 4294967296 is 2^32, one more than 32 bits can hold; cut to an int it
    // would read as 0, not as the default.
    ExecRaw(path,
            "UPDATE prefs SET value = 'lots' WHERE key = 'TotalMoney';"
            "UPDATE prefs SET value = 1 WHERE key = 'IsRated';"
            "UPDATE prefs SET value = 4294967296 WHERE key = 'big';");
    Log::ClearCaptured();
    auto s = PrefStore::Open(path);
    // Three rows are bad, yet they share one warning.
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    EXPECT_EQ(s->GetInt("TotalMoney", -1), -1);
    EXPECT_EQ(s->GetString("IsRated", "false"), "false");
    EXPECT_EQ(s->GetInt("big", -1), -1);
    EXPECT_EQ(s->GetInt("good"), 3);
    ASSERT_EQ(s->All().size(), 1u);  // the dump lists only what reads back
    s->SetInt("TotalMoney", 10);     // and a write repairs the key
    EXPECT_EQ(s->GetInt("TotalMoney"), 10);
}

TEST(PrefStoreDamage, AnUnopenableFileKeepsPrefsInMemoryWithOneError) {
    TempDir dir;
    std::string path = dir.File("folder");
    std::filesystem::create_directory(path);  // a folder where the file should be
    Log::ClearCaptured();
    auto s = PrefStore::Open(path);
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_TRUE(std::filesystem::is_directory(path));  // not moved: it is not ours
    s->SetInt("TotalMoney", 5);
    EXPECT_EQ(s->GetInt("TotalMoney"), 5);
}

}  // namespace
}  // namespace sr
