/*
 * Lays out the printed report of an impact speed: the data, the formula and its result beside the
 * window's dial, an uncertainty section when there is one, and the signature and footer.
 * paintReport hands paintPages two callbacks, layOut for the content and continuationLine for the
 * start of a further page. The section writers share one PageFlow, and its vertical position is
 * what one passes on to the next, so their order in layOut is the order on the page. ReportFacts
 * is only read, and its optional range and uncertainty decide which form a section takes. Code
 * that paints on the page's painter directly does so under page.drawing() and moves the flow in a
 * separate step, so heights come out the same whether or not anything is drawn.
 */
#include "page/ReportPage.h"

#include "analysis/range/InputNames.h"
#include "analysis/uncertainty/SignificantText.h"
#include "calc/NumberText.h"
#include "calc/SpeedModel.h"
#include "dial/DialLayers.h"
#include "dial/DialSpan.h"
#include "facts/InvisibleCharacters.h"
#include "page/PageFlow.h"
#include "page/PageFooter.h"
#include "page/PageStyle.h"
#include "page/ReportTexts.h"
#include "page/ReportTime.h"
#include "page/UncertaintySection.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPicture>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace quarnel::page {
namespace {

// The window's dial is 249 pixels wide; the page shows it at that size beside
// the computation, with every proportion, line width and font of the window's.
constexpr double dialSide = 249;
// Kept clear between the text column and the dial. writeComputation takes it and dialSide off the
// page's width, so a page 700 wide leaves 433 for the text.
constexpr double dialGap = 18;
// Where the value of an input begins and how wide it may be in the table.
constexpr double valueColumn = 400;
// The other columns are set from these two: the symbol stands at 400 - 40 = 360 and the unit at
// 400 + 190 + 10 = 600.
constexpr double valueWidth = 190;

const QColor warning(180, 20, 20);
// Translucent (190 of 255), so the dial's face, painted before the band, still shows through it.
const QColor spanColor(0, 45, 150, 190);

// The line a continued page starts with: the report and its case, and a rule.
void continuationLine(PageFlow &page, const PageIdentity &identity) {
    QString continued = QStringLiteral("Informe de velocidad de impacto (continuación)");
    // Without a case text the title stands alone, with no dot left hanging after it.
    if (!identity.caseText.isEmpty())
        continued += QStringLiteral(" · ") + identity.caseText;
    // One line: a long case text is shortened here and stands whole on the
    // first page.
    const QFont font = sans(9);
    // The text is cut to the page's width in the metrics of the same font the paragraph is set in;
    // measured in another font, the line could still wrap.
    page.paragraph(page.metrics(font).elidedText(continued, Qt::ElideRight, page.width()), font,
                   quiet);
    page.skip(6);
    page.ruleLine();
    page.skip(4);
}

void writeHeader(PageFlow &page, const PageHeader &header) {
    page.paragraph(QStringLiteral("Informe de velocidad de impacto"), sans(19, true), accent);
    page.skip(3);
    page.paragraph(header.program, sans(9), quiet);
    page.paragraph(QStringLiteral("Generado el ") + header.generatedAt, sans(9), quiet);
    page.skip(6);
    page.ruleLine();
}

// The case's identification: each field given, its label beside its text.
void writeCase(PageFlow &page, const ReportFacts &facts) {
    // Only the fields listed in caseLabels count here, so a case with text solely in other fields
    // gets neither heading nor rows.
    const bool any = std::any_of(caseLabels.begin(), caseLabels.end(), [&](const auto &label) {
        return !facts.caseTexts[std::size_t(label.field)].empty();
    });
    if (!any)
        return;
    page.heading(QStringLiteral("Identificación del caso"));
    const QFont labelFont = sans(10, true);
    const QFont font = sans(10);
    constexpr double labelWidth = 215;
    for (const CaseLabel &label : caseLabels) {
        const std::string &content = facts.caseTexts[std::size_t(label.field)];
        if (content.empty())
            continue;
        // Room is asked for before top is read. If the page changed between the two, top would be
        // a height on the page before and the step back to it would land in the wrong place.
        page.ensureRoom(page.metrics(font).lineSpacing());
        const double top = page.y();
        page.columns({{0, QString::fromUtf8(label.label)}}, labelFont);
        // A negative distance: columns() has moved the flow below the label, and the text must
        // begin on the label's own line. The text may wrap, so it is the text that decides where
        // the next field starts.
        page.skip(top - page.y());
        page.paragraph(text(content), font, ink, labelWidth);
        page.skip(2);
    }
}

// How the values an uncertain input is checked by were found.
QString coveredValuesNote(analysis::Distribution::Kind kind) {
    // A normal or Student distribution has no ends, so the note names the stretch of three
    // deviations that stands in for them; the other kinds are described by their extremes.
    switch (kind) {
    case analysis::Distribution::Kind::normal:
        return QStringLiteral("media ± 3 desviaciones típicas");
    case analysis::Distribution::Kind::student:
        return QStringLiteral("media ± 3 s ⁄ √N");
    default:
        return QStringLiteral("sus extremos");
    }
}

// " kg" after a number of the input; nothing for the friction coefficient.
QString unitAfter(const InputRow &row) {
    const QString unit = QString::fromUtf8(row.unit);
    // The dash is how inputRows marks an input without a unit. The no-break space keeps number and
    // unit on one line, as in "1500 kg".
    return unit == QStringLiteral("—") ? QString() : u'\u00A0' + unit;
}

// The warning beside an input outside the values met in practice; for an
// uncertain input, with the values it covers.
QString plausibilityNote(const ReportFacts &facts, std::size_t input) {
    QString note = QStringLiteral("▲ Aviso: ") + QString::fromUtf8(inputRows[input].practicalRange);
    // The covered values are added just for an input that has a distribution; an exact one gets
    // the practical range alone, even in a report with uncertainty.
    if (facts.uncertainty && facts.uncertainty->inputs[input].uncertain()) {
        const analysis::CoveredValues covered = facts.uncertainty->inputs[input].covered;
        note += QStringLiteral("; la distribución abarca de ") +
                text(numberToText(covered.low, facts.separator)) + QStringLiteral(" a ") +
                text(numberToText(covered.high, facts.separator)) + unitAfter(inputRows[input]) +
                QStringLiteral(" (") + coveredValuesNote(facts.uncertainty->inputs[input].kind) +
                u')';
    }
    return pageNumbers(note, facts.separator);
}

void writeInputs(PageFlow &page, const ReportFacts &facts) {
    // The 70 is the height that has to fit below the heading, so that it is not left alone at the
    // foot of a page.
    page.heading(facts.uncertainty ? QStringLiteral("Datos y sus distribuciones")
                                   : QStringLiteral("Datos (tal como se escribieron)"),
                 70);
    const QFont font = sans(10);
    const QFontMetricsF metrics = page.metrics(font);
    bool shortened = false;
    // One index runs through inputRows, facts.typed, facts.implausible and
    // facts.uncertainty->inputs, so all of them must list the inputs in the same order.
    for (std::size_t i = 0; i < inputRows.size(); ++i) {
        const InputRow &row = inputRows[i];
        // Printed as it stands, the dash for "no unit" included; unitAfter drops the dash because
        // there it would follow a number in a sentence.
        const QString unit = QString::fromUtf8(row.unit);
        if (facts.uncertainty) {
            // In words, wrapped in the value's column; the typed form stands
            // in the command at the foot.
            page.ensureRoom(metrics.lineSpacing());
            // The same step back as in writeCase: name, symbol and unit are set on one line, then
            // the flow returns to top so that the wrapped words begin beside them and may run on
            // below.
            const double top = page.y();
            page.columns({{0, QString::fromUtf8(row.name)},
                          {valueColumn - 40, QString::fromUtf8(row.symbol)},
                          {valueColumn + valueWidth + 10, unit}},
                         font);
            page.skip(top - page.y());
            page.paragraph(text(facts.uncertainty->inputs[i].words), font, ink, valueColumn,
                           valueWidth);
        } else {
            const QString typed = text(facts.typed[i]);
            const QString shown = metrics.elidedText(typed, Qt::ElideRight, valueWidth);
            // Gathered over all rows, so that the note about shortened data appears once below the
            // table however many values were cut.
            shortened = shortened || shown != typed;
            page.columns({{0, QString::fromUtf8(row.name)},
                          {valueColumn - 40, QString::fromUtf8(row.symbol)},
                          {valueColumn, shown},
                          {valueColumn + valueWidth + 10, unit}},
                         font);
        }
        if (facts.implausible[i])
            page.paragraph(plausibilityNote(facts, i), sans(9.5, true), warning, valueColumn - 40);
    }
    // Each test skid, across the page: there may be many.
    for (std::size_t i = 0; facts.uncertainty && i < inputRows.size(); ++i) {
        // The loop's condition tests facts.uncertainty first, so a report without distributions
        // never reaches this dereference.
        const std::string &skids = facts.uncertainty->inputs[i].skids;
        if (!skids.empty())
            page.paragraph(QStringLiteral("Ensayos de frenada de ") +
                               QString::fromUtf8(inputRows[i].symbol) +
                               QStringLiteral(", tal como se escribieron: ") + text(skids),
                           sans(9), ink);
    }
    // Can be true only for typed values; the words of a distribution are wrapped in their column
    // instead of being cut.
    if (shortened)
        page.paragraph(QStringLiteral("Los datos acortados con «…» figuran completos en la orden "
                                      "del pie de este informe."),
                       sans(9), quiet);
}

// The model in words, in the given width (0: the page's).
void writeModel(PageFlow &page, const ReportFacts &facts, double width = 0) {
    page.skip(10);
    page.paragraph(QStringLiteral("Modelo"), sans(11, true), accent, 0, width);
    page.skip(2);
    page.paragraph(pageNumbers(modelText(), facts.separator), sans(9), ink, 0, width);
}

// "1500", or "(-1500)" for a value with a sign, as a factor in the formula.
QString factor(const std::string &value) {
    const QString v = text(value);
    // A leading minus is what brings the brackets; a value that begins with a plus sign gets none.
    return v.startsWith(u'-') ? u'(' + v + u')' : v;
}

// Joins texts the result already carries. Nothing is rounded here, so the main result, the corners
// and w are written alike.
QString speedPair(const SpeedResult &result) {
    return text(result.metersPerSecondText) + QStringLiteral("   ") +
           text(result.kilometersPerHourText);
}

// The corner's values with their names and units: "d = 9,5 m; μ = 0,65; m1 =
// 1000 kg; m2 = 1500 kg", each bound as typed (in the page's mark).
QString cornerText(const ReportFacts &facts, analysis::Corner corner) {
    // Reads facts.range without testing it, so it may be called only for a report with intervals.
    // The four texts are in the order d, μ, m1, m2.
    const std::array<std::string, 4> &at =
        corner == analysis::Corner::lowest ? facts.range->lowestCorner : facts.range->highestCorner;
    return QStringLiteral("en esa esquina: d = ") + text(at[0]) + QStringLiteral(" m; μ = ") +
           text(at[1]) + QStringLiteral("; m1 = ") + text(at[2]) + QStringLiteral(" kg; m2 = ") +
           text(at[3]) + QStringLiteral(" kg");
}

// The common speed of both vehicles after the impact.
void writeSlideSpeed(PageFlow &page, const std::optional<analysis::PostImpactCheck> &check,
                     const QString &where, double width) {
    // Without a check nothing is printed. `where` brings its own leading space, so an empty one
    // gives "tras el choque, w = …" with no gap before the comma.
    if (check)
        page.paragraph(QStringLiteral("Velocidad común de ambos tras el choque") + where +
                           QStringLiteral(", w = √(2·μ·g·d): ") + speedPair(check->slide),
                       sans(9), quiet, 0, width);
}

// The warning for a result below w; `extent` says where it holds.
void writePostImpactWarning(PageFlow &page, const ReportFacts &facts, const QString &extent,
                            double width) {
    // The model's v is w·√(m2 ⁄ m1), because 19.62 is 2 · 9.81, so v falls below w exactly when m2
    // < m1. With d = 10, μ = 0.65, m1 = 1500 and m2 = 1000, w is √127.53 = 11.29 m/s and v is 9.22
    // m/s. A given `extent` must end in its own comma, since " la" is put straight after it.
    page.paragraph(
        pageNumbers(QStringLiteral("▲ Aviso: ") +
                        (extent.isEmpty() ? QStringLiteral("La") : extent + QStringLiteral(" la")) +
                        QStringLiteral(" velocidad del vehículo 1 en el impacto queda por "
                                       "debajo de w, y no puede ser menor: la cantidad de "
                                       "movimiento del choque da m1·v = (m1 + m2)·w, y con ella "
                                       "v ≥ w. Con el vehículo 2 más ligero que el 1 (m2 < m1), "
                                       "el modelo de este informe no se ajusta a los datos (g = "
                                       "9.81 m/s²)."),
                    facts.separator),
        sans(9.5, true), warning, 0, width);
}

// The position of an input named as quarnel-calc names it ("friction").
std::size_t inputIndex(std::string_view name) {
    // A name that is not found gives the position past the end, which the cap at 3 turns into the
    // last input. That keeps the index inside inputRows, but an unknown name is then shown under
    // the last input's label, so other names must be handled before coming here, as budgetName
    // does.
    const auto found = std::find(analysis::inputNames.begin(), analysis::inputNames.end(), name);
    return std::min<std::size_t>(std::size_t(found - analysis::inputNames.begin()), 3);
}

// An input by its short name and symbol ("Peso del vehículo 1 (m1)").
QString inputLabel(std::string_view name) {
    const InputRow &row = inputRows[inputIndex(name)];
    return QString::fromUtf8(row.shortName) + QStringLiteral(" (") + QString::fromUtf8(row.symbol) +
           u')';
}

void writeShares(PageFlow &page, const std::vector<analysis::InputShare> &shares,
                 const QString &heading, double width) {
    // The same font serves for measuring the labels and for printing them; barLeft would not clear
    // the widest name if the two differed.
    const QFont font = sans(9.5);
    const QFontMetricsF metrics = page.metrics(font);
    // The heading stays on the page of its first bar.
    page.ensureRoom(10 + page.metrics(sans(9.5, true)).lineSpacing() + 3 + metrics.lineSpacing() +
                    3);
    // This 10, the 3 below the heading and the 3 below a bar are the same figures that are summed
    // in the room asked for above, and have to change together with it.
    page.skip(10);
    page.paragraph(heading, sans(9.5, true), accent, 0, width);
    page.skip(3);
    // The bars start after the widest name ("Peso del vehículo 1 (m1)").
    double barLeft = 0;
    for (const analysis::InputShare &share : shares) {
        barLeft = std::max(barLeft, metrics.horizontalAdvance(inputLabel(share.name)) + 8);
    }
    // The 45 leaves room for the percentage, which starts 6 after the bar. With a width of 433 and
    // barLeft at 150 the bar is 238 long and its figure begins at 394.
    const double barWidth = width - barLeft - 45;
    QPainter &painter = page.painter();
    for (const analysis::InputShare &share : shares) {
        // Asked for bar by bar, so a long list may go on to the next page between two bars but not
        // through one.
        page.ensureRoom(metrics.lineSpacing() + 3);
        if (page.drawing()) {
            const double top = page.y();
            painter.setPen(Qt::NoPen);
            painter.setBrush(paleFill);
            painter.drawRect(
                QRectF(page.left() + barLeft, top + 2, barWidth, metrics.height() - 4));
            // Painted over the pale track from the same left edge: on a track of 238, a share of
            // 25 fills 59.5 and a share of 0 leaves it empty.
            painter.setBrush(accent);
            painter.drawRect(QRectF(page.left() + barLeft, top + 2,
                                    barWidth * share.percent / 100.0, metrics.height() - 4));
            // The painter is shared with the rest of the page, and a brush left set here would
            // fill shapes that are meant as outlines.
            painter.setBrush(Qt::NoBrush);
        }
        // Painting the rectangles did not move the flow, so this text lands level with its bar. It
        // runs when nothing is drawn too, which keeps the measured height equal to the drawn one.
        page.columns({{0, inputLabel(share.name)},
                      {barLeft + barWidth + 6, QString::number(share.percent) + u'%'}},
                     font);
        page.skip(3);
    }
}

// The formula and result, in the column left of the dial.
void writeResult(PageFlow &page, const ReportFacts &facts, double width) {
    const DecimalSeparator separator = facts.separator;
    // The constants are typed with a point and go through pageNumbers with the report's separator,
    // so the formula uses the same decimal mark as the values around it.
    page.paragraph(pageNumbers(QStringLiteral("v = √(m2 · μ · d · 19.62 ⁄ m1)  en m/s"), separator),
                   sans(11), ink, 0, width);
    page.paragraph(pageNumbers(QStringLiteral("km/h = m/s × 3.6"), separator), sans(11), ink, 0,
                   width);
    page.skip(6);
    if (!facts.range) {
        // The values are in the order d, μ, m1, m2, while the formula reads m2, μ, d and then m1
        // below the stroke, hence the indexes 3, 1, 0, 2. For 10, 0.65, 1500 and 1000 the line is
        // √(1000 · 0.65 · 10 · 19.62 ⁄ 1500), or 9.22 m/s.
        const auto &v = facts.values;
        page.paragraph(QStringLiteral("v = √(") + factor(v[3]) + QStringLiteral(" · ") +
                           factor(v[1]) + QStringLiteral(" · ") + factor(v[0]) +
                           QStringLiteral(" · ") + pageNumbers(QStringLiteral("19.62"), separator) +
                           QStringLiteral(" ⁄ ") + factor(v[2]) + u')',
                       sans(11), ink, 0, width);
        page.skip(10);
        page.paragraph(facts.uncertainty
                           ? QStringLiteral("Velocidad del vehículo 1 en el impacto, en las medias "
                                            "de los datos:")
                           : QStringLiteral("Velocidad del vehículo 1 en el impacto:"),
                       sans(11, true), accent, 0, width);
        page.paragraph(speedPair(facts.result), sans(17, true), accent, 0, width);
        page.skip(4);
        writeSlideSpeed(page, facts.postImpact,
                        facts.uncertainty ? QStringLiteral(" en las medias") : QString(), width);
        // The check is optional; without one neither w nor the warning is printed. For uncertain
        // inputs it is said to hold at the means, since other drawn values may lie on the other
        // side of w.
        if (facts.postImpact && facts.postImpact->speedBelow)
            writePostImpactWarning(page, facts,
                                   facts.uncertainty ? QStringLiteral("En las medias de los datos,")
                                                     : QString(),
                                   width);
        // Beside the dial, where the single result leaves room.
        writeModel(page, facts, width);
        return;
    }
    // Reached only with a range, as the single result has returned above, so facts.range is read
    // from here on without another test.
    const analysis::SpeedRange &range = facts.range->speeds;
    // For positive data the speed rises with d, μ and m2 and falls with m1. The lowest speed
    // therefore lies where d, μ and m2 are least and m1 is greatest, and the highest at the
    // opposite corner.
    for (const analysis::Corner corner : {analysis::Corner::lowest, analysis::Corner::highest}) {
        const bool lowest = corner == analysis::Corner::lowest;
        page.paragraph(lowest ? QStringLiteral("Velocidad mínima del vehículo 1 en el impacto:")
                              : QStringLiteral("Velocidad máxima del vehículo 1 en el impacto:"),
                       sans(10, true), accent, 0, width);
        page.paragraph(speedPair(lowest ? range.lowest : range.highest), sans(14, true), accent, 0,
                       width);
        page.paragraph(cornerText(facts, corner), sans(9), quiet, 0, width);
        writeSlideSpeed(page, lowest ? facts.range->checks.lowest : facts.range->checks.highest,
                        QStringLiteral(" en esa esquina"), width);
        page.skip(6);
    }
    // Each corner against w at that corner: v ⁄ w = √(m2 ⁄ m1), so the highest
    // corner lies below w when every point of the intervals does, the lowest
    // when some point does.
    const auto below = [](const std::optional<analysis::PostImpactCheck> &check) {
        // A corner without a check counts as not below w, so it brings no warning.
        return check && check->speedBelow;
    };
    // The highest corner must be tested first: when it is below w the lowest is too, and the other
    // order would always give the milder wording. With m1 from 800 to 1200 and m2 from 1000 to
    // 1500, v ⁄ w is 1.37 at the highest corner and 0.91 at the lowest, so the warning speaks of
    // part of the intervals.
    if (below(facts.range->checks.highest))
        writePostImpactWarning(page, facts,
                               QStringLiteral("En todo el intervalo (también en la esquina de la "
                                              "velocidad máxima),"),
                               width);
    else if (below(facts.range->checks.lowest))
        writePostImpactWarning(page, facts,
                               QStringLiteral("En parte de los intervalos (en la esquina de la "
                                              "velocidad mínima y donde m2 < m1),"),
                               width);
    // Testing the lowest corner covers both warnings, because the highest cannot be below w
    // without it; the extra space appears only after a warning.
    if (below(facts.range->checks.lowest))
        page.skip(6);
    writeShares(page, range.shares,
                QStringLiteral("Parte de cada intervalo en la dispersión de la velocidad:"), width);
}

// "0–250 km/h": the dial's scale.
QString scaleText(const DialLook &look, DecimalSeparator separator) {
    return text(numberToText(look.scale.minimum, separator)) + QStringLiteral("–") +
           text(numberToText(look.scale.maximum, separator)) + QStringLiteral(" km/h");
}

void paintDial(PageFlow &page, const ReportFacts &facts, const DialLook &look, QPointF centre) {
    const double shown = facts.result.kilometersPerHour;
    // Both ends belong to the scale: on one of 0–250 km/h, 250 still gets the needle and 250.01
    // gets the notice. dialCaption makes the opposite test, and the two must change together or
    // the caption would speak of a needle that is not there.
    const bool onScale = shown >= look.scale.minimum && shown <= look.scale.maximum;
    QPainter &painter = page.painter();
    // From here the origin is the dial's centre, which the layers and the notice's box are placed
    // around. The restore at the end takes back the shift, hints, pen and brush, which would
    // otherwise carry over into the text that follows.
    painter.save();
    painter.translate(centre);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintDialFaceLayers(painter, look, dialSide, facts.separator);
    // The band goes over the face and under the needle, so it has to be painted between the two.
    // The uncertainty's bounds are in m/s and are turned into km/h for the scale (10 becomes 36),
    // while the range already holds km/h.
    if (facts.uncertainty)
        paintDialSpan(painter, look, dialSide,
                      facts.uncertainty->symmetric.low * kmhPerMeterPerSecond<double>,
                      facts.uncertainty->symmetric.high * kmhPerMeterPerSecond<double>, spanColor);
    else if (facts.range)
        paintDialSpan(painter, look, dialSide, facts.range->speeds.lowest.kilometersPerHour,
                      facts.range->speeds.highest.kilometersPerHour, spanColor);
    if (onScale) {
        paintDialValueLayers(painter, look, dialSide, shown, dialSeparatorText(facts.separator));
    } else {
        // No needle and no readout: the window would leave them at 0, which
        // a reader of the page would take for a speed.
        const QString notice = QStringLiteral("Fuera de la escala\ndel indicador\n(") +
                               scaleText(look, facts.separator) + u')';
        painter.setFont(sans(8.5, true));
        // Over the centre, clear of the scale's labels.
        const QRectF box(-dialSide * 0.24, -dialSide * 0.11, dialSide * 0.48, dialSide * 0.22);
        painter.setPen(QPen(warning, 1.2));
        // Filled, so that the face painted before does not show behind the words.
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(box, 6, 6);
        painter.drawText(box, Qt::AlignCenter, notice);
    }
    painter.restore();
}

QString dialCaption(const ReportFacts &facts, const DialLook &look) {
    const double shown = facts.result.kilometersPerHour;
    // Tested before the other captions, because they describe a needle and a reading that
    // paintDial leaves out when the speed is off the scale.
    if (shown < look.scale.minimum || shown > look.scale.maximum)
        return QStringLiteral("El indicador no puede mostrar ") +
               text(facts.result.kilometersPerHourText) +
               QStringLiteral(": queda fuera de su escala (") + scaleText(look, facts.separator) +
               QStringLiteral(").");
    if (facts.uncertainty)
        return QStringLiteral("Aguja y lectura: la estimación; banda: el intervalo de cobertura "
                              "simétrico.");
    // The needle shows facts.result, so this sentence is true only while that result is the lowest
    // speed of the range; whoever fills the facts has to keep it so.
    if (facts.range)
        return QStringLiteral("Aguja y lectura: la velocidad mínima; banda: de la mínima a la "
                              "máxima.");
    return QStringLiteral("El velocímetro de la ventana, en la velocidad calculada.");
}

// The formula and the result on the left, the window's dial at the result on
// the right; the two start together on one page.
void writeComputation(PageFlow &page, const ReportFacts &facts, const DialLook &look) {
    const QFont captionFont = sans(8.5);
    // Three lines are set aside for the caption, which is wrapped to the dial's width; a longer
    // text would need more here. The heading then asks for dial and caption together, so both fit
    // on its page.
    const double captionHeight = 3 * page.metrics(captionFont).lineSpacing();
    page.heading(QStringLiteral("Cálculo"), dialSide + captionHeight);
    const double top = page.y();
    // Kept because a height alone does not tell whether the text went over to another page, where
    // comparing it with captionTop would mean nothing. On the same page, with captionTop at 553, a
    // caption of 40 and text ending at 450, the flow moves down 143; text that ends lower than the
    // caption moves it by 0.
    const int pageAtTop = page.pages();
    const double columnWidth = page.width() - dialSide - dialGap;
    const double captionTop = top + dialSide + 4;
    // The dial is painted at fixed places without moving the flow, so the result that follows
    // still starts at top, level with it.
    if (page.drawing()) {
        paintDial(page, facts, look,
                  QPointF(page.left() + page.width() - dialSide / 2, top + dialSide / 2));
        QPainter &painter = page.painter();
        painter.setFont(captionFont);
        painter.setPen(quiet);
        painter.drawText(
            QRectF(page.left() + columnWidth + dialGap, captionTop, dialSide, captionHeight),
            Qt::AlignHCenter | Qt::TextWordWrap, dialCaption(facts, look));
    }
    writeResult(page, facts, columnWidth);
    // Below the dial, unless the text has run on to another page.
    if (page.pages() == pageAtTop)
        page.skip(std::max(0.0, captionTop + captionHeight - page.y()));
}

// The distribution's kind in Spanish, for the budget's column.
QString kindWords(std::string_view kind) {
    if (kind == "rectangular")
        return QStringLiteral("rectangular");
    if (kind == "normal")
        return QStringLiteral("normal");
    if (kind == "triangular")
        return QStringLiteral("triangular");
    if (kind == "student")
        return QStringLiteral("t de Student");
    // Whatever is not named above reads as exact, so a new kind of distribution needs its own
    // branch here or the budget would call it exact.
    return QStringLiteral("exacto");
}

QString budgetName(const analysis::BudgetRow &row) {
    // Taken out first: inputLabel looks among the inputs' names and would show one it cannot find
    // as the input at position 3.
    if (row.name == "common-weight")
        return QStringLiteral("Error común de los pesos");
    return inputLabel(row.name);
}

// The GUM's uncertainty budget (JCGM 100 8) at the inputs' means, its
// interval, and whether it agrees with the Monte Carlo's (JCGM 101 8).
void writeGumBudget(PageFlow &page, const ReportFacts &facts) {
    // Needs facts.uncertainty to be set; layOut tests it before calling writeUncertainty, from
    // which this is called.
    const facts::UncertaintyFacts &u = *facts.uncertainty;
    const analysis::GumBudget &gum = u.gum;
    const DecimalSeparator mark = facts.separator;
    const auto figure = [&](double value) {
        return text(analysis::significantText(value, 4, mark));
    };
    const QFont font = sans(8.5);
    const QFont bold = sans(8.5, true);
    // One line for each row and six more, so that the column titles, the rows and the first lines
    // of the notes stay with the heading: four rows ask for ten lines.
    const double lines = double(gum.rows.size() + 6) * page.metrics(font).lineSpacing();
    page.heading(QStringLiteral("Balance de incertidumbre de la GUM (JCGM 100, §8)"), lines);
    const double w = page.width();
    // Shares of the page's width, so the table follows the page. At 700 wide the columns start at
    // 0, 189, 294, 399, 525 and 637.
    const double at[] = {0, w * 0.27, w * 0.42, w * 0.57, w * 0.75, w * 0.91};
    page.columns({{at[0], QStringLiteral("Dato")},
                  {at[1], QStringLiteral("Distribución")},
                  {at[2], QStringLiteral("Incert. típica")},
                  {at[3], QStringLiteral("Sensibilidad")},
                  {at[4], QStringLiteral("Contribución")},
                  {at[5], QStringLiteral("% de uc²")}},
                 bold, accent);
    for (const analysis::BudgetRow &row : gum.rows) {
        // An input without a unit has an empty text here, not the dash of inputRows, and gets no
        // trailing space.
        const QString unit = row.unit.empty() ? QString() : u' ' + text(row.unit);
        page.columns({{at[0], budgetName(row)},
                      {at[1], kindWords(row.kind)},
                      {at[2], figure(row.standardUncertainty) + unit},
                      {at[3], figure(row.sensitivity)},
                      {at[4], figure(row.contribution)},
                      {at[5], QString::number(row.percent) + u'%'}},
                     font);
    }
    page.skip(3);
    // As an example of the columns, contributions of 3 and 4 km/h have the squares 9 and 16, so
    // they show 36 % and 64 %, and uc is √25 = 5 km/h.
    page.paragraph(QStringLiteral("Incertidumbre típica de cada dato en su unidad; sensibilidad: "
                                  "la derivada de v en las medias, en km/h por unidad del dato; "
                                  "contribución: su producto, en km/h; su cuadrado, en tanto por "
                                  "ciento de la suma de todos (uc²)."),
                   font, quiet);
    const QString percent = text(u.coverageText) + QStringLiteral(" %");
    // No degrees of freedom means that the factor k comes from the normal distribution. The cast
    // drops any fraction, so 12.7 would be shown as 12.
    const QString dof =
        gum.effectiveDegreesOfFreedom
            ? QStringLiteral(" (t de Student con ") +
                  QString::number(qlonglong(*gum.effectiveDegreesOfFreedom)) +
                  QStringLiteral(" grados de libertad efectivos, Welch–Satterthwaite)")
            : QStringLiteral(" (distribución normal)");
    // For the figures held in m/s, uc and the interval's ends. The contributions above and the
    // differences below are printed as km/h without it, and passing them through would multiply
    // them by 3.6 once too often.
    const auto kmh = [&](double metersPerSecond) {
        return text(analysis::hundredthsText(metersPerSecond * kmhPerMeterPerSecond<double>, mark));
    };
    page.paragraph(QStringLiteral("Incertidumbre combinada uc = ") + kmh(gum.combined) +
                       QStringLiteral(" km/h; factor de cobertura k = ") +
                       figure(gum.coverageFactor) + dof + QStringLiteral("; intervalo del ") +
                       percent + QStringLiteral(": ") + kmh(gum.interval.low) +
                       QStringLiteral(" – ") + kmh(gum.interval.high) + QStringLiteral(" km/h."),
                   font);
    // The verdict is taken from check.valid and not worked out from the figures printed with it:
    // those are rounded, and a difference shown equal to δ may lie on either side of it.
    const analysis::GumValidation &check = u.gumCheck;
    page.paragraph(
        (check.valid ? QStringLiteral("Comprobación (JCGM 101, §8): el intervalo de la GUM "
                                      "coincide con el de Monte Carlo dentro de la tolerancia "
                                      "numérica; el marco de la GUM vale para este caso. ")
                     : QStringLiteral("Comprobación (JCGM 101, §8): el intervalo de la GUM no "
                                      "coincide con el de Monte Carlo dentro de la tolerancia "
                                      "numérica; el marco de la GUM no vale para este caso y "
                                      "las cifras del informe son las de Monte Carlo. ")) +
            QStringLiteral("Diferencias en los extremos: ") +
            text(analysis::hundredthsText(check.lowDifference, mark)) + QStringLiteral(" y ") +
            text(analysis::hundredthsText(check.highDifference, mark)) +
            QStringLiteral(" km/h; tolerancia δ = ") +
            text(analysis::significantText(check.tolerance, 2, mark)) + QStringLiteral(" km/h."),
        font, check.valid ? ink : quiet);
}

// The height a block drawn by one of the section's painters takes, measured
// on a scratch device so that the block can be kept whole on one page.
template<typename Paint> double measuredHeight(Paint paint) {
    // Declared before the painter so that it outlives it: the painter is destroyed first and ends
    // its work on a picture that still exists.
    QPicture scratch;
    QPainter measuring(&scratch);
    return paint(measuring);
}

// The Monte Carlo's findings, its histogram and the inputs' shares, across the
// page below the computation.
void writeUncertainty(PageFlow &page, const ReportFacts &facts) {
    const facts::UncertaintyFacts &uncertainty = *facts.uncertainty;
    // As wide and as high as the rectangles painted into below. The text wraps by width, so a
    // height measured at another width would not be the one the block takes.
    const QRectF measuringArea(0, 0, page.width(), 300);
    const double estimate = measuredHeight([&](QPainter &painter) {
        return paintUncertaintyEstimate(painter, measuringArea, uncertainty, facts.separator);
    });
    const double verdict = measuredHeight([&](QPainter &painter) {
        return paintUncertaintyVerdict(painter, measuringArea, uncertainty, facts.separator);
    });
    // The heading stays with the estimate; the estimate and the verdict are
    // each kept whole.
    page.heading(QStringLiteral("Incertidumbre de la velocidad (método de Monte Carlo, JCGM 101)"),
                 estimate);
    // The rectangle below reads page.y() after this call, so a block that does not fit is placed
    // at its new position, not at the foot of the page it left.
    page.ensureRoom(estimate);
    if (page.drawing())
        paintUncertaintyEstimate(page.painter(), QRectF(page.left(), page.y(), page.width(), 300),
                                 uncertainty, facts.separator);
    // Outside the test for drawing, since the flow has to move by the measured height even when
    // nothing is painted.
    page.skip(estimate);
    // A verdict of no height has nothing to print and asks for no room.
    if (verdict > 0) {
        page.ensureRoom(verdict);
        if (page.drawing())
            paintUncertaintyVerdict(page.painter(),
                                    QRectF(page.left(), page.y(), page.width(), 300), uncertainty,
                                    facts.separator);
        page.skip(verdict);
    }
    page.skip(8);
    constexpr double histogramHeight = 180;
    page.ensureRoom(histogramHeight);
    if (page.drawing())
        paintSpeedHistogram(page.painter(),
                            QRectF(page.left(), page.y(), page.width(), histogramHeight),
                            uncertainty, facts.separator);
    page.skip(histogramHeight);
    writeGumBudget(page, facts);
    // writeShares prints its heading even for an empty list, so the list is tested here.
    if (!uncertainty.shares.empty())
        writeShares(page, uncertainty.shares, uncertaintySharesHeading(), page.width());
}

void writeConclusions(PageFlow &page, const ReportFacts &facts) {
    const std::string &notes = facts.caseTexts[std::size_t(casefile::CaseField::notes)];
    if (notes.empty())
        return;
    page.heading(QStringLiteral("Conclusiones"));
    page.paragraph(text(notes), sans(10));
}

// Room for the signature: who signs, where and when, and the line to sign on.
void writeSignature(PageFlow &page, const ReportFacts &facts) {
    const QFont font = sans(9.5);
    const double lineHeight = page.metrics(font).lineSpacing();
    // Covers the gap of 30, the rule, the 3 below it and two lines of text, with 7 to spare, so
    // the rules stay on one page with their labels and a name of one line.
    page.ensureRoom(40 + 2 * lineHeight);
    page.skip(30);
    // On a page 700 wide the left rule runs from 0 to 320 and the right one from 360 to 700; the
    // labels and the name start where the rules do.
    const double half = page.width() / 2;
    if (page.drawing()) {
        QPainter &painter = page.painter();
        painter.setPen(QPen(ink, 0.8));
        painter.drawLine(QPointF(page.left(), page.y()),
                         QPointF(page.left() + half - 30, page.y()));
        painter.drawLine(QPointF(page.left() + half + 10, page.y()),
                         QPointF(page.left() + page.width(), page.y()));
    }
    page.skip(3);
    page.columns({{0, QStringLiteral("Lugar y fecha")}, {half + 10, QStringLiteral("Firma")}}, font,
                 quiet);
    const std::string &author = facts.caseTexts[std::size_t(casefile::CaseField::author)];
    if (!author.empty())
        page.paragraph(text(author), font, ink, half + 10);
}

void writeFooter(PageFlow &page, const ReportFacts &facts) {
    page.ensureRoom(60);
    // At the top of a page the rule is left out: continuationLine already ends with one, and two
    // would stand together.
    if (!page.atTop()) {
        page.skip(12);
        page.ruleLine();
        page.skip(6);
    }
    page.paragraph(facts.commandShell == facts::CommandShell::cmd
                       ? QStringLiteral("Para obtener de nuevo este informe, escriba en el Símbolo "
                                        "del sistema (cmd.exe), desde cualquier carpeta:")
                       : QStringLiteral("Para obtener de nuevo este informe:"),
                   sans(9), quiet);
    page.skip(2);
    // Wrapped and not shortened, because the note below the inputs sends the reader here for the
    // values cut with «…».
    page.paragraph(text(facts::shownInTypedOrder(facts.commandLine)), mono(8.5), ink, 12);
    // The file's SHA-256 stands beside its name, so a reader can tell whether a file of that name
    // still has the contents the report was made from.
    if (facts.caseFile) {
        page.skip(2);
        page.paragraph(QStringLiteral("Datos tomados del archivo de caso ") +
                           text(facts::shownInTypedOrder(facts.caseFile->file)) +
                           QStringLiteral(" (SHA-256 ") + text(facts.caseFile->sha256) +
                           QStringLiteral(")."),
                       sans(8.5), quiet);
    }
    page.skip(6);
    page.paragraph(pageNumbers(roundingNote(), facts.separator), sans(8.5), quiet);
    if (facts.range) {
        page.skip(2);
        page.paragraph(pageNumbers(intervalNote(), facts.separator), sans(8.5), quiet);
    }
    if (facts.uncertainty) {
        page.skip(2);
        // This note is given the separator itself, so unlike the two before it, it does not go
        // through pageNumbers.
        page.paragraph(uncertaintyMethodNote(*facts.uncertainty, facts.separator), sans(8.5),
                       quiet);
    }
}

void layOut(PageFlow &page, const ReportFacts &facts, const DialLook &look,
            const PageHeader &header) {
    writeHeader(page, header);
    writeCase(page, facts);
    writeInputs(page, facts);
    // With a range the model stands here across the page; without one writeResult puts it beside
    // the dial. The two conditions are opposites, so a report carries the model once.
    if (facts.range)
        writeModel(page, facts);
    writeComputation(page, facts, look);
    if (facts.uncertainty)
        writeUncertainty(page, facts);
    writeConclusions(page, facts);
    writeSignature(page, facts);
    writeFooter(page, facts);
}

} // namespace

// Made apart from paintReport, which takes a finished header, so painting again with the same
// header repeats the same program line and time.
PageHeader reportHeader() {
    return {QStringLiteral("Quarnel v2.0 · ") + programIdentity(), reportTimeText()};
}

void paintReport(QPainter &painter, QSizeF page, const NewPage &newPage, const ReportFacts &facts,
                 const DialLook &dialLook, const PageHeader &header) {
    // The case number may be empty, which continuationLine allows for. The callbacks hold this and
    // the arguments by reference, so they must not be kept and called after paintReport has
    // returned.
    const PageIdentity identity{text(facts.caseTexts[std::size_t(casefile::CaseField::caseNumber)]),
                                programIdentity()};
    paintPages(
        painter, page, newPage, identity,
        [&](PageFlow &flow) { layOut(flow, facts, dialLook, header); },
        [&](PageFlow &flow) { continuationLine(flow, identity); });
}

} // namespace quarnel::page
