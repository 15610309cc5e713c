/*
 * Turns a call argument into text for messages, picking the overload by the type held; the quotes
 * keep the string "5" apart from the integer 5.
 */
#include "platform/core/CallArg.h"

namespace sr {

std::string DescribeArg(const CallArg& a) {
    struct V {
        std::string operator()(std::monostate) const { return "(none)"; }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return std::to_string(f); }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
    };
    return std::visit(V{}, a);
}

}  // namespace sr
