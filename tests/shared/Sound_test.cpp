// Music by scene, the three sound switches and the short sounds, as heard by the
// recording audio backend.
#include <gtest/gtest.h>

#include "gameplay/PrefKeys.h"
#include "gameplay/StaticVAriables.h"
#include "menus/MenusFixture.h"
#include "menus/pagelist/Settings.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Image.h"
#include "shared/AudioManager.h"
#include "shared/SoundHandler.h"
#include "shared/SoundManager.h"
#include "support/UiHarness.h"

namespace sr::test {
namespace {

const char* const kMusic[] = {"menu_music.wav", "city_music.wav", "village_music.wav",
                              "loading_music.wav"};

struct MusicCase {
    const char* scene;
    const char* music;  // "" = none
};

void PrintTo(const MusicCase& c, std::ostream* os) { *os << c.scene; }

class MusicByScene : public MenusTest, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(MusicByScene, TheScenesOwnMusicAndNothingElseStarts) {
    Load(GetParam().scene);
    h->Step();
    const std::string want = GetParam().music;
    for (const char* m : kMusic) EXPECT_EQ(Plays(m), want == m ? 1 : 0) << m;
    if (!want.empty()) {
        EXPECT_TRUE(rec().Audible(want));
    }
    EXPECT_EQ(rec().plays().size(), want.empty() ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Scenes, MusicByScene,
                         ::testing::Values(MusicCase{"Menu", "menu_music.wav"},
                                           MusicCase{"City1", "city_music.wav"},
                                           MusicCase{"Village1", "village_music.wav"},
                                           MusicCase{"LoadingScene", "loading_music.wav"},
                                           MusicCase{"MenuScene", ""}),
                         [](const auto& p) { return std::string(p.param.scene); });

TEST_F(MenusTest, ALevelSelectionSceneStartsNoMusicOfItsOwn) {
    // The same player under another scene name stays quiet.
    ASSERT_EQ(h->world().sceneManager().LoadSceneFromJson(
                  nlohmann::json::parse(R"({"objects": [{"name": "SoundManager",
                      "components": [{"type": "SoundManager"}]}]})"),
                  "LevelSelection"),
              "");
    h->Step();
    EXPECT_TRUE(rec().plays().empty());
    EXPECT_EQ(h->CountLogged(LogLevel::Warning), 0);
}

TEST_F(MenusTest, EachSceneLoadHandsTheSoundPlayerOverToTheNewScene) {
    Load("Menu");
    h->Step();
    SoundManager* menuPlayer = SoundManager::staticscript_soundMgr.get();
    ASSERT_NE(menuPlayer, nullptr);
    EXPECT_EQ(menuPlayer, h->Get<SoundManager>("SoundManager"));

    Load("City1");
    h->Step();
    SoundManager* cityPlayer = SoundManager::staticscript_soundMgr.get();
    ASSERT_NE(cityPlayer, nullptr);
    EXPECT_EQ(cityPlayer, h->Get<SoundManager>("SoundManager"));
    EXPECT_FALSE(rec().Audible("menu_music.wav"));  // went with its scene
    EXPECT_TRUE(rec().Audible("city_music.wav"));

    cityPlayer->gameObject()->SetActive(false);
    EXPECT_FALSE(SoundManager::staticscript_soundMgr);
}

struct JingleCase {
    const char* scene;
    const char* call;
    const char* jingle;
    const char* music;
    bool musicPlaysOn;
};

void PrintTo(const JingleCase& c, std::ostream* os) { *os << c.scene << " " << c.call; }

class LevelEndJingle : public MenusTest, public ::testing::WithParamInterface<JingleCase> {};

TEST_P(LevelEndJingle, OnlyTheVillageMusicGivesWay) {
    const auto& c = GetParam();
    Load(c.scene);
    h->Step();
    ASSERT_TRUE(rec().Audible(c.music));
    ASSERT_TRUE(SoundManager::staticscript_soundMgr->CallMethod(c.call));
    EXPECT_EQ(Plays(c.jingle), 1);
    EXPECT_EQ(rec().Audible(c.music), c.musicPlaysOn);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelEndJingle,
    ::testing::Values(
        JingleCase{"City1", "LevelWin", "level_win.wav", "city_music.wav", true},
        JingleCase{"City1", "LevelFail", "level_fail.wav", "city_music.wav", true},
        JingleCase{"Village1", "LevelWin", "level_win.wav", "village_music.wav", false},
        JingleCase{"Village1", "LevelFail", "level_fail.wav", "village_music.wav", false}),
    [](const auto& p) { return std::string(p.param.scene) + p.param.call; });

TEST_F(MenusTest, ShortSoundsReachTheAudioBackend) {
    const std::pair<const char*, const char*> calls[] = {
        {"ButtonSound", "button_click.wav"},
        {"SelectionPage", "selection_page.wav"},
        {"LevelSelectionPage", "level_selection.wav"},
        {"LevelWin", "level_win.wav"},
        {"LevelFail", "level_fail.wav"},
    };
    Load("MenuScene");
    h->Step();
    for (auto [call, clip] : calls) {
        ASSERT_TRUE(SoundManager::staticscript_soundMgr->CallMethod(call)) << call;
        EXPECT_EQ(Plays(clip), 1) << call;
        EXPECT_FLOAT_EQ(rec().plays().back().volume, 1.0f) << call;
    }
}

TEST_F(MenusTest, APressAnimatedAsAClickPlaysTheClickSound) {
    Load("Menu");
    h->Step();
    ASSERT_TRUE(Press(h->world(), "PlayButton"));
    EXPECT_EQ(Plays("button_click.wav"), 1);
}

TEST_F(MenusTest, APlayerWithMissingSourcesWarnsAndGoesOn) {
    LoadText(R"({"objects": [{"name": "SoundManager", "components": [{"type": "SoundManager"}]}]})",
             "Menu");
    h->Step();  // wants the menu music it does not have
    SoundManager::staticscript_soundMgr->LevelWin();
    EXPECT_TRUE(h->Logged("audio_menu is not set"));
    EXPECT_TRUE(h->Logged("audio_levelWin is not set"));
    EXPECT_TRUE(rec().plays().empty());
}

// ---- the run's switch: AudioManager and AudioListenerCheck ----

TEST_F(MenusTest, AppStartInTheMenuPlaysMusicAndOffersToSwitchSoundOff) {
    Load("Menu");
    h->Step();
    EXPECT_EQ(TextOf(h->world(), "Canvas/SoundButton/Caption"), "SOUND OFF");
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_TRUE(rec().Audible("menu_music.wav"));
    EXPECT_EQ(AudioManager::staticscript_audio.get(), h->Get<AudioManager>("Canvas/SoundButton"));
}

TEST_F(MenusTest, SoundClickSilencesEverythingUntilPressedAgain) {
    Load("Menu");
    h->Step();
    ASSERT_TRUE(Press(h->world(), "SoundButton"));
    EXPECT_FALSE(StaticVAriables::sv_bsound);
    EXPECT_EQ(TextOf(h->world(), "Canvas/SoundButton/Caption"), "SOUND ON");
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_FALSE(rec().Audible("menu_music.wav"));
    ASSERT_TRUE(Press(h->world(), "PlayButton"));
    EXPECT_FLOAT_EQ(rec().plays().back().volume, 0.0f);  // the click too

    ASSERT_TRUE(Press(h->world(), "SoundButton"));
    EXPECT_TRUE(StaticVAriables::sv_bsound);
    EXPECT_EQ(TextOf(h->world(), "Canvas/SoundButton/Caption"), "SOUND OFF");
    EXPECT_TRUE(rec().Audible("menu_music.wav"));
}

TEST_F(MenusTest, ASceneLoadedWhileSoundIsOffStaysSilent) {
    Load("Menu");
    h->Step();
    ASSERT_TRUE(Press(h->world(), "SoundButton"));
    AudioListener::setVolume(1.0f);  // something else turned it up meanwhile
    Load("City1");                   // holds an AudioListenerCheck
    h->Step();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_EQ(Plays("city_music.wav"), 1);
    EXPECT_FALSE(rec().Audible("city_music.wav"));

    AudioListener::setVolume(1.0f);
    Load("Menu");  // the AudioManager's start-up follows the switch as well
    h->Step();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_EQ(TextOf(h->world(), "Canvas/SoundButton/Caption"), "SOUND ON");
}

// ---- the settings page's icon: the one sound setting ----

TEST_F(MenusTest, MuteIsTheGamesSoundSwitchAndASceneLoadKeepsIt) {
    Load("Menu");
    h->Step();
    auto* icon = h->Get<Image>("Canvas/SettingsPage/MuteButton");
    EXPECT_EQ(icon->sprite().name, "icons/sound_on");

    ASSERT_TRUE(Press(h->world(), "MuteButton"));
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_FALSE(StaticVAriables::sv_bsound);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::GameSound, -1), 0);
    EXPECT_EQ(icon->sprite().name, "icons/sound_off");
    EXPECT_FALSE(rec().Audible("menu_music.wav"));
    EXPECT_EQ(TextOf(h->world(), "Canvas/SoundButton/Caption"), "SOUND ON");

    // A level, and the menu after it, stay silent.
    Load("City1");
    h->Step();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    Load("Menu");
    h->Step();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_EQ(h->Get<Image>("Canvas/SettingsPage/MuteButton")->sprite().name, "icons/sound_off");

    ASSERT_TRUE(Press(h->world(), "MuteButton"));
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_TRUE(StaticVAriables::sv_bsound);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::GameSound, -1), 1);
    EXPECT_EQ(h->Get<Image>("Canvas/SettingsPage/MuteButton")->sprite().name, "icons/sound_on");
}

// The next start plays as the player left it.
TEST_F(MenusTest, TheStoredSettingIsTheSoundOfTheNextStart) {
    for (int stored : {-1, 0, 1}) {
        SCOPED_TRACE(stored);
        Reset(1.0f / 60.0f);
        if (stored >= 0) Prefs::SetInt(PrefKeys::GameSound, stored);
        AudioManager::RestoreStoredSound();
        Load("Menu");
        h->Step();
        const bool on = stored != 0;
        EXPECT_EQ(StaticVAriables::sv_bsound, on);
        EXPECT_FLOAT_EQ(AudioListener::volume(), on ? 1.0f : 0.0f);
        EXPECT_EQ(TextOf(h->world(), "Canvas/SoundButton/Caption"), on ? "SOUND OFF" : "SOUND ON");
    }
}

TEST_F(MenusTest, TheSettingsIconStartsFromTheMasterVolume) {
    AudioListener::setVolume(0.0f);
    LoadText(R"({"objects": [
        {"name": "Icon", "components": [{"type": "Image", "sprite": "icons/sound_on"}]},
        {"name": "Page", "components": [{"type": "Settings", "SoundButn": {"ref": "Icon"},
            "SoundSprites": ["icons/sound_off", "icons/sound_on"]}]}]})");
    h->Step();
    EXPECT_EQ(h->Get<Image>("Icon")->sprite().name, "icons/sound_off");
}

TEST_F(MenusTest, SettingsWithoutTwoIconsLogsOnceAndStillSwitchesTheVolume) {
    LoadText(R"({"objects": [
        {"name": "Icon", "components": [{"type": "Image", "sprite": "icons/sound_on"}]},
        {"name": "Page", "components": [{"type": "Settings", "SoundButn": {"ref": "Icon"},
            "SoundSprites": ["icons/sound_off"]}]}]})");
    h->Step();
    h->Get<Settings>("Page")->Mute();
    h->Get<Settings>("Page")->Mute();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_EQ(h->CountLogged(LogLevel::Error), 1);
    EXPECT_EQ(h->Get<Image>("Icon")->sprite().name, "icons/sound_on");
}

// ---- the stored flag: SoundHandler ----

TEST_F(MenusTest, TheStoredSoundFlagIsWrittenOnceWhenAbsent) {
    for (int stored : {-1, 0, 1}) {
        SCOPED_TRACE(stored);
        Reset(1.0f / 60.0f);
        if (stored >= 0) Prefs::SetInt(PrefKeys::GameSound, stored);
        Load("Menu");
        EXPECT_EQ(Prefs::GetInt(PrefKeys::GameSound, -1), stored < 0 ? 1 : stored);
        EXPECT_EQ(SoundHandler::Instance.get(), h->Get<SoundHandler>("SoundHandler"));
    }
}

TEST_F(MenusTest, TheSoundFlagButtonSwitchesTheSoundAndItsIconsNameThePress) {
    Load("Menu");
    h->Step();
    EXPECT_FALSE(IsActive(h->world(), "SoundHandler/GameSoundButton/SoundOn"));
    ASSERT_TRUE(Press(h->world(), "GameSoundButton"));
    EXPECT_TRUE(h->Logged("Sound Function"));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::GameSound), 0);
    EXPECT_TRUE(IsActive(h->world(), "SoundHandler/GameSoundButton/SoundOn"));
    EXPECT_FALSE(IsActive(h->world(), "SoundHandler/GameSoundButton/SoundOff"));
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_FALSE(StaticVAriables::sv_bsound);

    ASSERT_TRUE(Press(h->world(), "GameSoundButton"));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::GameSound), 1);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_FALSE(IsActive(h->world(), "SoundHandler/GameSoundButton/SoundOn"));
    EXPECT_TRUE(IsActive(h->world(), "SoundHandler/GameSoundButton/SoundOff"));
}

TEST_F(MenusTest, TheSoundFlagHandlerSurvivesSceneLoads) {
    Load("Menu");
    h->Step();
    SoundHandler* handler = SoundHandler::Instance.get();
    ASSERT_NE(handler, nullptr);
    Load("City1");
    h->Step();
    EXPECT_EQ(SoundHandler::Instance.get(), handler);
    EXPECT_EQ(h->world().Find("SoundHandler"), handler->gameObject());
    ASSERT_TRUE(Press(h->world(), "GameSoundButton"));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::GameSound), 0);
}

}  // namespace
}  // namespace sr::test
