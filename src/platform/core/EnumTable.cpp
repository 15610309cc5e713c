/*
 * Turns the text of an enum body into name and number pairs, then answers lookups by scanning them
 * in declaration order. Numbers are counted as C++ counts enumerators, which keeps the table in
 * step with the enum for plain literal values.
 */
#include "platform/core/EnumTable.h"

#include <cctype>
#include <cstdlib>

namespace sr {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}
}  // namespace

EnumTable ParseEnumTable(std::string_view body) {
    EnumTable t;
    int next = 0;
    while (!body.empty()) {
        size_t comma = body.find(',');
        std::string_view item = Trim(body.substr(0, comma));
        body = comma == std::string_view::npos ? std::string_view{} : body.substr(comma + 1);
        // An empty item, such as the one before a trailing comma, uses up no number.
        if (item.empty()) continue;
        size_t eq = item.find('=');
        std::string name(Trim(item.substr(0, eq)));
        if (eq != std::string_view::npos) {
            std::string num(Trim(item.substr(eq + 1)));
            // Base 0 reads 0x10 as 16, as C++ does. For "A = 3, B, C = 7", next is 3 for A, steps
            // to 4 for B and is set to 7 for C.
            next = static_cast<int>(std::strtol(num.c_str(), nullptr, 0));
        }
        t.entries.emplace_back(std::move(name), next);
        ++next;
    }
    return t;
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (auto& [n, v] : entries)
        if (n == name) return v;
    return std::nullopt;
}

std::string EnumTable::NameOf(int value) const {
    for (auto& [n, v] : entries)
        if (v == value) return n;
    return std::to_string(value);
}

bool EnumTable::Has(int value) const {
    for (auto& e : entries)
        if (e.second == value) return true;
    return false;
}

}  // namespace sr
