// Where the window goes on screens with a taskbar or dock: centred on the
// desktop as long as it lies within the work area, and otherwise moved into it
// so that its title strip stays on the screen. Expected places worked out by
// hand for the 100 % window (482 x 504) and the 150 % and 200 % windows
// (723 x 756, 964 x 1008).
#include "WindowPlacement.h"

#include <QTest>

class WorkAreaPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void placed_data() {
        QTest::addColumn<QSize>("desktop");
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("1024x768, no taskbar, 100 %")
            << QSize(1024, 768) << QRect(0, 0, 1024, 768) << QSize(482, 504) << QPoint(271, 132);
        QTest::newRow("1024x768, taskbar 40 at the bottom, 100 %")
            << QSize(1024, 768) << QRect(0, 0, 1024, 728) << QSize(482, 504) << QPoint(271, 132);
        QTest::newRow("1366x768, taskbar 40 at the bottom, 150 %")
            << QSize(1366, 768) << QRect(0, 0, 1366, 728) << QSize(723, 756) << QPoint(321, 0);
        QTest::newRow("1366x768, no taskbar, 150 %")
            << QSize(1366, 768) << QRect(0, 0, 1366, 768) << QSize(723, 756) << QPoint(321, 6);
        QTest::newRow("1280x800, taskbar 48 at the bottom, 150 %")
            << QSize(1280, 800) << QRect(0, 0, 1280, 752) << QSize(723, 756) << QPoint(278, 0);
        QTest::newRow("1920x1080, panel 40 at the top, 200 %")
            << QSize(1920, 1080) << QRect(0, 40, 1920, 1040) << QSize(964, 1008) << QPoint(478, 40);
        QTest::newRow("1920x1080, taskbar 60 at the left, 200 %")
            << QSize(1920, 1080) << QRect(60, 0, 1860, 1080) << QSize(964, 1008) << QPoint(478, 36);
        QTest::newRow("1000x700, taskbar 60 at the left, 200 %")
            << QSize(1000, 700) << QRect(60, 0, 940, 700) << QSize(964, 1008) << QPoint(60, 0);
        QTest::newRow("800x600, taskbar 30 at the bottom, 150 %")
            << QSize(800, 600) << QRect(0, 0, 800, 570) << QSize(723, 756) << QPoint(38, 0);
    }
    void placed() {
        QFETCH(QSize, desktop);
        QFETCH(QRect, workArea);
        QFETCH(QSize, window);
        QFETCH(QPoint, position);
        QCOMPARE(quarnel::placedInWorkArea(quarnel::desktopCenteredPosition(desktop, window),
                                           workArea, window),
                 position);
    }
};

QTEST_GUILESS_MAIN(WorkAreaPlacementTest)
#include "tst_work_area_placement.moc"
