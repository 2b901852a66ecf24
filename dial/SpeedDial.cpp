/*
 * Moves a needle toward an accepted value and paints the dial around it. With animation on,
 * setValue stores the target and starts the timer, and each tick calls advance, which takes one
 * motion step, repaints and announces the shown value until no step is left. Painting lays the
 * cached face down first and the value layers over it, so whatever alters the face has to clear
 * the cache as well as ask for a repaint.
 */
#include "dial/SpeedDial.h"

#include "dial/DialLayers.h"
#include "dial/ReadoutText.h"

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
    // A new target during a glide leaves the running timer alone, so the needle turns toward it
    // without a break in its ticks.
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
        // Read before the stop, which makes the timer inactive; a call to advance with no glide
        // under way thus announces no rest.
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
    // The face layers are painted with the separator too, so a repaint of the readout alone would
    // leave the old one on the cached face.
    invalidateFace();
}

QString SpeedDial::readoutText() const {
    return formatReadout(motion_.shown, look_.valueFormat, separatorText_);
}

void SpeedDial::invalidateFace() {
    face_.clear();
    update();
}

void SpeedDial::resizeEvent(QResizeEvent *event) {
    face_.clear();
    QWidget::resizeEvent(event);
}

void SpeedDial::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    face_.paint(painter, size(), [this](QPainter &facePainter) {
        paintDialFaceLayers(facePainter, look_, std::min(width(), height()), separator_);
    });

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
