#include "ui/form/RawPicture.h"
#include "ui/window/ApplicationTitle.h"
#include "ui/window/WindowPlacement.h"

#include <QTest>

static void initResources() {
    Q_INIT_RESOURCE(quarnel);
}

class WindowRulesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initResources(); }

    // The built-in pictures as raw pixels: the title strip's top and bottom
    // rows, the icon's transparent corner; a wrong size or a missing file gives
    // no picture rather than a garbled one.
    void rawPicture_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("title strip, top row")
            << ":/quarnel/title-strip.rgba" << QSize(1, 22) << QPoint(0, 0) << QColor(95, 174, 251);
        QTest::newRow("title strip, bottom edge") << ":/quarnel/title-strip.rgba" << QSize(1, 22)
                                                  << QPoint(0, 21) << QColor(122, 173, 200);
        QTest::newRow("icon 48, corner")
            << ":/quarnel/quarnel-48.rgba" << QSize(48, 48) << QPoint(0, 0) << QColor(0, 0, 0, 0);
        QTest::newRow("wrong size")
            << ":/quarnel/title-strip.rgba" << QSize(1, 21) << QPoint() << QColor();
        QTest::newRow("missing file")
            << ":/quarnel/none.rgba" << QSize(1, 22) << QPoint() << QColor();
    }
    void rawPicture() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(QPoint, probe);
        QFETCH(QColor, colour);
        const QImage picture = quarnel::rawPicture(path, size);
        QCOMPARE(picture.isNull(), !colour.isValid());
        if (colour.isValid()) {
            QCOMPARE(picture.size(), size);
            QCOMPARE(picture.pixelColor(probe), colour);
        }
    }

    void titleFromExecutableName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("QUARNEL.EXE") << "QUARNEL.EXE"
                                     << "Quarnel";
        // The first character keeps its case.
        QTest::newRow("quarnel.v2.exe") << "quarnel.v2.exe"
                                        << "quarnel";
        QTest::newRow("Q") << "Q"
                           << "Q";
        QTest::newRow("/usr/bin/Quarnel") << "/usr/bin/Quarnel"
                                          << "Quarnel";
        QTest::newRow("/usr/bin/quarnel") << "/usr/bin/quarnel"
                                          << "quarnel";
        QTest::newRow("C:\\Apps\\qUARNEL.exe") << "C:\\Apps\\qUARNEL.exe"
                                               << "quarnel";
        QTest::newRow("./dir.d/Quarnel") << "./dir.d/Quarnel"
                                         << "Quarnel";
        QTest::newRow(".hidden") << "/opt/.hidden"
                                 << "";
        QTest::newRow("ÉCLAIR.EXE") << "ÉCLAIR.EXE"
                                    << "Éclair";
    }
    void titleFromExecutableName() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(quarnel::applicationTitle(path), title);
    }

    void desktopCentre_data() {
        QTest::addColumn<QSize>("desktop");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("1024x768") << QSize(1024, 768) << QPoint(271, 132);
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QPoint(719, 288);
        QTest::newRow("two 1280x1024 side by side") << QSize(2560, 1024) << QPoint(1039, 260);
        QTest::newRow("483x505, odd remainder") << QSize(483, 505) << QPoint(0, 0);
        QTest::newRow("482x504, exact") << QSize(482, 504) << QPoint(0, 0);
        QTest::newRow("400x300, smaller") << QSize(400, 300) << QPoint(0, 0);
        QTest::newRow("400x800, narrower only") << QSize(400, 800) << QPoint(0, 148);
    }
    void desktopCentre() {
        QFETCH(QSize, desktop);
        QFETCH(QPoint, position);
        QCOMPARE(quarnel::desktopCenteredPosition(desktop, QSize(482, 504)), position);
    }
};

QTEST_APPLESS_MAIN(WindowRulesTest)
#include "tst_window_rules.moc"
