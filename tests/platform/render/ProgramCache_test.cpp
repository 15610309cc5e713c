// Compiled shader programs kept between runs, through the real binary: the next run
// compiles nothing, and a cache file that is damaged or made by another driver is
// rebuilt (one warning for damage, none for another driver) with the same picture.
//
//   XDG_CACHE_HOME=DIR schoolrun --windowed --scene Demo --frames 3 --log-level debug
//                      --screenshot FILE --at-frame 2 --size 320x180
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "platform/backends/GlProgramCache.h"
#include "platform/render/SpritePixels.h"

namespace sr::test {
namespace {

namespace fs = std::filesystem;

class ProgramCacheRuns : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no display to render to";
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test processes that run side by side out of each other's
        // directories.
        std::string name = std::string(info->name()) + "_" + std::to_string(getpid());
        // The name of a parameterised test holds a slash, as in
        // "IsRebuiltWithTheSamePicture/Empty", which would otherwise nest directories.
        for (char& c : name)
            if (c == '/') c = '_';
        dir_ = fs::temp_directory_path() / ("schoolrun_programs_" + name);
        fs::remove_all(dir_);
        // Only the screenshot's directory is made here; the cache directory is left for the binary
        // to create.
        fs::create_directories(dir_ / "sprites");
        // Has to agree with the XDG_CACHE_HOME that Start passes on, which is the "cache"
        // directory under dir_.
        file_ = dir_ / "cache" / "schoolrun" / "programs.bin";
    }
    void TearDown() override {
        // TearDown also runs after a skip in SetUp, when dir_ may still be empty; the error_code
        // form reports a failed removal without throwing.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    struct Run {
        // Stays negative unless the child exits normally, so it can't be mistaken for success.
        int rc = -1;
        int fromCache = 0, compiled = 0;
        int damageWarnings = 0;
        std::shared_ptr<const Pixels> picture;
    };
    Run Start(const std::string& tag) {
        const std::string shot = tag + ".png";
        const std::string err = (dir_ / (tag + ".txt")).string();
        // A start that hangs (a FIFO in the cache's place) ends as a failed run.
        std::string cmd =
            "LIBGL_ALWAYS_SOFTWARE=1 timeout -k 5 120 env XDG_CACHE_HOME='" +
            (dir_ / "cache").string() + "' XDG_STATE_HOME='" + (dir_ / "state").string() +
            "' XDG_DATA_HOME='" + (dir_ / "data").string() + "' '" + SR_BINARY +
            "' --windowed --scene Demo --frames 3 --log-level debug --prefs '" +
            (dir_ / "prefs.db").string() + "' --screenshot '" + (dir_ / "sprites" / shot).string() +
            "' --at-frame 2 --size 320x180 > /dev/null 2> '" + err + "'";
        Run r;
        int status = std::system(cmd.c_str());
        r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream t(err);
        for (std::string line; std::getline(t, line);) {
            if (line.find("comes from the cache") != std::string::npos) ++r.fromCache;
            if (line.find("is compiled and kept") != std::string::npos) ++r.compiled;
            if (line.find("[warning]") != std::string::npos &&
                line.find("shader cache") != std::string::npos)
                ++r.damageWarnings;
        }
        std::string why;
        r.picture = SpritePixels::Load(dir_.string(), shot, why);
        return r;
    }
    // The pictures of two runs agree pixel for pixel, give or take rounding.
    static void ExpectSamePicture(const Run& a, const Run& b) {
        ASSERT_TRUE(a.picture && b.picture);
        ASSERT_EQ(a.picture->rgba.size(), b.picture->rgba.size());
        size_t off = 0;
        for (size_t i = 0; i < a.picture->rgba.size(); ++i)
            if (std::abs(a.picture->rgba[i] - b.picture->rgba[i]) > 8) ++off;
        EXPECT_LT(off, a.picture->rgba.size() / 100);
    }
    std::string ReadCache() const {
        std::ifstream in(file_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_, file_;
};

TEST_F(ProgramCacheRuns, TheNextRunCompilesNothing) {
    Run first = Start("first");
    ASSERT_EQ(first.rc, 0);
    // Comes after the exit code check, so a crashed run fails instead of being skipped as a driver
    // without binaries.
    if (!fs::exists(file_)) GTEST_SKIP() << "the driver hands out no program binaries";
    EXPECT_EQ(first.fromCache, 0);
    EXPECT_GT(first.compiled, 0);
    ASSERT_TRUE(fs::exists(file_));
    Run second = Start("second");
    ASSERT_EQ(second.rc, 0);
    // Each program the first run compiled must now come from the file, so a cache that kept only
    // some of them fails.
    EXPECT_EQ(second.fromCache, first.compiled);
    EXPECT_EQ(second.compiled, 0);
    EXPECT_EQ(second.damageWarnings, 0);
    ExpectSamePicture(first, second);
}

struct BadFile {
    const char* name;
    void (*spoil)(std::string& bytes);
    bool damaged;  // reported as damage (another driver's file is only out of date)
    // Puts something else than a file of bytes in the cache's place.
    void (*place)(const fs::path& file) = nullptr;
    bool replaced = true;  // the next write puts a cache file there (not over a folder)
};

void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class ProgramCacheBadFile : public ProgramCacheRuns,
                            public ::testing::WithParamInterface<BadFile> {};

TEST_P(ProgramCacheBadFile, IsRebuiltWithTheSamePicture) {
    const BadFile& c = GetParam();
    Run first = Start("first");
    ASSERT_EQ(first.rc, 0);
    if (!fs::exists(file_)) GTEST_SKIP() << "the driver hands out no program binaries";
    std::string bytes = ReadCache();
    ASSERT_GT(bytes.size(), 64u);
    if (c.place) {
        fs::remove(file_);
        c.place(file_);
    } else {
        c.spoil(bytes);
        std::ofstream(file_, std::ios::binary | std::ios::trunc) << bytes;
    }
    Run bad = Start("bad");
    ASSERT_EQ(bad.rc, 0);
    EXPECT_EQ(bad.damageWarnings, c.damaged ? 1 : 0);
    EXPECT_EQ(bad.fromCache, 0);
    EXPECT_EQ(bad.compiled, first.compiled);
    ExpectSamePicture(first, bad);
    // The rebuilt file serves the run after.
    Run after = Start("after");
    ASSERT_EQ(after.rc, 0);
    EXPECT_EQ(after.fromCache, c.replaced ? first.compiled : 0);
    EXPECT_EQ(after.compiled, c.replaced ? 0 : first.compiled);
    ExpectSamePicture(first, after);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProgramCacheBadFile,
    ::testing::Values(
        BadFile{"Empty", [](std::string& b) { b.clear(); }, true},
        BadFile{"NotACacheFile", [](std::string& b) { b.assign(300, 'x'); }, true},
        BadFile{"CutShort", [](std::string& b) { b.resize(b.size() / 2); }, true},
        BadFile{"OneByteChanged", [](std::string& b) { b[b.size() / 2] ^= 0x5a; }, true},
        BadFile{"AnotherDriver",
                [](std::string& b) {
                    // The driver's name follows the 16-byte head; the file's own hash
                    // is made again, so only the driver differs.
                    b[16] ^= 0x01;
                    const size_t body = b.size() - sizeof(uint64_t);
                    const uint64_t sum = GlProgramCache::Hash(b.substr(0, body));
                    std::memcpy(b.data() + body, &sum, sizeof sum);
                },
                false},
        BadFile{"LinkToDevZero", nullptr, true,
                [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
        BadFile{"Fifo", nullptr, true,
                [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }},
        BadFile{"Folder", nullptr, true, [](const fs::path& f) { fs::create_directory(f); }, false},
        BadFile{"HugeJunk", nullptr, true,
                [](const fs::path& f) {
                    std::ofstream out(f, std::ios::binary);
                    const std::string block(1 << 20, 'x');
                    for (int i = 0; i < 20; ++i) out << block;
                }}),
    [](const auto& p) { return std::string(p.param.name); });

struct BadEntry {
    const char* name;
    void (*spoil)(std::string& entry);  // from the entry's binary format on
};

void PrintTo(const BadEntry& c, std::ostream* os) { *os << c.name; }

class ProgramCacheBadEntry : public ProgramCacheRuns,
                             public ::testing::WithParamInterface<BadEntry> {};

// One entry the driver will not take (or that leaves an error when it is loaded): that
// one program is compiled, the rest come from the cache, and the run starts as usual.
TEST_P(ProgramCacheBadEntry, IsCompiledAndTheRestStillComeFromTheCache) {
    Run first = Start("first");
    ASSERT_EQ(first.rc, 0);
    if (!fs::exists(file_)) GTEST_SKIP() << "the driver hands out no program binaries";
    std::string b = ReadCache();
    uint32_t driverLen = 0;
    std::memcpy(&driverLen, b.data() + 12, sizeof driverLen);
    // Head (16), driver, run number and count (8), then the first entry's key (8).
    const size_t entry = 16 + driverLen + 8 + 8;
    ASSERT_LT(entry + 64, b.size());
    std::string tail = b.substr(entry);
    GetParam().spoil(tail);
    b.replace(entry, tail.size(), tail);
    const size_t body = b.size() - sizeof(uint64_t);
    const uint64_t sum = GlProgramCache::Hash(b.substr(0, body));
    std::memcpy(b.data() + body, &sum, sizeof sum);
    std::ofstream(file_, std::ios::binary | std::ios::trunc) << b;
    Run bad = Start("bad");
    ASSERT_EQ(bad.rc, 0);
    EXPECT_EQ(bad.compiled, 1);
    EXPECT_EQ(bad.fromCache, first.compiled - 1);
    ExpectSamePicture(first, bad);
}

INSTANTIATE_TEST_SUITE_P(Entries, ProgramCacheBadEntry,
                         ::testing::Values(BadEntry{"UnknownFormat",
                                                    [](std::string& e) {
                                                        const uint32_t format = 0x7fff1234;
                                                        std::memcpy(e.data(), &format,
                                                                    sizeof format);
                                                    }},
                                           BadEntry{"GarbageBinary",
                                                    [](std::string& e) {
                                                        // format, last run and size, then the
                                                        // driver's bytes
                                                        for (size_t i = 12; i < 60; ++i)
                                                            e[i] = static_cast<char>(i * 37);
                                                    }}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace sr::test
