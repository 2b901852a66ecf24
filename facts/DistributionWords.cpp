/*
 * Puts an uncertain input into the Spanish phrases a page prints. One function words the parsed
 * distribution, the other goes back to the typed text and restates the braking tests in it.
 * Neither keeps state, and both write computed numbers through numberToText with the caller's
 * separator, so the two phrases agree in their decimal mark.
 */
#include "facts/DistributionWords.h"

#include "analysis/uncertainty/SkidsText.h"
#include "calc/NumberText.h"
#include "calc/SpeedModel.h"

#include <algorithm>
#include <cmath>

namespace quarnel::facts {

std::string distributionWords(const analysis::Distribution &distribution, std::string_view typed,
                              DecimalSeparator separator) {
    const auto number = [separator](double value) { return numberToText(value, separator); };
    // The names bind by position, and a, b and c change meaning with the kind: the two ends and
    // the mode for triangular, mean and standard deviation for normal, mean, s and number of
    // readings for student.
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
        const auto count = static_cast<unsigned long long>(std::llround(c));
        // The degrees of freedom are one less than the readings: 5 readings give 4, and 2 give 1
        // with the singular "grado".
        words.append("media de ")
            .append(std::to_string(count))
            .append(typed.starts_with(analysis::skidsPrefix) ? " ensayos de frenada "
                                                             : " mediciones ")
            .append(number(a))
            .append(", s = ")
            .append(number(b))
            .append(", t de Student con ")
            .append(std::to_string(count - 1))
            .append(count - 1 == 1 ? " grado de libertad" : " grados de libertad");
        break;
    }
    }
    return words;
}

std::string skidsWords(std::string_view typed, DecimalSeparator separator) {
    const auto read = analysis::readSkids({}, typed, separator);
    const auto *summary = std::get_if<analysis::SkidsSummary>(&read);
    if (!summary) {
        return {};
    }
    std::string words;
    // frictions runs parallel to items, so one index serves both.
    for (std::size_t i = 0; i < summary->items.size(); ++i) {
        const std::string &item = summary->items[i];
        if (i > 0) {
            words.append("; ");
        }
        // "50/14" splits into 50 km/h and 14 m and gains its worked-out μ; an item without a slash
        // is already a coefficient and is copied as typed.
        const std::size_t slash = item.find('/');
        if (slash == std::string::npos) {
            words.append(item);
            continue;
        }
        words.append(item, 0, slash)
            .append(" km/h hasta parar en ")
            .append(item, slash + 1)
            .append(" m (μ = ")
            .append(numberToText(summary->frictions[i], separator))
            .append(")");
    }
    // The formula is stated once, after the list, and left out when no item needed it.
    const bool anyStop =
        std::any_of(summary->items.begin(), summary->items.end(),
                    [](const std::string &item) { return item.find('/') != std::string::npos; });
    if (anyStop) {
        words.append(". De una velocidad v y su distancia de parada s, μ = v² ⁄ (2·g·s), con g = ")
            .append(numberToText(gravity<double>, separator))
            .append(" m/s² y v en m/s (km/h ⁄ ")
            .append(numberToText(kmhPerMeterPerSecond<double>, separator))
            .append(")");
    }
    return words;
}

} // namespace quarnel::facts
