/*
 * Warns when the computed impact speed is below the speed w at which both vehicles slid off
 * together. A form with problems is turned away first; the rest becomes a case, which is checked
 * at the corners if it holds intervals and at a single point otherwise. Every path that finds
 * nothing to warn about, or cannot compute, gives no text.
 */
#include "informe/PostImpactNotice.h"

#include "informe/CaseCommand.h"
#include "informe/ExactResult.h"
#include "informe/FormCheck.h"
#include "analysis/PostImpactCheck.h"
#include "analysis/range/RangeInputs.h"
#include "analysis/range/SpeedRange.h"

namespace quarnel::informe {
namespace {

// `where` is put straight before "la velocidad", so it must bring its own trailing space, or be
// empty. The balance quoted shows why v cannot be lower: with m1 = 1000, m2 = 500 and w = 10 m/s
// it gives v = 15 m/s.
QString noticeText(const QString &where, const SpeedResult &speed,
                   const analysis::PostImpactCheck &check) {
    return QStringLiteral("Aviso: %1la velocidad de impacto, %2, queda por debajo de w = "
                          "√(2·μ·g·d), %3, la velocidad con la que ambos vehículos salieron "
                          "juntos tras el choque, y no puede ser menor (m1·v = (m1 + m2)·w): con "
                          "el vehículo 2 más ligero que el 1 (m2 < m1), el modelo no se ajusta a "
                          "los datos; el informe lo señala.")
        .arg(where, QString::fromStdString(speed.kilometersPerHourText),
             QString::fromStdString(check.slide.kilometersPerHourText));
}

// The range supplies the speeds to print and the corner checks supply w, both from the same
// bounds, so the two figures in the text belong to one corner.
std::optional<QString> rangeNotice(const facts::CaseSettings &settings, Separators separators) {
    const auto inputs = analysis::readRangeInputs(settings.inputs, separators.texts);
    const auto *bounds = std::get_if<analysis::RangeInputs>(&inputs);
    if (bounds == nullptr) {
        return std::nullopt;
    }
    const auto computed = analysis::computeSpeedRange(*bounds, separators);
    const auto *range = std::get_if<analysis::SpeedRange>(&computed);
    if (range == nullptr) {
        return std::nullopt;
    }
    const analysis::CornerChecks checks = analysis::postImpactCornerChecks(*bounds, separators.texts);
    // The highest corner is tested first because it makes the stronger statement: if even the top
    // speed is too low, the whole interval is. Tested second, it would be hidden by the milder
    // text for the lowest corner.
    if (checks.highest && checks.highest->speedBelow) {
        return noticeText(QStringLiteral("en todo el intervalo (también en la esquina de la "
                                         "velocidad máxima) "),
                          range->highest, *checks.highest);
    }
    if (checks.lowest && checks.lowest->speedBelow) {
        return noticeText(QStringLiteral("en parte de los intervalos (en la esquina de la "
                                         "velocidad mínima y donde m2 < m1) "),
                          range->lowest, *checks.lowest);
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> postImpactNotice(const FormState &form) {
    if (!checkForm(form).empty()) {
        return std::nullopt;
    }
    const casefile::Case theCase = caseOfForm(form);
    const CaseCommand command(theCase);
    const facts::CaseSettings *parsed = command.settings();
    if (parsed == nullptr) {
        return std::nullopt;
    }
    if (theCase.range) {
        return rangeNotice(*parsed, command.separators());
    }
    // Exact inputs and distributions both come here; for distributions the values are the means,
    // which atMeans tells.
    const ExactOutcome exact = exactResult(form);
    if (!exact.result) {
        return std::nullopt;
    }
    const auto &v = exact.values;
    // The four values are passed by position, so their order must match the fields of
    // BrakingTexts.
    const auto check =
        analysis::postImpactCheck(BrakingTexts{v[0], v[1], v[2], v[3]}, command.separators().texts);
    if (!check || !check->speedBelow) {
        return std::nullopt;
    }
    return noticeText(exact.atMeans ? QStringLiteral("en las medias de los datos, ") : QString(),
                      *exact.result, *check);
}

} // namespace quarnel::informe
