/*
 * Keeps preferences in a map in memory, with no file behind it. Open() ignores its path and gives
 * a new, empty store each time, while Prefs::Store() returns the store last set or else one shared
 * fallback.
 */
#include <map>

#include "platform/core/PrefStore.h"
namespace sr {
namespace {
struct Mem : PrefStore {
    std::map<std::string, PrefValue> m;
    std::string p = ":memory:";
    int GetInt(const std::string& k, int d) override {
        auto it = m.find(k);
        // The stored type must match exactly: after SetInt("a", 1), GetFloat("a") returns its
        // default instead of converting. A later Set call replaces both value and type.
        if (it == m.end() || !std::holds_alternative<int>(it->second)) return d;
        return std::get<int>(it->second);
    }
    float GetFloat(const std::string& k, float d) override {
        auto it = m.find(k);
        if (it == m.end() || !std::holds_alternative<float>(it->second)) return d;
        return std::get<float>(it->second);
    }
    std::string GetString(const std::string& k, const std::string& d) override {
        auto it = m.find(k);
        if (it == m.end() || !std::holds_alternative<std::string>(it->second)) return d;
        return std::get<std::string>(it->second);
    }
    bool HasKey(const std::string& k) override { return m.count(k); }
    void SetInt(const std::string& k, int v) override { m[k] = v; }
    void SetFloat(const std::string& k, float v) override { m[k] = v; }
    void SetString(const std::string& k, const std::string& v) override { m[k] = v; }
    std::vector<PrefEntry> All() override {
        std::vector<PrefEntry> o;
        for (auto& [k, v] : m) o.push_back({k, v});
        return o;
    }
    const std::string& path() const override { return p; }
};
PrefStore* gStore = nullptr;
}  // namespace
std::unique_ptr<PrefStore> PrefStore::Open(const std::string&) { return std::make_unique<Mem>(); }
std::string PrefStore::DefaultPath() { return ":memory:"; }
PrefStore& Prefs::Store() {
    // Lives until the process ends, so after SetStore(nullptr) the values written to it earlier
    // can be read again.
    static Mem fallback;
    return gStore ? *gStore : fallback;
}
void Prefs::SetStore(PrefStore* s) { gStore = s; }
}  // namespace sr
