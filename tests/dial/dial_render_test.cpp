#include "WindowDial.h"

#include <QImage>
#include <QTest>

#include <cmath>
#include <numbers>

namespace {

constexpr int side = 249;

// The dial as it sits on the white window.
QImage renderOnWhite(SpeedDial &dial, qreal ratio = 1) {
    QImage image(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    // Without the window background that render() paints by default: the
    // image's white stands for the window's.
    dial.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

// The pixel at a radius (a fraction of the side) and an angle (clockwise
// from 3 o'clock), shifted sideways clockwise by some pixels.
QColor probe(const QImage &image, double radius, double degrees, double sideways = 0) {
    const double a = degrees * std::numbers::pi / 180;
    const double c = side / 2.0;
    const double r = radius * side;
    const double x = c + r * std::cos(a) - sideways * std::sin(a);
    const double y = c + r * std::sin(a) + sideways * std::cos(a);
    return image.pixelColor(int(x), int(y));
}

bool near(const QColor &a, const QColor &b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

const QColor needleBody(175, 210, 255);
const QColor arcLine(227, 239, 255);
const QColor band(175, 210, 255);

} // namespace

class DialRenderTest : public QObject {
    Q_OBJECT

private slots:
    void needleLiesOnItsValue_data();
    void needleLiesOnItsValue();
    void arcAndBandLieOnTheirAngles_data();
    void arcAndBandLieOnTheirAngles();
    void windowShowsAroundTheFace_data();
    void windowShowsAroundTheFace();
    void faceIsCachedUntilASettingChanges_data();
    void faceIsCachedUntilASettingChanges();
    void hubLooksTheSameWithoutReadout();
};

void DialRenderTest::needleLiesOnItsValue_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<qreal>("ratio");

    QTest::newRow("44.46") << 44.46 << qreal(1);
    QTest::newRow("125") << 125.0 << qreal(1);
    QTest::newRow("250") << 250.0 << qreal(1);
    QTest::newRow("187.5 at ratio 2") << 187.5 << qreal(2);
}

void DialRenderTest::needleLiesOnItsValue() {
    QFETCH(double, value);
    QFETCH(qreal, ratio);

    WindowDial dial;
    dial.setInnerCircleGlossOpacity(0);
    dial.setValueAtOnce(value);
    QImage image = renderOnWhite(dial, ratio);
    image.setDevicePixelRatio(1);
    image = image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    const double on = 125 + 1.16 * value;
    for (const double radius : {0.15, 0.22, 0.3}) {
        // The body lies on the clockwise side of the needle's centre line.
        const QColor body = probe(image, radius, on, 1.5);
        QVERIFY2(near(body, needleBody, 10),
                 qPrintable(body.name() + " at " + QString::number(radius)));
        QVERIFY(!near(probe(image, radius, 125, 1.5), needleBody, 10));
    }
}

void DialRenderTest::arcAndBandLieOnTheirAngles_data() {
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QColor>("color");

    // Band over 125..192.5, arc line over 135..405; the circle just inside
    // the outer ring.
    QTest::newRow("band at 150") << 150.0 << band;
    QTest::newRow("band at 185") << 185.0 << band;
    QTest::newRow("arc at 200") << 200.0 << arcLine;
    QTest::newRow("arc at 300") << 300.0 << arcLine;
    QTest::newRow("arc at 400") << 400.0 << arcLine;
}

void DialRenderTest::arcAndBandLieOnTheirAngles() {
    QFETCH(double, degrees);
    QFETCH(QColor, color);

    WindowDial dial;
    dial.setInnerCircleGlossOpacity(0);
    const QImage image = renderOnWhite(dial);
    const double radius = (side / 2.0 - 0.5 - 7) / side;
    const QColor seen = probe(image, radius, degrees);
    QVERIFY2(near(seen, color, 14), qPrintable(seen.name()));
}

void DialRenderTest::windowShowsAroundTheFace_data() {
    QTest::addColumn<QPoint>("point");

    QTest::newRow("top left") << QPoint(0, 0);
    QTest::newRow("top right") << QPoint(side - 1, 0);
    QTest::newRow("bottom left") << QPoint(0, side - 1);
    QTest::newRow("bottom right") << QPoint(side - 1, side - 1);
    QTest::newRow("off the top left edge") << QPoint(30, 30);
}

void DialRenderTest::windowShowsAroundTheFace() {
    QFETCH(QPoint, point);
    WindowDial dial;
    QVERIFY(!dial.autoFillBackground());
    QCOMPARE(renderOnWhite(dial).pixelColor(point), QColor(Qt::white));
}

void DialRenderTest::faceIsCachedUntilASettingChanges_data() {
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<int>("rebuilds");

    QTest::newRow("same MaximumValue") << QByteArray("MaximumValue") << QVariant(250.0) << 0;
    QTest::newRow("same ArcColor") << QByteArray("ArcColor") << QVariant(arcLine) << 0;
    QTest::newRow("Value") << QByteArray("Value") << QVariant(100.0) << 0;
    QTest::newRow("NeedleColor") << QByteArray("NeedleColor") << QVariant(QColor(Qt::red)) << 0;
    QTest::newRow("MaximumValue") << QByteArray("MaximumValue") << QVariant(200.0) << 1;
    QTest::newRow("ArcThresholdCenter") << QByteArray("ArcThresholdCenter") << QVariant(50.0) << 1;
    QTest::newRow("DivisionColor") << QByteArray("DivisionColor") << QVariant(QColor(Qt::red)) << 1;
}

void DialRenderTest::faceIsCachedUntilASettingChanges() {
    QFETCH(QByteArray, property);
    QFETCH(QVariant, setting);
    QFETCH(int, rebuilds);

    WindowDial dial;
    renderOnWhite(dial);
    renderOnWhite(dial);
    QCOMPARE(dial.faceBuilds(), 1);

    QVERIFY(dial.setProperty(property, setting));
    renderOnWhite(dial);
    QCOMPARE(dial.faceBuilds(), 1 + rebuilds);
}

// Each layer sets its own pen and brush: hiding the readout, the layer drawn
// before the needle, leaves the hub and the needle as they were.
void DialRenderTest::hubLooksTheSameWithoutReadout() {
    WindowDial dial;
    dial.setValueAtOnce(125); // needle straight up, away from the readout below
    const QImage withReadout = renderOnWhite(dial);
    dial.setDigitVisible(false);
    const QImage withoutReadout = renderOnWhite(dial);

    // The hub and the needle's root: the upper half of a square around the
    // centre, clear of the readout box.
    const int reach = int(0.1 * side) + 2;
    const QRect hub(side / 2 - reach, side / 2 - reach, 2 * reach, reach);
    QCOMPARE(withoutReadout.copy(hub), withReadout.copy(hub));
}

QTEST_MAIN(DialRenderTest)
#include "dial_render_test.moc"
