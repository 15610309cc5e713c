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
    // Running up to and including size() lets the part after a last slash be seen too. An empty
    // part is refused except at the very end, so "a//b" fails while "a/" passes. Parts are
    // compared whole, so "a..b" is not taken for "..".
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
    // An empty string from CheckFile means success, and error is left empty in that case.
    if (error = CheckFile(path, maxBytes); !error.empty()) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    out.clear();
    char buf[1 << 16];
    // The cap is tested again before each block, so a file that grows while being read overshoots
    // it by at most one buffer, 65536 bytes.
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

namespace {

// Measures nesting without building anything. (The parser's own callback form, which
// could drop deep values, rescans a whole array at the end of each of its objects: a
// scene of many objects took quadratic time to read.)
struct DepthCheck : json::json_sax_t {
    int depth = 0;
    bool tooDeep = false;
    bool Enter() {
        tooDeep = ++depth > kMaxJsonDepth;
        return !tooDeep;
    }
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(json::number_integer_t) override { return true; }
    bool number_unsigned(json::number_unsigned_t) override { return true; }
    bool number_float(json::number_float_t, const json::string_t&) override { return true; }
    bool string(json::string_t&) override { return true; }
    bool binary(json::binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool key(json::string_t&) override { return true; }
    bool end_object() override { return --depth, true; }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return --depth, true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }
};

}  // namespace

bool ParseJson(const std::string& text, const std::string& what, json& out, std::string& error) {
    // Nesting is checked first, so no deep tree is ever built.
    DepthCheck depth;
    json::sax_parse(text, &depth, json::input_format_t::json, /*strict=*/true,
                    /*ignore_comments=*/true);
    if (depth.tooDeep) {
        error = what + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        out = json();
        return false;
    }
    out = json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (out.is_discarded()) {
        // A position helps whoever edits the file: the parser's own message has it.
        try {
            json ignored = json::parse(text, nullptr, true, true);
        } catch (const json::exception& e) {  // a syntax error, or a number past a double
            error = what + ": not valid JSON (" + e.what() + ")";
            return false;
        }
        error = what + ": not valid JSON";
        return false;
    }
    return true;
}

bool ReadJson(const std::string& path, std::uintmax_t maxBytes, json& out, std::string& error) {
    std::string text;
    return ReadText(path, maxBytes, text, error) && ParseJson(text, path, out, error);
}

}  // namespace sr::DataFile
