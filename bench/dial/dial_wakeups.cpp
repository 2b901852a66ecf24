// Counts the dial's timer wake-ups over 5 s of a running event loop with the
// needle at rest (the goal is none), and, for reference, those of one glide
// from 0 to 44.46 with its duration.
#include "FormDial.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

namespace {

class TimerCounter : public QObject {
public:
    explicit TimerCounter(QObject *watched)
        : watched_(watched) {
        qApp->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override {
        if (receiver == watched_ && event->type() == QEvent::Timer)
            ++count;
        return false;
    }

private:
    QObject *watched_;
};

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SpeedDial dial;
    applyFormSettings(dial);
    dial.show();

    TimerCounter glideTicks(&dial);
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!dial.isMoving())
            loop.quit();
    });
    poll.start(5);
    dial.setValue(44.46);
    loop.exec();
    poll.stop();
    std::printf("glide 0 -> 44.46: %d timer wake-ups in %lld ms\n", glideTicks.count,
                static_cast<long long>(clock.elapsed()));

    TimerCounter restingTicks(&dial);
    QTimer::singleShot(5000, &app, &QCoreApplication::quit);
    app.exec();
    std::printf("needle at rest: %d timer wake-ups in 5 s\n", restingTicks.count);
    return restingTicks.count == 0 ? 0 : 1;
}
