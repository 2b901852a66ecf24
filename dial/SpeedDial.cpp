#include "dial/SpeedDial.h"

#include "dial/DialLayers.h"
#include "dial/ReadoutText.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTimerEvent>

SpeedDial::SpeedDial(QWidget *parent)
    : QWidget(parent) {
    // The window's surface shows around and through the face.
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

bool SpeedDial::accepts(double value) const {
    return value >= look_.scale.minimum && value <= look_.scale.maximum;
}

void SpeedDial::setValue(double value) {
    if (!accepts(value))
        return;
    if (!animation_) {
        setValueAtOnce(value);
        return;
    }
    motion_.target = value;
    if (!motion_.atRest() && !timer_.isActive())
        timer_.start(tickInterval, Qt::PreciseTimer, this);
}

void SpeedDial::setValueAtOnce(double value) {
    if (!accepts(value))
        return;
    timer_.stop();
    motion_.target = value;
    if (motion_.shown == value)
        return;
    motion_.shown = value;
    update();
    emit OnValueChanged(value);
    emit cameToRest(value);
}

bool SpeedDial::advance() {
    if (!motion_.step()) {
        const bool wasGliding = timer_.isActive();
        timer_.stop();
        if (wasGliding)
            emit cameToRest(motion_.shown);
        return false;
    }
    update();
    emit OnValueChanged(motion_.shown);
    return true;
}

void SpeedDial::setAnimationFactor(double f) {
    if (f > 0)
        motion_.factor = f;
}

void SpeedDial::setDecimalSeparator(quarnel::DecimalSeparator separator) {
    if (separator_ == separator)
        return;
    separator_ = separator;
    separatorText_ = dialSeparatorText(separator);
    invalidateFace();
}

QString SpeedDial::readoutText() const {
    return formatReadout(motion_.shown, look_.valueFormat, separatorText_);
}

void SpeedDial::invalidateFace() {
    face_ = QPixmap();
    update();
}

void SpeedDial::buildFace(QSize size, qreal ratio) {
    face_ = QPixmap(size * ratio);
    face_.setDevicePixelRatio(ratio);
    face_.fill(Qt::transparent);
    QPainter painter(&face_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(size.width() / 2.0, size.height() / 2.0);
    paintDialFaceLayers(painter, look_, std::min(size.width(), size.height()), separator_);
    ++faceBuilds_;
}

void SpeedDial::resizeEvent(QResizeEvent *event) {
    face_ = QPixmap();
    QWidget::resizeEvent(event);
}

void SpeedDial::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // The device actually painted on: the window's backing store, or the
    // image that render() draws into; its pixel ratio decides the cache's.
    const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatio();
    if (face_.isNull() || face_.devicePixelRatio() != ratio)
        buildFace(size(), ratio);
    painter.drawPixmap(0, 0, face_);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    paintDialValueLayers(painter, look_, std::min(width(), height()), motion_.shown,
                         separatorText_);
}

void SpeedDial::timerEvent(QTimerEvent *event) {
    if (event->timerId() == timer_.timerId())
        advance();
    else
        QWidget::timerEvent(event);
}
