#pragma once

#include "calc/DecimalSeparator.h"
#include "dial/DialFaceCache.h"
#include "dial/DialSettings.h"

#include <QWidget>

#include <optional>

// The window's speed dial drawn with its own layers (dial/), at the
// workbench's result, with the band from the lowest to the highest speed
// (or of the coverage interval) when the inputs are uncertain. The face is
// drawn once for its size; the band and the needle at each paint.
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
    // How many times the face was drawn (for tests and measurements).
    int faceBuilds() const { return face_.builds(); }
    QSize sizeHint() const override { return {249, 249}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    DialLook look_;
    quarnel::DecimalSeparator separator_;
    std::optional<double> speed_;
    std::optional<std::pair<double, double>> band_;
    DialFaceCache face_;
};
