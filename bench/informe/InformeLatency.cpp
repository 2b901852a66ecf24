// How soon the workbench answers, offscreen in a Spanish locale: a keystroke
// in the distance to the exact result on show (the target: within one frame,
// 16.7 ms), and the last change of the README's uncertainty example
// (9,5..10,5, student:0,7:0,03:5, 1000, 1500, limit 50) to its Monte Carlo's
// findings on show (the target: 150 ms), beside its floor: the same findings
// computed directly on the calling thread (analyseCase, no window, no
// thread, no queued events) plus the pause the window waits for while typing
// goes on; and, while a run of 10^7 trials goes, the longest time the event
// loop does not turn (the target: no frame over 50 ms), beside the same
// trials run next to a bare event loop. Medians of RUNS runs
// (default 21; a third of them for the long run), one "key value" line each.
// Usage: informe_latency_bench [RUNS]
#include "informe/FormState.h"
#include "informe/InformeWindow.h"
#include "informe/UncertaintyAdapter.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The longest time the event loop goes without turning while it lives: a
// timer of 1 ms marks each turn.
class StallWatch {
public:
    StallWatch() {
        ticker_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticker_, &QTimer::timeout, [this] { mark(); });
        sinceTurn_.start();
        ticker_.start(1);
    }
    double longestMs() {
        mark();
        return longest_;
    }

private:
    void mark() {
        longest_ = std::max(longest_, double(sinceTurn_.nsecsElapsed()) / 1e6);
        sinceTurn_.start();
    }

    QTimer ticker_;
    QElapsedTimer sinceTurn_;
    double longest_ = 0;
};

void retype(QLineEdit *edit, const QString &text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    const QTemporaryDir folder;
    quarnel::informe::InformeWindow window(folder.path());
    window.show();
    const auto edit = [&](const char *name) {
        return window.findChild<QLineEdit *>(QString::fromLatin1(name));
    };
    const auto *result = window.findChild<QLabel *>(QStringLiteral("ResultadoKmh"));
    retype(edit("Distancia"), QStringLiteral("10"));
    retype(edit("Rozamiento"), QStringLiteral("0,7"));
    retype(edit("Peso1"), QStringLiteral("1000"));
    retype(edit("Peso2"), QStringLiteral("1500"));

    // A keystroke: the result is on show when the key's handling returns.
    std::vector<double> keystroke;
    QElapsedTimer clock;
    for (int run = 0; run < runs; ++run) {
        edit("Distancia")->setFocus();
        edit("Distancia")->end(false);
        const QString before = result->text();
        clock.start();
        QTest::keyClick(edit("Distancia"), run % 2 == 0 ? Qt::Key_1 : Qt::Key_Backspace);
        keystroke.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (result->text() == before) {
            std::fprintf(stderr, "the result did not change\n");
            return 1;
        }
    }

    // The README's uncertainty example.
    auto *distanceKind = window.findChild<QComboBox *>(QStringLiteral("DistanciaForma"));
    distanceKind->setCurrentIndex(distanceKind->findText(QStringLiteral("Intervalo")));
    retype(edit("Distancia"), QStringLiteral("9,5"));
    retype(edit("DistanciaB"), QStringLiteral("10,5"));
    auto *frictionKind = window.findChild<QComboBox *>(QStringLiteral("RozamientoForma"));
    frictionKind->setCurrentIndex(frictionKind->findText(QStringLiteral("Media de N medidas")));
    retype(edit("Rozamiento"), QStringLiteral("0,7"));
    retype(edit("RozamientoB"), QStringLiteral("0,03"));
    retype(edit("RozamientoC"), QStringLiteral("5"));
    retype(edit("Limite"), QStringLiteral("50"));
    std::vector<double> monteCarlo;
    for (int run = 0; run < runs; ++run) {
        bool shown = false;
        const auto connection = QObject::connect(
            &window, &quarnel::informe::InformeWindow::findingsShown, [&shown] { shown = true; });
        // The last change: the limit typed again.
        retype(edit("Limite"), run % 2 == 0 ? QStringLiteral("51") : QStringLiteral("50"));
        clock.start();
        while (!shown && clock.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        monteCarlo.push_back(double(clock.nsecsElapsed()) / 1e6);
        QObject::disconnect(connection);
        if (!shown || !window.findings() || !window.findings()->uncertainty) {
            std::fprintf(stderr, "no findings shown\n");
            return 1;
        }
    }
    const auto adaptiveTrials =
        static_cast<unsigned long long>(window.findings()->uncertainty->trials);

    // A long run, 10^7 trials: the longest the event loop goes without
    // turning, from the last change to the findings on show (a timer of 1 ms
    // notes each turn). The window never blocks: no frame over 50 ms.
    retype(edit("Simulaciones"), QStringLiteral("10000000"));
    std::vector<double> longestGap;
    std::vector<double> longRun;
    const int longRuns = std::max(1, runs / 3);
    for (int run = 0; run < longRuns; ++run) {
        bool shown = false;
        const auto connection = QObject::connect(
            &window, &quarnel::informe::InformeWindow::findingsShown, [&shown] { shown = true; });
        retype(edit("Limite"), run % 2 == 0 ? QStringLiteral("51") : QStringLiteral("50"));
        StallWatch watch;
        clock.start();
        while (!shown && clock.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        // The turn after the findings went on show, so that their drawing counts.
        QCoreApplication::processEvents();
        longestGap.push_back(watch.longestMs());
        longRun.push_back(double(clock.nsecsElapsed()) / 1e6);
        QObject::disconnect(connection);
        if (!shown || !window.findings() || !window.findings()->uncertainty ||
            window.findings()->uncertainty->trials != 10'000'000) {
            std::fprintf(stderr, "no findings of 10^7 trials shown\n");
            return 1;
        }
    }
    // Its floor: the same trials on a thread of their own beside a bare event
    // loop, no window.
    const quarnel::casefile::Case longCase = quarnel::informe::caseOfForm(window.form());
    std::vector<double> floorGap;
    for (int run = 0; run < longRuns; ++run) {
        std::atomic<bool> done = false;
        StallWatch watch;
        std::thread trials([&] {
            quarnel::informe::analyseCase(longCase);
            done = true;
        });
        while (!done) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        trials.join();
        floorGap.push_back(watch.longestMs());
    }
    edit("Simulaciones")->setFocus();
    edit("Simulaciones")->selectAll();
    QTest::keyClick(edit("Simulaciones"), Qt::Key_Backspace);

    // The floor: the same case's findings without the window.
    const quarnel::casefile::Case theCase = quarnel::informe::caseOfForm(window.form());
    std::vector<double> direct;
    for (int run = 0; run < runs; ++run) {
        clock.start();
        const quarnel::informe::Findings findings = quarnel::informe::analyseCase(theCase);
        direct.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (!findings.uncertainty) {
            std::fprintf(stderr, "no findings computed\n");
            return 1;
        }
    }
    std::printf("keystroke-ms %.2f\n", median(keystroke));
    std::printf("monte-carlo-ms %.2f\n", median(monteCarlo));
    std::printf("monte-carlo-trials %llu\n", adaptiveTrials);
    std::printf("monte-carlo-direct-ms %.2f\n", median(direct));
    std::printf("typing-pause-ms %d\n", quarnel::informe::InformeWindow::typingPauseMs);
    std::printf("long-run-ms %.0f\n", median(longRun));
    std::printf("long-run-longest-gap-ms %.1f\n", median(longestGap));
    std::printf("long-run-longest-gap-max-ms %.1f\n",
                *std::max_element(longestGap.begin(), longestGap.end()));
    std::printf("long-run-floor-gap-ms %.1f\n", median(floorGap));
    return 0;
}
