#include "platform/services/ServiceKnobs.h"

#include <nlohmann/json.hpp>

#include "platform/core/Statics.h"

namespace sr {

namespace {

ServiceKnobs& Storage() {
    static ServiceKnobs k;
    return k;
}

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
        if (used != v.size() || !(f >= 0.0f) || f > 3600.0f) return false;
        out = f;
        return true;
    } catch (...) {
        return false;
    }
}

// One knob by its dotted name; false when the name or the value is not understood.
bool SetKnob(ServiceKnobs& k, const std::string& key, const std::string& v) {
    if (key.rfind("network", 0) == 0 && key.size() > 9 && key[8] == '.') {
        int n = key[7] - '0';
        if (n < 1 || n > 3) return false;
        AdNetworkKnobs& a = k.network[n - 1];
        std::string f = key.substr(9);
        if (f == "supported") return ReadBool(v, a.supported);
        if (f == "interstitialFill") return ReadBool(v, a.interstitialFill);
        if (f == "videoFill") return ReadBool(v, a.videoFill);
        if (f == "loadSeconds") return ReadSeconds(v, a.loadSeconds);
        if (f == "video") {
            if (v == "complete")
                a.video = VideoOutcome::Complete;
            else if (v == "skip")
                a.video = VideoOutcome::Skip;
            else if (v == "fail")
                a.video = VideoOutcome::FailShow;
            else
                return false;
            return true;
        }
        return false;
    }
    if (key == "adSeconds") return ReadSeconds(v, k.adSeconds);
    if (key == "videoSeconds") return ReadSeconds(v, k.videoSeconds);
    if (key == "toastSeconds") return ReadSeconds(v, k.toastSeconds);
    if (key == "autoClose") return ReadBool(v, k.autoClose);
    if (key == "silentSignIn") return ReadBool(v, k.silentSignIn);
    if (key == "socialLogIn") return ReadBool(v, k.socialLogIn);
    if (key == "androidSide") return ReadBool(v, k.androidSide);
    if (key == "signIn") {
        if (v == "ask")
            k.signIn = SignInAnswer::Ask;
        else if (v == "accept")
            k.signIn = SignInAnswer::Accept;
        else if (v == "decline")
            k.signIn = SignInAnswer::Decline;
        else
            return false;
        return true;
    }
    return false;
}

std::string Text(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    return v.dump();
}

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

void ServiceKnobs::Reset() { Storage() = ServiceKnobs{}; }

std::string ServiceKnobs::Apply(const nlohmann::json& j) {
    if (!j.is_object()) return "the \"services\" settings are not an object";
    std::vector<std::pair<std::string, std::string>> all;
    Flatten(j, "", all);
    std::string bad;
    for (auto& [k, v] : all)
        if (!SetKnob(Storage(), k, v)) bad += (bad.empty() ? "" : ", ") + k + "=" + v;
    return bad.empty() ? "" : "unknown service settings left as they were: " + bad;
}

std::string ServiceKnobs::Set(const std::string& assignment) {
    size_t eq = assignment.find('=');
    if (eq == std::string::npos || eq == 0) return "expected KEY=VALUE, got \"" + assignment + "\"";
    if (!SetKnob(Storage(), assignment.substr(0, eq), assignment.substr(eq + 1)))
        return "unknown service setting \"" + assignment + "\"";
    return "";
}

SR_STATIC_RESET(ServiceKnobs::Reset())

}  // namespace sr
