#pragma once
// The game's level facts, read from data/levels.json (written by tools/world/levels.py):
// how many levels there are, which of the level page's two lists each is in (a City1
// level is played in the Village1 scene and the other way round), which levels start
// with children walking on board (and which of the bus's two groups), what each pays,
// and where the page-list level page starts its second group. Every rule about level
// numbers asks here, so a table with more or fewer levels needs no code change. A
// missing or damaged file gets one clear message and the built-in table, which is the
// committed file's copy.
#include <string>
#include <vector>

namespace sr {

class LevelTable {
  public:
    struct Level {
        int number = 0;
        bool city1List = true;  // false: in the Village1 list
        bool boardsChildren = true;
        int childGroup = 1;  // 1 or 2: which of the bus's two groups of children rides
        int reward = 0;
    };

    // The table the game ships with.
    static LevelTable BuiltIn();
    // `text` read as a table; on any fault, one message naming `origin` and the built-in.
    static LevelTable Parse(const std::string& text, const std::string& origin);
    // `dataDir`/levels.json, the same way.
    static LevelTable Load(const std::string& dataDir);
    // The running game's table: its world's data folder, read once per folder; the
    // built-in table when no world runs.
    static const LevelTable& Current();

    int Count() const { return static_cast<int>(levels_.size()); }
    bool Has(int level) const { return level >= 1 && level <= Count(); }
    bool IsLast(int level) const { return level == Count(); }
    // Children walk on at the start and off at the end; otherwise the driver is alone
    // and gets the wheel as soon as the instruction panel closes. False off the table.
    bool BoardsChildren(int level) const;
    // Which of the bus's two groups of children (1 or 2) boards; 0 off the table.
    int ChildGroup(int level) const;
    // What a won level pays; 0 off the table.
    int Reward(int level) const;
    // The level numbers of the City1 list, or of the Village1 list.
    std::vector<int> City1() const { return List(true); }
    std::vector<int> Village1() const { return List(false); }
    // The page-list level page shows its second group from this level on.
    int SecondGroupFrom() const { return secondGroupFrom_; }
    const std::vector<Level>& levels() const { return levels_; }
    // Where the table came from: a file's path, or "built-in".
    const std::string& origin() const { return origin_; }

    bool operator==(const LevelTable& o) const;

  private:
    std::vector<int> List(bool city1) const;

    std::vector<Level> levels_;
    int secondGroupFrom_ = 1;
    std::string origin_ = "built-in";
};

}  // namespace sr
