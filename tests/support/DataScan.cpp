#include "support/DataScan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

namespace sr::test {

std::set<std::string> StringsInData(const std::string& list, const std::string& field) {
    std::set<std::string> found;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            if (auto l = j.find(list); l != j.end() && l->is_array())
                for (const auto& e : *l)
                    if (e.is_object() && e.contains(field) && e[field].is_string())
                        found.insert(e[field].get<std::string>());
            for (const auto& [key, value] : j.items()) walk(value);
        } else if (j.is_array()) {
            for (const auto& e : j) walk(e);
        }
    };
    for (const auto& f : std::filesystem::recursive_directory_iterator(SR_DATA_DIR)) {
        if (f.path().extension() != ".json") continue;
        std::ifstream in(f.path());
        const auto doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
        EXPECT_FALSE(doc.is_discarded()) << f.path();
        walk(doc);
    }
    return found;
}

}  // namespace sr::test
