#pragma once
// The preference store on one SQLite file (or ":memory:"). Each key is one row holding
// its kind (int, float, string) next to the value, so a read of the wrong kind can be
// told apart from a stored value and answered with the caller's default.
#include <sqlite3.h>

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
    // Binds key and kind to the prepared upsert; the caller binds the value (?3).
    sqlite3_stmt* BeginWrite(const std::string& key, Kind kind);
    // Steps the upsert: in autocommit mode that one statement is one committed,
    // synced transaction.
    void Commit(const std::string& key);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* has_ = nullptr;
    sqlite3_stmt* all_ = nullptr;
    std::string path_;
    bool writeErrorLogged_ = false;
    bool readErrorLogged_ = false;
};

}  // namespace sr
