#include "ApplicationTitle.h"
#include "WindowPlacement.h"

#include <QTest>

class WindowRulesTest : public QObject {
    Q_OBJECT

private slots:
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
