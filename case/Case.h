#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quarnel::casefile {

// One case as the investigator gave it: the four inputs exactly as typed
// (numbers, intervals or distributions), the options that change what is
// computed and how numbers are written, and the texts that identify the case
// on a page. Nothing here is read as a number: the programs check every value
// as they check the same text on a command line.
struct Case {
    // distance, friction, weight 1, weight 2
    std::array<std::string, 4> inputs;

    // "," (numbers in and out with a decimal comma) or ".".
    std::string decimalMark = ".";
    // The regional decimal symbol the window would compute with (--separator).
    std::optional<std::string> separator;

    bool range = false;       // lowest and highest speed over intervals
    bool uncertainty = false; // the Monte Carlo, with the options below
    std::optional<std::string> trials;
    std::optional<std::string> seed;
    std::optional<std::string> coverage; // percent
    std::optional<std::string> limit;    // km/h
    std::optional<std::string> commonWeightError;

    // The case texts, in the order of caseTextKeys.
    std::array<std::optional<std::string>, 7> texts;

    bool operator==(const Case &) const = default;
};

// The keys of the inputs and of the case texts in a case file.
inline constexpr std::array<std::string_view, 4> inputKeys = {"distance", "friction", "weight1",
                                                              "weight2"};
inline constexpr std::array<std::string_view, 7> caseTextKeys = {
    "caseNumber", "author", "vehicles", "place", "date", "frictionSource", "notes"};

} // namespace quarnel::casefile
