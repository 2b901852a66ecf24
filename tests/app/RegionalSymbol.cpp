#include "RegionalSymbol.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#ifdef Q_OS_WIN
#include <qt_windows.h>

namespace {
const wchar_t internationalKey[] = L"Control Panel\\International";
}

void changeRegionalDecimalSymbol(const QString &symbol) {
    static QString original;
    static bool saved = false;
    if (!saved) {
        wchar_t value[16] = {};
        DWORD bytes = sizeof value;
        if (RegGetValueW(HKEY_CURRENT_USER, internationalKey, L"sDecimal", RRF_RT_REG_SZ, nullptr,
                         value, &bytes) == ERROR_SUCCESS)
            original = QString::fromWCharArray(value);
        saved = true;
    }
    const std::wstring wanted = (symbol.isEmpty() ? original : symbol).toStdWString();
    HKEY key = nullptr;
    QCOMPARE(RegOpenKeyExW(HKEY_CURRENT_USER, internationalKey, 0, KEY_SET_VALUE, &key),
             ERROR_SUCCESS);
    const LSTATUS set =
        RegSetValueExW(key, L"sDecimal", 0, REG_SZ, reinterpret_cast<const BYTE *>(wanted.c_str()),
                       static_cast<DWORD>((wanted.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    QCOMPARE(set, ERROR_SUCCESS);
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                        SMTO_ABORTIFHUNG, 5000, &result);
}

#else
#include <QFileInfo>

#include <cstdlib>

void changeRegionalDecimalSymbol(const QString &symbol) {
    // Only the symbols that the generated test locales have.
    const QByteArray dir = qgetenv("QUARNEL_TEST_LOCALE_DIR");
    if (symbol.isEmpty()) {
        unsetenv("LC_ALL");
    } else {
        QCOMPARE(symbol, QStringLiteral(","));
        QVERIFY2(QFileInfo::exists(QString::fromLocal8Bit(dir + "/comma")),
                 "the generated locale 'comma' is missing");
        setenv("LOCPATH", dir.constData(), 1);
        setenv("LC_ALL", "comma", 1);
    }
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
}

#endif
