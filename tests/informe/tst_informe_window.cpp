// The workbench's window, offscreen, in a Spanish locale: its title, menus
// and start-up focus, the exact result as a field is typed, a bad field, the
// Monte Carlo on its thread (never showing findings of changed inputs), the
// case file opened and saved, the question before a change is lost and the
// recovery copy after a run that did not end.
#include "ModalBoxCatcher.h"
#include "case/CaseFile.h"
#include "informe/FieldKeys.h"
#include "informe/InformeWindow.h"
#include "informe/PagePreview.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <functional>
#include <optional>

using namespace quarnel;
using namespace quarnel::informe;

namespace {

// Drives the real window through its widgets, found by object name, and reads back what a user
// would see. QTest calls init() before a test and cleanup() after it, so a test starts with an
// empty form, while the temporary folder and the recovery folder in it are shared by the whole
// run. Typing goes through retype(), where each keystroke is a change of the inputs. Findings
// arrive later, by signal from the runner, so tests that wait for them set up a QSignalSpy first
// and tell requests apart by number. Tests that expect a message box set up a ModalBoxCatcher
// before the call that raises it.
QString readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Written without QIODevice::Text, so the bytes on disk are exactly those of `text`: the preview
// test compares a SHA-256 over them. A failed QVERIFY marks the test as failed but returns from
// this helper only.
void writeText(const QString &path, const std::string &text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.data(), qint64(text.size()));
}

// Replaces a field's text as a user does: select all, type.
void retype(QLineEdit *edit, const QString &text) {
    // Selecting all makes the first key replace the old text. The keys then arrive one at a time,
    // so "1500" passes through "1", "15" and "150", and the window sees each of them. An empty
    // `text` sends no key and leaves the old content in place.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Presses the button whose label, without its mnemonic mark, equals `text`: "&Aceptar" matches
// "Aceptar". Only the copy returned by text() loses the mark. When no button matches, the box is
// rejected, so that a modal box does not stay open and hold up the test.
void clickButtonNamed(QMessageBox *box, const QString &text) {
    for (QAbstractButton *button : box->buttons()) {
        if (button->text().remove(u'&') == text) {
            button->click();
            return;
        }
    }
    box->reject();
}

} // namespace

// QTest runs the private slots in the order declared, with init() and cleanup() around each test
// and around each row of a data-driven one. A slot ending in _data is not a test but fills the
// rows of the slot of that name.
class InformeWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void titleMenusAndFocus();
    void theResultFollowsTheFieldsAsTheyAreTyped();
    void aBadFieldIsMarkedBesideItAndGivesNoResult();
    void aSpeedBelowTheSlideSpeedIsWarnedBesideWeight2();
    void anImplausibleValueIsWarnedBesideItsField();
    void theMonteCarloShowsOnlyFindingsOfTheCurrentInputs();
    void theProgressBarGoesUpToTheTrialsAsked();
    void cancelStopsTheTrialsUnderWay();
    void aChangeStopsTheTrialsUnderWay();
    void aCaseFileOpensAndSavesWithTheChange();
    void aFileThatIsNoCaseIsRefusedAndTheCaseStays_data();
    void aFileThatIsNoCaseIsRefusedAndTheCaseStays();
    void aSaveThatFailsSaysSoAndKeepsTheChange();
    void aChangeIsNotLostWithoutAQuestion();
    void aRecoveryCopyIsOfferedAfterARunThatDidNotEnd();
    void thePreviewIsThePageOfTheSavedFile();
    void everyAltLetterLeadsToOnePlace();

private:
    // The names are the widgets' object names. findChild() gives null for a name it does not find,
    // and the tests use the result directly, so a widget renamed in the window has to be renamed
    // here too.
    QLineEdit *edit(const QString &name) { return window_->findChild<QLineEdit *>(name); }
    QLabel *label(const QString &name) { return window_->findChild<QLabel *>(name); }
    // 10 m, a normal friction 0,7 ± 0,03, 1000 and 1500 kg, with that many trials.
    void typeNormalFrictionCase(const QString &trials);
    // Runs 10^8 trials and stops them with `stop` once the bar moves: whether
    // the worker ended them short (nothing when it never ended).
    std::optional<bool> stoppedShort(const std::function<void()> &stop);

    // One folder for the whole run, removed at its end. What a test writes here is still there for
    // the next one, so tests keep to file names of their own or remove the file first.
    QTemporaryDir folder_;
    std::unique_ptr<InformeWindow> window_;
};

// Runs once, before the first window is made. Test mode sends QStandardPaths to its test
// locations, away from the user's own, and the default locale must be set by then because a
// QLocale takes the default in force when it is constructed.
void InformeWindowTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QVERIFY(folder_.isValid());
}

// The wait matters: windowHandle(), isVisible() and the focus, which the tests check, mean
// something only once the window is on the screen. The folder passed is where the window keeps its
// recovery copy.
void InformeWindowTest::init() {
    window_ = std::make_unique<InformeWindow>(folder_.filePath(QStringLiteral("recuperacion")));
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void InformeWindowTest::cleanup() {
    window_->setWindowModified(false); // no question as it goes
    window_.reset();
}

void InformeWindowTest::titleMenusAndFocus() {
    // The title is read from the QWindow, where Qt has already turned any [*] placeholder into a
    // star or nothing; QWidget::windowTitle() would return the placeholder itself.
    QCOMPARE(window_->windowHandle()->title(), QStringLiteral("Quarnel Informe — Sin título"));
    // Checked before anything is typed, since retype() moves the focus itself.
    QCOMPARE(QApplication::focusWidget(), edit(QStringLiteral("Distancia")));
    const struct {
        const char *action;
        const char *text;
        QKeySequence keys;
    } menu[] = {
        {"accionNuevo", "&Nuevo", QKeySequence(QStringLiteral("Ctrl+N"))},
        {"accionAbrir", "&Abrir…", QKeySequence(QStringLiteral("Ctrl+O"))},
        {"accionGuardar", "&Guardar", QKeySequence(QStringLiteral("Ctrl+S"))},
        {"accionGuardarComo", "Guardar &como…", QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
        {"accionExportar", "&Exportar informe PDF…", QKeySequence(QStringLiteral("Ctrl+E"))},
        {"accionValidacion", "&Declaración de validación…", QKeySequence()},
        {"accionSalir", "&Salir", QKeySequence(QStringLiteral("Ctrl+Q"))},
        {"accionManual", "&Manual", QKeySequence(QStringLiteral("F1"))},
        {"accionAcercaDe", "&Acerca de", QKeySequence()},
    };
    for (const auto &item : menu) {
        const auto *action = window_->findChild<QAction *>(QString::fromLatin1(item.action));
        // Names the missing action in the report and stops before the null pointer is used.
        QVERIFY2(action, item.action);
        QCOMPARE(action->text(), QString::fromUtf8(item.text));
        // An empty QKeySequence in the table is a check as well: that action must have no
        // shortcut.
        QCOMPARE(action->shortcut(), item.keys);
    }
    QCOMPARE(window_->findChild<QMenu *>(QStringLiteral("menuArchivo"))->title(),
             QStringLiteral("&Archivo"));
    QCOMPARE(window_->findChild<QMenu *>(QStringLiteral("menuAyuda"))->title(),
             QStringLiteral("A&yuda"));

    retype(edit(QStringLiteral("Distancia")), QStringLiteral("1"));
    // One typed digit is enough to mark the case as changed.
    QCOMPARE(window_->windowHandle()->title(), QStringLiteral("Quarnel Informe — Sin título*"));
    // Every field and result has a Spanish name for assistive tools.
    for (QWidget *widget : window_->findChildren<QLineEdit *>()) {
        QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
    }
}

void InformeWindowTest::theResultFollowsTheFieldsAsTheyAreTyped() {
    // The README's example with the Spanish mark: 14,35 m/s, 51,67 km/h.
    QTest::keyClicks(edit(QStringLiteral("Distancia")), QStringLiteral("10"));
    // The distance alone gives no speed: while friction and weights are empty the result is a
    // dash.
    QCOMPARE(label(QStringLiteral("ResultadoKmh"))->text(), QStringLiteral("—"));
    retype(edit(QStringLiteral("Rozamiento")), QStringLiteral("0,7"));
    retype(edit(QStringLiteral("Peso1")), QStringLiteral("1000"));
    retype(edit(QStringLiteral("Peso2")), QStringLiteral("1500"));
    // v² = 2 · 0,7 · 9,81 · 10 · 1500 ⁄ 1000 = 206,01, so v = 14,353 m/s and, times 3,6, 51,671
    // km/h. The rounded 14,35 m/s would give 51,66 km/h: the conversion has to start from the
    // unrounded speed.
    QCOMPARE(label(QStringLiteral("ResultadoKmh"))->text(), QStringLiteral("51,67 km/h"));
    QCOMPARE(label(QStringLiteral("ResultadoMs"))->text(), QStringLiteral("14,35 m/s"));
    // At once, with each keystroke: 20 m gives sqrt(2) times the speed, 73,07 km/h.
    retype(edit(QStringLiteral("Distancia")), QStringLiteral("20"));
    QCOMPARE(label(QStringLiteral("ResultadoKmh"))->text(), QStringLiteral("73,07 km/h"));
}

void InformeWindowTest::aBadFieldIsMarkedBesideItAndGivesNoResult() {
    retype(edit(QStringLiteral("Distancia")), QStringLiteral("10"));
    retype(edit(QStringLiteral("Rozamiento")), QStringLiteral("0.7")); // the other mark
    retype(edit(QStringLiteral("Peso1")), QStringLiteral("1000"));
    retype(edit(QStringLiteral("Peso2")), QStringLiteral("1500"));
    // The other three fields are good, so the dash comes from the friction alone.
    QCOMPARE(label(QStringLiteral("ResultadoKmh"))->text(), QStringLiteral("—"));
    QLabel *notice = label(QStringLiteral("RozamientoAviso"));
    QVERIFY(notice->isVisible());
    QVERIFY2(notice->text().contains(QStringLiteral("«0.7» no es un número")),
             qPrintable(notice->text()));
    // The window marks a bad field with the dynamic property "fault". A property never set reads
    // as an invalid QVariant, whose toBool() is false, so the same test serves for unmarked
    // fields.
    QVERIFY(edit(QStringLiteral("Rozamiento"))->property("fault").toBool());
    QVERIFY(!label(QStringLiteral("DistanciaAviso"))->isVisible());
    QVERIFY(!edit(QStringLiteral("Distancia"))->property("fault").toBool());
    // Correcting the one field is enough: the notice goes and the result comes back without
    // touching the others.
    retype(edit(QStringLiteral("Rozamiento")), QStringLiteral("0,7"));
    QVERIFY(!notice->isVisible());
    QCOMPARE(label(QStringLiteral("ResultadoKmh"))->text(), QStringLiteral("51,67 km/h"));
}

// w = √(2 · 0,7 · 9,81 · 10) = 11,719 m/s, 42,19 km/h; v = w · √(m2 ⁄ m1):
// with 1000 and 1500 kg swapped, 34,45 km/h; at 1200 of 1500, 37,74 km/h
// (worked with the formula, not the program).
void InformeWindowTest::aSpeedBelowTheSlideSpeedIsWarnedBesideWeight2() {
    // The part shared by the warnings. It names w, 42,19 km/h, which depends on friction and
    // distance but not on the weights, so it is the same in each case below.
    const QString fixed = QStringLiteral(
        "queda por debajo de w = √(2·μ·g·d), 42,19 km/h, la velocidad con la que ambos "
        "vehículos salieron juntos tras el choque, y no puede ser menor (m1·v = (m1 + m2)·w): "
        "con el vehículo 2 más ligero que el 1 (m2 < m1), el modelo no se ajusta a los datos; "
        "el informe lo señala.");
    // v ⁄ w = √(m2 ⁄ m1), so with 1500 kg for vehicle 1 the warning starts just under 1500 for
    // vehicle 2. At 1499,99 both speeds print as 42,19 km/h and the warning still has to come, so
    // the comparison cannot be made on rounded values. For intervals, 1000..1600 is below w only
    // in part, 1000..1200 is below it even at its fastest corner (1200 kg), and 1500..1600 touches
    // w at its slowest corner without going under.
    const struct {
        const char *weight2;
        bool interval;
        QString warning; // empty: none
    } cases[] = {
        {"1000", false, QStringLiteral("Aviso: la velocidad de impacto, 34,45 km/h, ") + fixed},
        // Equal weights: v = w exactly, not below.
        {"1500", false, QString()},
        {"1500,01", false, QString()},
        {"1499,99", false, QStringLiteral("Aviso: la velocidad de impacto, 42,19 km/h, ") + fixed},
        {"1000..1600", true,
         QStringLiteral("Aviso: en parte de los intervalos (en la esquina de la velocidad mínima "
                        "y donde m2 < m1) la velocidad de impacto, 34,45 km/h, ") +
             fixed},
        {"1000..1200", true,
         QStringLiteral("Aviso: en todo el intervalo (también en la esquina de la velocidad "
                        "máxima) la velocidad de impacto, 37,74 km/h, ") +
             fixed},
        {"1500..1600", true, QString()},
    };
    retype(edit(QStringLiteral("Distancia")), QStringLiteral("10"));
    retype(edit(QStringLiteral("Rozamiento")), QStringLiteral("0,7"));
    retype(edit(QStringLiteral("Peso1")), QStringLiteral("1500"));
    auto *kind = window_->findChild<QComboBox *>(QStringLiteral("Peso2Forma"));
    // The cases share one form, so a case without a warning also checks that the warning of the
    // case before it has gone.
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf8(c.weight2);
        // The entry is looked up by its Spanish text, so the test does not depend on the order of
        // the list.
        kind->setCurrentIndex(
            kind->findText(c.interval ? QStringLiteral("Intervalo") : QStringLiteral("Exacto")));
        if (c.interval) {
            // An interval is typed in two fields: "1000..1600" puts 1000 in Peso2 and 1600 in
            // Peso2B.
            const QStringList bounds = typed.split(QStringLiteral(".."));
            retype(edit(QStringLiteral("Peso2")), bounds[0]);
            retype(edit(QStringLiteral("Peso2B")), bounds[1]);
        } else {
            retype(edit(QStringLiteral("Peso2")), typed);
        }
        QLabel *notice = label(QStringLiteral("Peso2Aviso"));
        QCOMPARE(notice->isVisible(), !c.warning.isEmpty());
        if (!c.warning.isEmpty()) {
            QCOMPARE(notice->text(), c.warning);
            QCOMPARE(edit(QStringLiteral("Peso2"))->toolTip(), c.warning);
            // A warning is not a fault: the value is accepted and the result is still given, as
            // the last check of the loop confirms.
            QVERIFY(!edit(QStringLiteral("Peso2"))->property("fault").toBool());
        }
        // Beside weight 2 only, and with a result all the same.
        for (const char *other : {"DistanciaAviso", "RozamientoAviso", "Peso1Aviso"}) {
            QVERIFY2(!label(QString::fromUtf8(other))->isVisible(), other);
        }
        QVERIFY(label(QStringLiteral("ResultadoKmh"))->text() != QStringLiteral("—"));
    }
}

// 350 m is above the 300 m met in practice; a coverage or limit field has no
// such range, so only the distance's notice speaks.
void InformeWindowTest::anImplausibleValueIsWarnedBesideItsField() {
    retype(edit(QStringLiteral("Distancia")), QStringLiteral("350"));
    retype(edit(QStringLiteral("Rozamiento")), QStringLiteral("0,7"));
    retype(edit(QStringLiteral("Peso1")), QStringLiteral("1000"));
    retype(edit(QStringLiteral("Peso2")), QStringLiteral("1500"));
    QLabel *notice = label(QStringLiteral("DistanciaAviso"));
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), QStringLiteral("Aviso: 350 está más de 300 m, más de lo que se da en "
                                            "la práctica; el informe lo señala."));
    // Weight 2 is the heavier here, so the warning about a speed below w does not come up either.
    for (const char *other : {"RozamientoAviso", "Peso1Aviso", "Peso2Aviso", "LimiteAviso"}) {
        QVERIFY2(!label(QString::fromUtf8(other))->isVisible(), other);
    }
    retype(edit(QStringLiteral("Distancia")), QStringLiteral("300"));
    QVERIFY(!notice->isVisible()); // 300 m itself is met in practice
}

void InformeWindowTest::theMonteCarloShowsOnlyFindingsOfTheCurrentInputs() {
    // Set up before the typing, so that findings shown too early would be counted as well.
    QSignalSpy shown(window_.get(), &InformeWindow::findingsShown);
    typeNormalFrictionCase(QStringLiteral("200000"));
    // The test never ticks this box: the window has it on by itself once the case is typed.
    QVERIFY(window_->findChild<QCheckBox *>(QStringLiteral("MonteCarlo"))->isChecked());
    // A change while it runs: what was found for 10 m is never shown.
    retype(edit(QStringLiteral("Distancia")), QStringLiteral("20"));
    // Checked straight after the keystroke, before the test waits: the findings are empty from the
    // change until the new ones arrive.
    QVERIFY(!window_->findings());
    QVERIFY(shown.wait(20000));
    // Exactly one showing, although each keystroke above changed the inputs: findings of the 10 m
    // case or of a half-typed number would make it more.
    QCOMPARE(shown.count(), 1);
    const auto findings = window_->findings();
    QVERIFY(findings && findings->uncertainty);
    QVERIFY2(findings->failure.isEmpty(), qPrintable(findings->failure));
    // Its estimate is the exact result of 20 m at the mean, 0,7: 73,07 km/h.
    QCOMPARE(findings->uncertainty->estimate.kilometersPerHour, 73.07);
    QCOMPARE(findings->uncertainty->trials, std::uint64_t(200000));
    QVERIFY(label(QStringLiteral("Hallazgos"))->text().contains(QStringLiteral("Intervalo")));
    // A bad field takes the findings away at once.
    retype(edit(QStringLiteral("Distancia")), QStringLiteral("x"));
    QVERIFY(!window_->findings());
    // The bad field also leaves no run under way, so no later findings can fill the place just
    // emptied.
    QVERIFY(!window_->analysisRunning());
}

// A normal friction takes two fields, the mean in Rozamiento and the deviation in RozamientoB,
// once its form is set to Normal. The trials are typed last, so when this returns the newest
// inputs are the complete case with the full number.
void InformeWindowTest::typeNormalFrictionCase(const QString &trials) {
    retype(edit(QStringLiteral("Distancia")), QStringLiteral("10"));
    auto *kind = window_->findChild<QComboBox *>(QStringLiteral("RozamientoForma"));
    kind->setCurrentIndex(kind->findText(QStringLiteral("Normal")));
    retype(edit(QStringLiteral("Rozamiento")), QStringLiteral("0,7"));
    retype(edit(QStringLiteral("RozamientoB")), QStringLiteral("0,03"));
    retype(edit(QStringLiteral("Peso1")), QStringLiteral("1000"));
    retype(edit(QStringLiteral("Peso2")), QStringLiteral("1500"));
    retype(edit(QStringLiteral("Simulaciones")), trials);
}

void InformeWindowTest::theProgressBarGoesUpToTheTrialsAsked() {
    QSignalSpy told(&window_->runner(), &AnalysisRunner::progress);
    QSignalSpy shown(window_.get(), &InformeWindow::findingsShown);
    typeNormalFrictionCase(QStringLiteral("250000"));
    QVERIFY(shown.wait(20000));
    // Read after the last keystroke, so it is the request of the complete inputs. Requests of
    // half-typed numbers may have told progress too; the loop skips them by their number and keeps
    // the last call of this one.
    const quint64 request = window_->runner().latest();
    QList<QVariant> last;
    for (const QList<QVariant> &call : told) {
        if (call.at(0).toULongLong() == request) {
            last = call;
        }
    }
    QVERIFY(!last.isEmpty());
    // The last word of the trials: all 250 000 of the 250 000 typed.
    QCOMPARE(last.at(1).toULongLong(), quint64(250000));
    QCOMPARE(last.at(2).toULongLong(), quint64(250000));
    auto *bar = window_->findChild<QProgressBar *>(QStringLiteral("Progreso"));
    // The bar has 1000 steps whatever the number of trials: 250 000 of 250 000 is step 1000.
    QCOMPARE(bar->maximum(), 1000);
    QCOMPARE(bar->value(), 1000);
    QCOMPARE(bar->text(), QStringLiteral("100 %"));
    QVERIFY(!bar->isVisible()); // the findings are shown: nothing runs
}

// Counted, not timed: the most trials the program takes (10^8) asked for,
// and stopped once the bar has moved. The worker ends the request as
// cancelled, the engine's word that it stopped short, and the trials told
// fall short of the 10^8. A run that ended before the stop reached it (on a
// very busy machine) proves nothing either way: tried again, up to 3 times.
std::optional<bool> InformeWindowTest::stoppedShort(const std::function<void()> &stop) {
    // Both spies listen before the typing starts, so no signal of the request is missed.
    QSignalSpy told(&window_->runner(), &AnalysisRunner::progress);
    QSignalSpy ended(&window_->runner(), &AnalysisRunner::ended);
    retype(edit(QStringLiteral("Simulaciones")), QStringLiteral("100000000"));
    auto *bar = window_->findChild<QProgressBar *>(QStringLiteral("Progreso"));
    // Waits until the bar shows real progress, so that the stop meets trials under way and not a
    // request still waiting. With 10^8 trials over 1000 steps, one step is about 100 000 trials.
    if (!QTest::qWaitFor([&] { return bar->maximum() == 1000 && bar->value() > 0; }, 30000)) {
        return std::nullopt;
    }
    // Must be read before stop(): when the stop is itself a change of inputs, it makes a new
    // request and latest() would give that one.
    const quint64 request = window_->runner().latest();
    stop();
    // Looks for the end of this request among those recorded: nothing while it has not ended,
    // otherwise the signal's second argument, true when it was cancelled.
    const auto endOf = [&]() -> std::optional<bool> {
        for (const QList<QVariant> &call : ended) {
            if (call.at(0).toULongLong() == request) {
                return call.at(1).toBool();
            }
        }
        return std::nullopt;
    };
    // The wait keeps the event loop turning, which the worker's signals need to reach this thread.
    if (!QTest::qWaitFor([&] { return endOf().has_value(); }, 60000)) {
        return std::nullopt;
    }
    // Only a run told as cancelled is held to this: one that finished normally may well have told
    // all 10^8.
    for (const QList<QVariant> &call : told) {
        if (call.at(0).toULongLong() == request && *endOf() &&
            call.at(1).toULongLong() >= 100000000) {
            qWarning("a run told as stopped short made all its trials");
            return std::nullopt; // fails the caller's check
        }
    }
    // True when the trials were cut short, false when they were all made before the stop arrived.
    // The early returns above give nothing, which the callers treat as a failure and not as a
    // reason to try again.
    return endOf();
}

void InformeWindowTest::cancelStopsTheTrialsUnderWay() {
    typeNormalFrictionCase(QStringLiteral("100000"));
    bool cancelled = false;
    // Only an outcome of false leads to another attempt. Typing the same 10^8 again still starts a
    // new run, because retype() replaces the text key by key and so changes it.
    for (int attempt = 0; attempt < 3 && !cancelled; ++attempt) {
        const auto outcome = stoppedShort(
            [&] { window_->findChild<QPushButton *>(QStringLiteral("Cancelar"))->click(); });
        QVERIFY(outcome.has_value());
        cancelled = *outcome;
        // Required in each attempt, also when the worker had finished before the cancel reached
        // it: after the click the window shows no bar and no findings.
        QVERIFY(!window_->findChild<QProgressBar *>(QStringLiteral("Progreso"))->isVisible());
        QVERIFY(label(QStringLiteral("Hallazgos"))
                    ->text()
                    .startsWith(QStringLiteral("Cálculo cancelado")));
        QVERIFY(!window_->findings());
    }
    // Fails when the trials finished before the stop in all three attempts.
    QVERIFY(cancelled);
}

void InformeWindowTest::aChangeStopsTheTrialsUnderWay() {
    typeNormalFrictionCase(QStringLiteral("100000"));
    bool cancelled = false;
    for (int attempt = 0; attempt < 3 && !cancelled; ++attempt) {
        QSignalSpy shown(window_.get(), &InformeWindow::findingsShown);
        // Fewer trials: the 10^8 stop, the new count runs to its end.
        const auto outcome = stoppedShort(
            [&] { retype(edit(QStringLiteral("Simulaciones")), QStringLiteral("100000")); });
        QVERIFY(outcome.has_value());
        cancelled = *outcome;
        QVERIFY(shown.wait(60000));
        // The number of trials tells whose findings these are: 100 000 belongs to the change that
        // stopped the run, not to the 10^8.
        QCOMPARE(window_->findings()->uncertainty->trials, std::uint64_t(100000));
    }
    QVERIFY(cancelled);
}

void InformeWindowTest::aCaseFileOpensAndSavesWithTheChange() {
    casefile::Case theCase;
    // Inputs are kept as the text typed, decimal comma included, in the order distance, friction,
    // weight 1, weight 2; the mark they use is stored beside them.
    theCase.inputs = {"10", "0,7", "1000", "1500"};
    theCase.decimalMark.assign(1, ','); // not = ",": GCC 12 warns falsely (-Wrestrict)
    theCase.texts[0] = "AT-2026/0042";
    const QString path = folder_.filePath(QStringLiteral("caso.quarnel"));
    writeText(path, casefile::caseFileText(theCase, "quarnel-calc 2.0.0"));
    QVERIFY(window_->openFile(path));
    // Opening a file leaves the case unchanged: its name in the title, without a star.
    QCOMPARE(window_->windowHandle()->title(), QStringLiteral("Quarnel Informe — caso.quarnel"));
    QCOMPARE(label(QStringLiteral("ResultadoKmh"))->text(), QStringLiteral("51,67 km/h"));
    QCOMPARE(edit(QStringLiteral("Atestado"))->text(), QStringLiteral("AT-2026/0042"));
    retype(edit(QStringLiteral("Distancia")), QStringLiteral("12,5"));
    QVERIFY(window_->hasChanges());
    // The keys go to the window and not to a field, so the save passes through the menu's
    // shortcut.
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!window_->hasChanges());
    const auto read = casefile::readCaseFile(readAll(path).toStdString());
    QVERIFY(std::holds_alternative<casefile::Case>(read));
    // Only the distance differs from the case written above. Comparing whole cases checks that the
    // save also keeps the text, the decimal mark and the other inputs.
    casefile::Case expected = theCase;
    expected.inputs[0] = "12,5";
    QCOMPARE(std::get<casefile::Case>(read), expected);
    // No temporary file is left beside it.
    QCOMPARE(QDir(folder_.path()).entryList({QStringLiteral("caso*")}, QDir::Files),
             QStringList{QStringLiteral("caso.quarnel")});
}

// Called before init(), so there is no window yet: only the rows can be prepared here.
void InformeWindowTest::aFileThatIsNoCaseIsRefusedAndTheCaseStays_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("said");
    // A case file written by a version to come, with a key this one lacks.
    casefile::Case later;
    later.inputs = {"10", "0,7", "1000", "1500"};
    std::string newer = casefile::caseFileText(later, "quarnel-calc 9.0.0");
    const std::string version = "\"formatVersion\": 1";
    // Without this check a change in how the writer lays out the line would make replace() throw
    // on npos. Only the version number is altered, so it alone can be the reason for the refusal.
    QVERIFY(newer.find(version) != std::string::npos);
    newer.replace(newer.find(version), version.size(), "\"formatVersion\": 2");

    QTest::newRow("damaged") << QByteArray("{\n  \"format\": \"quarnel-case\",\n  oops\n}\n")
                             << QStringLiteral("está dañado en la línea 3, columna 3.");
    QTest::newRow("newer version") << QByteArray::fromStdString(newer)
                                   << QStringLiteral("es un archivo de caso de la versión 2");
    QTest::newRow("other JSON") << QByteArray("{\"format\": \"quarnel-page\"}")
                                << QStringLiteral("no es un archivo de caso de Quarnel.");
    // Empty content stands for a file that does not exist: the test then writes none.
    QTest::newRow("no file") << QByteArray() << QStringLiteral("No se puede leer");
}

void InformeWindowTest::aFileThatIsNoCaseIsRefusedAndTheCaseStays() {
    QFETCH(QByteArray, content);
    QFETCH(QString, said);
    // Gives the form an unsaved change first, so that there is something a refused file could
    // wrongly replace.
    retype(edit(QStringLiteral("Distancia")), QStringLiteral("12,5"));
    const QString path = folder_.filePath(QStringLiteral("rechazado.quarnel"));
    // The rows share one path in the shared folder; the row without a file needs the previous
    // row's file gone.
    QFile::remove(path);
    if (!content.isEmpty())
        writeText(path, content.toStdString());
    // Has to be in place before openFile(): the box is modal, and the call would not return until
    // someone answered it.
    ModalBoxCatcher catcher(
        [](QMessageBox *box) { clickButtonNamed(box, QStringLiteral("Aceptar")); });
    QVERIFY(!window_->openFile(path));
    // The single box is the refusal itself: openFile() does not ask about the unsaved change.
    QCOMPARE(catcher.boxes.size(), 1);
    QCOMPARE(catcher.boxes.front().text, QStringLiteral("No se puede abrir el caso."));
    QVERIFY2(catcher.boxes.front().informativeText.contains(said),
             qPrintable(catcher.boxes.front().informativeText));
    QVERIFY(catcher.boxes.front().informativeText.contains(QDir::toNativeSeparators(path)));
    // What was on the form stays, unsaved, under its own title.
    QCOMPARE(edit(QStringLiteral("Distancia"))->text(), QStringLiteral("12,5"));
    QVERIFY(window_->hasChanges());
    QCOMPARE(window_->windowHandle()->title(), QStringLiteral("Quarnel Informe — Sin título*"));
}

// The folder of the case is gone (a memory stick pulled out) when it is saved.
void InformeWindowTest::aSaveThatFailsSaysSoAndKeepsTheChange() {
    // A subfolder stands in for the stick, so that removing it leaves the shared folder alone.
    const QString stick = folder_.filePath(QStringLiteral("memoria"));
    QVERIFY(QDir().mkpath(stick));
    const QString path = QDir(stick).filePath(QStringLiteral("caso.quarnel"));
    casefile::Case theCase;
    theCase.inputs = {"10", "0,7", "1000", "1500"};
    writeText(path, casefile::caseFileText(theCase, "quarnel-calc 2.0.0"));
    QVERIFY(window_->openFile(path));
    retype(edit(QStringLiteral("Distancia")), QStringLiteral("12,5"));
    // Removed only after the file has been opened and changed: the window still holds a path that
    // no longer exists.
    QVERIFY(QDir(stick).removeRecursively());
    ModalBoxCatcher catcher(
        [](QMessageBox *box) { clickButtonNamed(box, QStringLiteral("Aceptar")); });
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(catcher.boxes.size(), 1);
    QCOMPARE(catcher.boxes.front().text, QStringLiteral("No se ha guardado el caso."));
    QVERIFY(catcher.boxes.front().informativeText.contains(QDir::toNativeSeparators(path)));
    QVERIFY(window_->hasChanges());
    // The case keeps its file name and its star, so the user can try again or save elsewhere.
    QCOMPARE(window_->windowHandle()->title(), QStringLiteral("Quarnel Informe — caso.quarnel*"));
    // A failed save must not create the missing folder again.
    QVERIFY(!QFileInfo::exists(stick));
}

void InformeWindowTest::aChangeIsNotLostWithoutAQuestion() {
    retype(edit(QStringLiteral("Distancia")), QStringLiteral("10"));
    {
        // Cancel: nothing happens.
        ModalBoxCatcher catcher(
            [](QMessageBox *box) { clickButtonNamed(box, QStringLiteral("Cancelar")); });
        window_->findChild<QAction *>(QStringLiteral("accionNuevo"))->trigger();
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes.front().text, QStringLiteral("El caso tiene cambios sin guardar."));
        QCOMPARE(edit(QStringLiteral("Distancia"))->text(), QStringLiteral("10"));
        QVERIFY(window_->hasChanges());
        // Closing asks too, and stays open when cancelled.
        QVERIFY(!window_->close());
        QCOMPARE(catcher.boxes.size(), 2);
        QVERIFY(window_->isVisible());
    }
    {
        // Not saved: the new case is empty.
        ModalBoxCatcher catcher(
            [](QMessageBox *box) { clickButtonNamed(box, QStringLiteral("No guardar")); });
        window_->findChild<QAction *>(QStringLiteral("accionNuevo"))->trigger();
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(edit(QStringLiteral("Distancia"))->text(), QString());
        QVERIFY(!window_->hasChanges());
    }
}

void InformeWindowTest::aRecoveryCopyIsOfferedAfterARunThatDidNotEnd() {
    retype(edit(QStringLiteral("Distancia")), QStringLiteral("33,3"));
    const QString copy = folder_.filePath(QStringLiteral("recuperacion/recuperacion.quarnel"));
    // The window writes the copy by itself some time after a change, so the test polls for it, up
    // to 15 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(copy), 15000);
    // The run ends without closing its window (as a crash would): the copy stays.
    window_->setWindowModified(false);
    window_.reset();
    QVERIFY(QFile::exists(copy));
    // The new window gets the same folder, which is how it finds the copy the first one left.
    window_ = std::make_unique<InformeWindow>(folder_.filePath(QStringLiteral("recuperacion")));
    window_->show();
    ModalBoxCatcher catcher([](QMessageBox *box) { clickButtonNamed(box, QStringLiteral("Sí")); });
    // The offer is made by this call, which init() does not make, so the other tests are not asked
    // about a copy.
    QVERIFY(window_->offerRecovery());
    QCOMPARE(catcher.boxes.size(), 1);
    QCOMPARE(edit(QStringLiteral("Distancia"))->text(), QStringLiteral("33,3"));
    // The recovered case has not been saved to a file of the user's, so it counts as changed.
    QVERIFY(window_->hasChanges());
    // A clean end removes it.
    window_->setWindowModified(false);
    // Unlike destroying the window above, close() ends the run properly and takes the copy away,
    // so the next test finds none.
    QVERIFY(window_->close());
    QVERIFY(!QFile::exists(copy));
}

void InformeWindowTest::thePreviewIsThePageOfTheSavedFile() {
    casefile::Case theCase;
    theCase.inputs = {"10", "0,7", "1000", "1500"};
    theCase.decimalMark.assign(1, ','); // not = ",": GCC 12 warns falsely (-Wrestrict)
    theCase.texts[0] = "AT-2026/0042";
    const QString path = folder_.filePath(QStringLiteral("vista.quarnel"));
    const std::string text = casefile::caseFileText(theCase, "quarnel-calc 2.0.0");
    writeText(path, text);
    QVERIFY(window_->openFile(path));
    // Set up after the file is open and before the tab changes, so the wait below is for findings
    // shown once the report tab is in front.
    QSignalSpy shown(window_.get(), &InformeWindow::findingsShown);
    auto *tabs = window_->findChild<QTabWidget *>(QStringLiteral("Pestanas"));
    tabs->setCurrentWidget(window_->findChild<QWidget *>(QStringLiteral("pestanaInforme")));
    QVERIFY(shown.wait(20000));
    const auto findings = window_->findings();
    QVERIFY(findings && findings->page);
    const facts::ReportFacts *facts = findings->page->facts();
    // facts() is null when the page could not be made; failure() then puts the reason in the
    // test's report.
    QVERIFY2(facts, qPrintable(findings->page->failure()));
    QCOMPARE(facts->result.kilometersPerHour, 51.67);
    // The page names the file it was made from, by its SHA-256 as
    // sha256sum gives it for the bytes written above.
    QVERIFY(facts->caseFile);
    // toHex() writes lower-case digits, so the page's digest has to be in lower case too.
    QCOMPARE(QString::fromStdString(facts->caseFile->sha256),
             QString::fromLatin1(QCryptographicHash::hash(QByteArray::fromStdString(text),
                                                          QCryptographicHash::Sha256)
                                     .toHex()));
    QCOMPARE(QString::fromStdString(facts->caseTexts[0]), QStringLiteral("AT-2026/0042"));
    QVERIFY(window_->findChild<PagePreview *>(QStringLiteral("VistaPrevia"))->pages() >= 1);
}

void InformeWindowTest::everyAltLetterLeadsToOnePlace() {
    // The menus' letters and the fields' and buttons' letters share Alt.
    QMap<QChar, QString> taken;
    // Records the letter after the first single "&": "A&yuda" gives y. Text without one is passed
    // over. Letters are compared in lower case, because Alt makes no difference between them.
    const auto note = [&](const QString &text) {
        const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
        if (at < 0) {
            return;
        }
        const QChar letter = text.at(at + 1).toLower();
        // A clash fails the test but returns from the lambda only, so the remaining texts are
        // still checked.
        QVERIFY2(
            !taken.contains(letter),
            qPrintable(
                QStringLiteral("Alt+%1: «%2» and «%3»").arg(letter, taken.value(letter), text)));
        taken.insert(letter, text);
    };
    // Only the menus on the bar count: the letters of the entries inside them work once the menu
    // is open and may repeat these.
    for (const QMenu *menu :
         window_->menuBar()->findChildren<QMenu *>(Qt::FindDirectChildrenOnly)) {
        note(menu->title());
    }
    for (const QLabel *shown : window_->centralWidget()->findChildren<QLabel *>()) {
        // In a QLabel the "&" works as a shortcut only when the label has a buddy to give the
        // focus to.
        if (shown->buddy()) {
            note(shown->text());
        }
    }
    // QAbstractButton takes in check boxes as well as push buttons.
    for (const QAbstractButton *button :
         window_->centralWidget()->findChildren<QAbstractButton *>()) {
        note(button->text());
    }
    // Guards against passing with nothing checked, as when the searches find no widgets.
    QVERIFY(taken.size() >= 10);
}

// Makes the QApplication and runs the tests. The moc file included after it is needed because the
// Q_OBJECT class is declared in a .cpp and not in a header.
QTEST_MAIN(InformeWindowTest)
#include "tst_informe_window.moc"
