#pragma once
// The preference store on one SQLite file (or ":memory:"). Each key is one row holding
// its kind (int, float, string) next to the value, so a read of the wrong kind can be
// told apart from a stored value and answered with the caller's default.
#include <sqlite3.h>

#include <map>
#include <memory>
#include <string>

#include "platform/core/PrefStore.h"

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
    void BeginGroup() override;
    bool EndGroup() override;
    bool Flush() override;
    const std::string& notSavingReason() const override { return notSaving_; }

    // The connection itself, for tests that make the file refuse writes the way a full
    // disk does (PRAGMA max_page_count).
    sqlite3* connection() { return db_; }

    // How each value is tagged in the file.
    enum Kind : int { KindInt = 0, KindFloat = 1, KindString = 2 };

  private:
    SqlitePrefStore() = default;
    struct OpenResult;
    // One attempt at opening `path` as a store; fills in why it failed.
    static OpenResult TryOpen(const std::string& path);
    void Close();
    // Runs the prepared read for `key`; true with the row current when the key exists.
    // The caller resets get_ when done with the row.
    bool Find(const std::string& key);
    // A value written but not yet on disk (the open group's, or one the file refused).
    const PrefValue* Pending(const std::string& key) const;
    void Write(const std::string& key, PrefValue v);
    // Writes everything pending as one transaction; true when it is on disk.
    bool CommitPending();
    int WriteRow(const std::string& key, const PrefValue& v);
    void WritesFailed(int rc);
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
    bool locked_ = false;  // the group's write transaction is open
    // the open group's writes, and writes the file refused (kept until it takes them)
    std::map<std::string, PrefValue> staged_, unsaved_;
    std::string notSaving_;
    bool memoryOnly_ = false;  // the file could not be opened: nothing reaches the disk
};

}  // namespace sr
