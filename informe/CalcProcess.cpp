/*
 * Runs the quarnel-calc found in this program's own folder and blocks the caller until it ends or
 * its time is up. A run that could not start or was killed keeps ok false and exitCode -1, with
 * the reason in errorText.
 */
#include "informe/CalcProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace quarnel::informe {

QString quarnelCalcPath() {
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("quarnel-calc.exe");
#else
    const QString name = QStringLiteral("quarnel-calc");
#endif
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

CalcRun runQuarnelCalc(const QStringList &arguments, int seconds) {
    CalcRun run;
    const QString program = quarnelCalcPath();
    if (!QFileInfo(program).isExecutable()) {
        run.errorText = QStringLiteral("No se encuentra quarnel-calc junto a este programa (%1).")
                            .arg(QDir::toNativeSeparators(program));
        return run;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        run.errorText =
            QStringLiteral("quarnel-calc no se pudo iniciar: %1").arg(process.errorString());
        return run;
    }
    // Ends the program's standard input, so that a read there meets the end instead of waiting out
    // the time.
    process.closeWriteChannel();
    if (!process.waitForFinished(seconds * 1000)) {
        process.kill();
        // Collects the killed process, for at most 5 s more, before QProcess is destroyed.
        process.waitForFinished(5000);
        run.errorText = QStringLiteral("quarnel-calc no terminó en %1 s.").arg(seconds);
        return run;
    }
    run.exitCode = process.exitCode();
    // The exit code counts only after a normal end, so a crash is never ok.
    run.ok = process.exitStatus() == QProcess::NormalExit && run.exitCode == 0;
    run.errorText = QString::fromUtf8(process.readAllStandardError()).trimmed();
    return run;
}

} // namespace quarnel::informe
