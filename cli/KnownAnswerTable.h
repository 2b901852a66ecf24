#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quarnel::cli {

// One known-answer case: the decimal separator in force, the four input texts
// (distance, friction, weight 1, weight 2) and the text the computation must
// give: "14.35 m/s 51.67 km/h", or the error as "EClass: message"; for a
// range "LOWEST .. HIGHEST; distance 33% friction 67%", or the corner's error
// as --range gives it.
struct KnownAnswerCase {
    // What is computed: one speed (the window's computation), or the lowest
    // and highest speed and the shares of quarnel-calc --range.
    enum class Kind { plain, range };
    Kind kind = Kind::plain;
    std::string separator;
    std::array<std::string, 4> inputs;
    std::string expected;
    std::string note; // what the case checks
};

// A table as cli/validation/make_cases.py writes it: UTF-8, one case a line,
// fields separated by tabs (separator, four inputs, expected, note; a --range
// case starts with the field "range"); lines that begin with "#" are comments. Gives the cases, or a message naming the
// first line that is not a case.
std::variant<std::vector<KnownAnswerCase>, std::string> readKnownAnswerTable(std::string_view text);

// The table compiled into the program (cli/validation/cases.tsv).
std::string_view builtInKnownAnswerTable();

} // namespace quarnel::cli
