#pragma once

#include <QString>
#include <QStringList>

namespace quarnel::informe {

// quarnel-calc, installed beside the workbench: the one program that computes
// the page and the validation statement, so that a page exported here is the
// page the command writes for the same case file.
QString quarnelCalcPath();

struct CalcRun {
    bool ok = false;
    int exitCode = -1;
    QString errorText; // its standard error, or why it could not run
};

// Runs quarnel-calc with the arguments and waits for it (at most `seconds`).
CalcRun runQuarnelCalc(const QStringList &arguments, int seconds = 120);

} // namespace quarnel::informe
