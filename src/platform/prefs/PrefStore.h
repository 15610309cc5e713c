#pragma once
// The persistent preference store: 32-bit integers, floats and strings by key, in
// SQLite. Every write is its own committed transaction (WAL, synchronous=FULL): once a
// Set call returns with the file taking writes, the value survives a crash or a kill. Writes that
// belong together (a level's unlock and its reward) go in one write group, which
// reaches the file whole or not at all. A damaged file is moved aside with one warning
// and a new store begun. When the file stops taking writes (a full disk, a read-only
// file) the values are kept in memory, read back from there, and written with the
// first later write that succeeds. No call waits on another game's lock for longer than
// a small part of a frame: what cannot be written now waits in memory, whole.
//
// Game code uses the static facade Prefs (Prefs::GetInt("TotalMoney")), which talks to
// the process's current store.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sr {

using PrefValue = std::variant<int, float, std::string>;

struct PrefEntry {
    std::string key;
    PrefValue value;
};

class PrefStore {
  public:
    // ":memory:" for a store that lives only as long as the object.
    static std::unique_ptr<PrefStore> Open(const std::string& path);
    // The default file, prefs.db in the user's data folder: the folder the platform
    // names when a lookup is set (the windowed host sets SDL's), else the desktop's rule
    // ($XDG_DATA_HOME/schoolrun, or ~/.local/share/schoolrun), made if missing. Progress
    // kept by earlier builds one folder deeper (schoolrun/schoolrun/) is moved up first.
    static std::string DefaultPath();
    // Returns the folder with a trailing separator, or "" (with why) when there is none.
    using FolderLookup = std::string (*)(std::string& why);
    static void SetUserFolderLookup(FolderLookup lookup);
    virtual ~PrefStore() = default;

    // A read of a key holding another type returns the default.
    virtual int GetInt(const std::string& key, int def = 0) = 0;
    virtual float GetFloat(const std::string& key, float def = 0.0f) = 0;
    virtual std::string GetString(const std::string& key, const std::string& def = "") = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual void SetInt(const std::string& key, int v) = 0;
    virtual void SetFloat(const std::string& key, float v) = 0;
    virtual void SetString(const std::string& key, const std::string& v) = 0;
    virtual std::vector<PrefEntry> All() = 0;
    virtual const std::string& path() const = 0;

    // Runs `writes` as one write group: everything it writes is committed as one
    // transaction, its reads see its own writes, and the keys it reads are locked against
    // another game on the same file until it commits, so a read-modify-write loses no
    // update. When the file cannot be had now (another game holds it, the disk is full,
    // the file is read-only), `writes` runs on the values in memory so play goes on, and
    // is kept and run again, whole and in order, inside the transaction that saves it:
    // nothing reaches the file that was computed from values read outside one. It may
    // run more than once, so it captures by value. A group started inside a group is
    // part of it. True when its writes are on disk.
    virtual bool WriteGroup(std::function<void()> writes) = 0;
    // Tries again to save whatever waits (never waiting for another game's lock itself);
    // true when nothing is left unsaved.
    virtual bool Flush() = 0;
    // True while writes wait only for another game to let go of the file, which is worth
    // trying every frame (a try costs no wait).
    virtual bool waitingForLock() const { return false; }
    // "" while writes reach the file; otherwise, in words for the player, why they do not.
    virtual const std::string& notSavingReason() const = 0;
};

class Prefs {
  public:
    static PrefStore& Store();
    static void SetStore(PrefStore* s);  // not owned
    // The store set, or null (Store() would make a temporary one).
    static PrefStore* Current();
    static int GetInt(const std::string& key, int def = 0) { return Store().GetInt(key, def); }
    static float GetFloat(const std::string& key, float def = 0.0f) {
        return Store().GetFloat(key, def);
    }
    static std::string GetString(const std::string& key, const std::string& def = "") {
        return Store().GetString(key, def);
    }
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static void SetInt(const std::string& key, int v) { Store().SetInt(key, v); }
    static void SetFloat(const std::string& key, float v) { Store().SetFloat(key, v); }
    static void SetString(const std::string& key, const std::string& v) {
        Store().SetString(key, v);
    }
    // Runs `writes` as one write group of the current store (PrefStore::WriteGroup).
    static bool WriteGroup(std::function<void()> writes) {
        return Store().WriteGroup(std::move(writes));
    }
};

}  // namespace sr
