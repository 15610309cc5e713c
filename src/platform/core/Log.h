#pragma once
// The game's log over spdlog. Every line is also kept in memory (the tail for --dump,
// all of it for tests that read what was logged).
#include <spdlog/fmt/fmt.h>

#include <string>
#include <string_view>
#include <vector>

namespace sr {

enum class LogLevel { Trace, Debug, Info, Warning, Error, Off };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    static void Info(std::string_view msg);
    static void Warning(std::string_view msg);
    static void Error(std::string_view msg);
    static void Debug(std::string_view msg);
    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Info(std::string_view(fmt::format(f, std::forward<A>(a)...)));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Warning(std::string_view(fmt::format(f, std::forward<A>(a)...)));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Error(std::string_view(fmt::format(f, std::forward<A>(a)...)));
    }

    // Lines at or above this level reach the console (the capture keeps everything
    // from Info up).
    static void SetConsoleLevel(LogLevel l);
    static bool ParseLevel(std::string_view name, LogLevel& out);
    static void SetConsoleEnabled(bool on);

    // Also writes every line at or above `level` to `path`, rotating it at `maxBytes`
    // into `path.1` ... `path.<keep>`; false (with one warning) when the file cannot be
    // made. A second call moves the log to the new file.
    static bool OpenFile(const std::string& path, LogLevel level, size_t maxBytes = 1 << 20,
                         size_t keep = 3);
    static void CloseFile();
    // Where a player's log goes: $XDG_STATE_HOME/schoolrun/schoolrun.log, or under
    // ~/.local/state when that is unset; "" when neither can be known.
    static std::string DefaultFilePath();

    // The captured lines, oldest first, and their count of errors/warnings.
    static std::vector<LogLine> Captured();
    static std::vector<std::string> Tail(size_t n);
    static void ClearCaptured();
    static bool Contains(std::string_view text);
    static int Count(LogLevel level);
    static std::string_view LevelName(LogLevel l);
};

}  // namespace sr
