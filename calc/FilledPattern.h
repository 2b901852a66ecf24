#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace quarnel {

// The pattern with "%1" … "%9" replaced by the parts in order of number; a
// "%" not followed by the number of a given part stays as it is.
std::string filledPattern(std::string_view pattern, std::span<const std::string_view> parts);
std::string filledPattern(std::string_view pattern, std::initializer_list<std::string_view> parts);

} // namespace quarnel
