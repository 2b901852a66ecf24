// Time to paint one frame of the needle's motion, on the dial with the
// window's look and size, with the face cache warm, at pixel ratios 1 and 2.
#include "dial/SpeedDial.h"
#include "dial/WindowDialLook.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

void motionFrame(benchmark::State &state) {
    const qreal ratio = static_cast<qreal>(state.range(0));
    SpeedDial dial;
    dial.setLook(windowDialLook());
    dial.resize(windowDialSide, windowDialSide);
    QImage image(dial.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    dial.render(&image, {}, {}, QWidget::DrawChildren); // warms the face cache

    const int buildsBefore = dial.faceBuilds();
    double value = 0;
    for (auto _ : state) {
        value = value < 240 ? value + 7.3 : 0;
        dial.setValueAtOnce(value);
        dial.render(&image, {}, {}, QWidget::DrawChildren);
        benchmark::DoNotOptimize(image.constBits());
    }
    if (dial.faceBuilds() != buildsBefore)
        state.SkipWithError("the face cache was rebuilt during the frames");
}

} // namespace

BENCHMARK(motionFrame)
    ->Name("SpeedDial/motionFrame/pixelRatio")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
