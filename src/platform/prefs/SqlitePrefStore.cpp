#include "platform/prefs/SqlitePrefStore.h"

#include <sys/statvfs.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>

#include "platform/core/Log.h"

namespace sr {

namespace {

constexpr const char* kMemory = ":memory:";

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value"  // no declared type: SQLite keeps ints, reals and texts exactly as bound
    ") WITHOUT ROWID";

// Rows whose value does not fit the kind they are tagged with (a hand-edited or
// foreign file); such keys read as their defaults.
constexpr const char* kCountBadRows =
    "SELECT count(*) FROM prefs WHERE NOT ("
    " (kind = 0 AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647)"
    " OR (kind = 1 AND typeof(value) IN ('real', 'null'))"
    " OR (kind = 2 AND typeof(value) = 'text'))";

// Resets a prepared statement when a call is done with it, so it holds no read lock.
struct StmtUse {
    sqlite3_stmt* s;
    ~StmtUse() {
        if (s) {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
    }
};

bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string ColumnText(sqlite3_stmt* st, int col) {
    const unsigned char* t = sqlite3_column_text(st, col);
    return t ? reinterpret_cast<const char*>(t) : "";
}

std::string ErrText(sqlite3* db, int rc) {
    if (db) return sqlite3_errmsg(db);
    return sqlite3_errstr(rc);
}

// Renames `path` (and its WAL and shared-memory files, which belong to it) to the
// first free "<path>.damaged-<N>". Returns the new name, or "" when it cannot.
std::string MoveAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        std::string aside = path + ".damaged-" + std::to_string(n);
        if (fs::exists(aside, ec) || fs::exists(aside + "-wal", ec)) continue;
        fs::rename(path, aside, ec);
        if (ec) return "";
        for (const char* suffix : {"-wal", "-shm"}) {
            std::error_code ec2;
            if (fs::exists(path + suffix, ec2)) fs::rename(path + suffix, aside + suffix, ec2);
            // A leftover log of the old file must never be replayed into the new one.
            if (ec2) fs::remove(path + suffix, ec2);
        }
        return aside;
    }
    return "";
}

// Why writes do not reach the file, in words for the player.
std::string ReasonFor(int rc) {
    switch (rc & 0xff) {
        case SQLITE_FULL:
            return "the disk is full";
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return "the save file is read-only";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "another copy of the game is using the save file";
        case SQLITE_CANTOPEN:
            return "the save file cannot be opened";
        default:
            return "the save file cannot be written";
    }
}

// True when the folder of `path` has no room left (a write failing there is a full disk,
// whatever the error it came back with).
bool NoRoomFor(const std::string& path) {
    struct statvfs fs {};
    const std::string dir = std::filesystem::path(path).parent_path().string();
    if (statvfs(dir.empty() ? "." : dir.c_str(), &fs) != 0) return false;
    return static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize < 64 * 1024;
}

// A file name as an SQLite URI, for opening with URI parameters.
std::string FileUri(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xf];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri;
}

// Opening waits for another game a little longer than a write does: it happens once,
// before the first frame.
constexpr int kOpenWaitMs = 2000;

}  // namespace

struct SqlitePrefStore::OpenResult {
    enum Outcome { Ok, Damaged, Unusable };
    std::unique_ptr<SqlitePrefStore> store;
    Outcome outcome = Unusable;
    std::string reason;
    int rc = SQLITE_OK;
};

SqlitePrefStore::OpenResult SqlitePrefStore::TryOpen(const std::string& path) {
    OpenResult r;
    std::unique_ptr<SqlitePrefStore> s(new SqlitePrefStore());
    s->path_ = path;
    auto fail = [&](int rc, OpenResult::Outcome outcome) {
        r.outcome = outcome;
        r.reason = ErrText(s->db_, rc);
        r.rc = rc;
        return std::move(r);
    };
    auto failRc = [&](int rc) {
        return fail(rc, IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unusable);
    };

    int rc =
        sqlite3_open_v2(path.c_str(), &s->db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return failRc(rc);
    sqlite3_extended_result_codes(s->db_, 1);
    sqlite3_busy_timeout(s->db_, kOpenWaitMs);

    // A file that is not a database at all first shows up here, as SQLITE_NOTADB.
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(s->db_, "PRAGMA journal_mode=WAL", -1, &st, nullptr);
    if (rc != SQLITE_OK) return failRc(rc);
    rc = sqlite3_step(st);
    std::string mode = rc == SQLITE_ROW ? ColumnText(st, 0) : "";
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) return failRc(rc);
    if (path != kMemory && mode != "wal")
        Log::Warning("Prefs: '{}' could not use write-ahead logging (journal mode '{}')", path,
                     mode);

    rc = sqlite3_exec(s->db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failRc(rc);

    rc = sqlite3_prepare_v2(s->db_, "PRAGMA quick_check(1)", -1, &st, nullptr);
    if (rc != SQLITE_OK) return failRc(rc);
    rc = sqlite3_step(st);
    std::string check = rc == SQLITE_ROW ? ColumnText(st, 0) : "";
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) return failRc(rc);
    if (check != "ok") {
        r.outcome = OpenResult::Damaged;
        r.reason = "integrity check: " + check;
        return r;
    }

    rc = sqlite3_exec(s->db_, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failRc(rc);

    // A "prefs" table of some other shape cannot hold our rows: treat it as damage.
    auto prepare = [&](const char* sql, sqlite3_stmt** out) {
        int prc = sqlite3_prepare_v3(s->db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
        return (prc & 0xff) == SQLITE_ERROR ? SQLITE_CORRUPT : prc;
    };
    if ((rc = prepare("SELECT kind, value FROM prefs WHERE key = ?1", &s->get_)) != SQLITE_OK ||
        (rc = prepare("INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                      "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, "
                      "value = excluded.value",
                      &s->set_)) != SQLITE_OK ||
        (rc = prepare("SELECT 1 FROM prefs WHERE key = ?1", &s->has_)) != SQLITE_OK ||
        (rc = prepare("SELECT key, kind, value FROM prefs ORDER BY key", &s->all_)) != SQLITE_OK)
        return failRc(rc);

    rc = sqlite3_prepare_v2(s->db_, kCountBadRows, -1, &st, nullptr);
    if (rc != SQLITE_OK) return failRc(rc);
    rc = sqlite3_step(st);
    int64_t bad = rc == SQLITE_ROW ? sqlite3_column_int64(st, 0) : 0;
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) return failRc(rc);
    if (bad > 0)
        Log::Warning(
            "Prefs: {} stored value(s) in '{}' do not match their type; they read as "
            "defaults",
            bad, path);

    sqlite3_busy_timeout(s->db_, kWriteWaitMs);
    r.outcome = OpenResult::Ok;
    r.store = std::move(s);
    return r;
}

SqlitePrefStore::OpenResult SqlitePrefStore::TryOpenReadOnly(const std::string& path) {
    OpenResult r;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return r;
    // A file in write-ahead mode needs its shared-memory file to be read normally; when
    // even that cannot be made (a full disk), the file alone is read as it stands.
    for (bool immutable : {false, true}) {
        std::unique_ptr<SqlitePrefStore> s(new SqlitePrefStore());
        s->path_ = path;
        const std::string name = immutable ? FileUri(path) + "?immutable=1" : path;
        const int flags =
            SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | (immutable ? SQLITE_OPEN_URI : 0);
        if (sqlite3_open_v2(name.c_str(), &s->db_, flags, nullptr) != SQLITE_OK) continue;
        sqlite3_extended_result_codes(s->db_, 1);
        sqlite3_busy_timeout(s->db_, kOpenWaitMs);
        auto prepare = [&](const char* sql, sqlite3_stmt** out) {
            return sqlite3_prepare_v3(s->db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
        };
        sqlite3_stmt* st = nullptr;
        if (prepare("SELECT kind, value FROM prefs WHERE key = ?1", &s->get_) != SQLITE_OK ||
            prepare("SELECT 1 FROM prefs WHERE key = ?1", &s->has_) != SQLITE_OK ||
            prepare("SELECT key, kind, value FROM prefs ORDER BY key", &s->all_) != SQLITE_OK ||
            sqlite3_prepare_v2(s->db_, "SELECT count(*) FROM prefs", -1, &st, nullptr) != SQLITE_OK)
            continue;
        const int rc = sqlite3_step(st);
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW) continue;
        sqlite3_busy_timeout(s->db_, kWriteWaitMs);
        r.outcome = OpenResult::Ok;
        r.store = std::move(s);
        return r;
    }
    return r;
}

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::OpenFile(const std::string& path) {
    if (path != kMemory && !path.empty()) {
        std::error_code ec;
        auto parent = std::filesystem::path(path).parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    }
    OpenResult r = TryOpen(path);
    if (r.outcome == OpenResult::Ok) return std::move(r.store);

    if (r.outcome == OpenResult::Damaged) {
        std::string aside = MoveAside(path);
        if (!aside.empty()) {
            OpenResult fresh = TryOpen(path);
            if (fresh.outcome == OpenResult::Ok) {
                Log::Warning(
                    "Prefs: '{}' is damaged ({}); moved it to '{}' and started a new store", path,
                    r.reason, aside);
                return std::move(fresh.store);
            }
            Log::Error(
                "Prefs: '{}' is damaged ({}) and moved to '{}', but a new store cannot be "
                "made there ({}); preferences are kept in memory for this run",
                path, r.reason, aside, fresh.reason);
        } else {
            Log::Error(
                "Prefs: '{}' is damaged ({}) and cannot be moved aside; preferences are "
                "kept in memory for this run",
                path, r.reason);
        }
    } else if (OpenResult ro = TryOpenReadOnly(path); ro.outcome == OpenResult::Ok) {
        // The saved progress is shown and played on; what is earned waits in memory and
        // is written once the file can be opened for writing again.
        ro.store->notSaving_ = ReasonFor(NoRoomFor(path) ? SQLITE_FULL : r.rc);
        Log::Error(
            "Prefs: progress is not being saved: {} ('{}' cannot be opened for writing: {}); "
            "the saved progress is read from it, and what is earned is kept in memory and "
            "written when the file takes writes again",
            ro.store->notSaving_, path, r.reason);
        return std::move(ro.store);
    } else {
        Log::Error("Prefs: cannot open '{}' ({}); preferences are kept in memory for this run",
                   path, r.reason);
    }
    OpenResult mem = TryOpen(kMemory);
    std::unique_ptr<SqlitePrefStore> out = std::move(mem.store);
    // Only out of memory leaves no store; one without a database answers every read
    // with its default and keeps writes in its pending map.
    if (!out) {
        out.reset(new SqlitePrefStore());
        out->path_ = kMemory;
    }
    out->memoryOnly_ = true;
    out->notSaving_ = "the save file cannot be opened";
    return out;
}

SqlitePrefStore::~SqlitePrefStore() {
    // The last chance for what waited: at exit a wait for another game's lock costs no
    // frame.
    if (!waiting_.empty() && !memoryOnly_ && groupDepth_ == 0) {
        ReopenIfReadOnly();
        if (!CommitWaiting(kExitWaitMs))
            Log::Error("Prefs: the progress of this run could not be saved to '{}' ({})", path_,
                       notSaving_.empty() ? ReasonFor(SQLITE_BUSY) : notSaving_);
    }
    Close();
}

void SqlitePrefStore::Close() {
    for (sqlite3_stmt** st : {&get_, &set_, &has_, &all_}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool SqlitePrefStore::Find(const std::string& key) {
    if (!get_) return false;
    sqlite3_bind_text(get_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(get_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE && !readErrorLogged_) {
        readErrorLogged_ = true;
        Log::Error("Prefs: reading '{}' from '{}' failed ({}); reads give defaults", key, path_,
                   sqlite3_errmsg(db_));
    }
    return false;
}

int SqlitePrefStore::GetInt(const std::string& key, int def) {
    if (const PrefValue* p = Pending(key)) {
        const int* v = std::get_if<int>(p);
        return v ? *v : def;
    }
    StmtUse use{get_};
    if (!Find(key) || sqlite3_column_int(get_, 0) != KindInt ||
        sqlite3_column_type(get_, 1) != SQLITE_INTEGER)
        return def;
    sqlite3_int64 v = sqlite3_column_int64(get_, 1);
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return def;
    return static_cast<int>(v);
}

float SqlitePrefStore::GetFloat(const std::string& key, float def) {
    if (const PrefValue* p = Pending(key)) {
        const float* v = std::get_if<float>(p);
        return v ? *v : def;
    }
    StmtUse use{get_};
    if (!Find(key) || sqlite3_column_int(get_, 0) != KindFloat) return def;
    switch (sqlite3_column_type(get_, 1)) {
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(get_, 1));
        case SQLITE_NULL:  // SQLite stores a NaN as NULL
            return std::numeric_limits<float>::quiet_NaN();
        default:
            return def;
    }
}

std::string SqlitePrefStore::GetString(const std::string& key, const std::string& def) {
    if (const PrefValue* p = Pending(key)) {
        const std::string* v = std::get_if<std::string>(p);
        return v ? *v : def;
    }
    StmtUse use{get_};
    if (!Find(key) || sqlite3_column_int(get_, 0) != KindString ||
        sqlite3_column_type(get_, 1) != SQLITE_TEXT)
        return def;
    const unsigned char* text = sqlite3_column_text(get_, 1);
    int n = sqlite3_column_bytes(get_, 1);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(n)) : def;
}

bool SqlitePrefStore::HasKey(const std::string& key) {
    if (Pending(key)) return true;
    if (!has_) return false;
    StmtUse use{has_};
    sqlite3_bind_text(has_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return sqlite3_step(has_) == SQLITE_ROW;
}

const PrefValue* SqlitePrefStore::Pending(const std::string& key) const {
    if (auto it = staged_.find(key); it != staged_.end()) return &it->second;
    // Inside a transaction the file's rows already hold what waited before.
    if (inTransaction_) return nullptr;
    for (auto b = waiting_.rbegin(); b != waiting_.rend(); ++b)
        if (auto it = b->values.find(key); it != b->values.end()) return &it->second;
    return nullptr;
}

void SqlitePrefStore::SetInt(const std::string& key, int v) { Write(key, v); }

void SqlitePrefStore::SetFloat(const std::string& key, float v) { Write(key, v); }

void SqlitePrefStore::SetString(const std::string& key, const std::string& v) { Write(key, v); }

void SqlitePrefStore::Write(const std::string& key, PrefValue v) {
    if (groupDepth_ > 0) {
        staged_[key] = std::move(v);
        return;
    }
    Booking b;
    b.values.emplace(key, std::move(v));
    Book(std::move(b));
}

bool SqlitePrefStore::WriteGroup(std::function<void()> writes) {
    if (!writes) return true;
    if (groupDepth_ > 0) {  // part of the group already running
        writes();
        return true;
    }
    return Book(Booking{std::move(writes), {}});
}

void SqlitePrefStore::Run(Booking& b) {
    if (!b.writes) return;
    // The group's own Prefs calls must reach this store, whoever is current now (the
    // last save at exit runs after the game has let go of it).
    PrefStore* before = Prefs::Current();
    Prefs::SetStore(this);
    ++groupDepth_;
    staged_.clear();
    b.writes();
    --groupDepth_;
    Prefs::SetStore(before);
    b.values = std::move(staged_);
    staged_.clear();
}

bool SqlitePrefStore::Book(Booking b) {
    if (memoryOnly_ && db_ && set_) {
        // Nothing reaches a disk here; the store in memory is the best there is.
        Run(b);
        WriteRows(b.values);
        return false;
    }
    if (waiting_.empty() && !memoryOnly_) {
        const int rc = Lock(kWriteWaitMs);
        if (rc == SQLITE_OK) {
            Run(b);
            int wrc = WriteRows(b.values);
            if (wrc == SQLITE_OK) wrc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
            if (wrc == SQLITE_OK) {
                inTransaction_ = false;
                Saved();
                return true;
            }
            // What it computed inside the transaction stands in until it is run again.
            Rollback();
            waiting_.push_back(std::move(b));
            WritesFailed(wrc);
            return false;
        }
        Run(b);
        waiting_.push_back(std::move(b));
        WritesFailed(rc);
        return false;
    }
    Run(b);
    // Plain writes in a row keep one entry (the newest value of a key wins), so a long
    // spell of refusals holds each key once, not each write.
    if (!b.writes && !waiting_.empty() && !waiting_.back().writes) {
        for (auto& [key, value] : b.values) waiting_.back().values[key] = std::move(value);
    } else {
        waiting_.push_back(std::move(b));
    }
    return CommitWaiting(0);
}

int SqlitePrefStore::Lock(int waitMs) {
    if (!db_ || !set_) return SQLITE_CANTOPEN;
    if (sqlite3_db_readonly(db_, "main") == 1) return SQLITE_READONLY;
    sqlite3_busy_timeout(db_, waitMs);
    const int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(db_, kWriteWaitMs);
    const int primary = rc & 0xff;
    lockBusy_ = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    if (rc == SQLITE_OK) inTransaction_ = true;
    return rc;
}

bool SqlitePrefStore::CommitWaiting(int waitMs) {
    if (waiting_.empty()) return !memoryOnly_;
    if (memoryOnly_) return false;
    int rc = Lock(waitMs);
    if (rc != SQLITE_OK) {
        WritesFailed(rc);
        return false;
    }
    // Each group computes again from what the file holds now, behind the lock.
    for (Booking& b : waiting_) {
        Run(b);
        if ((rc = WriteRows(b.values)) != SQLITE_OK) break;
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Rollback();
        WritesFailed(rc);
        return false;
    }
    inTransaction_ = false;
    waiting_.clear();
    Saved();
    return true;
}

void SqlitePrefStore::Rollback() {
    if (db_ && !sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    inTransaction_ = false;
}

bool SqlitePrefStore::Flush() {
    if (groupDepth_ > 0) return false;
    ReopenIfReadOnly();
    if (waiting_.empty()) {
        if (!memoryOnly_ && db_ && sqlite3_db_readonly(db_, "main") == 0) Saved();
        return !memoryOnly_ && notSaving_.empty();
    }
    return CommitWaiting(0);
}

int SqlitePrefStore::WriteRows(const std::map<std::string, PrefValue>& values) {
    for (auto& [key, value] : values)
        if (int rc = WriteRow(key, value); rc != SQLITE_OK) return rc;
    return SQLITE_OK;
}

int SqlitePrefStore::WriteRow(const std::string& key, const PrefValue& v) {
    if (!set_) return SQLITE_CANTOPEN;
    StmtUse use{set_};
    sqlite3_bind_text(set_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&v)) {
        sqlite3_bind_int(set_, 2, KindInt);
        sqlite3_bind_int(set_, 3, *i);
    } else if (const float* f = std::get_if<float>(&v)) {
        sqlite3_bind_int(set_, 2, KindFloat);
        sqlite3_bind_double(set_, 3, static_cast<double>(*f));
    } else {
        const std::string& str = std::get<std::string>(v);
        sqlite3_bind_int(set_, 2, KindString);
        sqlite3_bind_text(set_, 3, str.data(), static_cast<int>(str.size()), SQLITE_STATIC);
    }
    int rc = sqlite3_step(set_);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SqlitePrefStore::Saved() {
    lockBusy_ = false;
    lockTries_ = 0;
    if (!notSaving_.empty()) {
        Log::Info("Prefs: '{}' takes writes again; the progress kept meanwhile is saved", path_);
        notSaving_.clear();
    }
}

void SqlitePrefStore::WritesFailed(int rc) {
    // Another game's commits hold the lock for a moment now and then: only a lock held
    // on and on is worth telling the player about.
    if (lockBusy_ && ++lockTries_ < kLockTriesBeforeNotice) return;
    if (!notSaving_.empty()) return;  // told once per spell, not at every write
    const int primary = rc & 0xff;
    notSaving_ = ReasonFor(
        primary == SQLITE_IOERR && path_ != kMemory && NoRoomFor(path_) ? SQLITE_FULL : rc);
    Log::Error(
        "Prefs: progress is not being saved: {} ('{}': {}); it is kept in memory and "
        "written when the file takes writes again",
        notSaving_, path_, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
}

void SqlitePrefStore::ReopenIfReadOnly() {
    if (!db_ || memoryOnly_ || path_ == kMemory || sqlite3_db_readonly(db_, "main") != 1) return;
    OpenResult fresh = TryOpen(path_);
    if (fresh.outcome != OpenResult::Ok || sqlite3_db_readonly(fresh.store->db_, "main") == 1)
        return;
    std::swap(db_, fresh.store->db_);
    std::swap(get_, fresh.store->get_);
    std::swap(set_, fresh.store->set_);
    std::swap(has_, fresh.store->has_);
    std::swap(all_, fresh.store->all_);
    Log::Info("Prefs: '{}' can be written again", path_);
}

std::vector<PrefEntry> SqlitePrefStore::All() {
    std::vector<PrefEntry> out = ReadAll();
    if (staged_.empty() && waiting_.empty()) return out;
    std::map<std::string, PrefValue> merged;
    for (PrefEntry& e : out) merged.emplace(std::move(e.key), std::move(e.value));
    if (!inTransaction_)
        for (const Booking& b : waiting_)
            for (auto& [key, value] : b.values) merged[key] = value;
    for (auto& [key, value] : staged_) merged[key] = value;
    out.clear();
    for (auto& [key, value] : merged) out.push_back({key, value});
    return out;
}

std::vector<PrefEntry> SqlitePrefStore::ReadAll() {
    std::vector<PrefEntry> out;
    if (!all_) return out;
    StmtUse use{all_};
    while (sqlite3_step(all_) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(all_, 0);
        std::string key(k ? reinterpret_cast<const char*>(k) : "",
                        static_cast<size_t>(sqlite3_column_bytes(all_, 0)));
        int kind = sqlite3_column_int(all_, 1);
        int type = sqlite3_column_type(all_, 2);
        if (kind == KindInt && type == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(all_, 2);
            if (v >= std::numeric_limits<int32_t>::min() &&
                v <= std::numeric_limits<int32_t>::max())
                out.push_back({std::move(key), static_cast<int>(v)});
        } else if (kind == KindFloat && (type == SQLITE_FLOAT || type == SQLITE_NULL)) {
            float v = type == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                          : static_cast<float>(sqlite3_column_double(all_, 2));
            out.push_back({std::move(key), v});
        } else if (kind == KindString && type == SQLITE_TEXT) {
            const unsigned char* t = sqlite3_column_text(all_, 2);
            out.push_back(
                {std::move(key), std::string(reinterpret_cast<const char*>(t),
                                             static_cast<size_t>(sqlite3_column_bytes(all_, 2)))});
        }
    }
    return out;
}

}  // namespace sr
