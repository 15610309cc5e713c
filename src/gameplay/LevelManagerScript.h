#pragma once
// The heart of a running level. On creation it wakes the chosen level object, builds the
// chosen bus at the start point and lays out the checkpoint chain; during play it counts
// the open objectives down as the bus reports progress, runs the clock, fails the level on
// a time-out or a traffic hit, and books stars, score, coins and the next level once
// nothing is left open. Everything else in the level reaches it through Instance.
#include <string>
#include <vector>

#include "gameplay/LevelObjects.h"
#include "gameplay/LevelTargets.h"
#include "platform/core/Behaviour.h"
#include "platform/core/LiveInstance.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"

namespace sr {

template <class T>
class TypeInfo;
class GameObject;
class PathMover;  // tween

class LevelManagerScript : public Behaviour {
  public:
    static void Describe(TypeInfo<LevelManagerScript>& t);

    static inline LiveInstance<LevelManagerScript> Instance;  // the live level manager
    // seconds left in the running level; not reset at level start
    static inline float GamePlayTimer = 0.0f;
    static inline bool AdType = false;  // kept for scene data; nothing reads it

    std::vector<int> LevelReward;                  // score and coins per level, index = level - 1
    std::vector<ObjPtr<GameObject>> _goLevelData;  // the level objects, index = level - 1
    ObjPtr<GameObject> _goCurrentLevelObject;      // the active level object
    // the active level's data: it points into that level object's LevelData, which lives as long
    // as the scene
    LevelTargets* _curreLevelDatas = nullptr;
    // the open objectives: the very records of _curreLevelDatas->_levelObjects, so counting down
    // changes the level data itself
    std::vector<LevelObjects*> _LevelTargetsobjects;
    bool IsDummyLevelSelection = false;  // kept for scene data
    int _iDummyLevelNO = 0;              // kept for scene data
    // the first objective's time, taken before the first frame
    float TotalTimeForGame = 0.0f;
    std::vector<PrefabRef> _goCars;   // bus templates, index = bus - 1
    ObjPtr<GameObject> _goPlayerCar;  // the bus built for this level
    // theme scenery; the first is woken at level start
    std::vector<ObjPtr<GameObject>> Themes;
    ObjPtr<LevelManagerScript> instance;  // this behaviour
    ObjPtr<GameObject> RespawnRef;        // when set, a time-out or a hit offers extra time
    int star = 0;                         // stars last computed
    int score = 0;                        // score last computed
    // the traffic path movers last found under the level object
    std::vector<ObjPtr<PathMover>> ChildObj;
    std::vector<int> City1;     // level numbers of the City theme, filled on creation
    std::vector<int> Village1;  // level numbers of the Village theme, filled on creation

    void Awake() override;
    void Start() override;

    // position of the selected level in City1, else in Village1, else 0
    int SceneSelectionToLoad();
    // count-downs: one completion event of one objective kind
    void CarParkingfunction();
    void CheckPointFunction();
    void TargetBased();
    void TimerRacegamePLay();
    void Tailingplayer();
    // advances the checkpoint chain
    void ActivateCheckpoint();
    // one timer pass; every frame of play
    void TimeBasedgameplay();
    // starts the level end, once, when nothing is open
    void CheckLevelComplition();
    // rewards and the level-complete page; by name, 2 s after the level end starts
    void DelayLC();
    int StarGivingPolicy();
    int Scoregiving();
    // a traffic car touched the bus
    void PlayerhitAiFunction();
    // extra time: every open objective to at least 20 s
    void Call_AddLifeAfterVideoSuccess();
    // the task line for the HUD
    std::string GetTargetText();
    // pauses or resumes the traffic with the game state
    void AIcarStateChange();
    void callAdd();
    void Hitbasedfunction();

    // the level end (bus rolling to a stop, children getting off) has begun
    bool levelEndStarted() const { return levelEndStarted_; }
    // the level number being played: "SelectedLevel", or 1 when that names no level here
    int levelNumber() const { return levelNo_; }
    // the bus number being driven: "SelectedCar", or 1 when that names no bus here
    int busNumber() const { return busNo_; }

  private:
    void CountDown(eLEVEL_TYPE kind);

    bool levelEndStarted_ = false;  // the level end runs once per level
    int levelNo_ = 1;
    int busNo_ = 1;
};

}  // namespace sr
