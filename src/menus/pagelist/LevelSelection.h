#pragma once
// The level page of the page-list menu: a numbered button per level in two groups, a lock on
// every level past the open count ("LevelsUnlocked", raised by winning a level), and a
// press on an open level stores it and starts it.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;

class LevelSelection : public Behaviour {
  public:
    static void Describe(TypeInfo<LevelSelection>& t);

    std::vector<ObjPtr<GameObject>> Levels;  // level order; the first child holds the label
    std::vector<ObjPtr<GameObject>> Lock;    // one lock icon per level button
    ObjPtr<GameObject> Set1;
    ObjPtr<GameObject> Set2;
    // The arrows between the two groups; each shows only where it leads somewhere.
    ObjPtr<GameObject> PreviousSet;
    ObjPtr<GameObject> NextSet;
    int unlockedLevels = 0;

    void Start() override;

    void SelectLevel(int level);
    void changetheme(bool next);
    void CheckLocks();

    // The level count, as the page reads it: 1 to one past the last level.
    static int OpenCount();
};

}  // namespace sr
