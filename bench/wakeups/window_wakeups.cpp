// Timer wake-ups of the main window as the program shows it: every timer event
// that the process delivers during 5 s with the dial resting (the dial's own
// goal is none), then during one glide of the needle from 0 to 51.67 (one per
// 16 ms tick, about 60 a second). Prints "key value" lines.
#include "TimerEventCounter.h"
#include "desktop/FontSubstitutes.h"
#include "dial/SpeedDial.h"
#include "ui/form/Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int restingMs = 5000;
constexpr double glideTarget = 51.67;

void print(const char *key, qint64 value) {
    std::printf("%s %lld\n", key, static_cast<long long>(value));
}

// Runs the event loop for the given time; the timer that ends it is not counted.
void runFor(TimerEventCounter &counter, int ms) {
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    counter.ignore(&end);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    end.start(ms);
    loop.exec();
}

// Ends the loop when the needle has come to rest: after each of the dial's
// ticks, a queued check (a posted event, not a timer) looks at the dial.
class RestWatch : public QObject {
public:
    RestWatch(SpeedDial *dial, QEventLoop *loop)
        : dial_(dial)
        , loop_(loop) {
        dial_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override {
        if (receiver == dial_ && event->type() == QEvent::Timer) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (!dial_->isMoving())
                        loop_->quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    SpeedDial *dial_;
    QEventLoop *loop_;
};

// Glides the needle to the target; gives the glide's duration in ms.
qint64 runGlide(SpeedDial &dial, double target) {
    QEventLoop loop;
    const RestWatch watch(&dial, &loop);
    QElapsedTimer clock;
    clock.start();
    dial.setValue(target);
    if (dial.isMoving())
        loop.exec();
    return clock.elapsed();
}

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Windows"));
    quarnel::installFontSubstitutes();

    TForm1 form;
    form.show();
    auto *dial = form.findChild<SpeedDial *>(QStringLiteral("AdvSmoothGauge1"));
    if (!dial)
        return 2;

    TimerEventCounter counter;
    runFor(counter, 500); // the window is shown and painted

    counter.start();
    runFor(counter, restingMs);
    counter.stop();
    print("resting-dial-wakeups", counter.of(dial));
    print("resting-all-wakeups", counter.total());
    std::printf("resting-by-class %s\n", qPrintable(counter.byClass()));

    counter.start();
    const qint64 glideMs = runGlide(*dial, glideTarget);
    counter.stop();
    print("glide-ms", glideMs);
    print("glide-dial-wakeups", counter.of(dial));
    print("glide-all-wakeups", counter.total());
    std::printf("glide-dial-per-second %.1f\n",
                glideMs > 0 ? 1000.0 * counter.of(dial) / static_cast<double>(glideMs) : 0.0);
    std::printf("glide-by-class %s\n", qPrintable(counter.byClass()));
    return 0;
}
