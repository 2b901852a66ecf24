#include "ReportPage.h"

#include "DialLayers.h"
#include "DialSpan.h"
#include "InputNames.h"
#include "UncertaintySection.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace quarnel::report {
namespace {

constexpr double margin = 68; // about 18 mm
// The window's dial is 249 pixels wide; the page shows it larger, with every
// proportion, line width and font of the window's kept.
constexpr double windowDialSide = 249;
constexpr double dialScale = 1.45;

const QColor ink(0x20, 0x20, 0x20);
const QColor quiet(0x60, 0x60, 0x60);
const QColor accent(0, 45, 150); // the dial's own navy
const QColor rule(190, 200, 215);
const QColor spanColor(0, 45, 150, 190);

struct InputRow {
    const char *name;
    const char *shortName;
    const char *symbol;
    const char *unit;
};

const std::array<InputRow, 4> inputRows{{
    {"Distancia recorrida por ambos vehículos juntos", "Distancia", "d", "m"},
    {"Coeficiente de fricción de la trayectoria post-colisión", "Coef. de fricción", "μ", "—"},
    {"Peso del vehículo 1", "Peso del vehículo 1", "m1", "kg"},
    {"Peso del vehículo 2", "Peso del vehículo 2", "m2", "kg"},
}};

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QFont sans(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont mono(double points) {
    QFont font;
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                      QStringLiteral("DejaVu Sans Mono")});
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(points);
    return font;
}

// Writes down the page, one block below the other.
class PageWriter {
public:
    PageWriter(QPainter &painter, QSizeF page)
        : painter_(painter)
        , left_(margin)
        , width_(page.width() - 2 * margin)
        , y_(margin) {}

    double y() const { return y_; }
    double left() const { return left_; }
    double width() const { return width_; }
    void skip(double height) { y_ += height; }

    // A block of text, wrapped at the page's width; gives its height.
    double line(const QString &content, const QFont &font, const QColor &color = ink,
                double indent = 0) {
        painter_.setFont(font);
        painter_.setPen(color);
        const QRectF area(left_ + indent, y_, width_ - indent, 1e4);
        const QRectF used = painter_.boundingRect(area, Qt::TextWordWrap, content);
        painter_.drawText(area, Qt::TextWordWrap, content);
        y_ += used.height();
        return used.height();
    }

    // Texts side by side on one line, at the given offsets from the left.
    void columns(std::initializer_list<std::pair<double, QString>> cells, const QFont &font,
                 const QColor &color = ink) {
        painter_.setFont(font);
        painter_.setPen(color);
        const QFontMetricsF metrics(font, painter_.device());
        for (const auto &[x, content] : cells)
            painter_.drawText(QPointF(left_ + x, y_ + metrics.ascent()), content);
        y_ += metrics.lineSpacing();
    }

    // A label and its value on one line: the value at the given offset, or
    // further right where a wider face makes the label longer.
    void labelled(const QString &label, double offset, const QString &value, const QFont &font,
                  const QColor &color) {
        const double labelWidth = QFontMetricsF(font, painter_.device()).horizontalAdvance(label);
        columns({{0, label}, {std::max(offset, labelWidth + 12), value}}, font, color);
    }

    void heading(const QString &title) {
        skip(14);
        line(title, sans(12, true), accent);
        skip(4);
    }

    void ruleLine() {
        painter_.setPen(QPen(rule, 1));
        painter_.drawLine(QPointF(left_, y_), QPointF(left_ + width_, y_));
    }

private:
    QPainter &painter_;
    double left_;
    double width_;
    double y_;
};

void writeHeader(PageWriter &page, const PageHeader &header) {
    page.line(QStringLiteral("Informe de velocidad de impacto"), sans(20, true), accent);
    page.skip(4);
    page.line(header.program, sans(10), quiet);
    page.line(QStringLiteral("Generado el ") + header.generatedAt, sans(10), quiet);
    page.skip(8);
    page.ruleLine();
}

void writeInputs(PageWriter &page, const ReportFacts &facts) {
    page.heading(QStringLiteral("Datos (tal como se escribieron)"));
    const QFont font = sans(10);
    for (std::size_t i = 0; i < inputRows.size(); ++i) {
        const InputRow &row = inputRows[i];
        page.columns({{0, QString::fromUtf8(row.name)},
                      {370, QString::fromUtf8(row.symbol)},
                      {410, text(facts.typed[i])},
                      {590, QString::fromUtf8(row.unit)}},
                     font);
    }
}

// "1500", or "(-1500)" for a value with a sign, as a factor in the formula.
QString factor(const std::string &value) {
    const QString v = text(value);
    return v.startsWith(u'-') ? u'(' + v + u')' : v;
}

QString speedPair(const SpeedResult &result) {
    return text(result.metersPerSecondText) + QStringLiteral("   ") +
           text(result.kilometersPerHourText);
}

void writeSingleResult(PageWriter &page, const ReportFacts &facts) {
    const auto &v = facts.values;
    page.line(QStringLiteral("v = √(") + factor(v[3]) + QStringLiteral(" · ") + factor(v[1]) +
                  QStringLiteral(" · ") + factor(v[0]) + QStringLiteral(" · 19.62 ⁄ ") +
                  factor(v[2]) + u')',
              sans(11));
    page.skip(8);
    page.labelled(QStringLiteral("Velocidad de impacto:"), 240, speedPair(facts.result),
                  sans(15, true), accent);
}

QString cornerText(const cli::RangeInputs &bounds, cli::Corner corner) {
    const BrakingTexts at = cli::cornerTexts(bounds, corner);
    return QStringLiteral("d ") + text(at.distance) + QStringLiteral("; μ ") + text(at.friction) +
           QStringLiteral("; m1 ") + text(at.weight1) + QStringLiteral("; m2 ") + text(at.weight2);
}

// The position of an input named as quarnel-calc names it ("friction").
std::size_t inputIndex(std::string_view name) {
    const auto found = std::find(cli::inputNames.begin(), cli::inputNames.end(), name);
    return std::min<std::size_t>(std::size_t(found - cli::inputNames.begin()), 3);
}

void writeShares(PageWriter &page, QPainter &painter, const ReportFacts &facts,
                 const std::vector<cli::InputShare> &shares, const QString &heading) {
    page.heading(heading);
    const QFont font = sans(10);
    const QFontMetricsF metrics(font, painter.device());
    constexpr double barLeft = 250;
    constexpr double barWidth = 300;
    for (const cli::InputShare &share : shares) {
        const std::size_t index = inputIndex(share.name);
        const double top = page.y();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(227, 239, 255));
        painter.drawRect(QRectF(page.left() + barLeft, top + 2, barWidth, metrics.height() - 4));
        painter.setBrush(accent);
        painter.drawRect(QRectF(page.left() + barLeft, top + 2, barWidth * share.percent / 100.0,
                                metrics.height() - 4));
        painter.setBrush(Qt::NoBrush);
        const InputRow &row = inputRows[index];
        page.columns(
            {{0, QString::fromUtf8(row.shortName) + QStringLiteral(" (") +
                     QString::fromUtf8(row.symbol) + QStringLiteral(")")},
             {150, metrics.elidedText(text(facts.typed[index]), Qt::ElideRight, barLeft - 150 - 8)},
             {barLeft + barWidth + 10, QString::number(share.percent) + u'%'}},
            font);
        page.skip(3);
    }
}

void writeRangeResult(PageWriter &page, QPainter &painter, const ReportFacts &facts) {
    const cli::SpeedRange &range = *facts.range;
    const QFont big = sans(13, true);
    const QFont small = sans(9);
    page.labelled(QStringLiteral("Velocidad mínima:"), 170, speedPair(range.lowest), big, accent);
    page.line(QStringLiteral("en la esquina ") + cornerText(*facts.bounds, cli::Corner::lowest),
              small, quiet, 170);
    page.skip(4);
    page.labelled(QStringLiteral("Velocidad máxima:"), 170, speedPair(range.highest), big, accent);
    page.line(QStringLiteral("en la esquina ") + cornerText(*facts.bounds, cli::Corner::highest),
              small, quiet, 170);
    writeShares(page, painter, facts, range.shares,
                QStringLiteral("Parte de cada intervalo en la dispersión de la velocidad"));
}

void writeUncertaintyResult(PageWriter &page, QPainter &painter, const ReportFacts &facts) {
    const cli::SpeedUncertainty &uncertainty = *facts.uncertainty;
    page.skip(paintUncertaintyFindings(painter, QRectF(page.left(), page.y(), page.width(), 300),
                                       uncertainty));
    if (!uncertainty.shares.empty())
        writeShares(page, painter, facts, uncertainty.shares, uncertaintySharesHeading());
}

void writeComputation(PageWriter &page, QPainter &painter, const ReportFacts &facts) {
    page.heading(QStringLiteral("Cálculo"));
    page.line(QStringLiteral("v = √(m2 · μ · d · 19.62 ⁄ m1)     en m/s;  km/h = m/s × 3.6"),
              sans(11));
    page.skip(2);
    if (facts.uncertainty)
        writeUncertaintyResult(page, painter, facts);
    else if (facts.range)
        writeRangeResult(page, painter, facts);
    else
        writeSingleResult(page, facts);
}

void writeDial(PageWriter &page, QPainter &painter, const ReportFacts &facts,
               const DialLook &look) {
    page.skip(18);
    // With --uncertainty the dial shares its row with the histogram.
    const double scale = facts.uncertainty ? 1.0 : dialScale;
    const double side = windowDialSide * scale;
    const double shown = facts.result.kilometersPerHour;
    const bool onScale = shown >= look.scale.minimum && shown <= look.scale.maximum;
    const double dialCentre =
        facts.uncertainty ? page.left() + side / 2 : page.left() + page.width() / 2;

    painter.save();
    painter.translate(dialCentre, page.y() + side / 2);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const quarnel::DecimalSeparator separator;
    paintDialFaceLayers(painter, look, windowDialSide, separator);
    if (facts.uncertainty)
        paintDialSpan(painter, look, windowDialSide, facts.uncertainty->symmetric.low * 3.6,
                      facts.uncertainty->symmetric.high * 3.6, spanColor);
    else if (facts.range)
        paintDialSpan(painter, look, windowDialSide, facts.range->lowest.kilometersPerHour,
                      facts.range->highest.kilometersPerHour, spanColor);
    // As in the window, a speed off the scale leaves the needle where it was: at 0.
    paintDialValueLayers(painter, look, windowDialSide, onScale ? shown : look.scale.minimum,
                         dialSeparatorText(separator));
    painter.restore();
    if (facts.uncertainty)
        paintSpeedHistogram(
            painter, QRectF(page.left() + side + 24, page.y(), page.width() - side - 24, side),
            *facts.uncertainty);
    page.skip(side + 4);

    QString caption;
    if (!onScale)
        caption = QStringLiteral("La velocidad queda fuera de la escala del velocímetro (0 a 250 "
                                 "km/h): como en la ventana, la aguja no se mueve.");
    else if (facts.uncertainty)
        caption = QStringLiteral("Aguja y lectura: la estimación; banda del velocímetro: el "
                                 "intervalo de cobertura simétrico.");
    else if (facts.range)
        caption = QStringLiteral("Aguja y lectura: la velocidad mínima; banda: de la mínima a la "
                                 "máxima.");
    else
        caption = QStringLiteral("El velocímetro de la ventana, en la velocidad calculada.");
    painter.setFont(sans(9));
    painter.setPen(quiet);
    painter.drawText(QRectF(page.left(), page.y(), page.width(), 20), Qt::AlignHCenter, caption);
    page.skip(20);
}

void writeFooter(PageWriter &page, const ReportFacts &facts) {
    page.skip(10);
    page.ruleLine();
    page.skip(8);
    page.line(QStringLiteral("Para obtener de nuevo esta página:"), sans(9), quiet);
    page.skip(2);
    page.line(text(facts.commandLine), mono(9), ink, 12);
    page.skip(8);
    page.line(QStringLiteral("Método: precisión extendida de 80 bits; redondeo a dos decimales, "
                             "al par más cercano; intervalos: las esquinas (d, μ, m2 bajos y m1 "
                             "alto, y al revés)."),
              sans(7), quiet);
    if (facts.uncertainty)
        page.line(uncertaintyMethodNote(*facts.uncertainty), sans(7), quiet);
}

} // namespace

void paintReportPage(QPainter &painter, QSizeF page, const ReportFacts &facts,
                     const DialLook &dialLook, const PageHeader &header) {
    PageWriter writer(painter, page);
    writeHeader(writer, header);
    writeInputs(writer, facts);
    writeComputation(writer, painter, facts);
    writeDial(writer, painter, facts, dialLook);
    writeFooter(writer, facts);
}

} // namespace quarnel::report
