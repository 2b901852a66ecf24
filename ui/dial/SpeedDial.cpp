#include "SpeedDial.h"

SpeedDial::SpeedDial(QWidget *parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void SpeedDial::setValue(double value) { setValueAtOnce(value); }

void SpeedDial::setValueAtOnce(double value) {
    if (!(value >= minimum_ && value <= maximum_))
        return;
    shown_ = value;
    update();
    emit OnValueChanged(shown_);
}

void SpeedDial::setDecimalSeparator(quarnel::DecimalSeparator separator) {
    separator_ = separator;
    update();
}
