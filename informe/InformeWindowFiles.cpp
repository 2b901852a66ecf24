// The window's commands on files: new, open, save, the recent files, the
// recovery copy, the question before a change is lost, and the page and the
// validation statement that quarnel-calc writes.
#include "informe/InformeWindow.h"

#include "case/CaseFile.h"
#include "informe/CalcProcess.h"
#include "informe/CaseDocument.h"
#include "informe/FileChooser.h"
#include "informe/PlainQuestions.h"
#include "ui_InformeWindow.h"
#include "validation/Sha256.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QUrl>

namespace quarnel::informe {
namespace {

// rememberRecent drops paths from the old end beyond this count, so a ninth file pushes out the
// one unused for longest. It also keeps the menu's number keys to single digits, 1 to 8.
constexpr int mostRecentFiles = 8;

// Both rememberRecent and rebuildRecentMenu use this key; under a changed one, lists already
// stored would no longer be found.
const QString recentKey = QStringLiteral("archivosRecientes");
const QString caseFiles = QStringLiteral("Casos de Quarnel");
const QString pdfFiles = QStringLiteral("Documentos PDF");

// Adds the suffix only where the name has none: "caso" becomes "caso.quarnel", while "caso.txt"
// stays as typed. An empty path stays empty, because the callers take it as a cancelled choice.
QString withSuffix(QString path, const QString &suffix) {
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
        path += u'.' + suffix;
    }
    return path;
}

// Tries three places relative to the program's folder, not the working directory, and takes the
// first that exists. An empty result means none did, which showManual reports.
QString manualPath() {
    const QDir here(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral("manual-de-quarnel.html");
    const QStringList candidates = {here.filePath(name),
                                    here.filePath(QStringLiteral("../share/doc/quarnel/") + name),
                                    here.filePath(QStringLiteral("../docs/manual/") + name)};
    for (const QString &candidate : candidates) {
        if (QFileInfo::exists(candidate)) {
            return QFileInfo(candidate).canonicalFilePath();
        }
    }
    return {};
}

} // namespace

// Starts from the form's case and a default page name, then refines both from the file where there
// is one. Nothing is returned while the page is not wanted.
std::optional<PageRequest> InformeWindow::pageRequest() const {
    if (!pageWanted()) {
        return std::nullopt;
    }
    PageRequest page{caseOfForm(form_), std::nullopt, "informe.pdf"};
    if (!path_.isEmpty()) {
        const QFileInfo file(path_);
        // Only the last suffix is replaced, so "caso.v2.quarnel" gives "caso.v2.pdf" beside the
        // case file, the same name exportPage suggests.
        page.pageName = QDir::toNativeSeparators(
                            file.dir().filePath(file.completeBaseName() + QStringLiteral(".pdf")))
                            .toStdString();
    }
    // Saved as it is: the page of the file, which names it and its SHA-256.
    if (!path_.isEmpty() && !isWindowModified()) {
        // The case and the bytes come from one call, so the hash belongs to the case put on the
        // page. If the reading fails, the request silently keeps the form's case and names no
        // opened file.
        const auto read = readCaseAndBytes(path_);
        if (const auto *saved = std::get_if<CaseAndBytes>(&read)) {
            page.theCase = saved->theCase;
            page.opened = casefile::OpenedCase{QDir::toNativeSeparators(path_).toStdString(),
                                               validation::sha256Hex(saved->bytes), saved->theCase};
        }
    }
    return page;
}

// ---------------------------------------------------------------- files

void InformeWindow::setFile(const QString &path) {
    // Set before updateTitle, which reads it. An empty path stands for a case that has no file
    // yet.
    path_ = path;
    updateTitle();
}

void InformeWindow::updateTitle() {
    const QString name =
        path_.isEmpty() ? QStringLiteral("Sin título") : QFileInfo(path_).fileName();
    // Qt replaces [*] with its modified mark, so setWindowModified changes the title without
    // another call to updateTitle.
    setWindowTitle(QStringLiteral("Quarnel Informe — %1[*]").arg(name));
}

// True means the caller may replace or close the form: nothing had changed, the save succeeded, or
// the user chose to discard. A cancelled question, a cancelled file choice and a failed write all
// give false. Discarding clears neither the modified flag nor the recovery copy here; that is left
// to what the caller does next.
bool InformeWindow::maybeSave() {
    if (!isWindowModified()) {
        return true;
    }
    const int answer =
        askPlain(this, QMessageBox::Warning, QStringLiteral("El caso tiene cambios sin guardar."),
                 QStringLiteral("¿Quiere guardarlos antes de continuar?"),
                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save) {
        return save();
    }
    return answer == QMessageBox::Discard;
}

void InformeWindow::newCase() {
    if (!maybeSave()) {
        return;
    }
    FormState empty;
    // The mark is carried over from the current form, as openFile and offerRecovery also do;
    // everything else starts from a default FormState.
    empty.mark = form_.mark;
    showForm(empty);
    // Cleared after the form is filled, so that the new case starts unmodified whatever the
    // filling did to the flag.
    setWindowModified(false);
    recovery_.remove();
    // With this false, writeRecoveryCopy returns without writing, so the copy just removed does
    // not come back until a change is pending again.
    recoveryPending_ = false;
    setFile({});
    ui_->Distancia->setFocus(Qt::OtherFocusReason);
}

void InformeWindow::openCase() {
    if (!maybeSave()) {
        return;
    }
    const QString start = path_.isEmpty()
                              ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                              : QFileInfo(path_).absolutePath();
    const QString path = chooseFileToOpen(this, QStringLiteral("Abrir caso"), start, caseFiles,
                                          QStringLiteral("quarnel"));
    if (!path.isEmpty()) {
        openFile(path);
    }
}

// Does not ask about unsaved changes: openCase and the recent menu call maybeSave first, and any
// other caller that could lose changes must do the same. The file is read before anything is
// touched, so a failure leaves the form, path and recovery copy as they were.
bool InformeWindow::openFile(const QString &path) {
    auto read = readCaseFromFile(path);
    if (const auto *problem = std::get_if<FileProblem>(&read)) {
        tellPlain(this, QMessageBox::Warning, QStringLiteral("No se puede abrir el caso."),
                  problem->text);
        return false;
    }
    showForm(formOfCase(std::get<casefile::Case>(read), form_.mark));
    setWindowModified(false);
    recovery_.remove();
    recoveryPending_ = false;
    // Made absolute so that it holds whatever the working directory, and so that rememberRecent,
    // which compares plain strings, meets one spelling.
    setFile(QFileInfo(path).absoluteFilePath());
    rememberRecent(path_);
    return true;
}

// False covers both a cancelled choice and a failed write; maybeSave and exportPage stop on
// either.
bool InformeWindow::save() {
    return path_.isEmpty() ? saveAs() : saveTo(path_);
}

bool InformeWindow::saveAs() {
    const QString start =
        path_.isEmpty() ? QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                              .filePath(QStringLiteral("caso.quarnel"))
                        : path_;
    const QString path = withSuffix(chooseFileToSave(this, QStringLiteral("Guardar el caso"), start,
                                                     caseFiles, QStringLiteral("quarnel")),
                                    QStringLiteral("quarnel"));
    return !path.isEmpty() && saveTo(path);
}

bool InformeWindow::saveTo(const QString &path) {
    // Writes form_, not the widgets, so form_ has to be up to date by now.
    const auto written = writeCaseToFile(caseOfForm(form_), path);
    if (const auto *problem = std::get_if<FileProblem>(&written)) {
        tellPlain(this, QMessageBox::Warning, QStringLiteral("No se ha guardado el caso."),
                  problem->text);
        return false;
    }
    // Reached only after a successful write: a failed one leaves the changes marked as unsaved and
    // the recovery copy in place.
    setWindowModified(false);
    recovery_.remove();
    recoveryPending_ = false;
    setFile(QFileInfo(path).absoluteFilePath());
    rememberRecent(path_);
    statusBar()->showMessage(QStringLiteral("Guardado en %1").arg(QDir::toNativeSeparators(path_)),
                             5000);
    return true;
}

void InformeWindow::rememberRecent(const QString &path) {
    QSettings settings;
    QStringList recent = settings.value(recentKey).toStringList();
    // Removing the path before putting it first keeps it single: reopening B in the list A, B, C
    // gives B, A, C.
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > mostRecentFiles) {
        recent.removeLast();
    }
    settings.setValue(recentKey, recent);
    rebuildRecentMenu();
}

void InformeWindow::rebuildRecentMenu() {
    ui_->menuRecientes->clear();
    const QStringList recent = QSettings().value(recentKey).toStringList();
    int number = 0;
    for (const QString &path : recent) {
        ++number;
        // The ampersand makes the number the entry's shortcut key. The path is filled in last, so
        // a "%1" within a file name is not taken for a placeholder.
        QAction *action = ui_->menuRecientes->addAction(
            QStringLiteral("&%1 %2").arg(number).arg(QDir::toNativeSeparators(path)));
        // The path is captured by value, since the list it comes from is gone when the entry is
        // chosen.
        connect(action, &QAction::triggered, this, [this, path] {
            if (maybeSave()) {
                openFile(path);
            }
        });
    }
    ui_->menuRecientes->setEnabled(!recent.isEmpty());
}

// Writes only when a change is pending and the window is modified, then clears the pending flag so
// that an unchanged form is not written again.
void InformeWindow::writeRecoveryCopy() {
    if (!recoveryPending_ || !isWindowModified()) {
        return;
    }
    recovery_.write(caseOfForm(form_), path_);
    recoveryPending_ = false;
}

// Returns true only when the copy was taken. Declining deletes it, so the question is not repeated
// at the next start.
bool InformeWindow::offerRecovery() {
    const auto left = recovery_.left();
    if (!left) {
        return false;
    }
    const QString of =
        left->originalPath.isEmpty()
            ? QStringLiteral("un caso sin guardar")
            : QStringLiteral("«%1»").arg(QDir::toNativeSeparators(left->originalPath));
    const int answer = askPlain(
        this, QMessageBox::Question,
        QStringLiteral("Quarnel Informe no se cerró bien la última vez."),
        QStringLiteral("Hay una copia de los cambios sin guardar de %1. ¿Quiere recuperarla?")
            .arg(of),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes) {
        recovery_.remove();
        return false;
    }
    showForm(formOfCase(left->theCase, form_.mark));
    setFile(left->originalPath);
    // The recovered changes are not in the case file yet, so closing must ask about them, and the
    // pending flag lets writeRecoveryCopy store them again.
    setWindowModified(true);
    recoveryPending_ = true;
    return true;
}

void InformeWindow::closeEvent(QCloseEvent *event) {
    if (!maybeSave()) {
        event->ignore();
        return;
    }
    // A copy still present at the next start therefore tells offerRecovery that the previous run
    // did not get through here.
    recovery_.remove();
    event->accept();
}

// ---------------------------------------------------------------- the page

void InformeWindow::exportPage() {
    // Only the form's problems and the exact result are checked; the Monte Carlo may still be
    // running.
    if (!problems_.empty() || !exact_.result) {
        tellPlain(this, QMessageBox::Warning,
                  QStringLiteral("El caso aún no da un resultado: corrija o complete los datos."));
        return;
    }
    // The page names the case file and its SHA-256: it is made from the file
    // as saved, so that the file handed on is the one the page names.
    if (isWindowModified() || path_.isEmpty()) {
        const int answer = askPlain(this, QMessageBox::Question,
                                    QStringLiteral("El informe se hace del caso guardado."),
                                    QStringLiteral("¿Quiere guardar el caso ahora?"),
                                    QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Save);
        // With no path yet, save goes on to saveAs. Past this point path_ names a file that holds
        // the form's case.
        if (answer != QMessageBox::Save || !save()) {
            return;
        }
    }
    const QFileInfo caseInfo(path_);
    const QString suggested =
        caseInfo.dir().filePath(caseInfo.completeBaseName() + QStringLiteral(".pdf"));
    const QString pdf = withSuffix(chooseFileToSave(this, QStringLiteral("Exportar informe PDF"),
                                                    suggested, pdfFiles, QStringLiteral("pdf")),
                                   QStringLiteral("pdf"));
    if (pdf.isEmpty()) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The program is given the saved file's path, not the form's values, which is why the save
    // comes first.
    const CalcRun run = runQuarnelCalc({QStringLiteral("--open"), QDir::toNativeSeparators(path_),
                                        QStringLiteral("--report"), QDir::toNativeSeparators(pdf)});
    // Override cursors stack, so each one set needs its restore; doing it here also gives the
    // message box below a normal cursor.
    QApplication::restoreOverrideCursor();
    if (!run.ok) {
        tellPlain(this, QMessageBox::Warning, QStringLiteral("No se ha escrito el informe."),
                  run.errorText);
        return;
    }
    statusBar()->showMessage(
        QStringLiteral("Informe escrito en %1").arg(QDir::toNativeSeparators(pdf)), 8000);
}

// Needs no case: neither the form nor path_ is consulted.
void InformeWindow::exportValidation() {
    const QString start = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                              .filePath(QStringLiteral("declaracion-de-validacion.pdf"));
    const QString pdf =
        withSuffix(chooseFileToSave(this, QStringLiteral("Declaración de validación"), start,
                                    pdfFiles, QStringLiteral("pdf")),
                   QStringLiteral("pdf"));
    if (pdf.isEmpty()) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CalcRun run = runQuarnelCalc(
        {QStringLiteral("--validate"), QStringLiteral("--report"), QDir::toNativeSeparators(pdf)});
    QApplication::restoreOverrideCursor();
    // Exit code 1 with the file present counts as a statement written with differences found, so
    // it passes here and gets the warning below. Code 2, or code 1 without a file, is reported as
    // not written.
    if (!QFileInfo::exists(pdf) || (!run.ok && run.exitCode != 1)) {
        tellPlain(this, QMessageBox::Warning,
                  QStringLiteral("No se ha escrito la declaración de validación."), run.errorText);
        return;
    }
    if (!run.ok) {
        tellPlain(this, QMessageBox::Warning,
                  QStringLiteral("La validación encontró diferencias; la declaración las recoge."),
                  run.errorText);
    }
    statusBar()->showMessage(
        QStringLiteral("Declaración escrita en %1").arg(QDir::toNativeSeparators(pdf)), 8000);
}

void InformeWindow::showManual() {
    const QString path = manualPath();
    // A manual that was found but could not be opened gets the same message as a missing one.
    if (path.isEmpty() || !QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        tellPlain(this, QMessageBox::Information,
                  QStringLiteral("No se encuentra el manual (manual-de-quarnel.html) junto a "
                                 "este programa."));
    }
}

void InformeWindow::showAbout() {
    tellPlain(this, QMessageBox::Information,
              QStringLiteral("Quarnel Informe %1").arg(QCoreApplication::applicationVersion()),
              QStringLiteral("El banco de trabajo de Quarnel: el caso, sus datos con su "
                             "incertidumbre, el resultado, el informe PDF y la declaración de "
                             "validación, sin línea de órdenes.\n\nLas cifras las calcula el "
                             "mismo código que quarnel-calc; el informe y la declaración los "
                             "escribe quarnel-calc."));
}

} // namespace quarnel::informe
