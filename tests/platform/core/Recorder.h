#pragma once
// Test behaviours that write what happens to them into one shared event list.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace sr::test {

// An inline function's static is a single object across the program, so every source file that
// includes this sees the same list.
inline std::vector<std::string>& Events() {
    static std::vector<std::string> e;
    return e;
}

class Recorder : public Behaviour {
  public:
    std::string label;
    int updates = 0;
    int calls = 0;
    std::string lastArg;
    static void Describe(TypeInfo<Recorder>& t) {
        t.field("label", &Recorder::label)
            .method("Ping", &Recorder::Ping)
            .method("Say", &Recorder::Say)
            .method("Count", &Recorder::Count);
    }
    std::string Who() const { return label.empty() ? name() : label; }
    void Awake() override { Events().push_back("Awake " + Who()); }
    void OnEnable() override { Events().push_back("OnEnable " + Who()); }
    void Start() override { Events().push_back("Start " + Who()); }
    void Update() override {
        if (updates++ == 0) Events().push_back("Update " + Who());
    }
    void OnDisable() override { Events().push_back("OnDisable " + Who()); }
    void OnDestroy() override { Events().push_back("OnDestroy " + Who()); }
    void Ping() {
        ++calls;
        Events().push_back("Ping " + Who());
    }
    void Say(const std::string& s) {
        lastArg = s;
        Events().push_back("Say " + Who() + " " + s);
    }
    void Count(int n) { calls += n; }
    void Unlisted() { ++calls; }  // a method its Describe leaves out
};

}  // namespace sr::test
