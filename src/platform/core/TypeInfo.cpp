#include "platform/core/TypeInfo.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/World.h"

namespace sr {

namespace fieldread {

std::string Bool(bool& out, const json& j) {
    if (j.is_boolean())
        out = j.get<bool>();
    else if (j.is_number_integer())
        out = j.get<long long>() != 0;
    else
        return JsonTypeError("a boolean", j);
    return {};
}

std::string Whole(unsigned long long& bits, long long lo, unsigned long long hi, const json& j) {
    if (j.is_number_unsigned()) {
        const auto v = j.get<unsigned long long>();
        if (v > hi) return "value " + j.dump() + " is out of range";
        bits = v;
    } else if (j.is_number_integer()) {
        const auto v = j.get<long long>();
        if (v < lo || (v > 0 && static_cast<unsigned long long>(v) > hi))
            return "value " + j.dump() + " is out of range";
        bits = static_cast<unsigned long long>(v);
    } else if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>()) {
        const double d = j.get<double>();
        if (!(d >= static_cast<double>(lo) && d <= static_cast<double>(hi)))
            return "value " + j.dump() + " is out of range";
        bits = d < 0 ? static_cast<unsigned long long>(static_cast<long long>(d))
                     : static_cast<unsigned long long>(d);
    } else {
        return JsonTypeError("an integer", j);
    }
    return {};
}

std::string Number(double& out, double maxMagnitude, const json& j) {
    if (!j.is_number()) return JsonTypeError("a number", j);
    const double d = j.get<double>();
    if (std::fabs(d) > maxMagnitude) return "value " + j.dump() + " is out of range";
    out = d;
    return {};
}

std::string String(std::string& out, const json& j) {
    if (!j.is_string()) return JsonTypeError("a string", j);
    out = j.get<std::string>();
    return {};
}

std::string Enum(int& out, const EnumTable& t, const json& j) {
    if (j.is_string()) {
        auto v = t.ValueOf(j.get<std::string>());
        if (!v) return "unknown value \"" + j.get<std::string>() + "\"";
        out = *v;
    } else if (j.is_number_integer()) {
        const long long wide = j.get<long long>();
        const int v = static_cast<int>(wide);
        if (wide != v || !t.Has(v)) return "value " + j.dump() + " is not in the enumeration";
        out = v;
    } else {
        return JsonTypeError("a name or a number", j);
    }
    return {};
}

std::string ListSize(size_t& n, const json& j) {
    if (!j.is_array()) return JsonTypeError("an array", j);
    n = j.size();
    return {};
}

const json& ListItem(const json& j, size_t i) { return j[i]; }

std::string Members(const json& j,
                    const std::function<std::string(const std::string&, const json&)>& each) {
    if (!j.is_object()) return JsonTypeError("an object", j);
    for (auto it = j.begin(); it != j.end(); ++it)
        if (auto err = each(it.key(), it.value()); !err.empty()) return err;
    return {};
}

bool IsNull(const json& j) { return j.is_null(); }

}  // namespace fieldread

std::string JsonTypeError(const char* want, const json& j) {
    std::string shown = j.dump();
    if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
    return std::string("expected ") + want + ", got " + shown;
}

std::string ReadFloats(const json& j, float* out, int n, const char* what) {
    if (!j.is_array() || static_cast<int>(j.size()) != n) return JsonTypeError(what, j);
    for (int i = 0; i < n; ++i) {
        if (!j[static_cast<size_t>(i)].is_number()) return JsonTypeError(what, j);
        const double d = j[static_cast<size_t>(i)].get<double>();
        if (std::fabs(d) > std::numeric_limits<float>::max())
            return std::string(what) + ": " + j.dump() + " is out of range";
        out[i] = static_cast<float>(d);
    }
    return {};
}

std::string FieldCodec<Color>::Read(Color& c, const json& j, LoadContext&) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        bool ok = false;
        if (s.size() == 7 && s[0] == '#')
            ok = std::sscanf(s.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3;
        if (s.size() == 9 && s[0] == '#')
            ok = std::sscanf(s.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4;
        if (!ok) return "a colour is \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]";
        c = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
        return {};
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        float v[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number() || std::fabs(j[i].get<double>()) > 1e30)
                return JsonTypeError("[r, g, b, a]", j);
            v[i] = static_cast<float>(j[i].get<double>());
        }
        c = {v[0], v[1], v[2], v[3]};
        return {};
    }
    return JsonTypeError("a colour", j);
}

std::string ReadObjectRef(const json& j, LoadContext&, std::string& path, std::string& comp) {
    if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string())
        return JsonTypeError("{\"ref\": \"Path/To/Object\"}", j);
    path = j["ref"].get<std::string>();
    comp.clear();
    if (j.contains("component")) {
        if (!j["component"].is_string()) return "\"component\" must be a type name";
        comp = j["component"].get<std::string>();
    }
    return {};
}

std::string FieldCodec<ObjPtr<GameObject>>::Read(ObjPtr<GameObject>& out, const json& j,
                                                 LoadContext& ctx) {
    out.reset();
    if (j.is_null()) return {};
    std::string path, comp;
    if (auto e = ReadObjectRef(j, ctx, path, comp); !e.empty()) return e;
    ObjPtr<GameObject>* target = &out;
    ctx.AddRef(path, [target](GameObject* go) -> std::string {
        *target = go;
        return {};
    });
    return {};
}

std::string FieldCodec<PrefabRef>::Read(PrefabRef& out, const json& j, LoadContext& ctx) {
    out = {};
    if (j.is_null()) return {};
    if (j.is_object() && j.contains("prefab") && j["prefab"].is_string()) {
        std::string err;
        if (!ctx.world) return "no world to load prefabs from";
        out = ctx.world->prefabs().Find(j["prefab"].get<std::string>(), err);
        return err;
    }
    if (j.is_object() && j.contains("ref")) {
        std::string path, comp;
        if (auto e = ReadObjectRef(j, ctx, path, comp); !e.empty()) return e;
        PrefabRef* target = &out;
        ctx.AddRef(path, [target](GameObject* go) -> std::string {
            *target = TemplateFromObject(go);
            return {};
        });
        return {};
    }
    return JsonTypeError("{\"prefab\": \"Name\"} or {\"ref\": \"Path\"}", j);
}

}  // namespace sr
