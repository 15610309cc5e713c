// Scene and prefab data of the wrong shape, too deep, too big, naming itself, or naming
// files that are not plain data files: one clear error that names the file and the
// place, nothing left behind, and never a crash or a hang.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/DataFile.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneManager.h"
#include "platform/render/SpritePixels.h"
#include "support/Harness.h"
#include "support/TestTypes.h"

namespace sr::test {
namespace {

// Joined with the process id in the folder name, so tests in one process, and test processes
// running side by side, do not share files.
int gDirs = 0;  // folders made by this process

namespace fs = std::filesystem;

// Builds a copy of its template as soon as it wakes: a template that holds one of these
// pointing at itself would build copies without end.
class SelfCopier : public Behaviour {
  public:
    // Left unset it is null, and Awake then builds nothing.
    PrefabRef copy;
    static void Describe(TypeInfo<SelfCopier>& t) { t.field("copy", &SelfCopier::copy); }
    void Awake() override {
        if (copy) Instantiate(copy);
    }
};
SR_REGISTER_TEST_COMPONENT(SelfCopier)

// A data folder of its own, with prefabs, clips and sprites of every bad kind.
class Loader : public ::testing::Test {
  protected:
    // Writes the whole folder first and creates the harness last, so the harness starts on
    // complete data.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("sr-loader-" + std::to_string(getpid()) + "-" + std::to_string(++gDirs));
        for (const char* sub : {"scenes", "prefabs", "audio", "sprites"})
            fs::create_directories(dir_ / sub);
        Write("prefabs/Plain.json", R"({"name": "Plain", "children": [{"name": "Inner"}]})");
        // The shortest cycle, a prefab that is its own child. PingA and PingB below form a cycle
        // of two, which a check against the direct parent alone would miss.
        Write("prefabs/Self.json", R"({"name": "Self", "children": [{"prefab": "Self"}]})");
        Write("prefabs/PingA.json", R"({"name": "A", "children": [{"prefab": "PingB"}]})");
        Write("prefabs/PingB.json", R"({"name": "B", "children": [{"prefab": "PingA"}]})");
        // Not a cycle in the nesting: the template only refers to itself through a field. Reading
        // it is therefore fine, and the trouble starts when a copy wakes.
        Write("prefabs/Copier.json", R"({"name": "Copier", "components": [
            {"type": "SelfCopier", "copy": {"prefab": "Copier"}}]})");
        // A folder with a data file's name. A test for existence alone would let it through.
        fs::create_directory(dir_ / "prefabs/Folder.json");
        // Opening a FIFO for reading blocks until something writes to it, and nothing here does. A
        // loader that opened the file before checking its kind would hang the test.
        ASSERT_EQ(mkfifo((dir_ / "prefabs/Pipe.json").c_str(), 0600), 0);
        ASSERT_EQ(mkfifo((dir_ / "audio/pipe.wav").c_str(), 0600), 0);
        fs::create_directory(dir_ / "audio/folder.wav");
        ASSERT_EQ(mkfifo((dir_ / "sprites/pipe.png").c_str(), 0600), 0);
        HarnessOptions o;
        o.dataDir = dir_.string();
        h = std::make_unique<Harness>(o);
    }
    void TearDown() override {
        // The harness goes before its data folder. Removal takes an error code so that a failed
        // clean-up does not throw out of TearDown.
        h.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void Write(const std::string& rel, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // anything tries to load it.
        std::ofstream(dir_ / rel, std::ios::binary) << text;
    }
    // Loads a scene written to the data folder, as the game loads its own.
    std::string LoadFile(const std::string& text) {
        // Goes through a real file, so the text is parsed and its depth checked as for a shipped
        // scene. The result is the error text, empty when the load succeeds.
        Write("scenes/Bad.json", text);
        return h->world().sceneManager().LoadSceneNow("Bad");
    }

    fs::path dir_;
    std::unique_ptr<Harness> h;
};

// A row of a table of bad data. BadScene takes `scene` as a whole document, OutOfRange only as one
// field to put inside a component.
struct BadData {
    const char* name;
    std::string scene;
    const char* expected;  // must appear in the error, after the file's name
};

// Keeps test output to the row's name. The deepest scene here is several hundred thousand
// characters long.
void PrintTo(const BadData& c, std::ostream* os) { *os << c.name; }

// Puts `depth` copies of `open` before `inner` and as many of `close` after it: Nested(2, "[",
// "]", "1") gives [[1]].
std::string Nested(int depth, const std::string& open, const std::string& close,
                   const std::string& inner) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    s += inner;
    for (int i = 0; i < depth; ++i) s += close;
    return s;
}

std::string kGoodObject() { return R"({"name": "Good"})"; }

// `n` still boxes, all in one place.
std::string StillBoxes(int n) {
    std::string s = R"({"objects": [)" + kGoodObject();
    for (int i = 0; i < n; ++i) s += R"(, {"components": [{"type": "BoxCollider"}]})";
    return s + "]}";
}

class BadScene : public Loader, public ::testing::WithParamInterface<BadData> {};

TEST_P(BadScene, IsRefusedWithTheFileAndThePlaceNamed) {
    const BadData& c = GetParam();
    const std::string err = LoadFile(c.scene);
    EXPECT_NE(err.find("Bad.json"), std::string::npos) << err;
    EXPECT_NE(err.find(c.expected), std::string::npos) << err;
    // In rows that start with kGood a valid object stands before the bad one, so a loader that
    // kept what it had built before the error would be caught here.
    EXPECT_EQ(h->Get("Good"), nullptr) << "nothing of a refused scene is left";
}

// Ends in a comma because it is always followed by the object that is wrong.
const std::string kGood = R"({"name": "Good"}, )";

INSTANTIATE_TEST_SUITE_P(
    Table, BadScene,
    ::testing::Values(
        BadData{"NameIsANumber", R"({"objects": [)" + kGood + R"({"name": 5}]})",
                "\"name\" must be a string"},
        BadData{"NameIsNull", R"({"objects": [)" + kGood + R"({"name": null}]})",
                "\"name\" must be a string"},
        BadData{"SetPathIsANumber",
                R"({"objects": [)" + kGood + R"({"prefab": "Plain", "set": [{"path": 3}]}]})",
                "set: \"path\" must be a string"},
        BadData{"SetComponentIsNull",
                R"({"objects": [)" + kGood +
                    R"({"prefab": "Plain", "set": [{"path": "Inner",
                 "component": null, "field": "x", "value": 1}]}]})",
                "set: \"component\" must be a string"},
        BadData{"SetFieldIsAnObject",
                R"({"objects": [)" + kGood +
                    R"({"prefab": "Plain", "set": [{"path": "Inner",
                 "component": "Transform", "field": {}, "value": 1}]}]})",
                "set: \"field\" must be a string"},
        BadData{"TooManyColliders", StillBoxes(SceneLoader::kMaxColliders + 1),
                "more than 16384 colliders"},
        BadData{"LayerPast32Bits", R"({"objects": [)" + kGood + R"({"layer": 4294967296}]})",
                "\"layer\" must be 0 to 31"},
        BadData{"SelfContainingPrefab", R"({"objects": [)" + kGood + R"({"prefab": "Self"}]})",
                "prefab \"Self\" contains itself"},
        BadData{"PrefabsContainingEachOther",
                R"({"objects": [)" + kGood + R"({"prefab": "PingA"}]})",
                "prefab \"PingA\" contains itself"},
        BadData{"PrefabIsAFolder", R"({"objects": [)" + kGood + R"({"prefab": "Folder"}]})",
                "is not a regular file"},
        BadData{"PrefabIsAFifo", R"({"objects": [)" + kGood + R"({"prefab": "Pipe"}]})",
                "is not a regular file"},
        BadData{"PrefabOutsideItsFolder",
                R"({"objects": [)" + kGood + R"({"prefab": "../scenes/Bad"}]})",
                "is not a file name inside prefabs/"},
        BadData{"PrefabByAbsolutePath",
                R"({"objects": [)" + kGood + R"({"prefab": "/etc/passwd"}]})",
                "is not a file name inside prefabs/"},
        BadData{"ChildrenTenThousandDeep",
                Nested(10000, R"({"objects": [{"name": "Good", "children": [)", "]}]}", "{}"),
                "nested deeper than 64 levels"},
        BadData{"ArraysTenThousandDeep", Nested(10000, "[", "]", "1"),
                "nested deeper than 64 levels"},
        BadData{"NotJsonAtAll", "{\"objects\": [", "not valid JSON"},
        BadData{"NumberPastADouble", R"({"objects": [{"name": "X", "layer": 9E999999999}]})",
                "not valid JSON"}),
    [](const auto& p) { return std::string(p.param.name); });

// Values of fields that the field cannot hold are refused, not cut to another number.
class OutOfRange : public Loader, public ::testing::WithParamInterface<BadData> {};

// The row's field is placed in a FieldBag component on object X. The error must name that object
// as well as the reason.
TEST_P(OutOfRange, IsRefusedNamingTheField) {
    const BadData& c = GetParam();
    const std::string err = h->LoadScene(
        R"({"objects": [{"name": "X", "components": [{"type": "FieldBag", )" + c.scene + "}]}]}",
        "Bad");
    EXPECT_NE(err.find("object \"X\""), std::string::npos) << err;
    EXPECT_NE(err.find(c.expected), std::string::npos) << err;
}

// The numbers are picked to look harmless once cut. 4294967297 is 2^32 + 1 and would become 1;
// 18446744073709551615 is 2^64 - 1 and would read as -1 in a signed 64-bit integer. -2147483649 is
// one below the smallest 32-bit integer. 1e60 and 1e300 fit a double but not a float, which ends
// near 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Table, OutOfRange,
    ::testing::Values(
        BadData{"IntPast32Bits", R"("count": 99999999999)", "out of range"},
        BadData{"IntBelow32Bits", R"("count": -2147483649)", "out of range"},
        BadData{"IntPast64Bits", R"("count": 18446744073709551615)", "out of range"},
        BadData{"HugeWholeFloat", R"("count": 1e300)", "out of range"},
        BadData{"ListEntryPast32Bits", R"("rewards": [100, 99999999999])", "out of range"},
        BadData{"FloatPastItsRange", R"("speed": 1e300)", "out of range"},
        BadData{"VectorPastItsRange", R"("where": [0, 1e60, 0])", "out of range"},
        BadData{"EnumPast32Bits", R"("mood": 4294967297)", "is not in the enumeration"}),
    [](const auto& p) { return std::string(p.param.name); });

// The other side of the table above: the largest and smallest 32-bit integers pass, 3.0 is taken
// as a whole number, and 3e38 still lies within a float. A check that is off by one would refuse
// the first two.
TEST_F(Loader, TheLimitsLeaveTheLargestValuesThatFit) {
    ASSERT_EQ(h->LoadScene(R"({"objects": [{"name": "X", "components": [{"type": "FieldBag",
        "count": 2147483647, "rewards": [-2147483648, 3.0], "speed": 3e38}]}]})"),
              "");
}

// As many still colliders as a scene may have, all overlapping: the physics never pairs
// two still ones, so the scene loads and steps (its time is in bench/physics_bench).
TEST_F(Loader, TheMostStillCollidersInOnePlaceLoadAndStep) {
    ASSERT_EQ(LoadFile(StillBoxes(SceneLoader::kMaxColliders)), "");
    h->Step(5);
    EXPECT_NE(h->Get("Good"), nullptr);
}

// This document is built in memory and never parsed from text, so a depth limit in the parser
// cannot catch it. The step that builds the objects needs its own, and its message differs from
// the parser's.
TEST_F(Loader, ObjectsNestedPastTheLimitInADocumentAreRefused) {
    nlohmann::json leaf = {{"name", "Leaf"}};
    // Each pass wraps the previous object as the only child of a new one, which leaves 201 levels
    // with Leaf innermost.
    for (int i = 0; i < 200; ++i) leaf = {{"name", "N"}, {"children", {leaf}}};
    const std::string err = h->LoadSceneDoc({{"objects", {leaf}}}, "Deep");
    EXPECT_NE(err.find("objects nested deeper than 64 levels"), std::string::npos) << err;
}

TEST_F(Loader, ATemplateThatBuildsItselfWhenItWakesIsBuiltOnce) {
    // Taken as a starting point, so that errors logged before this load are not counted.
    const int errors = h->CountLogged(LogLevel::Error);
    ASSERT_EQ(h->LoadScene(R"({"objects": [{"prefab": "Copier"}]})"), "");
    h->Step();
    // The scene's Copier wakes and builds a second one; the second wakes while that build is still
    // running, and its request for the same template is refused. That makes two objects and one
    // error.
    EXPECT_EQ(h->world().FindObjectsOfType<SelfCopier>().size(), 2u)
        << "the scene's copy and the one it built; that one's own copy is refused";
    EXPECT_EQ(h->CountLogged(LogLevel::Error) - errors, 1);
    EXPECT_TRUE(h->Logged("\"Copier\" is built again while it is being built"));
}

// A row for a bad audio clip: the name written in the scene and the text that must be logged.
struct BadFile {
    const char* name;
    const char* clip;
    const char* expected;
};

class BadClip : public Loader, public ::testing::WithParamInterface<BadFile> {};

// Unlike a bad prefab, a bad clip does not fail the load: the scene runs on and the reason is only
// logged. playOnAwake makes the source want its clip without any call from the test.
TEST_P(BadClip, IsNotOpenedAndTheSceneRunsSilent) {
    const BadFile& c = GetParam();
    ASSERT_EQ(h->LoadScene(std::string(R"({"objects": [{"name": "Speaker", "components": [
        {"type": "AudioSource", "playOnAwake": true, "clip": ")") +
                           c.clip + "\"}]}]}"),
              "");
    h->Step(2);
    EXPECT_TRUE(h->Logged(c.expected));
}

// The first two names must be refused as names. /dev/zero never ends, so reading it to its end
// would never finish. The last two are acceptable names, and only the kind of file gives them
// away.
INSTANTIATE_TEST_SUITE_P(
    Table, BadClip,
    ::testing::Values(BadFile{"UpAndOut", "../../../../dev/zero",
                              "is not a file name inside audio/"},
                      BadFile{"Absolute", "/dev/zero", "is not a file name inside audio/"},
                      BadFile{"Fifo", "pipe.wav", "is not a regular file"},
                      BadFile{"Folder", "folder.wav", "is not a regular file"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Loader, SpritesOutsideTheirFolderOrNotPlainFilesAreRefused) {
    for (const char* sprite : {"../../../../etc/passwd", "/etc/passwd", "pipe"}) {
        SCOPED_TRACE(sprite);
        // Fresh for each name, so a message left by the one before cannot satisfy the check below.
        std::string err;
        EXPECT_EQ(SpritePixels::Load(dir_.string(), sprite, err), nullptr);
        EXPECT_FALSE(err.empty());
    }
}

// The check needs only the name, so no folder or harness is set up. Dots within a part are fine,
// as in "a..b.wav"; a part that is exactly ".." is not, wherever it stands. Empty parts and
// backslashes are refused too.
TEST(DataFileNames, OnlyRelativeNamesInsideTheFolderPass) {
    for (const char* ok : {"bus.png", "ui/button.png", "a..b.wav", ".hidden"})
        EXPECT_TRUE(DataFile::SafeName(ok)) << ok;
    for (const char* bad : {"", "/abs", "..", "../x", "a/../../x", "a/..", "a\\b", "a//b"})
        EXPECT_FALSE(DataFile::SafeName(bad)) << bad;
    // The length is given because a plain literal would end at the zero byte and test only "a". A
    // file call taking a C string would stop there as well and open another name than the one
    // checked.
    EXPECT_FALSE(DataFile::SafeName(std::string("a\0b", 3)));
}

}  // namespace
}  // namespace sr::test
