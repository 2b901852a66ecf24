#pragma once

#include "DecimalSeparator.h"

#include <QWidget>

// The round speedometer of the main window (placeholder: the painting and the
// motion come with the dial itself).
class SpeedDial : public QWidget {
    Q_OBJECT
public:
    explicit SpeedDial(QWidget *parent = nullptr);

    double value() const { return shown_; }
    // Accepts only values within the scale; anything else changes nothing.
    void setValue(double value);
    void setDecimalSeparator(quarnel::DecimalSeparator separator);

signals:
    void OnValueChanged(double shownValue);

private:
    double shown_ = 0;
    quarnel::DecimalSeparator separator_;
};
