// The camera views: the toggle between third person and cockpit, the three-view cycle,
// the reverse view and the passenger view, each with its marker pose and companions.
#include "ingame/camera/CamaraSettings.h"

#include <gtest/gtest.h>

#include "gameplay/FixtureScenes.h"
#include "gameplay/StaticVAriables.h"
#include "ingame/UI_handlerScript.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/FollowCameraRig.h"
#include "platform/vehicle/VehicleController.h"

namespace sr::test {
namespace {

// Stands in for the touch free-look control that sits on the pivot in the levels, for as
// long as the game has none of its own; registered late so that it never clashes with it.
class FreeLookStandIn : public Behaviour {
  public:
    static void Describe(TypeInfo<FreeLookStandIn>&) {}
};
constexpr const char* kFreeLook = "CameraTouchMovementControl";

// The HUD's car controls with their own canvas, and a bus whose control flag the views
// take and give back. The HUD behaviour is held still (no instruction panel).
const char* kHudAndBus = R"([
  {"name": "HUD", "components": [
    {"type": "UI_handlerScript", "enabled": false, "go_CarControls": {"ref": "HUD/CarControls"}}],
   "children": [{"name": "CarControls", "components": [{"type": "Canvas", "sortingOrder": 0}]}]},
  {"name": "Bus", "position": [0, 1, 0], "components": [
    {"type": "Rigidbody", "mass": 5000},
    {"type": "BoxCollider", "size": [2.5, 2, 10]},
    {"type": "VehicleController"}]}
])";

class CameraViews : public GameplayTest {
  protected:
    void Load() {
        if (!TypeRegistry::Get().Find(kFreeLook))
            TypeRegistry::Get().Register<FreeLookStandIn>(kFreeLook);
        auto extra = nlohmann::json::parse(kHudAndBus);
        auto doc = FixtureWith("CameraRig", extra);
        // the free-look control on the pivot
        doc["objects"][0]["children"][0]["components"] =
            nlohmann::json::parse(R"([{"type": "CameraTouchMovementControl"}])");
        doc["objects"][0]["components"][0]["mscript_RCCref"] = {{"ref", "Bus"}};
        ASSERT_EQ(h->LoadSceneDoc(doc), "");
        StaticVAriables::mGameState = eGAME_STATE::GamePlay;  // as a level scene at creation
        UI_handlerScript::Instance.Take(h->Get<UI_handlerScript>("HUD"));
        cam = CamaraSettings::Instance.get();
        ASSERT_NE(cam, nullptr);
        EXPECT_EQ(cam, h->Get<CamaraSettings>("CamaraParent"));
    }
    // The pivot holds the marker's local pose.
    void ExpectPose(const std::string& marker) {
        SCOPED_TRACE("pose of " + marker);
        Transform* pivot = h->Get("CamaraParent/Pivot")->transform();
        Transform* m = h->Get("CamaraParent/" + marker)->transform();
        EXPECT_NEAR(V3::Distance(pivot->localPosition(), m->localPosition()), 0.0f, 1e-4f);
        EXPECT_NEAR(Quat::Angle(pivot->localRotation(), m->localRotation()), 0.0f, 0.01f);
    }
    bool Mirror() { return h->Get("CamaraParent/Mirror")->activeSelf(); }
    bool Overlay() { return h->Get<Image>("CockpitCanvas/CockpitView")->enabled(); }
    bool FreeLook() {
        auto* look =
            dynamic_cast<Behaviour*>(h->Get("CamaraParent/Pivot")->GetComponent(kFreeLook));
        EXPECT_NE(look, nullptr);
        return look && look->enabled();
    }
    int ControlsOrder() { return h->Get<Canvas>("HUD/CarControls")->sortingOrder(); }
    bool CanDrive() { return h->Get<VehicleController>("Bus")->canControl(); }
    eCAMARA_TYPE View() { return StaticVAriables::mCamaraState; }

    CamaraSettings* cam = nullptr;
};

TEST_F(CameraViews, LevelOpensInThirdPerson) {
    Load();
    EXPECT_EQ(View(), eCAMARA_TYPE::Cockpit);  // set at creation
    h->Step(2);                                // the toggle 0.001 s after start
    EXPECT_EQ(View(), eCAMARA_TYPE::ThirdPerson);
    ExpectPose("gTPS");
    EXPECT_FALSE(Mirror());
    EXPECT_FALSE(Overlay());
    EXPECT_FALSE(FreeLook());
    EXPECT_EQ(ControlsOrder(), -1);
    // The way out of the cockpit does not record the view.
    EXPECT_EQ(cam->_ePreviousCamarastate, eCAMARA_TYPE::None);
}

TEST_F(CameraViews, ToggleBetweenThirdPersonAndCockpit) {
    Load();
    h->Step(2);
    auto* rig = h->Get<FollowCameraRig>("CamaraParent");
    rig->setEnabled(false);
    cam->ChangeCamaraFunction();
    EXPECT_EQ(View(), eCAMARA_TYPE::Cockpit);
    ExpectPose("gFPS");
    EXPECT_TRUE(Mirror());
    EXPECT_TRUE(Overlay());
    EXPECT_TRUE(rig->enabled());
    EXPECT_EQ(ControlsOrder(), 1);
    EXPECT_EQ(cam->_ePreviousCamarastate, eCAMARA_TYPE::Cockpit);
    EXPECT_FALSE(h->Get("CamaraParent/PPC")->activeSelf());
    cam->ChangeCamaraFunction();
    EXPECT_EQ(View(), eCAMARA_TYPE::ThirdPerson);
    ExpectPose("gTPS");
    EXPECT_FALSE(Mirror());
    EXPECT_EQ(ControlsOrder(), -1);
    EXPECT_EQ(cam->_ePreviousCamarastate, eCAMARA_TYPE::Cockpit);
}

TEST_F(CameraViews, ToggleDoesNothingOutsidePlay) {
    Load();
    h->Step(2);
    for (eGAME_STATE s : {eGAME_STATE::Instruction, eGAME_STATE::Pause, eGAME_STATE::None,
                          eGAME_STATE::LevelFailed, eGAME_STATE::LevelComplete}) {
        StaticVAriables::mGameState = s;
        cam->ChangeCamaraFunction();
        EXPECT_EQ(View(), eCAMARA_TYPE::ThirdPerson) << EnumName(s);
        ExpectPose("gTPS");
    }
}

TEST_F(CameraViews, ToggleInOtherViewsOnlyRecordsAndHidesTheParkingMarker) {
    Load();
    h->Step(2);
    struct Row {
        eCAMARA_TYPE view;
        bool logsTop;
    };
    for (Row r : {Row{eCAMARA_TYPE::TopViewCamera, true}, Row{eCAMARA_TYPE::Reverse, false},
                  Row{eCAMARA_TYPE::Parking, false}, Row{eCAMARA_TYPE::FreeHand, false},
                  Row{eCAMARA_TYPE::None, false}}) {
        SCOPED_TRACE(EnumName(r.view));
        Log::ClearCaptured();
        h->Get("CamaraParent/PPC")->SetActive(true);
        StaticVAriables::mCamaraState = r.view;
        cam->ChangeCamaraFunction();
        EXPECT_EQ(View(), r.view);
        EXPECT_EQ(cam->_ePreviousCamarastate, r.view);
        EXPECT_FALSE(h->Get("CamaraParent/PPC")->activeSelf());
        EXPECT_EQ(h->Logged("Top view camera angle activated"), r.logsTop);
        ExpectPose("gTPS");
    }
}

TEST_F(CameraViews, ThreeViewCycleStartsAtTheCockpit) {
    Load();
    h->Step(2);
    struct Row {
        int count;  // after the press
        const char* pose;
        bool mirror;
        int order;
    };
    const Row rows[] = {{2, "gFPS", true, 1},
                        {0, "TopViewCamera", false, -1},
                        {1, "gTPS", false, -1},
                        {2, "gFPS", true, 1}};
    const char* logs[] = {"CamCount::2", "CamCount::3", "CamCount::1", "CamCount::2"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(rows[i].pose);
        cam->ChangeCameraAngle();
        EXPECT_EQ(cam->camCount, rows[i].count);
        ExpectPose(rows[i].pose);
        EXPECT_EQ(Mirror(), rows[i].mirror);
        EXPECT_EQ(Overlay(), rows[i].mirror);
        EXPECT_EQ(ControlsOrder(), rows[i].order);
        EXPECT_TRUE(h->Logged(logs[i]));
        // The cycle moves the pivot only: the view state stays.
        EXPECT_EQ(View(), eCAMARA_TYPE::ThirdPerson);
    }
}

// The HUD's camera button: every driving view in turn, each kept as the view state.
TEST_F(CameraViews, CameraButtonGoesThroughEveryView) {
    Load();
    h->Step(2);
    struct Row {
        eCAMARA_TYPE view;
        const char* pose;
        bool mirror;
        bool freeLook;
        int order;
    };
    const Row rows[] = {{eCAMARA_TYPE::Cockpit, "gFPS", true, true, 1},
                        {eCAMARA_TYPE::TopViewCamera, "TopViewCamera", false, false, -1},
                        {eCAMARA_TYPE::ThirdPerson, "gTPS", false, false, -1},
                        {eCAMARA_TYPE::Cockpit, "gFPS", true, true, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pose);
        h->Get("CamaraParent/PPC")->SetActive(true);
        cam->NextView();
        EXPECT_EQ(View(), r.view);
        ExpectPose(r.pose);
        EXPECT_EQ(Mirror(), r.mirror);
        EXPECT_EQ(Overlay(), r.mirror);
        EXPECT_EQ(FreeLook(), r.freeLook);
        EXPECT_EQ(ControlsOrder(), r.order);
        EXPECT_EQ(cam->_ePreviousCamarastate, r.view);
        EXPECT_FALSE(h->Get("CamaraParent/PPC")->activeSelf());
    }
    // The top view and third person are different places, not one view twice.
    Transform* top = h->Get("CamaraParent/TopViewCamera")->transform();
    Transform* chase = h->Get("CamaraParent/gTPS")->transform();
    EXPECT_GT(V3::Distance(top->localPosition(), chase->localPosition()), 5.0f);
    EXPECT_GT(Quat::Angle(top->localRotation(), chase->localRotation()), 30.0f);
}

TEST_F(CameraViews, CameraButtonDoesNothingOutsidePlayAndOnlyRecordsWhileReversing) {
    Load();
    h->Step(2);
    StaticVAriables::mGameState = eGAME_STATE::Pause;
    cam->NextView();
    EXPECT_EQ(View(), eCAMARA_TYPE::ThirdPerson);
    ExpectPose("gTPS");
    StaticVAriables::mGameState = eGAME_STATE::GamePlay;
    cam->ReverseCamara();
    cam->NextView();
    EXPECT_EQ(View(), eCAMARA_TYPE::Reverse);
    ExpectPose("RVC");
    EXPECT_EQ(cam->_ePreviousCamarastate, eCAMARA_TYPE::Reverse);
}

TEST_F(CameraViews, TopViewStaysWhileReversingAndComesBackAfterTheChildren) {
    Load();
    h->Step(2);
    cam->NextView();
    cam->NextView();
    ASSERT_EQ(View(), eCAMARA_TYPE::TopViewCamera);
    cam->ReverseCamara();
    EXPECT_EQ(View(), eCAMARA_TYPE::TopViewCamera);
    ExpectPose("TopViewCamera");
    cam->Resetcamaraposfordirve();
    EXPECT_EQ(View(), eCAMARA_TYPE::TopViewCamera);

    cam->PAssengerEntryCamara();
    ExpectPose("PPC");
    EXPECT_FALSE(CanDrive());
    cam->ResetCAmarapos();
    EXPECT_TRUE(h->Logged("Current State:TopViewCamera"));
    EXPECT_EQ(View(), eCAMARA_TYPE::TopViewCamera);
    ExpectPose("TopViewCamera");
    EXPECT_FALSE(h->Get("CamaraParent/PPC")->activeSelf());
    EXPECT_TRUE(CanDrive());

    // From the top view on to third person: the children hand back third person.
    cam->NextView();
    cam->PAssengerEntryCamara();
    cam->ResetCAmarapos();
    EXPECT_EQ(View(), eCAMARA_TYPE::ThirdPerson);
    ExpectPose("gTPS");
}

TEST_F(CameraViews, ReverseAndDriveFromThirdPerson) {
    Load();
    h->Step(2);
    cam->ReverseCamara();
    EXPECT_EQ(View(), eCAMARA_TYPE::Reverse);
    ExpectPose("RVC");
    cam->Resetcamaraposfordirve();
    EXPECT_EQ(View(), eCAMARA_TYPE::ThirdPerson);
    ExpectPose("gTPS");
    cam->Resetcamaraposfordirve();  // only out of Reverse
    EXPECT_EQ(View(), eCAMARA_TYPE::ThirdPerson);
}

TEST_F(CameraViews, ReverseInTheCockpitKeepsTheCockpit) {
    Load();
    h->Step(2);
    cam->ChangeCamaraFunction();
    ASSERT_EQ(View(), eCAMARA_TYPE::Cockpit);
    cam->ReverseCamara();
    EXPECT_EQ(View(), eCAMARA_TYPE::Cockpit);
    ExpectPose("gFPS");
    cam->Resetcamaraposfordirve();
    EXPECT_EQ(View(), eCAMARA_TYPE::Cockpit);
    ExpectPose("gFPS");
}

struct PassengerCase {
    const char* name;
    bool fromCockpit;         // the view when the children start walking
    eCAMARA_TYPE restoredTo;  // after they have boarded
    const char* logged;
};

class PassengerView : public CameraViews, public ::testing::WithParamInterface<PassengerCase> {};

TEST_P(PassengerView, TakesControlAndGivesItBackWithTheView) {
    const PassengerCase& c = GetParam();
    Load();
    h->Step(2);
    if (c.fromCockpit) cam->ChangeCamaraFunction();
    cam->PAssengerEntryCamara();
    EXPECT_EQ(View(), eCAMARA_TYPE::Parking);
    EXPECT_TRUE(h->Get("CamaraParent/PPC")->activeSelf());
    ExpectPose("PPC");
    EXPECT_FALSE(CanDrive());

    cam->ResetCAmarapos();
    EXPECT_EQ(View(), c.restoredTo);
    ExpectPose(c.restoredTo == eCAMARA_TYPE::Cockpit ? "gFPS" : "gTPS");
    EXPECT_FALSE(h->Get("CamaraParent/PPC")->activeSelf());
    EXPECT_TRUE(CanDrive());
    EXPECT_TRUE(h->Logged(c.logged));
}

// After the level opens the previous view is None: the restore lands in third person. Once
// the player has been to the cockpit (and even back), the recorded Cockpit brings it back.
INSTANTIATE_TEST_SUITE_P(Views, PassengerView,
                         ::testing::Values(PassengerCase{"FromThirdPerson", false,
                                                         eCAMARA_TYPE::ThirdPerson,
                                                         "Current State:None"},
                                           PassengerCase{"FromCockpit", true, eCAMARA_TYPE::Cockpit,
                                                         "Current State:Cockpit"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CameraViews, CockpitAndBackThenPassengersReturnToTheCockpit) {
    Load();
    h->Step(2);
    cam->ChangeCamaraFunction();  // cockpit (recorded)
    cam->ChangeCamaraFunction();  // third person (not recorded)
    cam->PAssengerEntryCamara();
    cam->ResetCAmarapos();
    EXPECT_TRUE(h->Logged("Current State:Cockpit"));
    EXPECT_EQ(View(), eCAMARA_TYPE::Cockpit);
}

TEST_F(CameraViews, PassengerViewOnlyInPlayAndTheResetGivesControlBackOnlyInPlay) {
    Load();
    h->Step(2);
    StaticVAriables::mGameState = eGAME_STATE::Instruction;
    cam->PAssengerEntryCamara();
    EXPECT_EQ(View(), eCAMARA_TYPE::ThirdPerson);
    EXPECT_TRUE(CanDrive());

    h->Get<VehicleController>("Bus")->setCanControl(false);
    cam->ResetCAmarapos();
    EXPECT_TRUE(h->Logged("Current State:None"));
    // Outside play the toggle refuses, so the view is put back directly: the state and
    // the camera agree on the recorded view (third person when none was recorded).
    EXPECT_EQ(View(), eCAMARA_TYPE::ThirdPerson);
    ExpectPose("gTPS");
    EXPECT_FALSE(CanDrive()) << "the bus drives under a page";
    StaticVAriables::mGameState = eGAME_STATE::GamePlay;
    cam->ResetCAmarapos();
    EXPECT_TRUE(CanDrive());
}

TEST_F(CameraViews, FrontCamToggles) {
    Load();
    h->Step(2);
    cam->Frontcam();
    EXPECT_EQ(View(), eCAMARA_TYPE::Cockpit);
    ExpectPose("gFPS");
}

TEST_F(CameraViews, WithoutHudOrBusTheViewsStillWork) {
    ASSERT_EQ(h->LoadSceneByName("CameraRig"), "");
    StaticVAriables::mGameState = eGAME_STATE::GamePlay;
    h->Step(2);
    auto* c = CamaraSettings::Instance.get();
    ASSERT_NE(c, nullptr);
    c->ChangeCamaraFunction();
    c->PAssengerEntryCamara();
    c->ResetCAmarapos();
    c->ReverseCamara();  // the restore went back to the cockpit: no reverse view
    c->ChangeCameraAngle();
    EXPECT_EQ(StaticVAriables::mCamaraState, eCAMARA_TYPE::Cockpit);
    EXPECT_EQ(h->CountLogged(LogLevel::Error), 0);
}

TEST_F(CameraViews, HiddenMarkerIsTakenFromTheSceneReference) {
    // Found by tag only while active; a scene that starts with the passenger marker hidden
    // names it instead.
    auto doc = ReadFixtureScene("CameraRig");
    auto& rig = doc["objects"][0];
    for (auto& c : rig["children"])
        if (c["name"] == "PPC") c["active"] = false;
    rig["components"][0]["gParkPos"] = {{"ref", "CamaraParent/PPC"}};
    ASSERT_EQ(h->LoadSceneDoc(doc), "");
    StaticVAriables::mGameState = eGAME_STATE::GamePlay;
    h->Step(2);
    cam = CamaraSettings::Instance.get();
    EXPECT_EQ(cam->gParkPos.get(), h->Get("CamaraParent/PPC"));
    EXPECT_EQ(cam->gTPS.get(), h->Get("CamaraParent/gTPS"));
    cam->PAssengerEntryCamara();
    EXPECT_TRUE(h->Get("CamaraParent/PPC")->activeSelf());
    ExpectPose("PPC");
}

TEST_F(CameraViews, InstanceClearsWithTheScene) {
    Load();
    h->Step();
    h->world().Destroy(h->Get("CamaraParent"));
    h->Step();
    EXPECT_FALSE(CamaraSettings::Instance);
}

}  // namespace
}  // namespace sr::test
