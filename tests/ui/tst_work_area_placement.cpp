// Where the window goes at its first showing: centred on the desktop as long
// as it lies within the screens' work areas, and otherwise moved onto one
// screen so that its title strip stays on it. Expected places worked out by
// hand for the 100 % window (482 x 504) and the 150 % and 200 % windows
// (723 x 756, 964 x 1008).
#include "ui/window/WindowPlacement.h"

#include <QTest>

#include <vector>

using Screens = std::vector<quarnel::ScreenArea>;
Q_DECLARE_METATYPE(Screens)

class WorkAreaPlacementTest : public QObject {
    Q_OBJECT

private slots:
    // One screen at 0, 0 with a taskbar or dock.
    void oneScreen_data() {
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
        QTest::newRow("400x300, smaller than the window, 100 %")
            << QSize(400, 300) << QRect(0, 0, 400, 300) << QSize(482, 504) << QPoint(0, 0);
    }
    void oneScreen() {
        QFETCH(QSize, desktop);
        QFETCH(QRect, workArea);
        QFETCH(QSize, window);
        QFETCH(QPoint, position);
        QCOMPARE(quarnel::placedInWorkArea(quarnel::desktopCenteredPosition(desktop, window),
                                           workArea, window),
                 position);
        QCOMPARE(quarnel::firstPlacement({{QRect(QPoint(0, 0), desktop), workArea}}, window),
                 position);
    }

    // Two screens of different sizes and places, the primary first. The
    // desktop is the box around both; its middle decides the screen where the
    // window is kept whole when centring would leave part of it off them.
    void twoScreens_data() {
        QTest::addColumn<Screens>("screens");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("position");
        const auto whole = [](QRect geometry) { return quarnel::ScreenArea{geometry, geometry}; };
        // Centred at 1039, 260 the window lies across the seam, on screens
        // everywhere: it stays.
        QTest::newRow("1280x1024 + 1280x1024, 100 %")
            << Screens{whole({0, 0, 1280, 1024}), whole({1280, 0, 1280, 1024})} << QSize(482, 504)
            << QPoint(1039, 260);
        // Desktop 3000 x 1920, centred at 1259, 708: the bottom 132 rows
        // would lie below the landscape screen, where no screen is. The middle,
        // 1499, 959, is on the landscape screen: up to its bottom edge.
        QTest::newRow("1920x1080 + portrait 1080x1920 to its right, 100 %")
            << Screens{whole({0, 0, 1920, 1080}), whole({1920, 0, 1080, 1920})} << QSize(482, 504)
            << QPoint(1259, 576);
        QTest::newRow("1920x1080 + portrait 1080x1920 to its right, 150 %")
            << Screens{whole({0, 0, 1920, 1080}), whole({1920, 0, 1080, 1920})} << QSize(723, 756)
            << QPoint(1138, 324);
        QTest::newRow("1920x1080 with a taskbar 40 + portrait 1080x1920, 100 %")
            << Screens{{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}, whole({1920, 0, 1080, 1920})}
            << QSize(482, 504) << QPoint(1259, 536);
        QTest::newRow("portrait 1080x1920 + 1920x1080 to its right, 100 %")
            << Screens{whole({0, 0, 1080, 1920}), whole({1080, 0, 1920, 1080})} << QSize(482, 504)
            << QPoint(1259, 576);
        // Desktop 3200 x 1224; centred at 1359, 360 the window is on the first.
        QTest::newRow("1920x1080 + 1280x1024 200 lower, 100 %")
            << Screens{whole({0, 0, 1920, 1080}), whole({1920, 200, 1280, 1024})} << QSize(482, 504)
            << QPoint(1359, 360);
        // A screen left of the primary: the desktop, 3200 x 1080, is still
        // counted from 0, 0, where the primary screen begins.
        QTest::newRow("1920x1080 + 1280x1024 to its left, 100 %")
            << Screens{whole({0, 0, 1920, 1080}), whole({-1280, 0, 1280, 1024})} << QSize(482, 504)
            << QPoint(1359, 288);
        // Desktop 2048 x 1568, centred at 783, 532: across both and off them.
        // The middle, 1023, 783, is on neither screen: onto the primary.
        QTest::newRow("1024x768 + 1024x768 below right, 100 %")
            << Screens{whole({0, 0, 1024, 768}), whole({1024, 800, 1024, 768})} << QSize(482, 504)
            << QPoint(542, 264);
        QTest::newRow("1024x768 below right + primary 1024x768, 100 %")
            << Screens{whole({1024, 800, 1024, 768}), whole({0, 0, 1024, 768})} << QSize(482, 504)
            << QPoint(1024, 800);
    }
    void twoScreens() {
        QFETCH(Screens, screens);
        QFETCH(QSize, window);
        QFETCH(QPoint, position);
        QCOMPARE(quarnel::firstPlacement(screens, window), position);
    }
};

QTEST_GUILESS_MAIN(WorkAreaPlacementTest)
#include "tst_work_area_placement.moc"
