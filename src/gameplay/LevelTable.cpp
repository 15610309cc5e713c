#include "gameplay/LevelTable.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace sr {

namespace {

// Kept equal to data/levels.json by a test: it is what a damaged file falls back to.
constexpr int kBuiltInRewards[] = {100,  150,  200,  250,  300,  350,  400, 450, 500,
                                   550,  600,  650,  700,  750,  800,  850, 900, 950,
                                   1000, 1100, 1200, 1300, 1400, 1450, 1500};
constexpr int kBuiltInCity1[] = {1, 2, 3, 7, 8, 9, 13, 14, 15, 19, 20, 21, 25};
constexpr int kBuiltInLastBoarding = 20;
// Odd levels board the first group of children, even ones the second.
int BuiltInChildGroup(int level) { return level % 2 == 1 ? 1 : 2; }
constexpr int kBuiltInSecondGroupFrom = 10;

// A number read only when it is a whole one (1.5 and "3" are faults, not 1 and 3).
std::optional<int> WholeNumber(const nlohmann::json& j) {
    if (!j.is_number_integer()) return std::nullopt;
    return j.get<int>();
}

// What is wrong with `doc` as a table, or "" with `out` filled.
std::string Read(const nlohmann::json& doc, std::vector<LevelTable::Level>& out,
                 int& secondGroupFrom) {
    if (!doc.is_object()) return "not a JSON object";
    auto levels = doc.find("levels");
    if (levels == doc.end() || !levels->is_array() || levels->empty())
        return "\"levels\" is not a list of levels";
    for (size_t i = 0; i < levels->size(); ++i) {
        const nlohmann::json& e = (*levels)[i];
        const std::string at = "level entry " + std::to_string(i + 1);
        if (!e.is_object()) return at + " is not an object";
        LevelTable::Level l;
        const auto number = e.contains("number") ? WholeNumber(e["number"]) : std::nullopt;
        if (!number || *number != static_cast<int>(i) + 1)
            return at + ": \"number\" must be " + std::to_string(i + 1) + " (levels in play order)";
        l.number = *number;
        const auto list = e.find("list");
        if (list == e.end() || !list->is_string() || (*list != "City1" && *list != "Village1"))
            return at + ": \"list\" must be \"City1\" or \"Village1\"";
        l.city1List = *list == "City1";
        const auto boards = e.find("boardsChildren");
        if (boards == e.end() || !boards->is_boolean())
            return at + ": \"boardsChildren\" must be true or false";
        l.boardsChildren = boards->get<bool>();
        const auto group = e.contains("childGroup") ? WholeNumber(e["childGroup"]) : std::nullopt;
        if (!group || (*group != 1 && *group != 2)) return at + ": \"childGroup\" must be 1 or 2";
        l.childGroup = *group;
        const auto reward = e.contains("reward") ? WholeNumber(e["reward"]) : std::nullopt;
        if (!reward || *reward < 0) return at + ": \"reward\" must be a whole number, 0 or more";
        l.reward = *reward;
        out.push_back(l);
    }
    const auto from =
        doc.contains("secondGroupFrom") ? WholeNumber(doc["secondGroupFrom"]) : std::nullopt;
    if (!from || *from < 1 || *from > static_cast<int>(out.size()) + 1)
        return "\"secondGroupFrom\" must be a level number (or one past the last)";
    secondGroupFrom = *from;
    return "";
}

}  // namespace

LevelTable LevelTable::BuiltIn() {
    LevelTable t;
    int n = 0;
    for (int reward : kBuiltInRewards) {
        ++n;
        bool city1 = false;
        for (int c : kBuiltInCity1) city1 = city1 || c == n;
        t.levels_.push_back({n, city1, n <= kBuiltInLastBoarding, BuiltInChildGroup(n), reward});
    }
    t.secondGroupFrom_ = kBuiltInSecondGroupFrom;
    return t;
}

LevelTable LevelTable::Parse(const std::string& text, const std::string& origin) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    LevelTable t;
    const std::string fault = doc.is_discarded() ? std::string("not valid JSON")
                                                 : Read(doc, t.levels_, t.secondGroupFrom_);
    if (!fault.empty()) {
        Log::Error("{}: {}; playing the built-in level table", origin, fault);
        return BuiltIn();
    }
    t.origin_ = origin;
    return t;
}

LevelTable LevelTable::Load(const std::string& dataDir) {
    const std::string path = dataDir + "/levels.json";
    std::ifstream in(path);
    if (!in) {
        Log::Warning("{}: cannot be read; playing the built-in level table", path);
        return BuiltIn();
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

const LevelTable& LevelTable::Current() {
    static const LevelTable builtIn = BuiltIn();
    // One slot: a run has one data folder; tests that switch folders read the new one.
    static std::string readFrom;
    static LevelTable read;
    static bool haveRead = false;
    const World* w = World::current();
    if (!w) return builtIn;
    if (!haveRead || readFrom != w->dataDir()) {
        read = Load(w->dataDir());
        readFrom = w->dataDir();
        haveRead = true;
    }
    return read;
}

bool LevelTable::BoardsChildren(int level) const {
    return Has(level) && levels_[static_cast<size_t>(level - 1)].boardsChildren;
}

int LevelTable::ChildGroup(int level) const {
    return Has(level) ? levels_[static_cast<size_t>(level - 1)].childGroup : 0;
}

int LevelTable::Reward(int level) const {
    return Has(level) ? levels_[static_cast<size_t>(level - 1)].reward : 0;
}

std::vector<int> LevelTable::List(bool city1) const {
    std::vector<int> out;
    for (const Level& l : levels_)
        if (l.city1List == city1) out.push_back(l.number);
    return out;
}

bool LevelTable::operator==(const LevelTable& o) const {
    if (levels_.size() != o.levels_.size() || secondGroupFrom_ != o.secondGroupFrom_) return false;
    for (size_t i = 0; i < levels_.size(); ++i) {
        const Level &a = levels_[i], &b = o.levels_[i];
        if (a.number != b.number || a.city1List != b.city1List ||
            a.boardsChildren != b.boardsChildren || a.childGroup != b.childGroup ||
            a.reward != b.reward)
            return false;
    }
    return true;
}

}  // namespace sr
