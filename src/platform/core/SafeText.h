#pragma once
// Text that came from outside the game (a downloaded document, a link, a server's
// message, a command-line value) on its way to the terminal or the log: control
// characters (escape and bell sequences that retitle the window or clear the screen,
// line breaks that would forge a log line of their own) and bytes that are not UTF-8
// are shown as escapes, and the text is cut to a length a line can hold.
#include <cstddef>
#include <string>
#include <string_view>

namespace sr::SafeText {

// The longest piece of outside text a log line shows by default.
inline constexpr size_t kMaxShown = 200;

// `text` with every control character written as \n, \r, \t or \xNN (C1 controls and
// broken UTF-8 too) and a backslash as \\, cut after `maxBytes` of the original with
// "... (N bytes)".
std::string Shown(std::string_view text, size_t maxBytes = kMaxShown);

// The longest line the log keeps.
inline constexpr size_t kMaxLogLine = 4096;
// A whole log line: control characters as in Shown (a backslash stays as it is, so the
// game's own quoted text reads as written), cut after `maxBytes`. Text with nothing to
// escape comes back as it is.
std::string ForLog(std::string_view line, size_t maxBytes = kMaxLogLine);

}  // namespace sr::SafeText
