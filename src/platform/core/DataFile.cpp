#include "platform/core/DataFile.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace sr::DataFile {

namespace fs = std::filesystem;
using nlohmann::json;

bool SafeName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string part = name.substr(start, end - start);
        if (part == ".." || (part.empty() && end != name.size())) return false;
        start = end + 1;
    }
    return true;
}

std::string PathIn(const std::string& dir, const std::string& folder, const std::string& name,
                   std::string& error) {
    if (!SafeName(name)) {
        error = "\"" + name + "\" is not a file name inside " + folder + "/";
        return "";
    }
    std::string base = dir.empty() ? folder : dir + "/" + folder;
    return base + "/" + name;
}

std::string CheckFile(const std::string& path, std::uintmax_t maxBytes) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (ec || !fs::exists(st)) return "no file " + path;
    if (!fs::is_regular_file(st)) return path + " is not a regular file";
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return "cannot read " + path;
    if (size > maxBytes)
        return path + " is " + std::to_string(size) + " bytes, more than the " +
               std::to_string(maxBytes) + " allowed";
    return "";
}

bool ReadText(const std::string& path, std::uintmax_t maxBytes, std::string& out,
              std::string& error) {
    if (error = CheckFile(path, maxBytes); !error.empty()) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    out.clear();
    char buf[1 << 16];
    while (in && out.size() <= maxBytes) {
        in.read(buf, sizeof buf);
        out.append(buf, static_cast<size_t>(in.gcount()));
    }
    if (out.size() > maxBytes) {  // it grew since it was checked
        error = path + " is larger than the " + std::to_string(maxBytes) + " bytes allowed";
        return false;
    }
    return true;
}

bool ParseJson(const std::string& text, const std::string& what, json& out, std::string& error) {
    bool tooDeep = false;
    // Values past the depth are dropped while parsing (the parser itself does not
    // recurse), so no deep tree is ever built.
    json::parser_callback_t cb = [&](int depth, json::parse_event_t, json&) {
        if (depth <= kMaxJsonDepth) return true;
        tooDeep = true;
        return false;
    };
    out = json::parse(text, cb, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (out.is_discarded()) {
        // A position helps whoever edits the file: the parser's own message has it.
        try {
            json ignored = json::parse(text, cb, true, true);
        } catch (const json::exception& e) {  // a syntax error, or a number past a double
            error = what + ": not valid JSON (" + e.what() + ")";
            return false;
        }
        error = what + ": not valid JSON";
        return false;
    }
    if (tooDeep) {
        error = what + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        out = json();
        return false;
    }
    return true;
}

bool ReadJson(const std::string& path, std::uintmax_t maxBytes, json& out, std::string& error) {
    std::string text;
    return ReadText(path, maxBytes, text, error) && ParseJson(text, path, out, error);
}

}  // namespace sr::DataFile
