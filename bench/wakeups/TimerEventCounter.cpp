#include "TimerEventCounter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>

TimerEventCounter::TimerEventCounter() {
    QCoreApplication::instance()->installEventFilter(this);
}

void TimerEventCounter::start() {
    byReceiver_.clear();
    byClass_.clear();
    running_ = true;
}

void TimerEventCounter::stop() {
    running_ = false;
}

int TimerEventCounter::total() const {
    int sum = 0;
    for (const int count : byClass_)
        sum += count;
    return sum;
}

QString TimerEventCounter::byClass() const {
    QStringList parts;
    for (auto it = byClass_.cbegin(); it != byClass_.cend(); ++it)
        parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    return parts.isEmpty() ? QStringLiteral("none") : parts.join(QStringLiteral(", "));
}

bool TimerEventCounter::eventFilter(QObject *receiver, QEvent *event) {
    if (running_ && event->type() == QEvent::Timer && !ignored_.contains(receiver)) {
        ++byReceiver_[receiver];
        ++byClass_[QString::fromLatin1(receiver->metaObject()->className())];
    }
    return false;
}
