#include "app/RegionalSettingsNotice.h"

#include <QCoreApplication>
#include <QTimer>

#ifdef Q_OS_WIN
#include <QAbstractNativeEventFilter>
#include <qt_windows.h>

// Windows sends its notices to top-level windows as messages, which Qt does not
// turn into events: they are read from the native message stream.
class RegionalSettingsNotice::Listener : public QAbstractNativeEventFilter {
public:
    explicit Listener(RegionalSettingsNotice *notice)
        : notice_(notice)
        , taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~Listener() override {
        // The filter list belongs to the application's event dispatcher: after
        // the application object, there is nothing left to leave.
        if (QCoreApplication *application = QCoreApplication::instance())
            application->removeNativeEventFilter(this);
    }
    Listener(const Listener &) = delete;
    Listener &operator=(const Listener &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override {
        if (eventType != "windows_generic_MSG")
            return false;
        const UINT id = static_cast<const MSG *>(message)->message;
        if (id == WM_SETTINGCHANGE || (taskbarCreated_ != 0 && id == taskbarCreated_))
            notice_->noticeArrived();
        return false; // Qt reacts to the same messages (themes, fonts)
    }

private:
    RegionalSettingsNotice *notice_;
    UINT taskbarCreated_;
};

#else
#include <QEvent>

class RegionalSettingsNotice::Listener : public QObject {
public:
    explicit Listener(RegionalSettingsNotice *notice)
        : notice_(notice) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
            notice_->noticeArrived();
        return false;
    }

private:
    RegionalSettingsNotice *notice_;
};

#endif

RegionalSettingsNotice::RegionalSettingsNotice(QObject *parent)
    : QObject(parent)
    , listener_(std::make_unique<Listener>(this)) {}

RegionalSettingsNotice::~RegionalSettingsNotice() = default;

void RegionalSettingsNotice::noticeArrived() {
    if (pending_)
        return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
        pending_ = false;
        emit announced();
    });
}
