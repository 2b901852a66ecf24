/*
 * Turns a typed percentage into an exact ratio, derives trial counts from it and prints it back,
 * all in integer arithmetic. The reader leaves whole at 100 or a larger power of ten and parts
 * strictly below it; the divisions in the other functions rely on both.
 */
#include "analysis/uncertainty/CoverageProbability.h"

namespace quarnel::analysis {
namespace {

__extension__ using Wide = unsigned __int128; // p M and 100 whole need more than 64 bits

} // namespace

// Adding half before the truncating division rounds halves up: 95 % of 1010 trials is 959.5,
// computed as (191900 + 100) / 200 = 960.
std::uint64_t CoverageProbability::coveredCount(std::uint64_t trials) const {
    return std::uint64_t((2 * Wide(parts) * trials + whole) / (2 * Wide(whole)));
}

// Adding outside - 1 makes the truncating division round up: at 99.7 %, 100000 / 3 gives 33334.
// Parts must be below whole, or the divisor is zero.
std::uint64_t CoverageProbability::fewestTrials() const {
    const Wide outside = whole - parts;
    return std::uint64_t((100 * Wide(whole) + outside - 1) / outside);
}

std::optional<CoverageProbability> readCoveragePercent(std::string_view text,
                                                       DecimalSeparator separator) {
    const std::string mark(separator.utf8());
    const std::size_t at = text.find(mark);
    const std::string_view integral = text.substr(0, at);
    const std::string_view fraction =
        at == std::string_view::npos ? std::string_view() : text.substr(at + mark.size());
    const auto digitsOnly = [](std::string_view digits) {
        return digits.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // The length limits keep parts to nine digits. A separator with nothing after it, as in "95.",
    // is refused.
    if (integral.empty() || integral.size() > 3 || !digitsOnly(integral) || !digitsOnly(fraction) ||
        fraction.size() > std::size_t(coverageDecimals) ||
        (at != std::string_view::npos && fraction.empty())) {
        return std::nullopt;
    }
    CoverageProbability coverage{0, 100};
    for (const char digit : integral) {
        coverage.parts = coverage.parts * 10 + std::uint64_t(digit - '0');
    }
    for (const char digit : fraction) {
        coverage.parts = coverage.parts * 10 + std::uint64_t(digit - '0');
        coverage.whole *= 10;
    }
    // Stopping at 100 keeps 90 % as 90 / 100, not 9 / 10, so whole / 100 never becomes zero.
    while (coverage.whole > 100 && coverage.parts % 10 == 0) { // 95.50 is 95.5
        coverage.parts /= 10;
        coverage.whole /= 10;
    }
    // The test of parts against whole must come before fewestTrials, which divides by their
    // difference.
    if (2 * coverage.parts <= coverage.whole || coverage.parts >= coverage.whole ||
        coverage.fewestTrials() > mostCoverageTrials) {
        return std::nullopt;
    }
    return coverage;
}

std::string coveragePercentText(const CoverageProbability &coverage, DecimalSeparator separator) {
    const std::uint64_t hundredth = coverage.whole / 100;
    std::string text = std::to_string(coverage.parts / hundredth);
    if (hundredth > 1) {
        // Adding hundredth and dropping the leading 1 keeps inner zeros: 9905 / 10000 leaves 5,
        // then 105, then "05".
        std::string fraction = std::to_string(coverage.parts % hundredth + hundredth).substr(1);
        text.append(separator.utf8()).append(fraction);
    }
    return text;
}

} // namespace quarnel::analysis
