/*
 * Measures how long start-up takes until a window's first paint. The first call to mainEntered()
 * fixes the starting moment, so startFirstFrameClock() has to run early. An event filter on the
 * window then catches the first paint, and a zero timer prints the figures and quits from the
 * event loop.
 */
#include "desktop/FirstFrameProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

std::chrono::steady_clock::time_point mainEntered() {
    // Initialised on the first call alone; if that call came from report(), the elapsed time would
    // be about zero.
    static const auto entered = std::chrono::steady_clock::now();
    return entered;
}

void report() {
    // The wall clock can be compared with a time noted by another process; the interval uses the
    // steady clock, which does not jump when the system time is set.
    const auto now = std::chrono::system_clock::now();
    const double sinceMain =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mainEntered())
            .count();
    // Stays -1 where getrusage is not available or fails, so the output keeps its three lines.
    long peakKiB = -1;
#ifdef Q_OS_UNIX
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0)
        peakKiB = usage.ru_maxrss;
#endif
    std::printf(
        "first-frame-realtime-ns %lld\nfirst-frame-since-main-ms %.2f\npeak-rss-kib %ld\n",
        static_cast<long long>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count()),
        sinceMain, peakKiB);
    std::fflush(stdout);
}

class FirstPaintWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            // Later paints must not schedule a second report.
            watched->removeEventFilter(this);
            // The frame reaches the screen when the paint has been flushed,
            // right after this event: report from the next turn of the loop.
            QTimer::singleShot(0, qApp, [] {
                report();
                QCoreApplication::quit();
            });
        }
        // The paint still has to reach the window; the filter only observes it.
        return false;
    }
};

} // namespace

void startFirstFrameClock() {
    mainEntered();
}

void exitAfterFirstFrameIfAsked(QWidget *window) {
    if (qEnvironmentVariableIntValue("QUARNEL_EXIT_AFTER_FIRST_FRAME") != 1)
        return;
    // The window is the watch's parent and deletes it.
    window->installEventFilter(new FirstPaintWatch(window));
}
