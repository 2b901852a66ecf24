#include "RegionalSymbol.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#ifdef Q_OS_WIN
#include <qt_windows.h>

namespace {

void announceChange() {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                        SMTO_ABORTIFHUNG, 5000, &result);
}

} // namespace

void RegionalDecimalSymbol::change(const QString &symbol) {
    QVERIFY(userSymbol_.set(symbol.toStdWString()));
    announceChange();
}

void RegionalDecimalSymbol::restore() {
    QVERIFY(userSymbol_.restore());
    announceChange();
}

#else
#include <QFileInfo>

#include <cstdlib>

namespace {

void announceChange() {
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
}

} // namespace

void RegionalDecimalSymbol::change(const QString &symbol) {
    // Only the symbols that the generated test locales have.
    QCOMPARE(symbol, QStringLiteral(","));
    const QByteArray dir = qgetenv("QUARNEL_TEST_LOCALE_DIR");
    QVERIFY2(QFileInfo::exists(QString::fromLocal8Bit(dir + "/comma")),
             "the generated locale 'comma' is missing");
    if (!saved_) {
        for (Variable &variable : variables_)
            if (qEnvironmentVariableIsSet(variable.name))
                variable.found = qgetenv(variable.name);
        saved_ = true;
    }
    setenv("LOCPATH", dir.constData(), 1);
    setenv("LC_ALL", "comma", 1);
    announceChange();
}

void RegionalDecimalSymbol::restore() {
    if (!saved_)
        return;
    for (const Variable &variable : variables_) {
        if (variable.found)
            setenv(variable.name, variable.found->constData(), 1);
        else
            unsetenv(variable.name);
    }
    announceChange();
}

#endif
