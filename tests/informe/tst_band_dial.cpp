// The workbench's dial keeps its face: drawn once for its size and look, with
// the band and the needle drawn live above it, and the picture the same as
// the layers drawn straight onto the widget.
#include "dial/DialLayers.h"
#include "dial/DialSpan.h"
#include "dial/WindowDialLook.h"
#include "informe/BandDial.h"

#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int side = 249;

QImage renderOnWhite(BandDial &dial) {
    QImage image(dial.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    dial.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

// The dial's layers drawn straight onto white, in the order the dial keeps.
QImage paintedStraight(const DialLook &look, double kmh, std::pair<double, double> band) {
    QImage image(QSize(side, side), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(side / 2.0, side / 2.0);
    paintDialFaceLayers(painter, look, side, quarnel::DecimalSeparator(','));
    paintDialSpan(painter, look, side, band.first, band.second, QColor(0, 45, 150, 190));
    paintDialValueLayers(painter, look, side, kmh, QStringLiteral(","));
    return image;
}

int largestChannelDifference(const QImage &a, const QImage &b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

} // namespace

class BandDialTest : public QObject {
    Q_OBJECT
private slots:
    void theFaceIsDrawnOnceWhileTheResultChanges();
    void theFaceIsDrawnAgainForANewSizeOrMark();
    void thePictureIsTheLayersDrawnStraight();
};

void BandDialTest::theFaceIsDrawnOnceWhileTheResultChanges() {
    BandDial dial;
    dial.setLook(windowDialLook());
    dial.resize(side, side);
    renderOnWhite(dial);
    for (const double kmh : {40.0, 51.67, 73.07}) {
        dial.setSpeed(kmh);
        dial.setBand(std::pair(kmh - 2, kmh + 2));
        renderOnWhite(dial);
    }
    dial.setSpeed(std::nullopt);
    dial.setBand(std::nullopt);
    renderOnWhite(dial);
    QCOMPARE(dial.faceBuilds(), 1);
}

void BandDialTest::theFaceIsDrawnAgainForANewSizeOrMark() {
    BandDial dial;
    dial.setLook(windowDialLook());
    dial.resize(side, side);
    renderOnWhite(dial);
    dial.resize(300, 300);
    renderOnWhite(dial);
    QCOMPARE(dial.faceBuilds(), 2);
    dial.setSeparator(quarnel::DecimalSeparator(','));
    renderOnWhite(dial);
    QCOMPARE(dial.faceBuilds(), 3);
}

void BandDialTest::thePictureIsTheLayersDrawnStraight() {
    BandDial dial;
    dial.setLook(windowDialLook());
    dial.setSeparator(quarnel::DecimalSeparator(','));
    dial.resize(side, side);
    dial.setSpeed(51.67);
    dial.setBand(std::pair(48.44, 52.04));
    const QImage cached = renderOnWhite(dial);
    const QImage straight = paintedStraight(windowDialLook(), 51.67, {48.44, 52.04});
    // The face is blended onto a clear picture first and that onto the
    // surface: an antialiased edge may round a step or two apart, no more.
    QVERIFY2(largestChannelDifference(cached, straight) <= 2,
             qPrintable(QString::number(largestChannelDifference(cached, straight))));
}

QTEST_MAIN(BandDialTest)
#include "tst_band_dial.moc"
