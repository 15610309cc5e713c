#include "platform/core/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>

#include "platform/core/SafeText.h"
#include "platform/core/UserFolders.h"

namespace sr {

namespace {

// Once the capture holds this many lines, each new one pushes out the oldest.
constexpr size_t kCaptureLimit = 20000;

struct CaptureState {
    // Readers reach the lines without going through the sink, so the sink's own mutex would not
    // cover them.
    std::mutex mu;
    std::deque<LogLine> lines;
};

CaptureState& Capture() {
    static CaptureState s;
    return s;
}

LogLevel FromSpd(spdlog::level::level_enum l) {
    switch (l) {
        case spdlog::level::trace:
            return LogLevel::Trace;
        case spdlog::level::debug:
            return LogLevel::Debug;
        case spdlog::level::info:
            return LogLevel::Info;
        case spdlog::level::warn:
            return LogLevel::Warning;
        case spdlog::level::err:
        // LogLevel has no critical level, so those messages count as errors.
        case spdlog::level::critical:
            return LogLevel::Error;
        default:
            return LogLevel::Off;
    }
}

spdlog::level::level_enum ToSpd(LogLevel l) {
    switch (l) {
        case LogLevel::Trace:
            return spdlog::level::trace;
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        case LogLevel::Off:
            return spdlog::level::off;
    }
    return spdlog::level::info;
}

class CaptureSink : public spdlog::sinks::base_sink<std::mutex> {
  protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // Trace and debug messages are not captured, so Count gives 0 for those two levels even
        // when a log file records them.
        if (msg.level < spdlog::level::info) return;
        auto& c = Capture();
        std::lock_guard<std::mutex> lock(c.mu);
        // Stores the bare message without any sink's pattern. The text is copied because the
        // payload is a view that is valid only during this call.
        c.lines.push_back(
            {FromSpd(msg.level), std::string(msg.payload.begin(), msg.payload.end())});
        if (c.lines.size() > kCaptureLimit) c.lines.pop_front();
    }
    void flush_() override {}
};

struct Loggers {
    std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> console;
    std::shared_ptr<spdlog::sinks::sink> file;
    std::shared_ptr<spdlog::logger> logger;
    Loggers() {
        console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        console->set_pattern("[%l] %v");
        // A player's terminal shows what needs attention; the rest goes to the log file.
        console->set_level(spdlog::level::warn);
        auto capture = std::make_shared<CaptureSink>();
        logger = std::make_shared<spdlog::logger>("schoolrun",
                                                  spdlog::sinks_init_list{console, capture});
        // A higher level here would drop messages before any sink saw them, and a file opened at
        // debug would stay without its debug lines.
        logger->set_level(spdlog::level::trace);
    }
};

Loggers& L() {
    static Loggers l;
    return l;
}

}  // namespace

// Every line is one line of printable text, whatever a message carries from outside: an
// escape sequence would act on the player's terminal, a line break forge a line.
void Log::Info(std::string_view msg) { L().logger->info(SafeText::ForLog(msg)); }
void Log::Warning(std::string_view msg) { L().logger->warn(SafeText::ForLog(msg)); }
void Log::Error(std::string_view msg) { L().logger->error(SafeText::ForLog(msg)); }
void Log::Debug(std::string_view msg) { L().logger->debug(SafeText::ForLog(msg)); }

void Log::SetConsoleLevel(LogLevel l) { L().console->set_level(ToSpd(l)); }
void Log::SetConsoleEnabled(bool on) {
    // Turning the console back on returns it to warnings and above, whatever SetConsoleLevel had
    // chosen before.
    L().console->set_level(on ? spdlog::level::warn : spdlog::level::off);
}

bool Log::OpenFile(const std::string& path, LogLevel level, size_t maxBytes, size_t keep) {
    // Closing first keeps at most one file sink on the logger. It also means that when the new
    // file cannot be opened, the earlier one is no longer written to.
    CloseFile();
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    // A failure to create the folder is not examined here; it shows when the sink cannot open its
    // file and throws.
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, maxBytes, keep);
        sink->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
        sink->set_level(ToSpd(level));
        L().file = sink;
        L().logger->sinks().push_back(sink);
        // What a player reports after a crash must be on disk by then.
        L().logger->flush_on(spdlog::level::warn);
    } catch (const spdlog::spdlog_ex& e) {
        // No file sink is attached at this point, so the warning reaches the console and the
        // capture.
        Warning(fmt::format("No log file: cannot write {} ({})", path, e.what()));
        return false;
    }
    return true;
}

void Log::CloseFile() {
    Loggers& l = L();
    if (!l.file) return;
    l.logger->flush();
    auto& sinks = l.logger->sinks();
    // The logger and L().file each hold the sink, so both must let go before the file is closed.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), l.file), sinks.end());
    l.file.reset();
}

std::string Log::DefaultFilePath() {
    std::string state = UserFolders::State();
    // An empty result means there is no state folder to put a log in.
    return state.empty() ? ""
                         : (std::filesystem::path(state) / "schoolrun" / "schoolrun.log").string();
}

// Names must match exactly, in lower case, and out keeps its value when none does. Both "warn" and
// "warning" are accepted, so what LevelName returns can be parsed back.
bool Log::ParseLevel(std::string_view name, LogLevel& out) {
    static const std::pair<std::string_view, LogLevel> names[] = {
        {"trace", LogLevel::Trace},  {"debug", LogLevel::Debug},     {"info", LogLevel::Info},
        {"warn", LogLevel::Warning}, {"warning", LogLevel::Warning}, {"error", LogLevel::Error},
        {"off", LogLevel::Off}};
    for (auto& [n, l] : names)
        if (n == name) {
            out = l;
            return true;
        }
    return false;
}

std::string_view Log::LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Trace:
            return "trace";
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Off:
            return "off";
    }
    return "info";
}

// Returns a copy, so callers can walk the lines without holding the lock while logging goes on.
std::vector<LogLine> Log::Captured() {
    auto& c = Capture();
    std::lock_guard<std::mutex> lock(c.mu);
    return {c.lines.begin(), c.lines.end()};
}

std::vector<std::string> Log::Tail(size_t n) {
    auto& c = Capture();
    std::lock_guard<std::mutex> lock(c.mu);
    std::vector<std::string> out;
    // Comparing before subtracting keeps the unsigned result from wrapping: 5 lines with n = 2
    // start at 3, and with n = 10 at 0.
    size_t start = c.lines.size() > n ? c.lines.size() - n : 0;
    for (size_t i = start; i < c.lines.size(); ++i)
        out.push_back(fmt::format("[{}] {}", LevelName(c.lines[i].level), c.lines[i].text));
    return out;
}

void Log::ClearCaptured() {
    auto& c = Capture();
    std::lock_guard<std::mutex> lock(c.mu);
    c.lines.clear();
}

bool Log::Contains(std::string_view text) {
    // Searches a snapshot, so lines logged after the copy is taken are not seen.
    for (auto& l : Captured())
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

// Counts lines at exactly this level, so asking for warnings does not include errors. Lines
// already pushed out of the capture or cleared are not counted.
int Log::Count(LogLevel level) {
    int n = 0;
    for (auto& l : Captured())
        if (l.level == level) ++n;
    return n;
}

}  // namespace sr
