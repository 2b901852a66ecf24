// What assistive technology hears of the dial: the value-change events that
// QAccessible sends for it. A screen reader is told the value the needle comes
// to rest on, once; the values it passes on the way are not announced (some 50
// per glide, each stale a frame later). Needs the platform's accessibility
// bridge: run through tests/support/run-with-accessibility-bus.sh.
#include "WindowDial.h"
#include "ui/accessibility/Accessibility.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTest>

#include <limits>

namespace {

// One value-change event for the dial: the value it carries, and the value a
// screen reader reads back from the dial when it hears it.
struct Announcement {
    double value;
    double readBack;
};

// Collects the dial's value-change events. QAccessible takes a plain function
// as its handler, so the recorder of the running test is found through here.
class AnnouncementRecorder {
public:
    explicit AnnouncementRecorder(const SpeedDial &dial)
        : dial_(dial) {
        current = this;
    }
    ~AnnouncementRecorder() { current = nullptr; }
    AnnouncementRecorder(const AnnouncementRecorder &) = delete;
    AnnouncementRecorder &operator=(const AnnouncementRecorder &) = delete;

    QList<double> values() const {
        QList<double> result;
        for (const Announcement &announcement : announcements_)
            result.append(announcement.value);
        return result;
    }
    const QList<Announcement> &announcements() const { return announcements_; }
    void clear() { announcements_.clear(); }

    static void record(QAccessibleEvent *event) {
        if (!current || event->type() != QAccessible::ValueChanged ||
            event->object() != &current->dial_)
            return;
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const auto *change = dynamic_cast<QAccessibleValueChangeEvent *>(event);
        QAccessibleValueInterface *value = event->accessibleInterface()->valueInterface();
        current->announcements_.append({change ? change->value().toDouble() : nan,
                                        value ? value->currentValue().toDouble() : nan});
    }

private:
    static inline AnnouncementRecorder *current = nullptr;
    const SpeedDial &dial_;
    QList<Announcement> announcements_;
};

constexpr double none = std::numeric_limits<double>::quiet_NaN();

} // namespace

class DialAnnounceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void announcesTheRestingValue_data();
    void announcesTheRestingValue();
};

void DialAnnounceTest::initTestCase() {
    quarnel::installAccessibleInterfaces();
    QAccessible::installUpdateHandler(&AnnouncementRecorder::record);
    // The bridge switches on once it has reached the accessibility bus.
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "no accessibility bridge: QAccessible sends no events", 10000);
}

void DialAnnounceTest::announcesTheRestingValue_data() {
    QTest::addColumn<double>("start");    // where the needle rests first
    QTest::addColumn<double>("redirect"); // a value the glide heads for first, or none
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("glides"); // set as the program does, or at once (form loading)
    QTest::addColumn<QList<double>>("announced");

    QTest::newRow("0 to 44.46") << 0.0 << none << 44.46 << true << QList<double>{44.46};
    QTest::newRow("0 to 250") << 0.0 << none << 250.0 << true << QList<double>{250.0};
    QTest::newRow("250 to 0") << 250.0 << none << 0.0 << true << QList<double>{0.0};
    QTest::newRow("toward 250, redirected to 44.46")
        << 0.0 << 250.0 << 44.46 << true << QList<double>{44.46};
    QTest::newRow("0 to 0.0009, one snap")
        << 0.0 << none << 0.0009 << true << QList<double>{0.0009};
    QTest::newRow("250.01, refused") << 51.67 << none << 250.01 << true << QList<double>{};
    QTest::newRow("51.67, already there") << 51.67 << none << 51.67 << true << QList<double>{};
    QTest::newRow("51.67 at once") << 0.0 << none << 51.67 << false << QList<double>{51.67};
}

void DialAnnounceTest::announcesTheRestingValue() {
    QFETCH(double, start);
    QFETCH(double, redirect);
    QFETCH(double, value);
    QFETCH(bool, glides);
    QFETCH(QList<double>, announced);

    WindowDial dial;
    quarnel::announceDialValues(&dial); // as the window does with its dial
    dial.setValueAtOnce(start);
    AnnouncementRecorder recorder(dial);

    if (!qIsNaN(redirect)) {
        dial.setValue(redirect);
        QTRY_VERIFY(dial.value() > redirect / 2); // well on its way
    }
    if (glides)
        dial.setValue(value);
    else
        dial.setValueAtOnce(value);
    QTRY_VERIFY_WITH_TIMEOUT(!dial.isMoving(), 5000);
    // A few more timer intervals: nothing further is announced at rest.
    QTest::qWait(5 * SpeedDial::tickInterval);

    QCOMPARE(recorder.values(), announced);
    // What a screen reader reads from the dial when it hears the event.
    for (const Announcement &announcement : recorder.announcements())
        QCOMPARE(announcement.readBack, announcement.value);
}

QTEST_MAIN(DialAnnounceTest)
#include "dial_announce_test.moc"
