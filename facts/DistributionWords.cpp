#include "facts/DistributionWords.h"

#include "calc/NumberText.h"

#include <cmath>

namespace quarnel::facts {

std::string distributionWords(const analysis::Distribution &distribution, std::string_view typed,
                              DecimalSeparator separator) {
    const auto number = [separator](double value) { return numberToText(value, separator); };
    const auto &[kind, a, b, c, meanText] = distribution;
    std::string words;
    switch (kind) {
    case analysis::Distribution::Kind::fixed:
        words = typed;
        break;
    case analysis::Distribution::Kind::rectangular:
        words.append("rectangular entre ").append(number(a)).append(" y ").append(number(b));
        break;
    case analysis::Distribution::Kind::normal:
        words.append("normal, media ")
            .append(number(a))
            .append(", desviación típica ")
            .append(number(b));
        break;
    case analysis::Distribution::Kind::triangular:
        words.append("triangular entre ")
            .append(number(a))
            .append(" y ")
            .append(number(b))
            .append(", moda ")
            .append(number(c));
        break;
    case analysis::Distribution::Kind::student: {
        // N is a whole number of at least 2, read as a double.
        const auto tests = static_cast<unsigned long long>(std::llround(c));
        words.append("media de ")
            .append(std::to_string(tests))
            .append(" ensayos ")
            .append(number(a))
            .append(", s = ")
            .append(number(b))
            .append(", t de Student con ")
            .append(std::to_string(tests - 1))
            .append(tests - 1 == 1 ? " grado de libertad" : " grados de libertad");
        break;
    }
    }
    return words;
}

} // namespace quarnel::facts
