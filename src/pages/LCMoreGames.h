#pragma once
// A strip that advertises one of the makers' other games at a time, the next one on
// every opening, across runs of the app.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"

namespace sr {

template <class T>
class TypeInfo;

class LCMoreGames : public Behaviour {
  public:
    static void Describe(TypeInfo<LCMoreGames>& t);
    static inline LiveInstance<LCMoreGames> instance;

    std::vector<ObjPtr<GameObject>> MGList;  // the tiles, each with an image
    bool IsCreatedMGList = false;
    int MgListCount = 0;  // the tiles in rotation

    void Awake() override;
    void OnDestroy() override;

    void CreateMGList(int count);
    void Open();
    void Close();
    void SetMGList();
    void MGBtnClick(int index);
};

}  // namespace sr
