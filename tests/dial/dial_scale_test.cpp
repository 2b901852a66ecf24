#include "dial/DialGeometry.h"
#include "dial/WindowDialLook.h"

#include <QTest>

class DialScaleTest : public QObject {
    Q_OBJECT

private slots:
    void valuesSitOnTheirAngles_data();
    void valuesSitOnTheirAngles();
    void thresholdBandFollowsSettings_data();
    void thresholdBandFollowsSettings();
    void labelsStepFromTheMinimum_data();
    void labelsStepFromTheMinimum();
};

void DialScaleTest::valuesSitOnTheirAngles_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("angle");

    QTest::newRow("0") << 0.0 << 125.0;
    QTest::newRow("25") << 25.0 << 154.0;
    QTest::newRow("44.46") << 44.46 << 125 + 1.16 * 44.46;
    QTest::newRow("125") << 125.0 << 270.0;
    QTest::newRow("250") << 250.0 << 415.0;
}

void DialScaleTest::valuesSitOnTheirAngles() {
    QFETCH(double, value);
    QFETCH(double, angle);
    QCOMPARE(angleOfValue(windowDialLook(), value), angle);
}

void DialScaleTest::thresholdBandFollowsSettings_data() {
    QTest::addColumn<double>("center");
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("sweep");

    QTest::newRow("center 25, span 25: raised to 0") << 25.0 << 25.0 << 125.0 << 67.5;
    QTest::newRow("center 125, span 25") << 125.0 << 25.0 << 236.25 << 67.5;
    QTest::newRow("center 240, span 25: cut at 250") << 240.0 << 25.0 << 369.65 << 45.35;
    QTest::newRow("center 125, span 100: the whole scale") << 125.0 << 100.0 << 135.0 << 270.0;
    QTest::newRow("center 25, span 0") << 25.0 << 0.0 << 154.0 << 0.0;
    QTest::newRow("center -50, span 25") << -50.0 << 25.0 << 125.0 << 67.5;
}

void DialScaleTest::thresholdBandFollowsSettings() {
    QFETCH(double, center);
    QFETCH(double, span);
    QFETCH(double, start);
    QFETCH(double, sweep);

    DialLook look = windowDialLook();
    look.arc.threshold.center = center;
    look.arc.threshold.span = span;
    const AngleSpan band = thresholdBandSpan(look);
    QCOMPARE(band.start, start);
    QCOMPARE(band.stop(), start + sweep);
    QCOMPARE(arcLineSpan(look), (AngleSpan{135, 270}));
}

void DialScaleTest::labelsStepFromTheMinimum_data() {
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("divisions");
    QTest::addColumn<QList<double>>("labels");

    QTest::newRow("0..250 in 10") << 0.0 << 250.0 << 10
                                  << QList<double>{0,   25,  50,  75,  100, 125,
                                                   150, 175, 200, 225, 250};
    QTest::newRow("0..100 in 3") << 0.0 << 100.0 << 3 << QList<double>{0, 33, 67, 100};
    QTest::newRow("10..15 in 2, ties to even") << 10.0 << 15.0 << 2 << QList<double>{10, 12, 15};
}

void DialScaleTest::labelsStepFromTheMinimum() {
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(int, divisions);
    QFETCH(QList<double>, labels);

    DialScale scale;
    scale.minimum = minimum;
    scale.maximum = maximum;
    scale.divisionCount = divisions;
    QCOMPARE(scaleLabelValues(scale), labels);
}

QTEST_MAIN(DialScaleTest)
#include "dial_scale_test.moc"
