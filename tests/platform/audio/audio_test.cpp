/*
 * Checks how audio sources start, stop, mix their volume and report bad clips, and how the length
 * of a sound file is read. Most tests write small sound files into a temporary folder, load a
 * scene from JSON and look at what the null backend recorded: plays() is the history of starts,
 * voices() holds what is sounding now. Wav() and Ogg() build the files byte by byte, so their
 * exact length is known. The last two tests use the SDL mixer itself, choosing its driver through
 * an environment variable before opening it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/backends/SdlMixerBackend.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "support/Harness.h"

namespace sr {
namespace {

namespace fs = std::filesystem;

// Writes the lowest byte first, as RIFF and Ogg want it, whatever the machine's own order: 8000 is
// 0x1F40 and goes out as 40 1F 00 00.
void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// A silent 16-bit mono WAV of the given length.
std::string Wav(float seconds, uint32_t rate = 8000) {
    // Two bytes a sample: 2 s at 8000 Hz give 32000 bytes.
    const uint32_t data = static_cast<uint32_t>(seconds * rate) * 2;
    std::string s = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36, plus the
    // samples.
    Put32(s, 36 + data);
    s += "WAVEfmt ";
    Put32(s, 16);
    // The length is passed because the bytes include zeros, at which a plain C string would end.
    s += std::string("\x01\x00\x01\x00", 4);  // PCM, one channel
    Put32(s, rate);
    // Bytes per second: the rate times one channel of two bytes.
    Put32(s, rate * 2);
    s += std::string("\x02\x00\x10\x00", 4);  // block align 2, 16 bits
    s += "data";
    Put32(s, data);
    s += std::string(data, '\0');
    return s;
}

// The two pages of an Ogg Vorbis file that say how long it is.
std::string Ogg(uint32_t rate, uint64_t samples) {
    // An Ogg page header has 27 bytes before its segment table: 4 for the mark, these 22, and the
    // segment count that follows.
    std::string s = "OggS" + std::string(22, '\0');
    s.push_back('\x01');  // one segment
    s.push_back('\x1e');  // of 30 bytes
    // The Vorbis identification packet: its type and name, a 4-byte version and one channel, which
    // puts the sample rate at offset 12.
    std::string id = "\x01vorbis" + std::string(4, '\0') + "\x01";
    Put32(id, rate);
    id.resize(30, '\0');
    s += id;
    // Two bytes after the mark put the 64-bit sample position at offset 6. On the last page that
    // is the length of the whole file, so 66150 samples at 22050 Hz last 3 s.
    std::string last = "OggS" + std::string(2, '\0');
    for (int i = 0; i < 8; ++i) last.push_back(static_cast<char>((samples >> (8 * i)) & 0xff));
    last.resize(27, '\0');
    return s + last;
}

// Gives each test its own folder with two good clips and two bad ones, and a harness reading from
// it.
class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        static int n = 0;
        dir = fs::temp_directory_path() /
              ("sr_audio_" + std::to_string(getpid()) + "_" + std::to_string(n++));
        fs::create_directories(dir / "audio");
        Write("music.wav", Wav(2.0f));
        Write("click.wav", Wav(0.5f));
        Write("noise.wav", "RIFF, but nothing after it");
        Write("cut.ogg", "OggS");
        h = std::make_unique<test::Harness>(
            test::HarnessOptions{.dataDir = dir.string(), .dt = 0.1f, .seed = 1});
        world = &h->world();
    }
    void TearDown() override {
        // The harness is released before the folder it reads from is deleted.
        h.reset();
        fs::remove_all(dir);
    }
    void Write(const std::string& name, const std::string& bytes) {
        // The stream closes at the end of the statement, so the file is complete when Write()
        // returns. Binary mode keeps the bytes unchanged on every platform.
        std::ofstream(dir / "audio" / name, std::ios::binary) << bytes;
    }
    // A failed ASSERT here leaves only this helper; the calling test goes on with whatever was
    // loaded.
    void Load(const char* text) {
        ASSERT_EQ(world->sceneManager().LoadSceneFromJson(nlohmann::json::parse(text), "Sound"),
                  "");
    }
    void Frames(int n, float dt = 0.1f) {
        h->setDt(dt);
        h->Step(n);
    }
    // Null when the object or its source is missing. The tests use the result unchecked, so the
    // name must be in the loaded scene.
    AudioSource* Source(const char* name) {
        GameObject* go = world->Find(name);
        return go ? go->GetComponent<AudioSource>() : nullptr;
    }
    // Works only while the audio system runs on the null backend, as the pointer is followed
    // unchecked.
    NullAudioBackend& rec() { return *world->system<AudioSystem>().nullBackend(); }

    fs::path dir;
    std::unique_ptr<test::Harness> h;
    World* world = nullptr;
};

constexpr const char* kScene = R"({"objects": [
    {"name": "Music", "components": [{"type": "AudioSource", "clip": "music.wav",
        "loop": true, "volume": 0.5, "playOnAwake": true}]},
    {"name": "Click", "components": [{"type": "AudioSource", "clip": "click.wav"}]}
]})";

TEST_F(AudioTest, PlaysOnAwakeAtItsVolumeAndOnRequest) {
    Load(kScene);
    // The music is there without a single frame having run: playOnAwake starts it during the load.
    ASSERT_EQ(rec().plays().size(), 1u);
    EXPECT_EQ(rec().plays()[0].clip, "music.wav");
    EXPECT_FLOAT_EQ(rec().plays()[0].volume, 0.5f);
    EXPECT_TRUE(rec().plays()[0].loop);
    EXPECT_FALSE(Source("Click")->isPlaying());
    Source("Click")->Play();
    ASSERT_EQ(rec().plays().size(), 2u);
    EXPECT_FLOAT_EQ(rec().plays()[1].volume, 1.0f);
    EXPECT_TRUE(Source("Click")->isPlaying());
}

TEST_F(AudioTest, AOneShotEndsAfterItsLengthOnRealTimeAndALoopGoesOn) {
    Load(kScene);
    Source("Click")->Play();
    Time::setTimeScale(0.0f);  // sound does not wait for the game clock
    // The click lasts 0.5 s. After 4 frames of 0.1 s it still sounds; after 6 it is over.
    Frames(4);
    EXPECT_TRUE(Source("Click")->isPlaying());
    Frames(2);
    EXPECT_FALSE(Source("Click")->isPlaying());
    // In all 36 frames, or 3.6 s, which is longer than the 2 s music clip; only its loop keeps it
    // going.
    Frames(30);
    EXPECT_TRUE(Source("Music")->isPlaying());
    Time::setTimeScale(1.0f);
}

TEST_F(AudioTest, MasterVolumeZeroSilencesEverySourceAndOutlivesASceneLoad) {
    Load(kScene);
    Source("Click")->Play();
    AudioListener::setVolume(0.0f);
    for (auto& [id, v] : rec().voices()) EXPECT_EQ(v.volume, 0.0f) << v.clip;
    Source("Click")->Play();  // started while silent
    EXPECT_EQ(rec().plays().back().volume, 0.0f);
    EXPECT_FALSE(rec().Audible("music.wav"));
    // Each source's own volume must have survived the silence, including that of the click started
    // during it.
    AudioListener::setVolume(1.0f);
    EXPECT_FLOAT_EQ(rec().VolumeOf(Source("Music")->voice()), 0.5f);
    EXPECT_FLOAT_EQ(rec().VolumeOf(Source("Click")->voice()), 1.0f);

    AudioListener::setVolume(0.25f);
    Load(R"({"objects": [{"name": "Jingle", "components": [{"type": "AudioSource",
        "clip": "click.wav", "volume": 0.8, "playOnAwake": true}]}]})");
    Frames(1);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.25f);
    // The source's volume times the master volume: 0.8 x 0.25 = 0.2.
    EXPECT_FLOAT_EQ(rec().plays().back().volume, 0.2f);
    EXPECT_FALSE(rec().Audible("music.wav"));  // its scene is gone
}

TEST_F(AudioTest, AMissingOrBadClipLogsOneLineAndPlaysNothing) {
    // The first and last names have no file at all; the other two are the broken files written in
    // SetUp().
    for (const char* clip : {"nothing.wav", "noise.wav", "cut.ogg", "music.mp3"}) {
        Log::ClearCaptured();
        GameObject* go = world->CreateGameObject(clip);
        auto* s = go->AddComponent<AudioSource>();
        s->clip = clip;
        s->Play();
        s->Play();
        go->AddComponent<AudioSource>()->clip = clip;
        // Three attempts on two sources share one clip name and may log only one error, so the
        // failure has to be remembered for the clip and not for each source.
        go->GetComponents<AudioSource>()[1]->Play();
        EXPECT_EQ(Log::Count(LogLevel::Error), 1) << clip;
        EXPECT_TRUE(Log::Contains(clip));
        EXPECT_FALSE(s->isPlaying());
    }
    EXPECT_TRUE(rec().plays().empty());
}

TEST_F(AudioTest, PlayRestartsAndDisablingStops) {
    Load(kScene);
    AudioSource* click = Source("Click");
    click->Play();
    click->Play();
    // The music and two clicks make three starts but only two voices: the second Play() replaces
    // the click's first voice.
    EXPECT_EQ(rec().plays().size(), 3u);
    EXPECT_EQ(rec().voices().size(), 2u);
    click->gameObject()->SetActive(false);
    EXPECT_FALSE(click->isPlaying());
    EXPECT_EQ(rec().voices().size(), 1u);
    click->gameObject()->SetActive(true);  // not playOnAwake: stays silent
    EXPECT_FALSE(click->isPlaying());
    Source("Music")->setMute(true);
    EXPECT_FALSE(rec().Audible("music.wav"));
}

TEST_F(AudioTest, ReadsTheLengthOfWavAndOggFiles) {
    Write("long.ogg", Ogg(22050, 66150));
    // Only a file's head and end are read: the last page and the data chunk lie far in.
    const std::string twoPages = Ogg(44100, 44100 * 600);
    const size_t last = twoPages.rfind("OggS");
    // Pushes the last page 300000 bytes away from the first. 44100 x 600 samples at 44100 Hz are
    // still 600 s.
    Write("ten_minutes.ogg",
          twoPages.substr(0, last) + std::string(300000, 'x') + twoPages.substr(last));
    std::string listed = Wav(4.0f, 44100);
    std::string list = "LIST";
    Put32(list, 100001);  // odd: a pad byte follows
    // Offset 36 is just before the data chunk: 12 bytes of RIFF header and 24 of format chunk. The
    // reader must step over 100001 bytes and the pad byte to find it.
    listed.insert(36, list + std::string(100002, '\0'));
    Write("listed.wav", listed);
    std::string cut = Wav(2.0f);
    // The header still promises 2 s, but 16000 bytes, one second at 8000 Hz, are cut off. The
    // expected length is 1 s, so the bytes really present count.
    cut.resize(cut.size() - 8000 * 2);  // a second of the samples is missing
    Write("cut.wav", cut);
    struct Row {
        const char* file;
        bool ok;
        float seconds;
    };
    for (const Row& r :
         {Row{"music.wav", true, 2.0f}, Row{"click.wav", true, 0.5f}, Row{"long.ogg", true, 3.0f},
          Row{"ten_minutes.ogg", true, 600.0f}, Row{"listed.wav", true, 4.0f},
          Row{"cut.wav", true, 1.0f}, Row{"noise.wav", false, 0}, Row{"cut.ogg", false, 0},
          Row{"absent.wav", false, 0}}) {
        // Starts at -1, so a length that was never filled in cannot pass for a real one.
        float len = -1;
        std::string err;
        EXPECT_EQ(NullAudioBackend::ReadLength((dir / "audio" / r.file).string(), len, err), r.ok)
            << r.file;
        if (r.ok)
            EXPECT_NEAR(len, r.seconds, 1e-3) << r.file;
        else
            EXPECT_FALSE(err.empty()) << r.file;
    }
}

TEST_F(AudioTest, TheMixerBackendPlaysOnADummyDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlMixerBackend mixer;
    std::string err;
    // A build or machine without SDL audio skips the test and does not fail it.
    if (!mixer.Open(err)) GTEST_SKIP() << "no SDL audio: " << err;
    auto clip = mixer.LoadClip((dir / "audio" / "click.wav").string(), "click.wav", err);
    ASSERT_NE(clip, nullptr) << err;
    EXPECT_NEAR(clip->length(), 0.5f, 0.01f);
    // Looped, so the half-second clip cannot run out before IsPlaying() is asked.
    VoiceId v = mixer.Play(clip, true, 0.5f);
    EXPECT_TRUE(mixer.IsPlaying(v));
    mixer.Stop(v);
    EXPECT_FALSE(mixer.IsPlaying(v));
    EXPECT_EQ(mixer.LoadClip((dir / "audio" / "noise.wav").string(), "noise.wav", err), nullptr);
    EXPECT_FALSE(err.empty());
}

// A machine whose sound driver cannot answer still plays, silently, and says so once.
TEST_F(AudioTest, NoAnsweringDeviceFallsBackToTheSilentDriverWithOneWarning) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log::ClearCaptured();
    {
        // The inner block closes the mixer before the driver variable is changed again.
        SdlMixerBackend mixer;
        std::string err;
        ASSERT_TRUE(mixer.Open(err)) << err;
        // Opening still succeeds when the named driver doesn't exist; silent() is how a caller can
        // tell.
        EXPECT_TRUE(mixer.silent());
        auto clip = mixer.LoadClip((dir / "audio" / "click.wav").string(), "click.wav", err);
        ASSERT_NE(clip, nullptr) << err;
        EXPECT_NEAR(clip->length(), 0.5f, 0.01f);
    }
    // The variable belongs to the whole process, so later tests would otherwise inherit the
    // unknown driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    EXPECT_TRUE(Log::Contains("No sound device answered; the game plays without sound"));
}

}  // namespace
}  // namespace sr
