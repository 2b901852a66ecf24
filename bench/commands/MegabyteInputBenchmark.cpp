// A megabyte pasted into an input box must not freeze the window: the
// calculation, from the boxes' texts to the results or to the text of the
// error box, stays within one 60 Hz frame (16.7 ms).
#include "calc/CalcErrors.h"
#include "calc/SpeedComputation.h"
#include "ui/messages/MessageBoxText.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype megabyte = 1 << 20;

// What Calcular and the error handler do with the four texts, short of
// drawing: UTF-8 texts, the computation, then the display texts or the
// message as the box shows it.
QString calculate(const QString (&texts)[4]) {
    const QByteArray utf8[4] = {texts[0].toUtf8(), texts[1].toUtf8(), texts[2].toUtf8(),
                                texts[3].toUtf8()};
    const auto view = [](const QByteArray &bytes) {
        return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    };
    try {
        const quarnel::SpeedResult result =
            quarnel::computeSpeed({view(utf8[0]), view(utf8[1]), view(utf8[2]), view(utf8[3])}, {});
        return QString::fromStdString(result.metersPerSecondText);
    } catch (const quarnel::CalcError &error) {
        const std::string_view message = error.message();
        return quarnel::fitForMessageBox(quarnel::withFinalFullStop(
            QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()))));
    }
}

// Four valid numbers of a megabyte each (long fractions): a result.
void megabyteNumbers(benchmark::State &state) {
    const QString number = QStringLiteral("1.") + QString(megabyte - 2, u'5');
    const QString texts[4] = {number, number, number, number};
    for (auto _ : state)
        benchmark::DoNotOptimize(calculate(texts));
}
BENCHMARK(megabyteNumbers)->Unit(benchmark::kMillisecond);

// A megabyte of letters in the first box: the conversion error quoting it all,
// shortened for the box.
void megabyteLetters(benchmark::State &state) {
    const QString texts[4] = {QString(megabyte, u'x'), QStringLiteral("0.7"),
                              QStringLiteral("1000"), QStringLiteral("1500")};
    for (auto _ : state)
        benchmark::DoNotOptimize(calculate(texts));
}
BENCHMARK(megabyteLetters)->Unit(benchmark::kMillisecond);

// A megabyte of words and line breaks (a pasted document) in the last box.
void megabyteLines(benchmark::State &state) {
    QString document;
    while (document.size() < megabyte)
        document += QStringLiteral("Distancia recorrida 12.5 m\n");
    const QString texts[4] = {QStringLiteral("10"), QStringLiteral("0.7"), QStringLiteral("1000"),
                              document};
    for (auto _ : state)
        benchmark::DoNotOptimize(calculate(texts));
}
BENCHMARK(megabyteLines)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
