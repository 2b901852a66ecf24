#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// Settings of the dial, grouped as the form description names them
// (Arc.StartAngle, Needle.Color, ...) and holding the component's defaults
// (the window's own look is windowDialLook(), WindowDialLook.h).
// Angles in degrees, 0 at 3 o'clock, clockwise on screen; widths given as
// fractions are fractions of the dial's width.
struct DialThreshold {
    QColor color{175, 210, 255};
    double center = 25;
    double endValue = 100; // unused with the angle kind of threshold
    double startAngle = 135;
    double sweepAngle = 270;
    double span = 25; // percent of the sweep

    friend bool operator==(const DialThreshold &, const DialThreshold &) = default;
};

struct DialArc {
    double startAngle = 125;
    double stopAngle = 415;
    QColor color{227, 239, 255};
    double width = 0.03;
    DialThreshold threshold;

    friend bool operator==(const DialArc &, const DialArc &) = default;
};

struct DialNeedle {
    QColor color{175, 210, 255};
    QColor shineColor{227, 239, 255};
    QColor shineColorTo{211, 211, 211};
    QColor outerCenterColor{173, 209, 255};
    QColor outerCenterColorTo{0, 0, 255};
    int outerCenterOpacity = 100;
    QColor innerCenterColor{175, 210, 255};
    QColor innerCenterColorTo{175, 210, 255};

    friend bool operator==(const DialNeedle &, const DialNeedle &) = default;
};

struct DialCircles {
    QColor outerColor{175, 210, 255};
    double outerWidth = 0.03;
    QColor innerColor{175, 210, 255};
    QColor glossColor{255, 255, 255};
    int glossOpacity = 72;
    QColor rimColor{112, 128, 144};
    int rimWidth = 1;

    friend bool operator==(const DialCircles &, const DialCircles &) = default;
};

struct DialDigit {
    QColor color{0, 45, 150};
    QColor backGroundColor{227, 239, 255};
    int backGroundOpacity = 30;
    bool visible = true;

    friend bool operator==(const DialDigit &, const DialDigit &) = default;
};

struct DialScale {
    double minimum = 0;
    double maximum = 100;
    int divisionCount = 10;
    int subDivisionCount = 3;
    int divisionWidth = 5; // pixels
    int subDivisionWidth = 2;
    QColor divisionColor{Qt::black};
    QColor subDivisionColor{Qt::black};

    friend bool operator==(const DialScale &, const DialScale &) = default;
};

// Everything that decides how the dial looks.
struct DialLook {
    DialScale scale;
    DialArc arc;
    DialNeedle needle;
    DialCircles circles;
    DialDigit digit;
    QFont valueFont;
    QString valueFormat = QStringLiteral("000.00");

    friend bool operator==(const DialLook &, const DialLook &) = default;
};

// Fixed opacities of the layers drawn in the settings' colours.
namespace DialAlpha {
inline constexpr int face = 150;
inline constexpr int outerRing = 100;
inline constexpr int arcLine = 200;
inline constexpr int thresholdBand = 200;
inline constexpr int unlitSegment = 40;
} // namespace DialAlpha
