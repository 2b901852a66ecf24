#include "SpeedDial.h"

SpeedDial::SpeedDial(QWidget *parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void SpeedDial::setValue(double value) {
    if (!(value >= 0 && value <= 250))
        return;
    shown_ = value;
    update();
    emit OnValueChanged(shown_);
}

void SpeedDial::setDecimalSeparator(quarnel::DecimalSeparator separator) {
    separator_ = separator;
    update();
}
