#pragma once

#include "calc/DecimalSeparator.h"
#include "dial/DialSettings.h"

#include <QWidget>

#include <optional>

// The window's speed dial drawn with its own layers (dial/), at the
// workbench's result, with the band from the lowest to the highest speed
// (or of the coverage interval) when the inputs are uncertain.
class BandDial : public QWidget {
    Q_OBJECT
public:
    explicit BandDial(QWidget *parent = nullptr);

    void setLook(const DialLook &look);
    void setSeparator(quarnel::DecimalSeparator separator);
    // Nothing: the needle rests at the scale's start and no readout is lit.
    void setSpeed(std::optional<double> kmh);
    void setBand(std::optional<std::pair<double, double>> kmh);

    std::optional<double> speed() const { return speed_; }
    QSize sizeHint() const override { return {249, 249}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DialLook look_;
    quarnel::DecimalSeparator separator_;
    std::optional<double> speed_;
    std::optional<std::pair<double, double>> band_;
};
