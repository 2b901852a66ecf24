#pragma once

#include <QString>

#ifdef Q_OS_WIN
#include "ScopedDecimalSymbol.h"
#else
#include <QByteArray>

#include <optional>
#endif

// Changes the user's regional decimal symbol the way the system's own settings
// do, and announces the change as the system does: on Windows in the user's
// registry with a broadcast WM_SETTINGCHANGE; elsewhere through the numeric
// locale of the environment (a generated locale) and the application's
// locale-change event. restore() and the end of the object put back exactly
// what was there before and announce that too.
class RegionalDecimalSymbol {
public:
    RegionalDecimalSymbol() = default;
    ~RegionalDecimalSymbol() { restore(); }
    RegionalDecimalSymbol(const RegionalDecimalSymbol &) = delete;
    RegionalDecimalSymbol &operator=(const RegionalDecimalSymbol &) = delete;

    void change(const QString &symbol);
    void restore();

private:
#ifdef Q_OS_WIN
    ScopedDecimalSymbol userSymbol_;
#else
    // The variables the generated locale is chosen by, as found.
    struct Variable {
        const char *name;
        std::optional<QByteArray> found;
    };
    Variable variables_[2] = {{"LC_ALL", {}}, {"LOCPATH", {}}};
    bool saved_ = false;
#endif
};
