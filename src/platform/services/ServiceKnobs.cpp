#include "platform/services/ServiceKnobs.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/SafeText.h"
#include "platform/core/Statics.h"

namespace sr {

namespace {

ServiceKnobs& Storage() {
    static ServiceKnobs k;
    return k;
}

// Matches exact lower-case words only; `out` is untouched when the text is refused.
bool ReadBool(const std::string& v, bool& out) {
    if (v == "true" || v == "1" || v == "on") {
        out = true;
        return true;
    }
    if (v == "false" || v == "0" || v == "off") {
        out = false;
        return true;
    }
    return false;
}

bool ReadSeconds(const std::string& v, float& out) {
    try {
        size_t used = 0;
        float f = std::stof(v, &used);
        // The whole text must be the number: "2.5" passes, but "2.5s" uses 3 of its 4 characters
        // and is refused. The negated comparison also turns away NaN, which a plain f < 0 would
        // let through.
        if (used != v.size() || !(f >= 0.0f) || f > 3600.0f) return false;
        out = f;
        return true;
    } catch (...) {
        // stof throws when the text holds no number or one too large for a float.
        return false;
    }
}

constexpr const char* kBool = "true or false";
constexpr const char* kSeconds = "seconds from 0 to 3600";

// One knob by its dotted name. Returns "" when set; otherwise what the key takes, or
// nullptr when there is no such key.
const char* SetKnob(ServiceKnobs& k, const std::string& key, const std::string& v) {
    auto result = [](bool ok, const char* takes) { return ok ? "" : takes; };
    auto choice = [&](std::initializer_list<std::pair<const char*, int>> names, int& out,
                      const char* takes) {
        for (auto& [name, value] : names)
            if (v == name) {
                out = value;
                return "";
            }
        return takes;
    };
    if (key.rfind("network", 0) == 0 && key.size() > 9 && key[8] == '.') {
        int n = key[7] - '0';
        if (n < 1 || n > 3) return nullptr;
        AdNetworkKnobs& a = k.network[n - 1];
        std::string f = key.substr(9);
        if (f == "supported") return result(ReadBool(v, a.supported), kBool);
        if (f == "interstitialFill") return result(ReadBool(v, a.interstitialFill), kBool);
        if (f == "videoFill") return result(ReadBool(v, a.videoFill), kBool);
        if (f == "loadSeconds") return result(ReadSeconds(v, a.loadSeconds), kSeconds);
        if (f == "video") {
            int outcome = static_cast<int>(a.video);
            const char* r = choice({{"complete", static_cast<int>(VideoOutcome::Complete)},
                                    {"skip", static_cast<int>(VideoOutcome::Skip)},
                                    {"fail", static_cast<int>(VideoOutcome::FailShow)}},
                                   outcome, "complete, skip or fail");
            a.video = static_cast<VideoOutcome>(outcome);
            return r;
        }
        return nullptr;
    }
    if (key == "adSeconds") return result(ReadSeconds(v, k.adSeconds), kSeconds);
    if (key == "videoSeconds") return result(ReadSeconds(v, k.videoSeconds), kSeconds);
    if (key == "toastSeconds") return result(ReadSeconds(v, k.toastSeconds), kSeconds);
    if (key == "autoClose") return result(ReadBool(v, k.autoClose), kBool);
    if (key == "silentSignIn") return result(ReadBool(v, k.silentSignIn), kBool);
    if (key == "socialLogIn") return result(ReadBool(v, k.socialLogIn), kBool);
    if (key == "androidSide") return result(ReadBool(v, k.androidSide), kBool);
    if (key == "signIn") {
        int answer = static_cast<int>(k.signIn);
        const char* r = choice({{"ask", static_cast<int>(SignInAnswer::Ask)},
                                {"accept", static_cast<int>(SignInAnswer::Accept)},
                                {"decline", static_cast<int>(SignInAnswer::Decline)}},
                               answer, "ask, accept or decline");
        k.signIn = static_cast<SignInAnswer>(answer);
        return r;
    }
    return nullptr;
}

// Strings are taken bare because dump would wrap them in quotes, and the readers would then refuse
// them. Numbers go through dump.
std::string Text(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    return v.dump();
}

// Walks nested objects depth first: {"network2": {"videoFill": false}} becomes the pair
// "network2.videoFill" and "false". An empty object adds nothing, and an array becomes a single
// text.
void Flatten(const nlohmann::json& j, const std::string& prefix,
             std::vector<std::pair<std::string, std::string>>& out) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        std::string key = prefix.empty() ? it.key() : prefix + "." + it.key();
        if (it->is_object())
            Flatten(*it, key, out);
        else
            out.emplace_back(key, Text(*it));
    }
}

}  // namespace

ServiceKnobs& ServiceKnobs::Get() { return Storage(); }

// Assigns into the same object, so references handed out by Get stay valid and see the defaults.
void ServiceKnobs::Reset() { Storage() = ServiceKnobs{}; }

std::string ServiceKnobs::Apply(const nlohmann::json& j) {
    if (!j.is_object()) return "the \"services\" settings are not an object";
    std::vector<std::pair<std::string, std::string>> all;
    Flatten(j, "", all);
    std::string bad;
    for (auto& [k, v] : all) {
        const char* r = SetKnob(Storage(), k, v);
        if (!r || *r) bad += (bad.empty() ? "" : ", ") + k + "=" + v;
    }
    return bad.empty() ? "" : "unknown service settings left as they were: " + bad;
}

std::string ServiceKnobs::Set(const std::string& assignment) {
    size_t eq = assignment.find('=');
    if (eq == std::string::npos || eq == 0)
        return "expected KEY=VALUE, got \"" + SafeText::Shown(assignment, 40) + "\"";
    const std::string key = assignment.substr(0, eq), value = assignment.substr(eq + 1);
    const char* r = SetKnob(Storage(), key, value);
    if (!r) return "unknown service setting \"" + SafeText::Shown(key, 40) + "\"";
    if (*r)
        return SafeText::Shown(key, 40) + " takes " + r + ", got \"" + SafeText::Shown(value, 40) +
               "\"";
    return "";
}

SR_STATIC_RESET(ServiceKnobs::Reset())

}  // namespace sr
