#include "RangeInputs.h"

#include "CalcErrors.h"
#include "JoinedText.h"
#include "NumberText.h"

#include <optional>
#include <string>

namespace quarnel::cli {
namespace {

// "low bound '9.5'" for a bound of an interval, "'9.5'" for a single number.
std::string boundName(const IntervalText &text, std::string_view bound, bool isLow) {
    const std::string_view kind = !text.isInterval ? "" : isLow ? "low bound " : "high bound ";
    return joinedText({kind, "'", bound, "'"});
}

// The bound's value, or the reason it cannot be one.
std::variant<long double, std::string> readBound(const IntervalText &text, bool isLow,
                                                 DecimalSeparator separator) {
    const std::string_view bound = isLow ? text.low : text.high;
    long double value = 0;
    try {
        value = textToNumber(bound, separator);
    } catch (const EConvertError &) {
        return joinedText({boundName(text, bound, isLow), " is not a number"});
    }
    // Also rejects "-0", which reads as negative zero.
    if (!(value > 0)) {
        return joinedText(
            {boundName(text, bound, isLow), " is not positive (with --range every bound must be)"});
    }
    return value;
}

std::variant<BoundedInput, std::string> readInput(std::string_view typed,
                                                  DecimalSeparator separator) {
    const auto text = splitInterval(typed);
    if (!text) {
        return joinedText({"'", typed, "' holds more than one '..' (an interval is LOW..HIGH)"});
    }
    BoundedInput input{*text};
    for (const bool isLow : {true, false}) {
        auto bound = readBound(*text, isLow, separator);
        if (auto *reason = std::get_if<std::string>(&bound)) {
            return std::move(*reason);
        }
        (isLow ? input.low : input.high) = std::get<long double>(bound);
    }
    if (input.low > input.high) {
        return joinedText({"low bound '", text->low, "' is above high bound '", text->high, "'"});
    }
    return input;
}

} // namespace

std::variant<RangeInputs, UsageError> readRangeInputs(std::span<const std::string_view, 4> texts,
                                                      DecimalSeparator separator) {
    RangeInputs inputs;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        auto input = readInput(texts[i], separator);
        if (const auto *reason = std::get_if<std::string>(&input)) {
            return UsageError{joinedText({inputNames[i], ": ", *reason})};
        }
        inputs[i] = std::get<BoundedInput>(input);
    }
    return inputs;
}

} // namespace quarnel::cli
