// The window's form sets its dial up from its form description, and the page
// and the workbench draw the dial with windowDialLook(): the two must agree in
// every setting, or the page would show another dial than the window.
#include "FormControls.h"
#include "dial/WindowDialLook.h"

#include <QTest>

#include <utility>

namespace {

using Field = std::pair<const char *, QVariant>;

// Every setting of a look, by name.
QList<Field> fieldsOf(const DialLook &look) {
    const DialScale &s = look.scale;
    const DialArc &a = look.arc;
    const DialThreshold &t = look.arc.threshold;
    const DialNeedle &n = look.needle;
    const DialCircles &c = look.circles;
    const DialDigit &d = look.digit;
    return {
        {"scale.minimum", s.minimum},
        {"scale.maximum", s.maximum},
        {"scale.divisionCount", s.divisionCount},
        {"scale.subDivisionCount", s.subDivisionCount},
        {"scale.divisionWidth", s.divisionWidth},
        {"scale.subDivisionWidth", s.subDivisionWidth},
        {"scale.divisionColor", s.divisionColor},
        {"scale.subDivisionColor", s.subDivisionColor},
        {"arc.startAngle", a.startAngle},
        {"arc.stopAngle", a.stopAngle},
        {"arc.color", a.color},
        {"arc.width", a.width},
        {"arc.threshold.color", t.color},
        {"arc.threshold.center", t.center},
        {"arc.threshold.endValue", t.endValue},
        {"arc.threshold.startAngle", t.startAngle},
        {"arc.threshold.sweepAngle", t.sweepAngle},
        {"arc.threshold.span", t.span},
        {"needle.color", n.color},
        {"needle.shineColor", n.shineColor},
        {"needle.shineColorTo", n.shineColorTo},
        {"needle.outerCenterColor", n.outerCenterColor},
        {"needle.outerCenterColorTo", n.outerCenterColorTo},
        {"needle.outerCenterOpacity", n.outerCenterOpacity},
        {"needle.innerCenterColor", n.innerCenterColor},
        {"needle.innerCenterColorTo", n.innerCenterColorTo},
        {"circles.outerColor", c.outerColor},
        {"circles.outerWidth", c.outerWidth},
        {"circles.innerColor", c.innerColor},
        {"circles.glossColor", c.glossColor},
        {"circles.glossOpacity", c.glossOpacity},
        {"circles.rimColor", c.rimColor},
        {"circles.rimWidth", c.rimWidth},
        {"digit.color", d.color},
        {"digit.backGroundColor", d.backGroundColor},
        {"digit.backGroundOpacity", d.backGroundOpacity},
        {"digit.visible", d.visible},
        // All of the font's attributes, and which of them it sets itself
        // (the rest follow the font of whatever it is drawn on).
        {"valueFont", look.valueFont.toString()},
        {"valueFont's own attributes", look.valueFont.resolveMask()},
        {"valueFormat", look.valueFormat},
    };
}

} // namespace

class DialWindowLookTest : public QObject {
    Q_OBJECT

private slots:
    void formGivesItsDialTheWindowsLook_data();
    void formGivesItsDialTheWindowsLook();
    void formGivesItsDialNothingElseOfItsLook();
    void formsDialHasTheWindowsSide();
};

void DialWindowLookTest::formGivesItsDialTheWindowsLook_data() {
    QTest::addColumn<QVariant>("form");
    QTest::addColumn<QVariant>("look");

    const TForm1 form;
    const QList<Field> fromForm = fieldsOf(dial(form)->look());
    const QList<Field> fromLook = fieldsOf(windowDialLook());
    for (qsizetype i = 0; i < fromForm.size(); ++i)
        QTest::newRow(fromForm[i].first) << fromForm[i].second << fromLook[i].second;
}

void DialWindowLookTest::formGivesItsDialTheWindowsLook() {
    QFETCH(QVariant, form);
    QFETCH(QVariant, look);
    QCOMPARE(form, look);
}

// Whatever the table above may leave out: the looks are equal in every member.
void DialWindowLookTest::formGivesItsDialNothingElseOfItsLook() {
    const TForm1 form;
    QVERIFY(dial(form)->look() == windowDialLook());
}

void DialWindowLookTest::formsDialHasTheWindowsSide() {
    const TForm1 form;
    QCOMPARE(dial(form)->size(), QSize(windowDialSide, windowDialSide));
}

QTEST_MAIN(DialWindowLookTest)
#include "dial_window_look_test.moc"
