#include "platform/core/SafeText.h"

namespace sr::SafeText {

namespace {

void Hex(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 0xf];
}

// Length of the well-formed UTF-8 sequence at `s[i]`, or 0.
size_t Utf8Length(std::string_view s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n = c >= 0xf0 && c <= 0xf4 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 && c <= 0xdf ? 2 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xc0) != 0x80) return 0;
    const auto c1 = static_cast<unsigned char>(s[i + 1]);
    if (n == 3 && ((c == 0xe0 && c1 < 0xa0) || (c == 0xed && c1 >= 0xa0))) return 0;
    if (n == 4 && ((c == 0xf0 && c1 < 0x90) || (c == 0xf4 && c1 >= 0x90))) return 0;
    return n;
}

std::string Escaped(std::string_view text, size_t maxBytes, bool backslash) {
    const std::string_view kept = text.substr(0, maxBytes);
    std::string out;
    out.reserve(kept.size() + 16);
    for (size_t i = 0; i < kept.size();) {
        const auto c = static_cast<unsigned char>(kept[i]);
        if (c < 0x80) {
            if (c == '\n')
                out += "\\n";
            else if (c == '\r')
                out += "\\r";
            else if (c == '\t')
                out += "\\t";
            else if (c == '\\' && backslash)
                out += "\\\\";
            else if (c < 0x20 || c == 0x7f)
                Hex(out, c);
            else
                out += static_cast<char>(c);
            ++i;
            continue;
        }
        const size_t n = Utf8Length(kept, i);
        // C1 controls (U+0080 to U+009F) act on terminals as escapes do.
        if (n == 0 || (n == 2 && c == 0xc2 && static_cast<unsigned char>(kept[i + 1]) < 0xa0)) {
            Hex(out, c);
            ++i;
            continue;
        }
        out.append(kept.substr(i, n));
        i += n;
    }
    if (text.size() > maxBytes) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace

std::string Shown(std::string_view text, size_t maxBytes) { return Escaped(text, maxBytes, true); }

std::string ForLog(std::string_view line, size_t maxBytes) {
    bool plain = line.size() <= maxBytes;
    for (size_t i = 0; plain && i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        plain = c >= 0x20 && c < 0x7f;
    }
    return plain ? std::string(line) : Escaped(line, maxBytes, false);
}

}  // namespace sr::SafeText
