#pragma once

#include <QObject>

#include <memory>

// Reports when the system announces that the regional settings may have
// changed: on Windows the settings-change message and the re-created taskbar
// that reach the program's windows, elsewhere the application's locale-change
// event. Several windows receive the same broadcast; announced() fires once
// for it, from the event loop. Its owner ends it before the application
// object, with which it is registered.
class RegionalSettingsNotice : public QObject {
    Q_OBJECT

public:
    explicit RegionalSettingsNotice(QObject *parent = nullptr);
    ~RegionalSettingsNotice() override;

signals:
    void announced();

private:
    void noticeArrived();

    class Listener;
    std::unique_ptr<Listener> listener_;
    bool pending_ = false;
};
