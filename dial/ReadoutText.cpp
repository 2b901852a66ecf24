#include "dial/ReadoutText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace {

struct Pattern {
    int integerDigits = 0;
    int decimals = 0;
};

Pattern parsePattern(QStringView pattern) {
    Pattern p;
    bool inFraction = false;
    for (const QChar c : pattern) {
        if (c == u'.')
            inFraction = true;
        else if (c == u'0')
            ++(inFraction ? p.decimals : p.integerDigits);
    }
    return p;
}

// All digits of |value| in fixed notation, exact: a double has at most 1074
// fractional binary digits, and as many decimal ones.
std::string exactDigits(double magnitude) {
    int fractionDigits = 0;
    if (magnitude != 0)
        fractionDigits = std::clamp(52 - std::ilogb(magnitude), 0, 1074);
    static thread_local std::array<char, 1500> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::fixed, fractionDigits);
    return {buffer.data(), result.ptr};
}

// Increments a run of decimal digits in place; gives false on a carry out.
bool incrementDigits(std::string &digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return true;
        }
        *it = '0';
    }
    return false;
}

} // namespace

QString formatReadout(double value, QStringView pattern, QStringView separator) {
    if (!std::isfinite(value))
        return {};
    const Pattern p = parsePattern(pattern);

    const std::string exact = exactDigits(std::fabs(value));
    const auto point = exact.find('.');
    std::string integer = exact.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : exact.substr(point + 1);
    fraction.resize(std::max<size_t>(fraction.size(), p.decimals + 1), '0');

    // Everything from the first dropped digit on is at least half a unit
    // exactly when that digit is 5 or more.
    const bool roundUp = fraction[p.decimals] >= '5';
    fraction.resize(p.decimals);
    std::string kept = integer + fraction;
    if (roundUp && !incrementDigits(kept))
        kept.insert(kept.begin(), '1');
    integer = kept.substr(0, kept.size() - fraction.size());
    fraction = kept.substr(integer.size());

    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
    if (static_cast<int>(integer.size()) < p.integerDigits)
        integer.insert(0, p.integerDigits - integer.size(), '0');

    const bool negative = std::signbit(value) && kept.find_first_not_of('0') != std::string::npos;
    QString text;
    if (negative)
        text += u'-';
    text += QString::fromLatin1(integer);
    if (p.decimals > 0) {
        text += separator;
        text += QString::fromLatin1(fraction);
    }
    return text;
}
