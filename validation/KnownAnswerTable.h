#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quarnel::validation {

// One known-answer case: the decimal separator in force, the four input texts
// (distance, friction, weight 1, weight 2) and the text the computation must
// give: "14.35 m/s 51.67 km/h", or the error as "EClass: message"; for a
// range "LOWEST .. HIGHEST; distance 33% friction 67%", or the corner's error
// as --range gives it; for --uncertainty "interval LOW HIGH km/h; P(v > L
// km/h) P" or "sha256 DIGEST".
struct KnownAnswerCase {
    // What is computed: one speed (the window's computation), or the lowest
    // and highest speed and the shares of quarnel-calc --range.
    // --uncertainty: a run of fixed seed and trials against the closed form
    // of one uncertain input, within stated tolerances, or the SHA-256 of a
    // fixed-seed run's lines.
    enum class Kind { plain, range, uncertainty };
    Kind kind = Kind::plain;
    std::string separator;
    std::array<std::string, 4> inputs;
    std::string expected;
    std::string note; // what the case checks
};

// A table as cli/validation/make_cases.py writes it: UTF-8, one case a line,
// fields separated by tabs (separator, four inputs, expected, note; a --range
// or --uncertainty case starts with the field "range" or "uncertainty"); lines
// that begin with "#" are comments. Gives the cases, or a message naming the
// first line that is not a case.
std::variant<std::vector<KnownAnswerCase>, std::string> readKnownAnswerTable(std::string_view text);

// The table compiled into the program (cli/validation/cases.tsv).
std::string_view builtInKnownAnswerTable();

// The kind's name on a case line ("range", "uncertainty"); empty for a plain case.
std::string_view caseKindName(KnownAnswerCase::Kind kind);

} // namespace quarnel::validation
