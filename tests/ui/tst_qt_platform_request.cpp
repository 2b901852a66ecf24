// QT_QPA_PLATFORM read into a platform and its options, and written back.
#include "desktop/QtPlatformRequest.h"

#include <QTest>

using Options = QList<QByteArray>;

class QtPlatformRequestTest : public QObject {
    Q_OBJECT

private slots:
    void init() { qunsetenv("QT_QPA_PLATFORM"); }

    void read_data() {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<Options>("options");
        QTest::addColumn<bool>("namesAnEngine");
        QTest::newRow("unset") << QByteArray() << QByteArray() << Options{} << false;
        QTest::newRow("name alone")
            << QByteArray("windows") << QByteArray("windows") << Options{} << false;
        QTest::newRow("engine") << QByteArray("windows:fontengine=native") << QByteArray("windows")
                                << Options{"fontengine=native"} << true;
        QTest::newRow("two options")
            << QByteArray("windows:darkmode=1,fontengine=freetype") << QByteArray("windows")
            << Options{"darkmode=1", "fontengine=freetype"} << true;
        QTest::newRow("configuration file")
            << QByteArray("offscreen:configfile=/tmp/screens.json") << QByteArray("offscreen")
            << Options{"configfile=/tmp/screens.json"} << false;
        QTest::newRow("a longer key is another option")
            << QByteArray("windows:fontengines=2") << QByteArray("windows")
            << Options{"fontengines=2"} << false;
        QTest::newRow("a name that begins like windows")
            << QByteArray("windowsx") << QByteArray("windowsx") << Options{} << false;
    }
    void read() {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, name);
        QFETCH(Options, options);
        QFETCH(bool, namesAnEngine);
        if (!variable.isNull())
            qputenv("QT_QPA_PLATFORM", variable);
        const quarnel::QtPlatformRequest request = quarnel::requestedQtPlatform();
        QCOMPARE(request.name, name);
        QCOMPARE(request.options, options);
        QCOMPARE(request.hasOption("fontengine"), namesAnEngine);
        // Written back, it is the variable as it was.
        quarnel::requestQtPlatform(request);
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), variable.isNull() ? QByteArray() : variable);
    }
};

QTEST_GUILESS_MAIN(QtPlatformRequestTest)
#include "tst_qt_platform_request.moc"
