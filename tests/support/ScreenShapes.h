#pragma once
// The screen shapes every layout check runs at: 4:3 small and large, 16:9, a phone held
// sideways, 21:9 and 4K.
#include <string>

namespace sr::test {

struct ScreenShape {
    int w, h;
};
inline constexpr ScreenShape kScreenShapes[] = {{800, 600},   {1024, 768},  {1280, 720},
                                                {2340, 1080}, {2560, 1080}, {3840, 2160}};

inline std::string ShapeName(const ScreenShape& s) {
    return std::to_string(s.w) + "x" + std::to_string(s.h);
}

}  // namespace sr::test
