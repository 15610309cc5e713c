#pragma once
// Enumerations that scene data can name. SR_ENUM declares the enum and its name table
// in one go, so the names in data and in code cannot drift apart:
//
//   SR_ENUM(eLEVEL_TYPE, None = 0, Parking = 1, Score = 2)
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sr {

struct EnumTable {
    std::vector<std::pair<std::string, int>> entries;
    std::optional<int> ValueOf(std::string_view name) const;
    // The first name with this value, or the number as text.
    std::string NameOf(int value) const;
    bool Has(int value) const;
};

// Parses the body of an enum declaration: "A = 3, B, C = 7".
EnumTable ParseEnumTable(std::string_view body);

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E* e) {
    { EnumTableOf(e) } -> std::same_as<const EnumTable&>;
};

template <NamedEnum E>
const EnumTable& EnumTableFor() {
    return EnumTableOf(static_cast<E*>(nullptr));
}

template <NamedEnum E>
std::string EnumName(E v) {
    return EnumTableFor<E>().NameOf(static_cast<int>(v));
}

}  // namespace sr

#define SR_ENUM(Name, ...)                                                       \
    enum class Name : int32_t { __VA_ARGS__ };                                   \
    inline const ::sr::EnumTable& EnumTableOf(Name*) {                           \
        static const ::sr::EnumTable table = ::sr::ParseEnumTable(#__VA_ARGS__); \
        return table;                                                            \
    }
