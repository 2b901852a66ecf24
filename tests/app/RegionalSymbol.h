#pragma once

#include <QString>

// Changes the user's regional decimal symbol the way the system's own settings
// do, and announces the change as the system does: on Windows in the user's
// registry with a broadcast WM_SETTINGCHANGE; elsewhere through the numeric
// locale of the environment (a generated locale) and the application's
// locale-change event. An empty symbol restores what was there before.
void changeRegionalDecimalSymbol(const QString &symbol);
