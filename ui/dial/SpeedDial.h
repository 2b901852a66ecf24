#pragma once

#include "DecimalSeparator.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

// Settings of the dial, grouped as the form description names them
// (Arc.StartAngle, Needle.Color, ...). Angles in degrees, 0 at 3 o'clock,
// clockwise; widths given as fractions are fractions of the dial's width.
struct DialThreshold {
    QColor color{175, 210, 255};
    double center = 25;
    double endValue = 100;
    double startAngle = 135;
    double sweepAngle = 270;
    double span = 25; // percent of the sweep
};

struct DialArc {
    double startAngle = 125;
    double stopAngle = 415;
    QColor color{227, 239, 255};
    double width = 0.03;
    DialThreshold threshold;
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
};

struct DialCircles {
    QColor outerColor{175, 210, 255};
    double outerWidth = 0.03;
    QColor innerColor{175, 210, 255};
    QColor glossColor{255, 255, 255};
    int glossOpacity = 72;
    QColor rimColor{112, 128, 144};
    int rimWidth = 1;
};

struct DialDigit {
    QColor color{0, 45, 150};
    QColor backGroundColor{227, 239, 255};
    int backGroundOpacity = 30;
    bool visible = true;
};

// The round speedometer of the main window (placeholder: the painting and the
// motion come with the dial itself).
class SpeedDial : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double MinimumValue READ MinimumValue WRITE setMinimumValue)
    Q_PROPERTY(double MaximumValue READ MaximumValue WRITE setMaximumValue)
    Q_PROPERTY(double Value READ value WRITE setValueAtOnce)
    Q_PROPERTY(QString ValueFormat READ ValueFormat WRITE setValueFormat)
    Q_PROPERTY(QFont ValueFont READ ValueFont WRITE setValueFont)
    Q_PROPERTY(double ArcStartAngle READ ArcStartAngle WRITE setArcStartAngle)
    Q_PROPERTY(double ArcStopAngle READ ArcStopAngle WRITE setArcStopAngle)
    Q_PROPERTY(QColor ArcColor READ ArcColor WRITE setArcColor)
    Q_PROPERTY(double ArcWidth READ ArcWidth WRITE setArcWidth)
    Q_PROPERTY(QColor ArcThresholdColor READ ArcThresholdColor WRITE setArcThresholdColor)
    Q_PROPERTY(double ArcThresholdCenter READ ArcThresholdCenter WRITE setArcThresholdCenter)
    Q_PROPERTY(double ArcThresholdEndValue READ ArcThresholdEndValue WRITE setArcThresholdEndValue)
    Q_PROPERTY(QColor OuterCircleColor READ OuterCircleColor WRITE setOuterCircleColor)
    Q_PROPERTY(double OuterCircleWidth READ OuterCircleWidth WRITE setOuterCircleWidth)
    Q_PROPERTY(QColor InnerCircleColor READ InnerCircleColor WRITE setInnerCircleColor)
    Q_PROPERTY(int OuterRimWidth READ OuterRimWidth WRITE setOuterRimWidth)
    Q_PROPERTY(QColor NeedleColor READ NeedleColor WRITE setNeedleColor)
    Q_PROPERTY(QColor NeedleShineColor READ NeedleShineColor WRITE setNeedleShineColor)
    Q_PROPERTY(QColor NeedleOuterCenterColor READ NeedleOuterCenterColor WRITE
                   setNeedleOuterCenterColor)
    Q_PROPERTY(QColor NeedleInnerCenterColor READ NeedleInnerCenterColor WRITE
                   setNeedleInnerCenterColor)
    Q_PROPERTY(QColor NeedleInnerCenterColorTo READ NeedleInnerCenterColorTo WRITE
                   setNeedleInnerCenterColorTo)
    Q_PROPERTY(QColor DigitColor READ DigitColor WRITE setDigitColor)
    Q_PROPERTY(QColor DigitBackGroundColor READ DigitBackGroundColor WRITE setDigitBackGroundColor)
    Q_PROPERTY(QColor DivisionColor READ DivisionColor WRITE setDivisionColor)
    Q_PROPERTY(QColor SubDivisionColor READ SubDivisionColor WRITE setSubDivisionColor)

public:
    explicit SpeedDial(QWidget *parent = nullptr);

    double value() const { return shown_; }
    // Accepts only values within the scale and glides there; anything else
    // changes nothing.
    void setValue(double value);
    // Takes the value without motion (the form description's initial value).
    void setValueAtOnce(double value);
    void setDecimalSeparator(quarnel::DecimalSeparator separator);

    double MinimumValue() const { return minimum_; }
    void setMinimumValue(double v) { minimum_ = v; update(); }
    double MaximumValue() const { return maximum_; }
    void setMaximumValue(double v) { maximum_ = v; update(); }
    QString ValueFormat() const { return valueFormat_; }
    void setValueFormat(const QString &f) { valueFormat_ = f; update(); }
    QFont ValueFont() const { return valueFont_; }
    void setValueFont(const QFont &f) { valueFont_ = f; update(); }

    double ArcStartAngle() const { return arc_.startAngle; }
    void setArcStartAngle(double v) { arc_.startAngle = v; update(); }
    double ArcStopAngle() const { return arc_.stopAngle; }
    void setArcStopAngle(double v) { arc_.stopAngle = v; update(); }
    QColor ArcColor() const { return arc_.color; }
    void setArcColor(const QColor &c) { arc_.color = c; update(); }
    double ArcWidth() const { return arc_.width; }
    void setArcWidth(double v) { arc_.width = v; update(); }
    QColor ArcThresholdColor() const { return arc_.threshold.color; }
    void setArcThresholdColor(const QColor &c) { arc_.threshold.color = c; update(); }
    double ArcThresholdCenter() const { return arc_.threshold.center; }
    void setArcThresholdCenter(double v) { arc_.threshold.center = v; update(); }
    double ArcThresholdEndValue() const { return arc_.threshold.endValue; }
    void setArcThresholdEndValue(double v) { arc_.threshold.endValue = v; update(); }
    QColor OuterCircleColor() const { return circles_.outerColor; }
    void setOuterCircleColor(const QColor &c) { circles_.outerColor = c; update(); }
    double OuterCircleWidth() const { return circles_.outerWidth; }
    void setOuterCircleWidth(double v) { circles_.outerWidth = v; update(); }
    QColor InnerCircleColor() const { return circles_.innerColor; }
    void setInnerCircleColor(const QColor &c) { circles_.innerColor = c; update(); }
    int OuterRimWidth() const { return circles_.rimWidth; }
    void setOuterRimWidth(int v) { circles_.rimWidth = v; update(); }
    QColor NeedleColor() const { return needle_.color; }
    void setNeedleColor(const QColor &c) { needle_.color = c; update(); }
    QColor NeedleShineColor() const { return needle_.shineColor; }
    void setNeedleShineColor(const QColor &c) { needle_.shineColor = c; update(); }
    QColor NeedleOuterCenterColor() const { return needle_.outerCenterColor; }
    void setNeedleOuterCenterColor(const QColor &c) { needle_.outerCenterColor = c; update(); }
    QColor NeedleInnerCenterColor() const { return needle_.innerCenterColor; }
    void setNeedleInnerCenterColor(const QColor &c) { needle_.innerCenterColor = c; update(); }
    QColor NeedleInnerCenterColorTo() const { return needle_.innerCenterColorTo; }
    void setNeedleInnerCenterColorTo(const QColor &c) { needle_.innerCenterColorTo = c; update(); }
    QColor DigitColor() const { return digit_.color; }
    void setDigitColor(const QColor &c) { digit_.color = c; update(); }
    QColor DigitBackGroundColor() const { return digit_.backGroundColor; }
    void setDigitBackGroundColor(const QColor &c) { digit_.backGroundColor = c; update(); }
    QColor DivisionColor() const { return divisionColor_; }
    void setDivisionColor(const QColor &c) { divisionColor_ = c; update(); }
    QColor SubDivisionColor() const { return subDivisionColor_; }
    void setSubDivisionColor(const QColor &c) { subDivisionColor_ = c; update(); }

signals:
    void OnValueChanged(double shownValue);

private:
    double minimum_ = 0;
    double maximum_ = 100;
    double shown_ = 0;
    QString valueFormat_ = QStringLiteral("000.00");
    QFont valueFont_;
    DialArc arc_;
    DialNeedle needle_;
    DialCircles circles_;
    DialDigit digit_;
    QColor divisionColor_{Qt::black};
    QColor subDivisionColor_{Qt::black};
    quarnel::DecimalSeparator separator_;
};
