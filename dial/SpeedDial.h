#pragma once

#include "calc/DecimalSeparator.h"
#include "dial/DialFaceCache.h"
#include "dial/DialMotion.h"
#include "dial/DialSettings.h"

#include <QBasicTimer>
#include <QWidget>

// The round speedometer of the main window. The static face is drawn once
// into a pixmap cache; the readout, needle, hub and glass are drawn live on
// top. A new value glides into place on a timer that runs only while the
// needle moves. The dial takes no focus and leaves keys and clicks alone.
class SpeedDial : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double MinimumValue READ MinimumValue WRITE setMinimumValue)
    Q_PROPERTY(double MaximumValue READ MaximumValue WRITE setMaximumValue)
    Q_PROPERTY(double Value READ value WRITE setValueAtOnce NOTIFY OnValueChanged)
    Q_PROPERTY(QString ValueFormat READ ValueFormat WRITE setValueFormat)
    Q_PROPERTY(QFont ValueFont READ ValueFont WRITE setValueFont)
    Q_PROPERTY(bool Animation READ Animation WRITE setAnimation)
    Q_PROPERTY(double AnimationFactor READ AnimationFactor WRITE setAnimationFactor)
    Q_PROPERTY(int DivisionCount READ DivisionCount WRITE setDivisionCount)
    Q_PROPERTY(int SubDivisionCount READ SubDivisionCount WRITE setSubDivisionCount)
    Q_PROPERTY(int DivisionWidth READ DivisionWidth WRITE setDivisionWidth)
    Q_PROPERTY(int SubDivisionWidth READ SubDivisionWidth WRITE setSubDivisionWidth)
    Q_PROPERTY(QColor DivisionColor READ DivisionColor WRITE setDivisionColor)
    Q_PROPERTY(QColor SubDivisionColor READ SubDivisionColor WRITE setSubDivisionColor)
    Q_PROPERTY(double ArcStartAngle READ ArcStartAngle WRITE setArcStartAngle)
    Q_PROPERTY(double ArcStopAngle READ ArcStopAngle WRITE setArcStopAngle)
    Q_PROPERTY(QColor ArcColor READ ArcColor WRITE setArcColor)
    Q_PROPERTY(double ArcWidth READ ArcWidth WRITE setArcWidth)
    Q_PROPERTY(QColor ArcThresholdColor READ ArcThresholdColor WRITE setArcThresholdColor)
    Q_PROPERTY(double ArcThresholdCenter READ ArcThresholdCenter WRITE setArcThresholdCenter)
    Q_PROPERTY(double ArcThresholdEndValue READ ArcThresholdEndValue WRITE setArcThresholdEndValue)
    Q_PROPERTY(
        double ArcThresholdStartAngle READ ArcThresholdStartAngle WRITE setArcThresholdStartAngle)
    Q_PROPERTY(
        double ArcThresholdSweepAngle READ ArcThresholdSweepAngle WRITE setArcThresholdSweepAngle)
    Q_PROPERTY(double ArcThresholdSpan READ ArcThresholdSpan WRITE setArcThresholdSpan)
    Q_PROPERTY(QColor OuterCircleColor READ OuterCircleColor WRITE setOuterCircleColor)
    Q_PROPERTY(double OuterCircleWidth READ OuterCircleWidth WRITE setOuterCircleWidth)
    Q_PROPERTY(QColor InnerCircleColor READ InnerCircleColor WRITE setInnerCircleColor)
    Q_PROPERTY(
        QColor InnerCircleGlossColor READ InnerCircleGlossColor WRITE setInnerCircleGlossColor)
    Q_PROPERTY(
        int InnerCircleGlossOpacity READ InnerCircleGlossOpacity WRITE setInnerCircleGlossOpacity)
    Q_PROPERTY(QColor OuterRimColor READ OuterRimColor WRITE setOuterRimColor)
    Q_PROPERTY(int OuterRimWidth READ OuterRimWidth WRITE setOuterRimWidth)
    Q_PROPERTY(QColor NeedleColor READ NeedleColor WRITE setNeedleColor)
    Q_PROPERTY(QColor NeedleShineColor READ NeedleShineColor WRITE setNeedleShineColor)
    Q_PROPERTY(QColor NeedleShineColorTo READ NeedleShineColorTo WRITE setNeedleShineColorTo)
    Q_PROPERTY(
        QColor NeedleOuterCenterColor READ NeedleOuterCenterColor WRITE setNeedleOuterCenterColor)
    Q_PROPERTY(QColor NeedleOuterCenterColorTo READ NeedleOuterCenterColorTo WRITE
                   setNeedleOuterCenterColorTo)
    Q_PROPERTY(int NeedleOuterCenterOpacity READ NeedleOuterCenterOpacity WRITE
                   setNeedleOuterCenterOpacity)
    Q_PROPERTY(
        QColor NeedleInnerCenterColor READ NeedleInnerCenterColor WRITE setNeedleInnerCenterColor)
    Q_PROPERTY(QColor NeedleInnerCenterColorTo READ NeedleInnerCenterColorTo WRITE
                   setNeedleInnerCenterColorTo)
    Q_PROPERTY(QColor DigitColor READ DigitColor WRITE setDigitColor)
    Q_PROPERTY(QColor DigitBackGroundColor READ DigitBackGroundColor WRITE setDigitBackGroundColor)
    Q_PROPERTY(
        int DigitBackGroundOpacity READ DigitBackGroundOpacity WRITE setDigitBackGroundOpacity)
    Q_PROPERTY(bool DigitVisible READ DigitVisible WRITE setDigitVisible)

public:
    // Between two motion steps: one step per frame of a 60 Hz screen, so a
    // glide from 0 to 44.46 (45 steps) takes about 0.7 s.
    static constexpr int tickInterval = 16;

    explicit SpeedDial(QWidget *parent = nullptr);

    QSize sizeHint() const override { return {249, 249}; }

    // The value the needle and the readout show now.
    double value() const { return motion_.shown; }
    // The last value accepted; the needle glides toward it.
    double target() const { return motion_.target; }
    bool isMoving() const { return timer_.isActive(); }

    // Accepts only MinimumValue <= value <= MaximumValue and glides there;
    // anything else (NaN too) changes nothing.
    void setValue(double value);
    // As setValue, but takes the value at once (the form description's value).
    void setValueAtOnce(double value);
    // One step of the glide, as the timer takes it; gives whether the needle
    // moved (and so was redrawn and announced).
    bool advance();

    void setDecimalSeparator(quarnel::DecimalSeparator separator);
    // The readout's text for the shown value.
    QString readoutText() const;

    double MinimumValue() const { return look_.scale.minimum; }
    void setMinimumValue(double v) { setFace(look_.scale.minimum, v); }
    double MaximumValue() const { return look_.scale.maximum; }
    void setMaximumValue(double v) { setFace(look_.scale.maximum, v); }
    QString ValueFormat() const { return look_.valueFormat; }
    void setValueFormat(const QString &f) { setLive(look_.valueFormat, f); }
    QFont ValueFont() const { return look_.valueFont; }
    void setValueFont(const QFont &f) { setFace(look_.valueFont, f); }
    bool Animation() const { return animation_; }
    void setAnimation(bool on) { animation_ = on; }
    double AnimationFactor() const { return motion_.factor; }
    void setAnimationFactor(double f);

    int DivisionCount() const { return look_.scale.divisionCount; }
    void setDivisionCount(int v) { setFace(look_.scale.divisionCount, v); }
    int SubDivisionCount() const { return look_.scale.subDivisionCount; }
    void setSubDivisionCount(int v) { setFace(look_.scale.subDivisionCount, v); }
    int DivisionWidth() const { return look_.scale.divisionWidth; }
    void setDivisionWidth(int v) { setFace(look_.scale.divisionWidth, v); }
    int SubDivisionWidth() const { return look_.scale.subDivisionWidth; }
    void setSubDivisionWidth(int v) { setFace(look_.scale.subDivisionWidth, v); }
    QColor DivisionColor() const { return look_.scale.divisionColor; }
    void setDivisionColor(const QColor &c) { setFace(look_.scale.divisionColor, c); }
    QColor SubDivisionColor() const { return look_.scale.subDivisionColor; }
    void setSubDivisionColor(const QColor &c) { setFace(look_.scale.subDivisionColor, c); }

    double ArcStartAngle() const { return look_.arc.startAngle; }
    void setArcStartAngle(double v) { setFace(look_.arc.startAngle, v); }
    double ArcStopAngle() const { return look_.arc.stopAngle; }
    void setArcStopAngle(double v) { setFace(look_.arc.stopAngle, v); }
    QColor ArcColor() const { return look_.arc.color; }
    void setArcColor(const QColor &c) { setFace(look_.arc.color, c); }
    double ArcWidth() const { return look_.arc.width; }
    void setArcWidth(double v) { setFace(look_.arc.width, v); }
    QColor ArcThresholdColor() const { return look_.arc.threshold.color; }
    void setArcThresholdColor(const QColor &c) { setFace(look_.arc.threshold.color, c); }
    double ArcThresholdCenter() const { return look_.arc.threshold.center; }
    void setArcThresholdCenter(double v) { setFace(look_.arc.threshold.center, v); }
    double ArcThresholdEndValue() const { return look_.arc.threshold.endValue; }
    void setArcThresholdEndValue(double v) { setFace(look_.arc.threshold.endValue, v); }
    double ArcThresholdStartAngle() const { return look_.arc.threshold.startAngle; }
    void setArcThresholdStartAngle(double v) { setFace(look_.arc.threshold.startAngle, v); }
    double ArcThresholdSweepAngle() const { return look_.arc.threshold.sweepAngle; }
    void setArcThresholdSweepAngle(double v) { setFace(look_.arc.threshold.sweepAngle, v); }
    double ArcThresholdSpan() const { return look_.arc.threshold.span; }
    void setArcThresholdSpan(double v) { setFace(look_.arc.threshold.span, v); }

    QColor OuterCircleColor() const { return look_.circles.outerColor; }
    void setOuterCircleColor(const QColor &c) { setFace(look_.circles.outerColor, c); }
    double OuterCircleWidth() const { return look_.circles.outerWidth; }
    void setOuterCircleWidth(double v) { setFace(look_.circles.outerWidth, v); }
    QColor InnerCircleColor() const { return look_.circles.innerColor; }
    // Also the unlit segments' colour, drawn live: a face setting all the same.
    void setInnerCircleColor(const QColor &c) { setFace(look_.circles.innerColor, c); }
    QColor InnerCircleGlossColor() const { return look_.circles.glossColor; }
    void setInnerCircleGlossColor(const QColor &c) { setLive(look_.circles.glossColor, c); }
    int InnerCircleGlossOpacity() const { return look_.circles.glossOpacity; }
    void setInnerCircleGlossOpacity(int v) { setLive(look_.circles.glossOpacity, v); }
    QColor OuterRimColor() const { return look_.circles.rimColor; }
    void setOuterRimColor(const QColor &c) { setFace(look_.circles.rimColor, c); }
    int OuterRimWidth() const { return look_.circles.rimWidth; }
    void setOuterRimWidth(int v) { setFace(look_.circles.rimWidth, v); }

    QColor NeedleColor() const { return look_.needle.color; }
    void setNeedleColor(const QColor &c) { setLive(look_.needle.color, c); }
    QColor NeedleShineColor() const { return look_.needle.shineColor; }
    void setNeedleShineColor(const QColor &c) { setLive(look_.needle.shineColor, c); }
    QColor NeedleShineColorTo() const { return look_.needle.shineColorTo; }
    void setNeedleShineColorTo(const QColor &c) { setLive(look_.needle.shineColorTo, c); }
    QColor NeedleOuterCenterColor() const { return look_.needle.outerCenterColor; }
    void setNeedleOuterCenterColor(const QColor &c) { setLive(look_.needle.outerCenterColor, c); }
    QColor NeedleOuterCenterColorTo() const { return look_.needle.outerCenterColorTo; }
    void setNeedleOuterCenterColorTo(const QColor &c) {
        setLive(look_.needle.outerCenterColorTo, c);
    }
    int NeedleOuterCenterOpacity() const { return look_.needle.outerCenterOpacity; }
    void setNeedleOuterCenterOpacity(int v) { setLive(look_.needle.outerCenterOpacity, v); }
    QColor NeedleInnerCenterColor() const { return look_.needle.innerCenterColor; }
    void setNeedleInnerCenterColor(const QColor &c) { setLive(look_.needle.innerCenterColor, c); }
    QColor NeedleInnerCenterColorTo() const { return look_.needle.innerCenterColorTo; }
    void setNeedleInnerCenterColorTo(const QColor &c) {
        setLive(look_.needle.innerCenterColorTo, c);
    }

    QColor DigitColor() const { return look_.digit.color; }
    void setDigitColor(const QColor &c) { setLive(look_.digit.color, c); }
    QColor DigitBackGroundColor() const { return look_.digit.backGroundColor; }
    void setDigitBackGroundColor(const QColor &c) { setLive(look_.digit.backGroundColor, c); }
    int DigitBackGroundOpacity() const { return look_.digit.backGroundOpacity; }
    void setDigitBackGroundOpacity(int v) { setLive(look_.digit.backGroundOpacity, v); }
    bool DigitVisible() const { return look_.digit.visible; }
    void setDigitVisible(bool v) { setLive(look_.digit.visible, v); }

    // Every setting that decides the dial's look.
    const DialLook &look() const { return look_; }
    // All the settings at once (windowDialLook(), say); the needle keeps its
    // value and the face is drawn anew when anything changed.
    void setLook(const DialLook &look) { setFace(look_, look); }

    // How many times the face cache was drawn (for tests and measurements).
    int faceBuilds() const { return face_.builds(); }

signals:
    void OnValueChanged(double shownValue);
    // The needle has come to rest on a new value: at the end of a glide (its
    // last step, the snap onto the target, is no move of its own), or at once.
    void cameToRest(double value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    bool accepts(double value) const;
    void invalidateFace();

    template<typename T> void setFace(T &field, const T &value) {
        if (field == value)
            return;
        field = value;
        invalidateFace();
    }
    template<typename T> void setLive(T &field, const T &value) {
        if (field == value)
            return;
        field = value;
        update();
    }

    DialLook look_;
    DialMotion motion_;
    bool animation_ = true;
    quarnel::DecimalSeparator separator_;
    QString separatorText_ = QStringLiteral("."); // separator_ as the readout draws it
    QBasicTimer timer_;
    DialFaceCache face_;
};
