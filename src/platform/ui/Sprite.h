#pragma once
// A picture an image shows, named as the renderer's texture cache knows it: a file
// under data/sprites/ ("buttons/play" or "buttons/play.png"), or a name a downloader
// registered for a picture it made at run time. Scene data writes the name as a string
// (null or "" for none).
#include <string>

#include "platform/core/TypeInfo.h"

namespace sr {

struct Sprite {
    std::string name;

    Sprite() = default;
    explicit Sprite(std::string n) : name(std::move(n)) {}
    bool empty() const { return name.empty(); }
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;
};

template <>
struct FieldCodec<Sprite> {
    static std::string Read(Sprite& out, const json& j, LoadContext&) {
        if (fieldread::IsNull(j)) {
            out.name.clear();
            return {};
        }
        return fieldread::String(out.name, j);
    }
};

}  // namespace sr
