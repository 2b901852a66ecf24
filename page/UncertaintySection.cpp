/*
 * Paints the Monte Carlo part of the report from figures already computed: a block with the
 * estimate, a block with the verdict and remarks, and a histogram of the simulated speeds, with a
 * heading and a method note returned as text. The two blocks stack their text through Lines and
 * return the height they used, so that the caller can place what follows; the histogram fills the
 * area it is given. Speeds in the facts are in m/s, but the histogram's range and the limit are in
 * km/h, so each speed is converted before it meets them. The verdict's sentence and the
 * histogram's dotted line take their bound from the same function and so agree.
 */
#include "page/UncertaintySection.h"

#include "analysis/uncertainty/SignificantText.h"
#include "analysis/uncertainty/Xoshiro256.h"
#include "calc/SpeedModel.h"
#include "page/AxisTicks.h"
#include "page/PageStyle.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quarnel::page {
namespace {

// The low alpha (45 of 255) lets the page show through the band. The histogram's legend names the
// line colours in words (green, blue, red, purple), so a change of hue here needs a change there.
const QColor bandColor(0, 45, 150, 45);
const QColor barColor(120, 150, 200);
const QColor shortestColor(0, 120, 60);
// Also the colour of the warnings among the remarks.
const QColor limitColor(190, 20, 20);
const QColor boundColor(110, 40, 150);

// Speeds with the page's decimal mark, rounded as quarnel-calc prints them.
class SpeedTexts {
public:
    explicit SpeedTexts(DecimalSeparator separator)
        : separator_(separator) {}

    // The factor is applied before rounding, so km/h do not inherit the rounding of the m/s:
    // 10.004 m/s prints as 10.00 but gives 36.01 km/h, where the rounded figure would give 36.00.
    QString speed(double metersPerSecond, double factor = 1) const {
        return text(analysis::hundredthsText(metersPerSecond * factor, separator_));
    }

    QString pair(double metersPerSecond) const {
        return speed(metersPerSecond) + QStringLiteral(" m/s   ") +
               speed(metersPerSecond, kmhPerMeterPerSecond<double>) + QStringLiteral(" km/h");
    }

    QString span(const analysis::CoverageInterval &interval) const {
        return speed(interval.low) + QStringLiteral(" – ") + speed(interval.high) +
               QStringLiteral(" m/s   ") + speed(interval.low, kmhPerMeterPerSecond<double>) +
               QStringLiteral(" – ") + speed(interval.high, kmhPerMeterPerSecond<double>) +
               QStringLiteral(" km/h");
    }

private:
    DecimalSeparator separator_;
};

// Inconclusive falls under default, and so would a verdict added later: it would read as undecided
// until it gets its own case.
QString verdictText(analysis::LimitVerdict verdict) {
    switch (verdict) {
    case analysis::LimitVerdict::exceeded:
        return QStringLiteral("superó");
    case analysis::LimitVerdict::notExceeded:
        return QStringLiteral("no superó");
    default:
        return QStringLiteral("no concluyente");
    }
}

// Lines of label and value, the values in one column.
class Lines {
public:
    // The value column is an offset from the area's left edge, not a page coordinate. The painter
    // is kept by reference and must outlive this object.
    Lines(QPainter &painter, QRectF area, double valueColumn)
        : painter_(painter)
        , area_(area)
        , column_(valueColumn)
        , y_(area.top()) {}

    // Draws one entry and moves y_ below it. The painter's font and pen stay changed afterwards,
    // so each call sets both anew.
    void add(const QString &label, const QString &value, const QFont &font,
             const QColor &color = ink) {
        painter_.setFont(font);
        painter_.setPen(color);
        // Measured for the painter's device, so that the widths match what is drawn there.
        const QFontMetricsF metrics(font, painter_.device());
        // drawText with a point takes the baseline, while y_ is the top of the line, hence the
        // ascent.
        const double baseline = y_ + metrics.ascent();
        painter_.drawText(QPointF(area_.left(), baseline), label);
        // A label that overruns the column pushes its value right: with the column at 300, a label
        // 310 wide puts the value at 322.
        double x = std::max(column_, metrics.horizontalAdvance(label) + 12);
        double valueBaseline = baseline;
        // A value too long for the room beside its label (speeds of many
        // digits) goes under it, indented.
        if (x + metrics.horizontalAdvance(value) > area_.width()) {
            x = 12;
            valueBaseline += metrics.lineSpacing();
            // The baseline was worked out before this step, so both it and y_ must move. With the
            // step below, an entry on two lines takes two line spacings plus 2.
            y_ += metrics.lineSpacing();
        }
        painter_.drawText(QPointF(area_.left() + x, valueBaseline), value);
        y_ += metrics.lineSpacing() + 2;
    }

    void paragraph(const QString &text, const QFont &font, const QColor &color) {
        painter_.setFont(font);
        painter_.setPen(color);
        // The box is far taller than a page so that height never cuts the text; only the width
        // wraps it. Measuring and drawing must use the same box, flags and font, or y_ would drift
        // from the text.
        const QRectF box(area_.left(), y_, area_.width(), 1e4);
        const QRectF used = painter_.boundingRect(box, Qt::TextWordWrap, text);
        painter_.drawText(box, Qt::TextWordWrap, text);
        y_ += used.height() + 2;
    }

    void skip(double height) { y_ += height; }
    double used() const { return y_ - area_.top(); }

private:
    QPainter &painter_;
    // Its left, top and width are used, but its height is not a limit: text can run below it, and
    // used() tells the caller how far.
    QRectF area_;
    double column_;
    // Top of the next line, in the painter's coordinates rather than relative to the area.
    double y_;
};

// An input named as the subject of a sentence ("El coeficiente de fricción
// (μ)") and after "de" ("del coeficiente de fricción (μ)").
QString inputSubject(std::string_view name) {
    // A name other than the first three is taken as weight 2, with no error, so a new input needs
    // its own branch both here and in ofInput.
    if (name == "distance")
        return QStringLiteral("La distancia (d)");
    if (name == "friction")
        return QStringLiteral("El coeficiente de fricción (μ)");
    if (name == "weight1")
        return QStringLiteral("El peso del vehículo 1 (m1)");
    return QStringLiteral("El peso del vehículo 2 (m2)");
}

// Kept apart from inputSubject because "de" and "el" contract to "del" while "de la" does not, so
// a prefix would not do.
QString ofInput(std::string_view name) {
    if (name == "distance")
        return QStringLiteral("de la distancia (d)");
    if (name == "friction")
        return QStringLiteral("del coeficiente de fricción (μ)");
    if (name == "weight1")
        return QStringLiteral("del peso del vehículo 1 (m1)");
    return QStringLiteral("del peso del vehículo 2 (m2)");
}

// What the page must say of the inputs' distributions beside the figures: a
// part cut off at zero (a statement), heavy tails and a weight 1 that
// reaches zero (warnings, in red).
struct Remark {
    QString text;
    bool warning = false;
};

// Gives the remarks in the order they are printed: cuts at zero, heavy tails, then a weight 1 that
// reaches zero. The list is empty when none applies.
std::vector<Remark> uncertaintyRemarks(const facts::UncertaintyFacts &u,
                                       DecimalSeparator separator) {
    std::vector<Remark> remarks;
    for (const analysis::CutMass &cut : u.cutMasses)
        remarks.push_back(
            {QStringLiteral("Recorte en cero: la distribución ") + ofInput(cut.name) +
                 QStringLiteral(" deja ") +
                 text(analysis::significantText(cut.mass, 2, separator)) +
                 QStringLiteral(" de su probabilidad en cero o por debajo; las simulaciones solo "
                                "toman valores positivos (la distribución, condicionada a ellos)."),
             false});
    // Three measurements leave 3 − 1 = 2 degrees of freedom. The variance of Student's t is ν ⁄ (ν
    // − 2) times its squared scale, infinite at ν = 2; a fourth measurement gives ν = 3 and a
    // factor of 3.
    for (const std::string_view name : u.heavyTailed)
        remarks.push_back(
            {QStringLiteral("▲ Aviso: ") + inputSubject(name) +
                 QStringLiteral(" es la media de 3 mediciones: una t de Student con 2 grados "
                                "de libertad, de varianza infinita (colas pesadas). La "
                                "incertidumbre típica estimada cambia con la semilla; los "
                                "intervalos y las cotas, no. Una cuarta medición da al dato una "
                                "varianza finita."),
             true});
    // The square of the speed goes as 1 ⁄ m1, and the mean of 1 ⁄ m1 diverges when m1 has
    // probability density right down to zero. Quantiles still exist, which is why the intervals
    // and bounds hold.
    if (u.divisorReachesZero)
        remarks.push_back(
            {QStringLiteral(
                 "▲ Aviso: la distribución del peso del vehículo 1 llega a cero, donde "
                 "la velocidad no tiene cota: la velocidad no tiene varianza finita y "
                 "su incertidumbre típica depende de las pocas simulaciones cerca de cero; "
                 "los intervalos y las cotas, no."),
             true});
    return remarks;
}

// The bound the verdict rests on: the lower one when the speed (more likely
// than not) lay above the limit, else the upper one.
bool lowerBoundDecides(const facts::UncertaintyFacts &u) {
    // Needs u.limit to be set; callers test it first. An inconclusive P of 0.93 picks the lower
    // bound and one of 0.30 the upper.
    return u.limit->verdict == analysis::LimitVerdict::exceeded ||
           (u.limit->verdict == analysis::LimitVerdict::inconclusive &&
            u.limit->probability >= 0.5);
}

// Needs u.limit. The lower bound is exceeded with probability p, so with p = 95 % and a bound of
// 52 km/h, a limit of 50 has P ≥ 0.95. That alone does not settle the verdict: P = 0.951 with u(P)
// = 0.001 leaves 0.949 after the margin and stays inconclusive.
QString boundSentence(const facts::UncertaintyFacts &u, const SpeedTexts &speeds,
                      const QString &percent) {
    const bool above = lowerBoundDecides(u);
    const QString limit = text(u.limit->limitText) + QStringLiteral(" km/h");
    const QString bound =
        speeds.speed(above ? u.oneSided.atLeast : u.oneSided.atMost, kmhPerMeterPerSecond<double>) +
        QStringLiteral(" km/h");
    const QString rule =
        above ? QStringLiteral("La cota que decide es la inferior, ") + bound +
                    QStringLiteral(", marcada en el histograma: que el límite de ") + limit +
                    QStringLiteral(" quede por debajo de ella equivale a P ≥ p")
              : QStringLiteral("La cota que decide es la superior, ") + bound +
                    QStringLiteral(", marcada en el histograma: que el límite de ") + limit +
                    QStringLiteral(" quede por encima de ella equivale a P ≤ 1 − p");
    return rule +
           QStringLiteral("; el veredicto pide además ese margen de 2u(P). El intervalo simétrico "
                          "del ") +
           percent +
           QStringLiteral(" deja fuera la mitad de lo que queda a cada lado; una cota "
                          "unilateral lo deja todo de un solo lado y por eso cae dentro de la "
                          "franja: un límite dentro del intervalo puede haberse superado con "
                          "esa probabilidad.");
}

} // namespace

// Draws from the top of the area and returns the height used. The painter is not saved, so its
// font and pen are left as the last line set them.
double paintUncertaintyEstimate(QPainter &painter, QRectF area, const facts::UncertaintyFacts &u,
                                DecimalSeparator separator) {
    const SpeedTexts speeds(separator);
    // The verdict block uses the same column, so the values of both line up when their areas share
    // a left edge.
    Lines lines(painter, area, 300);
    const QString percent = text(u.coverageText) + QStringLiteral(" %");
    // The result of the method (JCGM 101 7.6): the trials' mean with its
    // standard uncertainty and coverage interval.
    lines.add(QStringLiteral("Velocidad estimada (Monte Carlo):"), speeds.pair(u.mean),
              sans(13, true), accent);
    lines.add(QStringLiteral("Incertidumbre típica:"), speeds.pair(u.stdev), sans(10, true));
    lines.add(QStringLiteral("Intervalo de cobertura del ") + percent +
                  QStringLiteral(" (simétrico):"),
              speeds.span(u.symmetric), sans(10, true));
    const QFont font = sans(10);
    // For a skewed distribution this differs from the symmetric interval, which leaves equal
    // probability on each side; for a symmetric one with a single peak the two coincide.
    lines.add(QStringLiteral("Intervalo más corto del ") + percent + u':', speeds.span(u.shortest),
              font);
    // Each bound holds the full coverage on its own. At 95 % they lie at the 5 % and 95 % points,
    // so together they enclose 90 %, not 95 %.
    lines.add(QStringLiteral("Cota inferior del ") + percent + u':',
              speeds.pair(u.oneSided.atLeast) + QStringLiteral("   (superada con probabilidad ") +
                  percent + u')',
              font);
    lines.add(QStringLiteral("Cota superior del ") + percent + u':',
              speeds.pair(u.oneSided.atMost) + QStringLiteral("   (no superada con probabilidad ") +
                  percent + u')',
              font);
    lines.skip(2);
    // This differs from the estimate above because the mean of a nonlinear function is not the
    // function of the means. The texts come ready from the facts and are not rounded again here.
    lines.add(QStringLiteral("Cálculo exacto en las medias de los datos:"),
              text(u.estimate.metersPerSecondText) + QStringLiteral("   ") +
                  text(u.estimate.kilometersPerHourText),
              font);
    lines.paragraph(
        QStringLiteral("El cálculo exacto es el de la ventana con la media de cada "
                       "dato; la velocidad estimada es la media de las simulaciones, que "
                       "lleva consigo la incertidumbre de los datos."),
        sans(9), quiet);
    return lines.used();
}

// Returns the height used, which is 0 when there is neither a limit nor a remark, so an empty
// block takes no room.
double paintUncertaintyVerdict(QPainter &painter, QRectF area, const facts::UncertaintyFacts &u,
                               DecimalSeparator separator) {
    const SpeedTexts speeds(separator);
    Lines lines(painter, area, 300);
    const QString percent = text(u.coverageText) + QStringLiteral(" %");
    if (u.limit) {
        lines.skip(4);
        const QString limit = text(u.limit->limitText) + QStringLiteral(" km/h");
        lines.add(QStringLiteral("Frente al límite de ") + limit + u':',
                  verdictText(u.limit->verdict) + QStringLiteral("   (P = ") +
                      text(u.limit->probabilityText) + QStringLiteral(", u(P) = ") +
                      text(u.limit->uncertaintyText) + u')',
                  sans(13, true), accent);
        // This only words the rule; the verdict comes ready in the facts, and the two must be kept
        // in step. With p = 95 % and u(P) = 0.002, P = 0.97 gives 0.966 ≥ 0.95, exceeded, and P =
        // 0.03 gives 0.034 ≤ 0.05, not exceeded.
        lines.paragraph(
            QStringLiteral("P = P(v > ") + limit +
                QStringLiteral("), la fracción de simulaciones por encima del límite, y u(P) su "
                               "incertidumbre típica por el número de simulaciones. Regla de "
                               "decisión, con p = ") +
                percent +
                QStringLiteral(": superó si P − 2u(P) ≥ p; no superó si P + 2u(P) ≤ 1 − p; "
                               "en otro caso, no concluyente."),
            sans(9), quiet);
        lines.paragraph(boundSentence(u, speeds, percent), sans(9), quiet);
        // More simulations help because u(P) shrinks with the square root of their number: four
        // times as many halve the margin.
        if (u.limit->undecided)
            lines.paragraph(QStringLiteral("Solo el número de simulaciones deja el veredicto sin "
                                           "decidir: lo decidirían unas ") +
                                text(u.limit->trialsNeeded) + QStringLiteral(" simulaciones."),
                            sans(9, true), accent);
    }
    // Outside the test for a limit, since the remarks concern the inputs and hold without one.
    for (const Remark &remark : uncertaintyRemarks(u, separator)) {
        lines.skip(2);
        lines.paragraph(remark.text, sans(9), remark.warning ? limitColor : quiet);
    }
    return lines.used();
}

void paintSpeedHistogram(QPainter &painter, QRectF area, const facts::UncertaintyFacts &u,
                         DecimalSeparator separator) {
    // Binned by quarnel-calc (facts::pageHistogram) from every trial's speed.
    const analysis::SpeedHistogram &histogram = u.histogram;
    const double low = histogram.low;
    const double high = histogram.high;
    const std::size_t histogramBins = histogram.counts.size();
    // An empty range would make x() divide by zero, and max_element below needs at least one
    // count. Written as a negation, the test also turns away NaN. It returns before save(), so
    // nothing is left to restore.
    if (histogramBins == 0 || !(high > low))
        return;
    // At least 1, so that counts that are all zero give flat bars instead of a division by zero.
    const std::uint64_t tallest = std::max<std::uint64_t>(
        1, *std::max_element(histogram.counts.begin(), histogram.counts.end()));

    const QFont small = sans(8);
    const QFontMetricsF metrics(small, painter.device());
    // The height left out is exactly what surrounds the plot: 6 above, 6 and one line for the tick
    // labels, then the legend's two lines and 4. A change to the legend's place or size must be
    // made here too.
    const QRectF plot(area.left() + 8, area.top() + 6, area.width() - 16,
                      area.height() - 3 * metrics.lineSpacing() - 16);
    // Takes km/h and maps them linearly: on a range of 40 to 60, 45 falls a quarter of the way
    // across. It does not clamp, so the estimate and the bound are tested against the range first
    // and the limit is clamped.
    const auto x = [&](double value) {
        return plot.left() + (value - low) / (high - low) * plot.width();
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The symmetric interval as a band behind the bars.
    painter.fillRect(
        QRectF(QPointF(x(u.symmetric.low * kmhPerMeterPerSecond<double>), plot.top()),
               QPointF(x(u.symmetric.high * kmhPerMeterPerSecond<double>), plot.bottom())),
        bandColor);
    painter.setPen(Qt::NoPen);
    painter.setBrush(barColor);
    const double binWidth = plot.width() / double(histogramBins);
    for (std::size_t k = 0; k < histogramBins; ++k) {
        // The tallest bar reaches 92 % of the plot, leaving headroom; a bin with half its count
        // reaches 46 %.
        const double h = plot.height() * 0.92 * double(histogram.counts[k]) / double(tallest);
        painter.drawRect(
            QRectF(plot.left() + double(k) * binWidth, plot.bottom() - h, binWidth * 0.9, h));
    }
    painter.setBrush(Qt::NoBrush);
    // The shortest interval: dashed green lines.
    painter.setPen(QPen(shortestColor, 1.4, Qt::DashLine));
    for (const double end : {u.shortest.low, u.shortest.high})
        painter.drawLine(QPointF(x(end * kmhPerMeterPerSecond<double>), plot.top()),
                         QPointF(x(end * kmhPerMeterPerSecond<double>), plot.bottom()));
    // The estimate: a thin navy line.
    painter.setPen(QPen(accent, 1.2));
    // Already in km/h, so it takes no factor, unlike the intervals and bounds.
    const double estimate = u.estimate.kilometersPerHour; // the exact computation
    if (estimate >= low && estimate <= high)
        painter.drawLine(QPointF(x(estimate), plot.top()), QPointF(x(estimate), plot.bottom()));
    // The bound the verdict rests on: dotted purple.
    painter.setFont(small);
    if (u.limit) {
        const double bound = (lowerBoundDecides(u) ? u.oneSided.atLeast : u.oneSided.atMost) *
                             kmhPerMeterPerSecond<double>;
        // A bound outside the range is left out rather than drawn at the edge, where it would read
        // as a speed it is not.
        if (bound >= low && bound <= high) {
            painter.setPen(QPen(boundColor, 1.6, Qt::DotLine));
            painter.drawLine(QPointF(x(bound), plot.top()), QPointF(x(bound), plot.bottom()));
        }
    }
    // The limit: red, labelled; an arrow at the edge when it lies far off.
    if (u.limit) {
        const double limit = u.limit->limit;
        // Clamping keeps a distant limit on the plot's edge, and the arrow in the label tells that
        // its true place lies beyond.
        const double at = x(std::clamp(limit, low, high));
        painter.setPen(QPen(limitColor, 2));
        painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
        const QString label = QStringLiteral("límite ") + text(u.limit->limitText) +
                              QStringLiteral(" km/h") +
                              (limit < low    ? QStringLiteral(" ←")
                               : limit > high ? QStringLiteral(" →")
                                              : QString());
        const double width = metrics.horizontalAdvance(label);
        // The label goes left of the line when it would overrun the plot: with the line at 600, a
        // width of 90 and the edge at 650, 694 is too far, so it starts at 506.
        const double left = at + 4 + width > plot.right() ? at - 4 - width : at + 4;
        painter.drawText(QPointF(left, plot.top() + metrics.ascent()), label);
    }
    // The axis with round ticks.
    painter.setPen(QPen(ink, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    const AxisTicks ticks = axisTicks(low, high);
    // Each label is centred under its tick by taking off half its width.
    for (const double tick : ticks.values) {
        painter.drawLine(QPointF(x(tick), plot.bottom()), QPointF(x(tick), plot.bottom() + 4));
        const QString label = text(axisLabel(tick, ticks.step, separator));
        painter.drawText(QPointF(x(tick) - metrics.horizontalAdvance(label) / 2,
                                 plot.bottom() + 4 + metrics.ascent()),
                         label);
    }
    painter.setPen(quiet);
    // Starts one line below the tick labels' top, so the two do not overlap.
    const QRectF legend(area.left(), plot.bottom() + 6 + metrics.lineSpacing(), area.width(),
                        2 * metrics.lineSpacing() + 4);
    painter.drawText(legend, Qt::AlignHCenter | Qt::TextWordWrap,
                     QStringLiteral("Velocidades simuladas (km/h), ") +
                         QString::number(qulonglong(u.trials)) +
                         QStringLiteral(" simulaciones. Franja: intervalo simétrico; líneas "
                                        "verdes: intervalo más corto; azul: cálculo exacto en "
                                        "las medias; roja: límite") +
                         (u.limit ? QStringLiteral("; morada punteada: la cota que decide.")
                                  : QStringLiteral(".")));
    painter.restore();
}

// The logarithm turns the model's product into a sum, so the variances of independent inputs add
// up and can be shared out. Relative deviations of 10 % in μ and 5 % in d give about 0.01 and
// 0.0025, that is 80 % and 20 %.
QString uncertaintySharesHeading() {
    return QStringLiteral("Parte de cada dato incierto en la varianza de ln v");
}

QString uncertaintyMethodNote(const facts::UncertaintyFacts &u, DecimalSeparator separator) {
    // Used for both adaptive outcomes; a fixed number of simulations has no tolerance to report.
    const QString reached =
        QStringLiteral("; tolerancia numérica δ = ") +
        text(analysis::significantText(u.tolerance, 2, separator)) +
        QStringLiteral(" km/h, alcanzada: el doble de la mayor desviación típica estimada de una "
                       "cifra impresa, ") +
        text(analysis::significantText(u.reached, 2, separator)) + QStringLiteral(" km/h");
    // Whatever is neither fixed nor adaptive is described as stopped at its cap, so a new way of
    // stopping needs its own branch.
    const QString procedure =
        u.stopping == analysis::Stopping::fixed ? QStringLiteral("número de simulaciones fijado")
        : u.stopping == analysis::Stopping::adaptive
            ? QStringLiteral("procedimiento adaptativo de JCGM 101 §7.9, hasta que las cifras "
                             "impresas se mantienen con dos cifras significativas de la "
                             "incertidumbre típica") +
                  reached
            : QStringLiteral("procedimiento adaptativo detenido en su tope sin alcanzar "
                             "dos cifras significativas") +
                  reached;
    // States the seed, generator and number of simulations, which a repeat of the run needs. The
    // generator's name comes from its class, but the sampling methods are typed in and must follow
    // any change to them. A shared scale error cancels because k·m2 ⁄ (k·m1) = m2 ⁄ m1.
    return QStringLiteral("Incertidumbre: método de Monte Carlo de JCGM 101:2008 (propagación de "
                          "distribuciones); ") +
           QString::number(qulonglong(u.trials)) + QStringLiteral(" simulaciones (") + procedure +
           QStringLiteral("); semilla ") + QString::number(qulonglong(u.seed)) +
           QStringLiteral(", generador ") + QString::fromLatin1(analysis::Xoshiro256::name) +
           QStringLiteral(" (normales por el zigurat de Marsaglia y Tsang, t de Student por el "
                          "método polar de Bailey, logaritmo y exponencial propios del "
                          "programa); ") +
           QString::number(qulonglong(u.redraws)) +
           QStringLiteral(
               " valores no positivos extraídos de nuevo. Velocidad de cada simulación en "
               "doble precisión; la estimación, por el cálculo exacto en las medias. "
               "Parte de cada dato: su varianza de ln x sobre la suma (ln v = ½ Σ ln "
               "x); el error común de los pesos se anula en m2 ⁄ m1 y no tiene parte.");
}

} // namespace quarnel::page
