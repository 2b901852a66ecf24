#include "informe/BandDial.h"

#include "dial/DialLayers.h"
#include "dial/DialSpan.h"

#include <QPainter>

#include <algorithm>

namespace {

// The band's colour on the printed page's dial.
const QColor bandColour(0, 45, 150, 190);
// The side the dial's layers are drawn for; the widget scales it to fit.
constexpr double layerSide = 249;

} // namespace

BandDial::BandDial(QWidget *parent)
    : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void BandDial::setLook(const DialLook &look) {
    look_ = look;
    face_.clear();
    update();
}

void BandDial::setSeparator(quarnel::DecimalSeparator separator) {
    separator_ = separator;
    face_.clear();
    update();
}

void BandDial::setSpeed(std::optional<double> kmh) {
    speed_ = kmh;
    // What a screen reader says of the dial: the speed it shows.
    setAccessibleDescription(kmh ? QStringLiteral("%1 km/h").arg(QString::number(*kmh, 'f', 2))
                                 : QStringLiteral("sin resultado"));
    update();
}

void BandDial::setBand(std::optional<std::pair<double, double>> kmh) {
    band_ = kmh;
    update();
}

void BandDial::resizeEvent(QResizeEvent *event) {
    face_.clear();
    QWidget::resizeEvent(event);
}

void BandDial::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const double scale = std::min(width(), height()) / layerSide;
    face_.paint(painter, size(), [&](QPainter &facePainter) {
        facePainter.scale(scale, scale);
        paintDialFaceLayers(facePainter, look_, layerSide, separator_);
    });
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    painter.scale(scale, scale);
    if (band_) {
        paintDialSpan(painter, look_, layerSide, band_->first, band_->second, bandColour);
    }
    // As in the window, a speed off the scale leaves the needle at its start.
    const double shown = speed_ && *speed_ >= look_.scale.minimum && *speed_ <= look_.scale.maximum
                             ? *speed_
                             : look_.scale.minimum;
    paintDialValueLayers(painter, look_, layerSide, shown, dialSeparatorText(separator_));
}
