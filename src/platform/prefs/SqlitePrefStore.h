#pragma once
// The preference store on one SQLite file (or ":memory:"). Each key is one row holding
// its kind (int, float, string) next to the value, so a read of the wrong kind can be
// told apart from a stored value and answered with the caller's default.
#include <sqlite3.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/prefs/PrefStore.h"

namespace sr {

class SqlitePrefStore final : public PrefStore {
  public:
    // Opens `path`, moving a damaged file aside and starting afresh when needed. Never
    // fails: when even a fresh file cannot be made, the store lives in memory (logged).
    static std::unique_ptr<SqlitePrefStore> OpenFile(const std::string& path);
    ~SqlitePrefStore() override;

    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    int GetInt(const std::string& key, int def = 0) override;
    float GetFloat(const std::string& key, float def = 0.0f) override;
    std::string GetString(const std::string& key, const std::string& def = "") override;
    bool HasKey(const std::string& key) override;
    void SetInt(const std::string& key, int v) override;
    void SetFloat(const std::string& key, float v) override;
    void SetString(const std::string& key, const std::string& v) override;
    std::vector<PrefEntry> All() override;
    const std::string& path() const override { return path_; }
    bool WriteGroup(std::function<void()> writes) override;
    bool Flush() override;
    bool waitingForLock() const override { return !waiting_.empty() && lockBusy_; }
    const std::string& notSavingReason() const override { return notSaving_; }

    // The connection itself, for tests that make the file refuse writes the way a full
    // disk does (PRAGMA max_page_count).
    sqlite3* connection() { return db_; }

    // The longest a write waits for another game's lock before it is kept in memory (a
    // small part of a 60 Hz frame), and the longest the last save at exit waits.
    static constexpr int kWriteWaitMs = 4;
    static constexpr int kExitWaitMs = 5000;
    // Tries in a row that found the lock taken before the player is told: another game's
    // own commits hold it for a moment now and then, which is not worth a banner.
    static constexpr int kLockTriesBeforeNotice = 30;

    // How each value is tagged in the file.
    enum Kind : int { KindInt = 0, KindFloat = 1, KindString = 2 };

  private:
    SqlitePrefStore() = default;
    struct OpenResult;
    // A write group (or a plain write) not yet on disk: how to compute it again, and
    // what it wrote when it last ran.
    struct Booking {
        std::function<void()> writes;  // empty for plain writes
        std::map<std::string, PrefValue> values;
    };
    // One attempt at opening `path` as a store; fills in why it failed.
    static OpenResult TryOpen(const std::string& path);
    // `path` opened only for reading, when it cannot be opened for writing.
    static OpenResult TryOpenReadOnly(const std::string& path);
    void Close();
    // Runs the prepared read for `key`; true with the row current when the key exists.
    // The caller resets get_ when done with the row.
    bool Find(const std::string& key);
    // A value written but not yet on disk (the running group's, or one waiting).
    const PrefValue* Pending(const std::string& key) const;
    void Write(const std::string& key, PrefValue v);
    bool Book(Booking b);
    // Runs a booking's group, its writes gathered into its values.
    void Run(Booking& b);
    // Takes the write lock, waiting at most `waitMs` for another game's.
    int Lock(int waitMs);
    // Runs every waiting booking again inside one transaction and commits; true when on
    // disk.
    bool CommitWaiting(int waitMs);
    int WriteRows(const std::map<std::string, PrefValue>& values);
    int WriteRow(const std::string& key, const PrefValue& v);
    void Rollback();
    void WritesFailed(int rc);
    void Saved();
    // Every row of the file that reads back as its kind, by key.
    std::vector<PrefEntry> ReadAll();
    // A file opened read-only is opened again once it may have become writable.
    void ReopenIfReadOnly();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* has_ = nullptr;
    sqlite3_stmt* all_ = nullptr;
    std::string path_;
    bool readErrorLogged_ = false;
    int groupDepth_ = 0;
    bool inTransaction_ = false;  // reads see the file's rows (and this group's writes) only
    std::map<std::string, PrefValue> staged_;  // the running group's writes
    std::vector<Booking> waiting_;             // in the order they were made
    bool lockBusy_ = false;                    // the last try found another game's lock
    int lockTries_ = 0;
    std::string notSaving_;
    bool memoryOnly_ = false;  // the file could not be opened: nothing reaches the disk
};

}  // namespace sr
