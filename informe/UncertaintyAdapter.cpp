/*
 * Runs the analysis a case asks for and words its result as Spanish lines for the workbench.
 * analyseCase reads the settings, then runs either the Monte Carlo trials or the interval range,
 * and one of the two describe functions appends the lines. The result itself is moved into the
 * findings beside them. A failure is stored as text in the same object, with no lines added.
 */
#include "informe/UncertaintyAdapter.h"

#include "analysis/uncertainty/SignificantText.h"
#include "analysis/uncertainty/WorkerPool.h"
#include "calc/SpeedModel.h"
#include "informe/CaseCommand.h"
#include "messages/Messages.h"

#include <algorithm>
#include <span>
#include <string>

namespace quarnel::informe {
namespace {

QString shown(double metersPerSecond, DecimalSeparator mark) {
    return QString::fromStdString(analysis::hundredthsText(metersPerSecond, mark));
}

// The km/h figure is converted from the full value and not from the m/s text, so rounding for
// display is not multiplied by the conversion.
QString speeds(double metersPerSecond, DecimalSeparator mark) {
    return QStringLiteral("%1 m/s · %2 km/h")
        .arg(shown(metersPerSecond, mark),
             shown(metersPerSecond * kmhPerMeterPerSecond<double>, mark));
}

// The last return takes every name not tested above, so an input with a new name needs its own
// test before it.
QString inputShareName(std::string_view name) {
    if (name == "distance")
        return QStringLiteral("distancia");
    if (name == "friction")
        return QStringLiteral("rozamiento");
    if (name == "weight1")
        return QStringLiteral("peso 1");
    return QStringLiteral("peso 2");
}

// Inconclusive leaves the switch to share the final return, so a value outside the list also reads
// as not conclusive.
QString verdictText(analysis::LimitVerdict verdict) {
    switch (verdict) {
    case analysis::LimitVerdict::exceeded:
        return QStringLiteral("superado");
    case analysis::LimitVerdict::notExceeded:
        return QStringLiteral("no superado");
    case analysis::LimitVerdict::inconclusive:
        break;
    }
    return QStringLiteral("no concluyente");
}

// The speeds are texts the analysis has already written, units included, so this function needs no
// decimal mark.
void describeRange(Findings &findings, const analysis::SpeedRange &range) {
    findings.lines << QStringLiteral("Mínima: %1 · %2")
                          .arg(QString::fromStdString(range.lowest.metersPerSecondText),
                               QString::fromStdString(range.lowest.kilometersPerHourText))
                   << QStringLiteral("Máxima: %1 · %2")
                          .arg(QString::fromStdString(range.highest.metersPerSecondText),
                               QString::fromStdString(range.highest.kilometersPerHourText));
    QStringList shares;
    for (const analysis::InputShare &share : range.shares) {
        shares << QStringLiteral("%1: %2 %").arg(inputShareName(share.name)).arg(share.percent);
    }
    if (!shares.isEmpty()) {
        findings.lines << QStringLiteral("Parte de la horquilla: ") +
                              shares.join(QStringLiteral(", "));
    }
}

// The speeds in `u` are in m/s, so each one shown in km/h is multiplied here; coverage and limit
// come as ready texts and are used unchanged. The lines are appended in the order they are to be
// read.
void describeUncertainty(Findings &findings, const analysis::SpeedUncertainty &u,
                         DecimalSeparator mark) {
    const QString coverage = QString::fromStdString(u.setup.coverageText);
    findings.lines << QStringLiteral("Media: %1").arg(speeds(u.mean, mark))
                   << QStringLiteral("Desviación típica: %1").arg(speeds(u.stdev, mark))
                   << QStringLiteral("Intervalo simétrico al %1 %: %2 – %3 km/h")
                          .arg(coverage,
                               shown(u.symmetric.low * kmhPerMeterPerSecond<double>, mark),
                               shown(u.symmetric.high * kmhPerMeterPerSecond<double>, mark))
                   << QStringLiteral("Intervalo más corto al %1 %: %2 – %3 km/h")
                          .arg(coverage, shown(u.shortest.low * kmhPerMeterPerSecond<double>, mark),
                               shown(u.shortest.high * kmhPerMeterPerSecond<double>, mark));
    // These are two separate one-sided bounds, each at the stated coverage. They are not the two
    // ends of one interval, which is why they get a line apart from the intervals above.
    findings.lines << QStringLiteral("Cota inferior del %1 %: %2 km/h · superior: %3 km/h")
                          .arg(coverage,
                               shown(u.oneSided.atLeast * kmhPerMeterPerSecond<double>, mark),
                               shown(u.oneSided.atMost * kmhPerMeterPerSecond<double>, mark));
    QStringList shares;
    for (const analysis::InputShare &share : u.shares) {
        shares << QStringLiteral("%1: %2 %").arg(inputShareName(share.name)).arg(share.percent);
    }
    // Without shares the whole line is left out, so that no heading stands with nothing after it.
    if (!shares.isEmpty()) {
        findings.lines << QStringLiteral("Parte de cada dato en la varianza de ln v: ") +
                              shares.join(QStringLiteral(", "));
    }
    // The GUM's budget and whether its interval agrees with the trials'.
    QStringList contributions;
    for (const analysis::BudgetRow &row : u.gum.rows) {
        // Inputs that add nothing to the combined uncertainty are left out of the list, so its
        // entries can be fewer than the budget's rows.
        if (row.contribution > 0) {
            contributions
                << QStringLiteral("%1: %2 %").arg(inputShareName(row.name)).arg(row.percent);
        }
    }
    // The budget's interval is shown even when the check against the trials fails; the ending then
    // tells the reader that the Monte Carlo one counts.
    findings.lines << QStringLiteral("Balance GUM: u = %1 km/h (%2); intervalo %3 – %4 km/h, %5")
                          .arg(shown(u.gum.combined * kmhPerMeterPerSecond<double>, mark),
                               contributions.join(QStringLiteral(", ")),
                               shown(u.gum.interval.low * kmhPerMeterPerSecond<double>, mark),
                               shown(u.gum.interval.high * kmhPerMeterPerSecond<double>, mark),
                               u.gumCheck.valid ? QStringLiteral("válido frente a Monte Carlo")
                                                : QStringLiteral("no válido frente a Monte "
                                                                 "Carlo (vale el de Monte Carlo)"));
    // The limit is optional, and without one there is no probability or verdict to show.
    if (u.limit) {
        findings.lines << QStringLiteral("Límite %1 km/h: P(v > límite) = %2, u(P) = %3 · %4")
                              .arg(QString::fromStdString(u.limit->limitText),
                                   QString::fromStdString(u.limit->probabilityText),
                                   QString::fromStdString(u.limit->uncertaintyText),
                                   verdictText(u.limit->verdict));
    }
    // The seed is printed with the number of trials because both are needed to repeat the run. The
    // third piece is empty unless an adaptive run stopped at its cap before reaching the
    // tolerance.
    findings.lines << QStringLiteral("Simulaciones: %1 · semilla %2%3")
                          .arg(u.trials)
                          .arg(u.setup.seed)
                          .arg(u.stopping == analysis::Stopping::adaptiveAtCap
                                   ? QStringLiteral(" · sin alcanzar la tolerancia")
                                   : QString());
}

} // namespace

// The caller can tell the outcome from the findings: `failure` holds a text when something went
// wrong, and otherwise `uncertainty` or `range` holds the result. A case that asks for neither
// analysis comes back with only its separator set.
Findings analyseCase(const casefile::Case &theCase, const analysis::TrialProgress &progress) {
    Findings findings;
    const CaseCommand command(theCase);
    const facts::CaseSettings *parsed = command.settings();
    if (parsed == nullptr) {
        findings.failure = command.failure();
        return findings;
    }
    const Separators separators = command.separators();
    // Set before any analysis runs, so the mark is there even when the analysis fails.
    findings.separator = separators.texts;
    // A view of exactly four texts, not a copy, so the parsed settings must outlive both
    // computations below.
    const std::span<const std::string_view, 4> inputs(parsed->inputs);
    // A request for uncertainty comes first: if the case also has a range, only the trials are
    // run.
    if (parsed->uncertainty.requested) {
        // The trials leave one core to the window, which goes on turning
        // while they run; their results do not depend on the threads.
        const std::string threads =
            std::to_string(std::max(1u, analysis::defaultThreadCount() - 1));
        // The settings are const, so a copy takes the new thread count, which replaces whatever
        // the case gave; the other options stay as they were.
        analysis::UncertaintyOptionTexts options = parsed->uncertainty;
        options.threads = threads;
        auto computed = analysis::computeSpeedUncertainty(inputs, options, separators, progress);
        if (const auto *usage = std::get_if<Refusal>(&computed)) {
            findings.failure = QString::fromStdString(messages::message(*usage));
        } else if (const auto *failure = std::get_if<analysis::UncertaintyFailure>(&computed)) {
            findings.failure = QString::fromStdString(analysis::failureText(
                *failure, [](const Notice &notice) { return messages::message(notice); }));
            // Being cancelled also arrives as a failure with a text, so the flag is what lets the
            // caller tell a stop from an error.
            findings.cancelled = failure->cancelled;
        } else {
            auto &u = std::get<analysis::SpeedUncertainty>(computed);
            // The lines are written before the move on the next line, which would leave `u`
            // without dependable contents.
            describeUncertainty(findings, u, separators.texts);
            findings.uncertainty = std::move(u);
        }
    } else if (parsed->range) {
        auto computed = analysis::computeSpeedRange(inputs, separators);
        if (const auto *usage = std::get_if<Refusal>(&computed)) {
            findings.failure = QString::fromStdString(messages::message(*usage));
        } else if (const auto *corner = std::get_if<analysis::CornerError>(&computed)) {
            // A corner that cannot be computed brings its own finished text, so it does not go
            // through messages as a refusal does.
            findings.failure = QString::fromStdString(corner->text);
        } else {
            describeRange(findings, std::get<analysis::SpeedRange>(computed));
            findings.range = std::get<analysis::SpeedRange>(std::move(computed));
        }
    }
    return findings;
}

} // namespace quarnel::informe
