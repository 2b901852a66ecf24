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
    update();
}

void BandDial::setSeparator(quarnel::DecimalSeparator separator) {
    separator_ = separator;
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

void BandDial::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double side = std::min(width(), height());
    painter.translate(width() / 2.0, height() / 2.0);
    painter.scale(side / layerSide, side / layerSide);
    paintDialFaceLayers(painter, look_, layerSide, separator_);
    if (band_) {
        paintDialSpan(painter, look_, layerSide, band_->first, band_->second, bandColour);
    }
    // As in the window, a speed off the scale leaves the needle at its start.
    const double shown = speed_ && *speed_ >= look_.scale.minimum && *speed_ <= look_.scale.maximum
                             ? *speed_
                             : look_.scale.minimum;
    paintDialValueLayers(painter, look_, layerSide, shown, dialSeparatorText(separator_));
}
