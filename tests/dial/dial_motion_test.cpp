#include "WindowDial.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Takes motion steps until the needle rests; gives how many moved it.
int glide(SpeedDial &dial) {
    int moves = 0;
    while (dial.advance())
        ++moves;
    return moves;
}

// The window under the dial: records the input that reaches it.
class InputRecorder : public QWidget {
public:
    int presses = 0;
    int keys = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void keyPressEvent(QKeyEvent *) override { ++keys; }
};

} // namespace

class DialMotionTest : public QObject {
    Q_OBJECT

private slots:
    void acceptsOnlyTheScale_data();
    void acceptsOnlyTheScale();
    void glidesInEasingSteps_data();
    void glidesInEasingSteps();
    void redirectsWithoutJump();
    void valuePropertyTakesValueAtOnce();
    void timerRunsOnlyWhileMoving();
    void ignoresInput_data();
    void ignoresInput();
};

void DialMotionTest::acceptsOnlyTheScale_data() {
    QTest::addColumn<double>("start");   // where the needle rests, or glides from
    QTest::addColumn<int>("stepsFirst"); // motion steps taken toward 200 first
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("accepted");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("0") << 100.0 << 0 << 0.0 << true;
    QTest::newRow("250") << 100.0 << 0 << 250.0 << true;
    QTest::newRow("250.01") << 100.0 << 0 << 250.01 << false;
    QTest::newRow("-0.01") << 100.0 << 0 << -0.01 << false;
    QTest::newRow("NaN") << 100.0 << 0 << nan << false;
    QTest::newRow("infinity") << 100.0 << 0 << std::numeric_limits<double>::infinity() << false;
    QTest::newRow("44.46 mid-motion") << 0.0 << 3 << 44.46 << true;
    QTest::newRow("250.01 mid-motion") << 0.0 << 3 << 250.01 << false;
}

void DialMotionTest::acceptsOnlyTheScale() {
    QFETCH(double, start);
    QFETCH(int, stepsFirst);
    QFETCH(double, value);
    QFETCH(bool, accepted);

    WindowDial dial;
    dial.setValueAtOnce(start);
    if (stepsFirst > 0) {
        dial.setValue(200);
        for (int i = 0; i < stepsFirst; ++i)
            QVERIFY(dial.advance());
    }
    const double targetBefore = dial.target();
    const double shownBefore = dial.value();
    const bool movingBefore = dial.isMoving();
    QSignalSpy changes(&dial, &SpeedDial::OnValueChanged);

    dial.setValue(value);

    QCOMPARE(dial.target(), accepted ? value : targetBefore);
    QCOMPARE(dial.value(), shownBefore); // the glide does the moving
    QCOMPARE(dial.isMoving(), accepted || movingBefore);
    QCOMPARE(changes.count(), 0);
}

void DialMotionTest::glidesInEasingSteps_data() {
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("moves");

    QTest::newRow("0 to 44.46") << 0.0 << 44.46 << 45;
    QTest::newRow("0 to 250") << 0.0 << 250.0 << 53;
    QTest::newRow("250 to 0") << 250.0 << 0.0 << 53;
    QTest::newRow("44.46 to 51.67") << 44.46 << 51.67 << 37;
    QTest::newRow("0 to 0.004") << 0.0 << 0.004 << 4;
    QTest::newRow("0 to 0.0009 snaps") << 0.0 << 0.0009 << 0;
}

void DialMotionTest::glidesInEasingSteps() {
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, moves);

    WindowDial dial;
    dial.setValueAtOnce(from);
    dial.setValue(to);
    QSignalSpy changes(&dial, &SpeedDial::OnValueChanged);
    // What assistive technology is told: the value at rest, once.
    QSignalSpy rests(&dial, &SpeedDial::cameToRest);

    int count = 0;
    double last = from;
    while (dial.advance()) {
        ++count;
        const double shown = dial.value();
        const double remaining = std::fabs(to - last);
        // A fifth of the way, at least 0.001, never past the target.
        QCOMPARE(shown, last + std::copysign(std::max(0.001, remaining / 5), to - last));
        QVERIFY(std::fabs(to - shown) < remaining);
        QCOMPARE(changes.count(), count);
        QCOMPARE(changes.last().at(0).toDouble(), shown);
        QCOMPARE(rests.count(), 0);
        last = shown;
    }
    QCOMPARE(count, moves);
    QCOMPARE(dial.value(), to); // snapped without a further change
    QCOMPARE(changes.count(), moves);
    QCOMPARE(rests.count(), 1);
    QCOMPARE(rests.front().at(0).toDouble(), to);
    QVERIFY(!dial.advance());
    QCOMPARE(rests.count(), 1);
}

void DialMotionTest::redirectsWithoutJump() {
    WindowDial dial;
    dial.setValue(250);
    for (int i = 0; i < 10; ++i)
        dial.advance();
    const double before = dial.value();

    dial.setValue(44.46);
    QCOMPARE(dial.value(), before);
    QVERIFY(dial.advance());
    QCOMPARE(dial.value(), before - (before - 44.46) / 5);
    glide(dial);
    QCOMPARE(dial.value(), 44.46);
}

void DialMotionTest::valuePropertyTakesValueAtOnce() {
    WindowDial dial;
    dial.setValue(200);
    dial.advance();
    QSignalSpy changes(&dial, &SpeedDial::OnValueChanged);

    QVERIFY(dial.setProperty("Value", 51.67));
    QCOMPARE(dial.value(), 51.67);
    QCOMPARE(dial.target(), 51.67);
    QVERIFY(!dial.isMoving());
    QCOMPARE(changes.count(), 1);

    QVERIFY(dial.setProperty("Value", 300.0));
    QCOMPARE(dial.value(), 51.67);
    QCOMPARE(changes.count(), 1);
}

void DialMotionTest::timerRunsOnlyWhileMoving() {
    WindowDial dial;
    QVERIFY(!dial.isMoving());
    dial.setValue(0); // already there
    QVERIFY(!dial.isMoving());

    dial.setValue(44.46);
    QVERIFY(dial.isMoving());
    QTRY_VERIFY_WITH_TIMEOUT(!dial.isMoving(), 5000);
    QCOMPARE(dial.value(), 44.46);
    QVERIFY(!dial.advance());
}

void DialMotionTest::ignoresInput_data() {
    QTest::addColumn<bool>("click");
    QTest::addColumn<int>("key");

    QTest::newRow("click") << true << 0;
    QTest::newRow("Up key") << false << int(Qt::Key_Up);
    QTest::newRow("Right key") << false << int(Qt::Key_Right);
    QTest::newRow("digit key") << false << int(Qt::Key_5);
}

void DialMotionTest::ignoresInput() {
    QFETCH(bool, click);
    QFETCH(int, key);

    InputRecorder window;
    WindowDial dial;
    dial.setParent(&window);
    dial.move(0, 0);
    dial.setValueAtOnce(51.67);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy changes(&dial, &SpeedDial::OnValueChanged);

    if (click) {
        QTest::mouseClick(&dial, Qt::LeftButton, {}, QPoint(200, 60));
        QTest::mouseClick(&dial, Qt::LeftButton, {}, dial.rect().center());
    } else {
        QTest::keyClick(&dial, Qt::Key(key));
    }
    QCOMPARE(click ? window.presses : window.keys, click ? 2 : 1); // passed on
    QCOMPARE(dial.value(), 51.67);
    QCOMPARE(dial.target(), 51.67);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(dial.focusPolicy(), Qt::NoFocus);
    QVERIFY(!dial.hasFocus());
}

QTEST_MAIN(DialMotionTest)
#include "dial_motion_test.moc"
