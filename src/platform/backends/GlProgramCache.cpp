#include "platform/backends/GlProgramCache.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/core/DataFile.h"
#include "platform/core/Log.h"
#include "platform/core/UserFolders.h"

namespace sr {

namespace {

namespace fs = std::filesystem;

// Layout: magic, layout version, driver text, the number of the run that wrote it, entry
// count, entries (source hash, binary format, the run that last used it, size, bytes),
// then a hash of everything before it.
constexpr char kMagic[8] = {'S', 'R', 'P', 'R', 'O', 'G', 'S', '\n'};
constexpr uint32_t kLayout = 2;
// Far above any program this game links (a few dozen of some 100 KB each); a larger
// size is damage, and a larger file is not read at all.
constexpr uint32_t kMaxBinary = 4u << 20;
constexpr std::uintmax_t kMaxFile = 16u << 20;
constexpr uint32_t kMaxEntries = 256;
// Runs that wrote the file without using an entry before it goes: a program of an
// earlier build, or one whose source changed, is not kept for ever.
constexpr uint32_t kKeepRuns = 8;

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
    enabled_ = false;
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    if (file.empty() || formats <= 0) return;
    std::vector<GLint> list(static_cast<size_t>(formats));
    glGetIntegerv(GL_PROGRAM_BINARY_FORMATS, list.data());
    std::vector<GLenum> taken(list.begin(), list.end());
    const std::string driver =
        GlText(GL_VENDOR) + "\n" + GlText(GL_RENDERER) + "\n" + GlText(GL_VERSION);
    std::error_code ec;
    std::string bytes, why;
    // Checked before it is opened: a link to a device or a FIFO would stream without end
    // or block the start. Whatever is there is replaced by the next write. No file at
    // all is the first run, or a cleared cache.
    if (fs::exists(fs::symlink_status(file, ec)) &&
        !DataFile::ReadText(file, kMaxFile, bytes, why)) {
        Log::Warning("The shader cache {}; the shaders are compiled again", why);
        bytes.clear();
    } else if (why.empty() && bytes.empty() && fs::exists(fs::symlink_status(file, ec))) {
        Log::Warning("The shader cache {} is empty; the shaders are compiled again", file);
    }
    Read(bytes, driver, std::move(taken));
}

void GlProgramCache::Read(const std::string& bytes, const std::string& driver,
                          std::vector<GLenum> formats) {
    entries_.clear();
    enabled_ = true;
    driver_ = driver;
    formats_ = std::move(formats);
    run_ = 1;
    if (bytes.empty()) return;
    std::string madeBy;
    uint32_t layout = 0;
    if (!Parse(bytes, madeBy, layout)) {
        entries_.clear();
        if (layout != 0 && layout != kLayout)
            Log::Info("The shader cache {} is of an earlier layout; it is made again", file_);
        else
            Log::Warning("The shader cache {} is damaged; the shaders are compiled again", file_);
        return;
    }
    if (madeBy != driver_) {
        // Another driver's binaries (an update, another GPU): start afresh.
        entries_.clear();
        Log::Info("The shader cache {} was made by another driver; it is made again", file_);
    }
}

bool GlProgramCache::Parse(const std::string& bytes, std::string& driver, uint32_t& layout) {
    if (bytes.size() < sizeof kMagic + sizeof(uint64_t) ||
        std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return false;
    Reader r(bytes);
    std::string skip;
    if (!r.Bytes(sizeof kMagic, skip) || !r.Get(layout) || layout != kLayout) return false;
    const size_t body = bytes.size() - sizeof(uint64_t);
    uint64_t sum = 0;
    std::memcpy(&sum, bytes.data() + body, sizeof sum);
    if (sum != Hash(bytes.substr(0, body))) return false;
    uint32_t driverLen = 0, count = 0, lastRun = 0;
    if (!r.Get(driverLen) || driverLen > 4096 || !r.Bytes(driverLen, driver) || !r.Get(lastRun) ||
        !r.Get(count) || count > kMaxEntries)
        return false;
    run_ = lastRun + 1;
    for (uint32_t i = 0; i < count; ++i) {
        uint64_t key = 0;
        uint32_t format = 0, used = 0, size = 0;
        std::string data;
        if (!r.Get(key) || !r.Get(format) || !r.Get(used) || !r.Get(size) || size > kMaxBinary ||
            !r.Bytes(size, data))
            return false;
        // Junk no driver of this kind would take, or an entry long unused, is dropped.
        const bool known = std::find(formats_.begin(), formats_.end(),
                                     static_cast<GLenum>(format)) != formats_.end();
        if (size == 0 || !known || used > lastRun || lastRun - used >= kKeepRuns) continue;
        entries_[key] = {static_cast<GLenum>(format), used,
                         std::vector<char>(data.begin(), data.end())};
    }
    return r.at() == body;
}

bool GlProgramCache::Load(GLuint program, uint64_t sourceHash) {
    if (!enabled_) return false;
    auto it = entries_.find(sourceHash);
    if (it == entries_.end()) return false;
    Entry& e = it->second;
    while (glGetError() != GL_NO_ERROR) {
    }
    glProgramBinary(program, e.format, e.data.data(), static_cast<GLsizei>(e.data.size()));
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    // An entry the driver refuses, or one that leaves an error behind, is compiled and
    // kept afresh; the error must not be taken later for a renderer that cannot start.
    bool failed = !ok;
    while (glGetError() != GL_NO_ERROR) failed = true;
    if (failed) {
        Log::Debug(fmt::format("Shader program {:016x} in the cache is refused; it is compiled",
                               sourceHash));
        entries_.erase(it);
        return false;
    }
    e.lastRun = run_;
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
    e.data.resize(static_cast<size_t>(got));
    e.lastRun = run_;
    entries_[sourceHash] = std::move(e);
    ++stored_;
    Log::Debug(fmt::format("Shader program {:016x} is compiled and kept", sourceHash));
    Write();
}

std::string GlProgramCache::Bytes() const {
    std::string out(kMagic, sizeof kMagic);
    Put(out, kLayout);
    Put(out, static_cast<uint32_t>(driver_.size()));
    out += driver_;
    Put(out, run_);
    // The most recently used first, as many as the file may hold.
    std::vector<std::pair<uint64_t, const Entry*>> kept;
    for (const auto& [key, e] : entries_) kept.emplace_back(key, &e);
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
        return a.second->lastRun != b.second->lastRun ? a.second->lastRun > b.second->lastRun
                                                      : a.first < b.first;
    });
    size_t bytes = out.size();
    size_t n = 0;
    while (n < kept.size() && n < kMaxEntries &&
           bytes + kept[n].second->data.size() + 20 + sizeof(uint64_t) <= kMaxFile)
        bytes += kept[n++].second->data.size() + 20;
    Put(out, static_cast<uint32_t>(n));
    for (size_t i = 0; i < n; ++i) {
        const Entry& e = *kept[i].second;
        Put(out, kept[i].first);
        Put(out, static_cast<uint32_t>(e.format));
        Put(out, e.lastRun);
        Put(out, static_cast<uint32_t>(e.data.size()));
        out.append(e.data.data(), e.data.size());
    }
    Put(out, Hash(out));
    return out;
}

void GlProgramCache::Write() const {
    const std::string out = Bytes();
    // A whole file or none: another copy of the game may be reading it.
    std::error_code ec;
    fs::path path(file_);
    fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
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
    fs::rename(tmp, path, ec);
    if (ec) fs::remove(tmp, ec);
}

}  // namespace sr
