#pragma once
// A behaviour that writes the trigger events it hears into one shared list, as
// "<object>: Enter <other>".
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/Collider.h"

namespace sr::test {

inline std::vector<std::string>& TriggerEvents() {
    static std::vector<std::string> e;
    return e;
}

class TriggerLog : public Behaviour {
  public:
    static void Describe(TypeInfo<TriggerLog>& t) { (void)t; }
    // Runs inside OnTriggerEnter (tests use it to change the world from a hook).
    std::function<void(Collider*)> onEnter;

    void OnTriggerEnter(Collider* other) override {
        Add("Enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider* other) override { Add("Stay", other); }
    void OnTriggerExit(Collider* other) override { Add("Exit", other); }

  private:
    void Add(const std::string& what, Collider* other) {
        TriggerEvents().push_back(name() + ": " + what + " " + other->name());
    }
};

// What one receiver heard, with runs of equal stays folded into "Stay <other> *".
inline std::vector<std::string> HeardBy(const std::string& receiver) {
    std::vector<std::string> out;
    std::string prefix = receiver + ": ";
    for (const auto& s : TriggerEvents()) {
        if (s.rfind(prefix, 0) != 0) continue;
        std::string e = s.substr(prefix.size());
        if (e.rfind("Stay ", 0) == 0) {
            e += " *";
            if (!out.empty() && out.back() == e) continue;
        }
        out.push_back(e);
    }
    return out;
}

inline int CountHeard(const std::string& line) {
    int n = 0;
    for (const auto& s : TriggerEvents()) n += s == line;
    return n;
}

}  // namespace sr::test
