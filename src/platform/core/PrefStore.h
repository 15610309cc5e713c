#pragma once
// The persistent preference store: 32-bit integers, floats and strings by key, in
// SQLite. Every write is its own committed transaction (WAL, synchronous=FULL): once a
// Set call returns, the value survives a crash or a kill of the process. A damaged
// file is moved aside with one warning and a new store begun.
//
// Game code uses the static facade Prefs (Prefs::GetInt("TotalMoney")), which talks to
// the process's current store.
#include <memory>
#include <string>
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
    // The default file in the user's data folder.
    static std::string DefaultPath();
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
};

class Prefs {
  public:
    static PrefStore& Store();
    static void SetStore(PrefStore* s);  // not owned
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
};

}  // namespace sr
