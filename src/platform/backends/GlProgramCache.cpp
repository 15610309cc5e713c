/*
 * Keeps linked program binaries in one file so that later starts can skip compiling. Open must run
 * first with a GL context: it decides whether the cache is usable, notes the driver and reads the
 * file through Parse into entries_. Load hands a kept binary to GL, and Store adds a fresh one and
 * rewrites the file through Write. Parse and Write must agree on the order and width of each
 * field. A damaged file or a refused binary costs only a recompile.
 */
#include "platform/backends/GlProgramCache.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/UserFolders.h"

namespace sr {

namespace {

namespace fs = std::filesystem;

// Layout: magic, layout version, driver text, entry count, entries (source hash, binary
// format, size, bytes), then a hash of everything before it.
constexpr char kMagic[8] = {'S', 'R', 'P', 'R', 'O', 'G', 'S', '\n'};
// Must change whenever the fields written by Write change, so that Parse rejects files in the old
// form.
constexpr uint32_t kLayout = 1;
// Far above any program this game links; a larger size is damage.
constexpr uint32_t kMaxBinary = 64u << 20;

std::string GlText(GLenum what) {
    const auto* s = reinterpret_cast<const char*>(glGetString(what));
    return s ? s : "";
}

// Copies the raw bytes of the value in the machine's own order, so the argument's type sets the
// width in the file. That is why Write casts sizes to uint32_t.
template <typename T>
void Put(std::string& out, T v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// Reads values in sequence and fails, without moving, when too few bytes are left. The position
// never passes the end, so the subtraction in the checks cannot wrap. It only refers to the
// string, which must outlive it.
class Reader {
  public:
    explicit Reader(const std::string& b) : b_(b) {}
    template <typename T>
    bool Get(T& v) {
        if (b_.size() - at_ < sizeof v) return false;
        std::memcpy(&v, b_.data() + at_, sizeof v);
        at_ += sizeof v;
        return true;
    }
    bool Bytes(size_t n, std::string& out) {
        if (b_.size() - at_ < n) return false;
        out.assign(b_, at_, n);
        at_ += n;
        return true;
    }
    size_t at() const { return at_; }

  private:
    const std::string& b_;
    size_t at_ = 0;
};

}  // namespace

// Passing one result as the next seed continues the hash, as if the two texts were joined.
uint64_t GlProgramCache::Hash(const std::string& text, uint64_t seed) {
    uint64_t h = seed;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

std::string GlProgramCache::DefaultFile() {
    std::string dir = UserFolders::Cache();
    // An empty name, when there is no cache folder, makes Open leave the cache off.
    return dir.empty() ? "" : (fs::path(dir) / "schoolrun" / "programs.bin").string();
}

void GlProgramCache::Open(const std::string& file) {
    file_ = file;
    entries_.clear();
    // Stays off unless there is a file name and the driver offers at least one binary format; Load
    // and Store then do nothing.
    enabled_ = false;
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    if (file.empty() || formats <= 0) return;
    enabled_ = true;
    // A program binary is only good for the driver that made it, so all three texts must match
    // those in the file.
    driver_ = GlText(GL_VENDOR) + "\n" + GlText(GL_RENDERER) + "\n" + GlText(GL_VERSION);
    std::ifstream in(file, std::ios::binary);
    if (!in) return;  // the first run, or the cache was cleared
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string driver;
    if (!Parse(ss.str(), driver)) {
        // Parse adds entries as it goes, so a failure halfway leaves some behind.
        entries_.clear();
        Log::Warning("The shader cache {} is damaged; the shaders are compiled again", file);
        return;
    }
    if (driver != driver_) {
        // Another driver's binaries (an update, another GPU): start afresh.
        entries_.clear();
        Log::Info("The shader cache {} was made by another driver; it is made again", file);
    }
}

bool GlProgramCache::Parse(const std::string& bytes, std::string& driver) {
    // The length check also keeps the subtraction below from wrapping on a very short file.
    if (bytes.size() < sizeof kMagic + sizeof(uint64_t) ||
        std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return false;
    const size_t body = bytes.size() - sizeof(uint64_t);
    uint64_t sum = 0;
    std::memcpy(&sum, bytes.data() + body, sizeof sum);
    if (sum != Hash(bytes.substr(0, body))) return false;
    Reader r(bytes);
    std::string skip;
    uint32_t layout = 0, driverLen = 0, count = 0;
    // The order of the tests matters: each length is read and limited before it is used to take
    // bytes.
    if (!r.Bytes(sizeof kMagic, skip) || !r.Get(layout) || layout != kLayout || !r.Get(driverLen) ||
        driverLen > 4096 || !r.Bytes(driverLen, driver) || !r.Get(count))
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        uint64_t key = 0;
        uint32_t format = 0, size = 0;
        std::string data;
        if (!r.Get(key) || !r.Get(format) || !r.Get(size) || size > kMaxBinary ||
            !r.Bytes(size, data))
            return false;
        entries_[key] = {static_cast<GLenum>(format), std::vector<char>(data.begin(), data.end())};
    }
    // The reader can see the trailing hash too, so entries that run into it, or stop short of it,
    // are caught here.
    return r.at() == body;
}

bool GlProgramCache::Load(GLuint program, uint64_t sourceHash) {
    if (!enabled_) return false;
    auto it = entries_.find(sourceHash);
    if (it == entries_.end()) return false;
    const Entry& e = it->second;
    // GL may reject the binary even for matching driver texts, so the link status decides.
    glProgramBinary(program, e.format, e.data.data(), static_cast<GLsizei>(e.data.size()));
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        // The driver refused it after all: compile, and keep the fresh one instead.
        entries_.erase(it);
        // The file still holds the refused binary until the next Store rewrites it.
        return false;
    }
    ++loaded_;
    Log::Debug(fmt::format("Shader program {:016x} comes from the cache", sourceHash));
    return true;
}

void GlProgramCache::Store(GLuint program, uint64_t sourceHash) {
    if (!enabled_) return;
    GLint len = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &len);
    if (len <= 0 || static_cast<uint32_t>(len) > kMaxBinary) return;
    Entry e;
    e.data.resize(static_cast<size_t>(len));
    GLsizei got = 0;
    glGetProgramBinary(program, len, &got, &e.format, e.data.data());
    if (got <= 0) return;
    // The driver reports how many bytes it really wrote, and only those are kept.
    e.data.resize(static_cast<size_t>(got));
    entries_[sourceHash] = std::move(e);
    ++stored_;
    Log::Debug(fmt::format("Shader program {:016x} is compiled and kept", sourceHash));
    // The whole file is rewritten for each new program, so what is stored survives even if the
    // game ends early.
    Write();
}

void GlProgramCache::Write() const {
    std::string out(kMagic, sizeof kMagic);
    Put(out, kLayout);
    Put(out, static_cast<uint32_t>(driver_.size()));
    out += driver_;
    Put(out, static_cast<uint32_t>(entries_.size()));
    for (const auto& [key, e] : entries_) {
        Put(out, key);
        Put(out, static_cast<uint32_t>(e.format));
        Put(out, static_cast<uint32_t>(e.data.size()));
        out.append(e.data.data(), e.data.size());
    }
    // The hash is computed before it is appended, so it covers exactly the bytes that Parse
    // checks.
    Put(out, Hash(out));
    // A whole file or none: another copy of the game may be reading it.
    std::error_code ec;
    fs::path path(file_);
    fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    // The process id keeps two running copies from writing to the same temporary file.
    tmp += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f || !f.write(out.data(), static_cast<std::streamsize>(out.size()))) {
            f.close();
            fs::remove(tmp, ec);
            Log::Info("Cannot write the shader cache {}; shaders are compiled each start", file_);
            return;
        }
    }
    // The temporary file is in the same folder, so the rename swaps it in as one step and a reader
    // sees the old file or the new one. If it fails, the old file stays.
    fs::rename(tmp, path, ec);
    if (ec) fs::remove(tmp, ec);
}

}  // namespace sr
