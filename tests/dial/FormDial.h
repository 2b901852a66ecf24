#pragma once

#include "SpeedDial.h"

// The dial as the main form sets it up: 0 to 250 km/h on 125 to 415 degrees.
inline void applyFormSettings(SpeedDial &dial) {
    const QColor paleBlue(175, 210, 255);
    const QColor lightBlue(227, 239, 255);
    const QColor navy(0, 45, 150);
    dial.setMaximumValue(250);
    dial.setArcStartAngle(125);
    dial.setArcStopAngle(415);
    dial.setArcColor(lightBlue);
    dial.setArcWidth(0.03);
    dial.setArcThresholdColor(paleBlue);
    dial.setArcThresholdCenter(25);
    dial.setArcThresholdEndValue(100);
    dial.setOuterCircleColor(paleBlue);
    dial.setOuterCircleWidth(0.03);
    dial.setInnerCircleColor(paleBlue);
    dial.setOuterRimWidth(1);
    dial.setNeedleColor(paleBlue);
    dial.setNeedleShineColor(lightBlue);
    dial.setNeedleOuterCenterColor(QColor(173, 209, 255));
    dial.setNeedleInnerCenterColor(paleBlue);
    dial.setNeedleInnerCenterColorTo(paleBlue);
    dial.setDigitColor(navy);
    dial.setDigitBackGroundColor(lightBlue);
    dial.setDivisionColor(navy);
    dial.setSubDivisionColor(navy);
    QFont valueFont(QStringLiteral("Tahoma"));
    valueFont.setPointSize(11);
    dial.setValueFont(valueFont);
    dial.setValueFormat(QStringLiteral("000.00"));
    dial.resize(249, 249);
}
