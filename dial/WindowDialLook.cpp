/*
 * Builds the complete set of dial settings as one value, made anew at each call. Three named blues
 * are shared among the parts, so a change to one of them shows in several places: navy colours
 * both kinds of division and the digits, for example, and the pale blue both the needle and the
 * inner circle.
 */
#include "dial/WindowDialLook.h"

namespace {

// The labels' face. Only its family and size are the window's; the rest
// follows the application's font, as the form description's fonts do.
QFont labelFont() {
    // Starts from the application's default font as it stands at this call, so weight, style and
    // the like come from there.
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma")});
    font.setPointSize(11);
    return font;
}

} // namespace

DialLook windowDialLook() {
    const QColor paleBlue(175, 210, 255);
    const QColor iceBlue(227, 239, 255);
    const QColor navy(0, 45, 150);
    // Designated initializers have to follow the order in which the fields are declared, so a
    // reordering in the settings types must be repeated here. The value format 000.00 makes
    // formatReadout pad to three integer digits and keep two decimals: 7.5 reads 007.50.
    return {
        .scale = {.minimum = 0,
                  .maximum = 250,
                  .divisionCount = 10,
                  .subDivisionCount = 3,
                  .divisionWidth = 5,
                  .subDivisionWidth = 2,
                  .divisionColor = navy,
                  .subDivisionColor = navy},
        .arc = {.startAngle = 125,
                .stopAngle = 415,
                .color = iceBlue,
                .width = 0.03,
                .threshold = {.color = paleBlue,
                              .center = 25,
                              .endValue = 100,
                              .startAngle = 135,
                              .sweepAngle = 270,
                              .span = 25}},
        .needle = {.color = paleBlue,
                   .shineColor = iceBlue,
                   .shineColorTo = QColor(211, 211, 211),
                   .outerCenterColor = QColor(173, 209, 255),
                   .outerCenterColorTo = QColor(0, 0, 255),
                   .outerCenterOpacity = 100,
                   .innerCenterColor = paleBlue,
                   .innerCenterColorTo = paleBlue},
        .circles = {.outerColor = paleBlue,
                    .outerWidth = 0.03,
                    .innerColor = paleBlue,
                    .glossColor = QColor(255, 255, 255),
                    .glossOpacity = 72,
                    .rimColor = QColor(112, 128, 144),
                    .rimWidth = 1},
        .digit = {.color = navy,
                  .backGroundColor = iceBlue,
                  .backGroundOpacity = 30,
                  .visible = true},
        .valueFont = labelFont(),
        .valueFormat = QStringLiteral("000.00"),
    };
}
