// Starting an SDL part where no session bus is named (a bare X server, a test display)
// forks nothing: the D-Bus library would otherwise fork a bus launcher, and a child
// forked from a process with other threads can hang before it gets to exec, taking the
// game's start with it. The environment is the player's again after the call.
#include "platform/backends/SdlSubsystem.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <cstdlib>
#include <optional>
#include <string>

namespace sr::test {
namespace {

std::atomic<int> gForks{0};

// Sets or clears a variable for one test and puts it back after.
class EnvVar {
  public:
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

std::optional<std::string> Get(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
}

struct Part {
    const char* name;
    Uint32 flags;
    const char* busAddress;  // the player's DBUS_SESSION_BUS_ADDRESS; null: none named
};

void PrintTo(const Part& p, std::ostream* os) { *os << p.name; }

class SdlSubsystemStart : public ::testing::TestWithParam<Part> {
  protected:
    static void SetUpTestSuite() {
        pthread_atfork([] { ++gForks; }, nullptr, nullptr);
    }
};

TEST_P(SdlSubsystemStart, ForksNothingAndLeavesTheEnvironmentAsItWas) {
    const Part& p = GetParam();
    // The D-Bus library launches a bus only for a process with an X display to find it on.
    EnvVar display("DISPLAY", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : ":0");
    EnvVar bus("DBUS_SESSION_BUS_ADDRESS", p.busAddress);
    EnvVar runtime("XDG_RUNTIME_DIR", nullptr);
    EnvVar audio("SDL_AUDIODRIVER", "dummy");
    EnvVar compose("XCOMPOSEFILE", nullptr);
    const auto before = Get("DBUS_SESSION_BUS_ADDRESS");

    gForks = 0;
    ASSERT_TRUE(SdlSubsystem::Start(p.flags)) << SDL_GetError();
    SDL_QuitSubSystem(p.flags);
    EXPECT_EQ(gForks.load(), 0);
    EXPECT_EQ(Get("DBUS_SESSION_BUS_ADDRESS"), before);
    EXPECT_FALSE(Get("XCOMPOSEFILE"));
}

INSTANTIATE_TEST_SUITE_P(Parts, SdlSubsystemStart,
                         ::testing::Values(Part{"AudioWithoutABus", SDL_INIT_AUDIO, nullptr},
                                           Part{"GamepadsWithoutABus", SDL_INIT_GAMECONTROLLER,
                                                nullptr},
                                           Part{"AudioWithThePlayersBus", SDL_INIT_AUDIO,
                                                "unix:path=/nonexistent/schoolrun-test-bus"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace sr::test
