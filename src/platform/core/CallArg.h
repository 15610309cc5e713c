#pragma once
// The argument of a call by method name: none, or one string, integer, float or boolean.
#include <string>
#include <variant>

namespace sr {

using CallArg = std::variant<std::monostate, std::string, int, float, bool>;

enum class ArgKind { None, String, Int, Float, Bool };

std::string DescribeArg(const CallArg& a);

}  // namespace sr
