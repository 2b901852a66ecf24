#pragma once

#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

// Counts the timer events that the application delivers, to any object, while
// it is running, by the class of their receiver. Timers of the measurement
// itself are left out with ignore().
class TimerEventCounter : public QObject {
public:
    TimerEventCounter();

    void start();
    void stop();
    void ignore(const QObject *receiver) { ignored_.insert(receiver); }

    int total() const;
    int of(const QObject *receiver) const { return byReceiver_.value(receiver); }
    // "QWidgetLineControl 10, SpeedDial 3", or "none".
    QString byClass() const;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override;

private:
    bool running_ = false;
    QSet<const QObject *> ignored_;
    QMap<const QObject *, int> byReceiver_;
    QMap<QString, int> byClass_;
};
