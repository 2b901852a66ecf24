/*
 * Runs the workbench window, keeping the widgets, the form and the results in step. An edit is
 * read into form_ by formOfWidgets, and refresh then checks it, shows the exact result at once and
 * discards older findings. If more is needed, a timer waits for a pause in typing before
 * startAnalysis hands the case to the runner. The runner answers with a request number, which must
 * match running_ for progress or findings to be shown. showForm is the opposite path, from a form
 * to the widgets, with showingForm_ keeping its own changes from counting as edits.
 */
#include "informe/InformeWindow.h"

#include "calc/SpeedModel.h"
#include "dial/WindowDialLook.h"
#include "informe/FieldKeys.h"
#include "informe/FormWarnings.h"
#include "page/PageDialLook.h"
#include "ui_InformeWindow.h"

#include <QHeaderView>
#include <QStatusBar>
#include <QTabWidget>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>

namespace quarnel::informe {
namespace {

constexpr int recoveryEveryMs = 5000;

// A field at fault: a light red ground (and a property that says so for
// tests and tools); a fault's message in dark red, a warning's in dark amber.
// Palettes, not style sheets: the Qt built for Windows has none.
const QColor faultGround(255, 215, 215);
const QColor faultText(192, 0, 0);
const QColor warningText(138, 90, 0);

// Starts from the parent's palette each time and not from the field's own, so clearing a fault
// removes the red ground without having to remember the earlier colour.
void markField(QWidget *field, bool fault) {
    QPalette palette = field->parentWidget() ? field->parentWidget()->palette() : QPalette();
    if (fault) {
        palette.setColor(QPalette::Base, faultGround);
    }
    field->setPalette(palette);
    field->setProperty("fault", fault);
}

// No colour means the parent's text colour again, which also undoes a colour set before.
void colourText(QWidget *label, std::optional<QColor> colour) {
    QPalette palette = label->parentWidget() ? label->parentWidget()->palette() : QPalette();
    if (colour) {
        palette.setColor(QPalette::WindowText, *colour);
    }
    label->setPalette(palette);
}

// Stems of the object names in the form design, in the order of FormState::inputs. The constructor
// adds endings to them: "Peso1" leads to "Peso1Forma", "Peso1B", "Peso1C", "Peso1Etiqueta0" and
// "Peso1Aviso". Renaming a widget in the design without changing this makes findChild return null,
// and the pointers are used unchecked.
const std::array<QString, 4> inputWidgetNames = {QStringLiteral("Distancia"),
                                                 QStringLiteral("Rozamiento"),
                                                 QStringLiteral("Peso1"), QStringLiteral("Peso2")};

} // namespace

InformeWindow::InformeWindow(const QString &recoveryFolder, QWidget *parent)
    : QMainWindow(parent)
    , ui_(std::make_unique<Ui::InformeWindow>())
    , recovery_(recoveryFolder) {
    ui_->setupUi(this);
    // The locale gives its decimal point as a string. One that is not a single character falls
    // back to the point.
    form_.mark = formMarkOf(QLocale().decimalPoint().size() == 1 ? QLocale().decimalPoint().front()
                                                                 : QChar(u'.'));
    // The lookups by name need the widgets that setupUi has just made. The lists are filled before
    // connectForm runs, so adding items does not count as an edit.
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        InputWidgets &w = inputs_[i];
        const QString &name = inputWidgetNames[i];
        w.kind = findChild<QComboBox *>(name + QStringLiteral("Forma"));
        const std::array<QString, 3> suffixes = {QString(), QStringLiteral("B"),
                                                 QStringLiteral("C")};
        for (std::size_t f = 0; f < 3; ++f) {
            w.fields[f] = findChild<QLineEdit *>(name + suffixes[f]);
            w.roles[f] =
                findChild<QLabel *>(name + QStringLiteral("Etiqueta") + QString::number(f));
        }
        w.notice = findChild<QLabel *>(name + QStringLiteral("Aviso"));
        for (const InputKind kind : {InputKind::exact, InputKind::interval, InputKind::normal,
                                     InputKind::triangular, InputKind::student}) {
            // Each item carries its kind as data. formOfWidgets and showForm go by that data, so
            // the order of the list can change freely.
            w.kind->addItem(kindName(kind), int(kind));
        }
        // Skids are offered for the friction alone, which is why formOfCase turns skids of another
        // input into plain text.
        if (int(i) == frictionInput) {
            w.kind->addItem(kindName(InputKind::skids), int(InputKind::skids));
        }
    }
    skids_ = new QStandardItemModel(0, 2, this);
    ui_->Ensayos->setModel(skids_);

    ui_->Velocimetro->setLook(windowDialLook());
    // The preview's dial as the printed page's: its labels in the page's face.
    ui_->VistaPrevia->setLook(page::pageDialLook());
    ui_->Velocimetro->setSeparator(form_.mark);

    ui_->accionNuevo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    ui_->accionAbrir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    ui_->accionGuardar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    ui_->accionGuardarComo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    ui_->accionExportar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    ui_->accionSalir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    ui_->accionManual->setShortcut(QKeySequence(Qt::Key_F1));

    // Single shot and restarted by refresh, so a run of keystrokes leads to one analysis, after
    // the last of them.
    analysisDelay_.setSingleShot(true);
    analysisDelay_.setInterval(typingPauseMs);
    connect(&analysisDelay_, &QTimer::timeout, this, &InformeWindow::startAnalysis);
    recoveryTimer_.setInterval(recoveryEveryMs);
    connect(&recoveryTimer_, &QTimer::timeout, this, &InformeWindow::writeRecoveryCopy);
    recoveryTimer_.start();
    connect(&runner_, &AnalysisRunner::finished, this, &InformeWindow::analysisFinished);
    connect(&runner_, &AnalysisRunner::progress, this, &InformeWindow::showProgress);
    connect(ui_->Cancelar, &QPushButton::clicked, this, &InformeWindow::cancelAnalysis);
    // The page is computed only while it is on show.
    connect(ui_->Pestanas, &QTabWidget::currentChanged, this, [this] {
        // refresh drops the findings and starts over, so it is called just when the page is wanted
        // and the present findings lack one. Returning to a page already computed costs nothing.
        if (pageWanted() && !(findings_ && findings_->page)) {
            refresh();
        }
    });

    // The signals are connected before the first form is shown; showingForm_ keeps that filling
    // from marking the new window as modified. showForm also ends in refresh, which sets the
    // visible fields and messages for the empty form.
    connectForm();
    connectMenus();
    showForm(form_);
    setFile({});
    rebuildRecentMenu();
    fitToScreen();
    ui_->Distancia->setFocus(Qt::OtherFocusReason);
}

InformeWindow::~InformeWindow() = default;

// Only ever shrinks the window, to the part of the screen that panels and taskbars leave free.
void InformeWindow::fitToScreen() {
    if (const QScreen *shown = screen()) {
        const QSize room = shown->availableGeometry().size();
        resize(std::min(width(), room.width()), std::min(height(), room.height()));
    }
}

void InformeWindow::connectForm() {
    // Takes in all line edits present at this moment, so one added to the design needs no line
    // here. textEdited is raised by typing and not by setText, unlike the signals of the boxes and
    // of the table below.
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        connect(edit, &QLineEdit::textEdited, this, &InformeWindow::edited);
    }
    for (const InputWidgets &w : inputs_) {
        connect(w.kind, &QComboBox::currentIndexChanged, this, &InformeWindow::edited);
    }
    connect(ui_->Conclusiones, &QPlainTextEdit::textChanged, this, &InformeWindow::edited);
    connect(ui_->MonteCarlo, &QCheckBox::toggled, this, &InformeWindow::edited);
    connect(ui_->EnsayosForma, &QComboBox::currentIndexChanged, this, &InformeWindow::edited);
    connect(skids_, &QStandardItemModel::itemChanged, this, &InformeWindow::edited);
    connect(ui_->EnsayoAnadir, &QPushButton::clicked, this, [this] {
        // A blank row is skipped by the checks, so adding one is not yet an edit. Typing in it
        // raises itemChanged, which is.
        skids_->insertRow(skids_->rowCount());
        ui_->Ensayos->setCurrentIndex(skids_->index(skids_->rowCount() - 1, 0));
        ui_->Ensayos->setFocus();
    });
    connect(ui_->EnsayoQuitar, &QPushButton::clicked, this, [this] {
        // The row is -1 when no cell is current. Removing a row does not raise itemChanged, so
        // edited is called by hand.
        const int row = ui_->Ensayos->currentIndex().row();
        if (row >= 0) {
            skids_->removeRow(row);
            edited();
        }
    });
}

void InformeWindow::connectMenus() {
    connect(ui_->accionNuevo, &QAction::triggered, this, &InformeWindow::newCase);
    connect(ui_->accionAbrir, &QAction::triggered, this, &InformeWindow::openCase);
    connect(ui_->accionGuardar, &QAction::triggered, this, &InformeWindow::save);
    connect(ui_->accionGuardarComo, &QAction::triggered, this, &InformeWindow::saveAs);
    connect(ui_->accionExportar, &QAction::triggered, this, &InformeWindow::exportPage);
    connect(ui_->accionValidacion, &QAction::triggered, this, &InformeWindow::exportValidation);
    connect(ui_->accionSalir, &QAction::triggered, this, &QWidget::close);
    connect(ui_->accionManual, &QAction::triggered, this, &InformeWindow::showManual);
    connect(ui_->accionAcercaDe, &QAction::triggered, this, &InformeWindow::showAbout);
}

// ---------------------------------------------------------------- the form

FormState InformeWindow::formOfWidgets() const {
    FormState form = form_; // the mark and the regional symbol stay
    // The order is that of FormState::texts and must match the same list in showForm, or texts
    // would change places between reading and showing. The seventh text, the conclusions, has a
    // multi-line widget and is handled apart.
    const std::array<QLineEdit *, 6> texts = {ui_->Atestado, ui_->Autor,     ui_->Vehiculos,
                                              ui_->Lugar,    ui_->FechaHora, ui_->FuenteRozamiento};
    for (std::size_t k = 0; k < texts.size(); ++k) {
        form.texts[k] = texts[k]->text();
    }
    form.texts[6] = ui_->Conclusiones->toPlainText();
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        InputEntry &entry = form.inputs[i];
        entry.kind = InputKind(inputs_[i].kind->currentData().toInt());
        // Hidden fields are read too, so what was typed for one kind is still there after
        // switching to another and back. fieldCount decides which of them are shown.
        for (std::size_t f = 0; f < 3; ++f) {
            entry.fields[f] = inputs_[i].fields[f]->text();
        }
    }
    InputEntry &friction = form.inputs[frictionInput];
    // Position 1 of the list stands for stops here and in showForm; the two must change together.
    friction.skidsForm =
        ui_->EnsayosForma->currentIndex() == 1 ? SkidsForm::stops : SkidsForm::frictions;
    friction.skids.clear();
    for (int r = 0; r < skids_->rowCount(); ++r) {
        const auto text = [&](int c) {
            // A cell that has never been filled has no item and reads as empty text.
            const QStandardItem *item = skids_->item(r, c);
            return item ? item->text() : QString();
        };
        // Blank rows are kept, so that row numbers in the form and in the table agree. The field
        // keys of faults and warnings rely on it.
        friction.skids.push_back({text(0), text(1)});
    }
    form.commonWeightError = ui_->ErrorBascula->text();
    form.limit = ui_->Limite->text();
    form.coverage = ui_->Cobertura->text();
    form.seed = ui_->Semilla->text();
    form.trials = ui_->Simulaciones->text();
    form.monteCarlo = ui_->MonteCarlo->isChecked();
    return form;
}

void InformeWindow::showForm(const FormState &form) {
    // Setting the boxes and the table raises their change signals. Without this flag edited would
    // read a half-filled window back into form_ and mark the case as modified.
    showingForm_ = true;
    form_ = form;
    const std::array<QLineEdit *, 6> texts = {ui_->Atestado, ui_->Autor,     ui_->Vehiculos,
                                              ui_->Lugar,    ui_->FechaHora, ui_->FuenteRozamiento};
    for (std::size_t k = 0; k < texts.size(); ++k) {
        texts[k]->setText(form.texts[k]);
    }
    ui_->Conclusiones->setPlainText(form.texts[6]);
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        const InputEntry &entry = form.inputs[i];
        // The kind must be in this input's list: findData gives -1 for one that is not, which
        // leaves the box with no choice.
        inputs_[i].kind->setCurrentIndex(inputs_[i].kind->findData(int(entry.kind)));
        for (std::size_t f = 0; f < 3; ++f) {
            inputs_[i].fields[f]->setText(entry.fields[f]);
        }
    }
    const InputEntry &friction = form.inputs[frictionInput];
    ui_->EnsayosForma->setCurrentIndex(friction.skidsForm == SkidsForm::stops ? 1 : 0);
    // Going through zero rows discards the old cells; setting the new count alone would keep them.
    // At least three rows are then offered: one skid gives three rows, five give five.
    skids_->setRowCount(0);
    skids_->setRowCount(std::max<int>(int(friction.skids.size()), 3));
    for (std::size_t r = 0; r < friction.skids.size(); ++r) {
        // The model takes ownership of the items.
        skids_->setItem(int(r), 0, new QStandardItem(friction.skids[r].first));
        skids_->setItem(int(r), 1, new QStandardItem(friction.skids[r].second));
    }
    ui_->ErrorBascula->setText(form.commonWeightError);
    ui_->Limite->setText(form.limit);
    ui_->Cobertura->setText(form.coverage);
    ui_->Semilla->setText(form.seed);
    ui_->Simulaciones->setText(form.trials);
    ui_->MonteCarlo->setChecked(form.monteCarlo);
    showingForm_ = false;
    // Read back once the flag is down, so form_ holds just what the widgets hold, including the
    // blank rows added to the table. A later reading of an untouched window then gives the same
    // form.
    form_ = formOfWidgets();
    refresh();
}

// The single way in for changes by the user. Besides renewing the results it notes that the case
// differs from its file and that a recovery copy is due.
void InformeWindow::edited() {
    if (showingForm_) {
        return;
    }
    form_ = formOfWidgets();
    setWindowModified(true);
    recoveryPending_ = true;
    refresh();
}

// Shows as many fields as the kind has and labels each with its role. Fields are hidden and not
// cleared, so their text survives a change of kind.
void InformeWindow::updateKindFields(int input) {
    InputWidgets &w = inputs_[std::size_t(input)];
    const InputKind kind = form_.inputs[std::size_t(input)].kind;
    const int count = fieldCount(kind);
    for (int f = 0; f < 3; ++f) {
        const bool shown = f < count;
        w.fields[std::size_t(f)]->setVisible(shown);
        w.roles[std::size_t(f)]->setVisible(shown);
        w.roles[std::size_t(f)]->setText(fieldName(kind, f));
        // The role is repeated as the accessible description, so a screen reader can tell the
        // field's meaning, which changes with the kind.
        w.fields[std::size_t(f)]->setAccessibleDescription(fieldName(kind, f));
    }
    if (input == frictionInput) {
        ui_->EnsayosPanel->setVisible(kind == InputKind::skids);
        const bool stops = form_.inputs[frictionInput].skidsForm == SkidsForm::stops;
        // The distances stay in the model while the speeds' column is hidden.
        ui_->Ensayos->setColumnHidden(1, !stops);
        skids_->setHorizontalHeaderLabels(
            stops ? QStringList{QStringLiteral("Velocidad (km/h)"),
                                QStringLiteral("Distancia de parada (m)")}
                  : QStringList{QStringLiteral("Coeficiente de rozamiento μ"), QString()});
        ui_->Ensayos->horizontalHeader()->setStretchLastSection(true);
        // The speeds' column as wide as its heading, which names the unit.
        ui_->Ensayos->resizeColumnToContents(0);
    }
}

void InformeWindow::updateSkidsSummary() {
    const auto summary = skidsSummaryOf(form_);
    if (!summary) {
        ui_->EnsayosResumen->setText(QStringLiteral("Media, s y N: faltan ensayos válidos."));
        return;
    }
    // The number is formatted with a point whatever the locale, and the point is then replaced by
    // the form's mark, so 0.7 appears as "0,7000" to a user of the comma.
    const QChar mark = form_.mark == DecimalSeparator(U',') ? u',' : u'.';
    // Four decimals to read; the case computes with every digit.
    const auto text = [&](double value) {
        return QString::number(value, 'f', 4).replace(u'.', mark);
    };
    QStringList frictions;
    // For stops the coefficients are derived and not typed, so they are listed for the user to
    // see. By the formula shown, 50 km/h is 13.89 m/s, and stopping in 14 m gives a μ of about
    // 0.70. The s in that formula is the distance, not the s of the summary.
    if (form_.inputs[frictionInput].skidsForm == SkidsForm::stops) {
        for (const double mu : summary->frictions) {
            frictions << text(mu);
        }
    }
    ui_->EnsayosResumen->setText(
        QStringLiteral("Media %1 · s %2 · N %3 (distribución t de Student de la media)%4")
            .arg(text(summary->mean), text(summary->s))
            .arg(summary->count)
            .arg(frictions.isEmpty()
                     ? QString()
                     : QStringLiteral("\nμ = v² ⁄ (2 · %1 · s), v en m/s: ")
                               .arg(QString::number(gravity<double>).replace(u'.', mark)) +
                           frictions.join(QStringLiteral("; "))));
}

// Brings all that is shown into line with form_. The order matters: the kinds decide which fields
// are visible, the checks decide whether there is an exact result, and that decides whether an
// analysis is worth starting.
void InformeWindow::refresh() {
    for (int i = 0; i < 4; ++i) {
        updateKindFields(i);
    }
    // The conditions that start the Monte Carlo whether or not it was asked for, as in
    // runsMonteCarlo. The box is then ticked and locked, as unticking it would have no effect.
    const bool forced = hasDistribution(form_) || !form_.commonWeightError.trimmed().isEmpty();
    {
        // Without the blocker, setting the tick would raise toggled, and edited would call refresh
        // again from inside itself.
        const QSignalBlocker blocker(ui_->MonteCarlo);
        ui_->MonteCarlo->setChecked(form_.monteCarlo || forced);
        ui_->MonteCarlo->setEnabled(!forced);
    }
    // No exception may leave a slot into Qt's event dispatch: one that the
    // checks or the computation let through (memory, say) is a failure shown.
    try {
        updateSkidsSummary();
        problems_ = checkForm(form_);
        showProblems();
        // The exact computation is given only a form without problems. Otherwise the outcome stays
        // empty and showExact explains why from problems_.
        exact_ = problems_.empty() ? exactResult(form_) : ExactOutcome{};
    } catch (const std::exception &error) {
        // The problems are emptied so that showExact reaches the branch that shows the failure.
        // With no result set, no analysis is started below either.
        problems_ = FormProblems{};
        exact_ = ExactOutcome{};
        exact_.failure = QString::fromUtf8(error.what());
    }
    showExact();

    // What is shown belongs to the inputs that were: gone at once.
    analysisDelay_.stop();
    runner_.cancel();
    // An answer of the cancelled request may already be queued. Its number no longer equals
    // running_, so it is ignored on arrival.
    running_ = 0;
    findings_.reset();
    ui_->Progreso->setVisible(false);
    ui_->Cancelar->setVisible(false);
    showFindings();
    const casefile::Case theCase = caseOfForm(form_);
    // A plain calculation is complete with the exact result and needs the runner only for the
    // page. "Calculando…" is likewise shown just for a case that will have findings to read.
    if (problems_.empty() && exact_.result &&
        (theCase.uncertainty || theCase.range || pageWanted())) {
        if (theCase.uncertainty || theCase.range) {
            ui_->Hallazgos->setText(QStringLiteral("Calculando…"));
        }
        analysisDelay_.start();
    }
}

bool InformeWindow::pageWanted() const {
    // Compares the page itself and not its position, so the tabs can be reordered.
    return ui_->Pestanas->currentWidget() == ui_->pestanaInforme;
}

void InformeWindow::showProblems() {
    QMap<QString, QString> warnings = formWarnings(form_);
    const auto style = [&](QWidget *widget, const QString &key) {
        const QString fault = problems_.byField.value(key);
        markField(widget, !fault.isEmpty());
        // A field has one tooltip, and a fault takes it ahead of a warning. The notice below the
        // field lists both.
        widget->setToolTip(fault.isEmpty() ? warnings.value(key) : fault);
    };
    const auto note = [](QLabel *label, const QStringList &faults, const QStringList &cautions) {
        QStringList lines = faults;
        lines << cautions;
        label->setText(lines.join(u'\n'));
        // A label has one colour for all its lines, so a single fault turns the cautions beside it
        // red as well. Without lines the label is hidden and takes no room.
        colourText(label, faults.isEmpty() ? warningText : faultText);
        label->setVisible(!lines.isEmpty());
    };
    for (int i = 0; i < 4; ++i) {
        InputWidgets &w = inputs_[std::size_t(i)];
        QStringList faults;
        QStringList cautions;
        for (int f = 0; f < 3; ++f) {
            const QString key = inputFieldKey(i, f);
            style(w.fields[std::size_t(f)], key);
            if (problems_.byField.contains(key)) {
                faults << fieldName(form_.inputs[std::size_t(i)].kind, f) + QStringLiteral(": ") +
                              problems_.byField.value(key);
            }
            if (warnings.contains(key)) {
                cautions << warnings.value(key);
            }
        }
        note(w.notice, faults, cautions);
    }
    // The test skids, cell by cell.
    QStringList skidFaults;
    QStringList skidCautions;
    {
        // Changing a cell's background or tooltip raises itemChanged just as typing does.
        // Unblocked, that would lead through edited to refresh and back here without end.
        const QSignalBlocker blocker(skids_);
        // The second column is left out for measured coefficients: it is hidden then, and
        // checkSkids does not read it.
        const int columns = form_.inputs[frictionInput].skidsForm == SkidsForm::stops ? 2 : 1;
        for (int r = 0; r < skids_->rowCount(); ++r) {
            for (int c = 0; c < columns; ++c) {
                const QString key = skidFieldKey(r, c);
                QStandardItem *item = skids_->item(r, c);
                const QString fault = problems_.byField.value(key);
                // Cells never filled have no item to mark.
                if (item) {
                    item->setBackground(fault.isEmpty() ? QBrush() : QBrush(QColor(255, 220, 220)));
                    item->setToolTip(fault.isEmpty() ? warnings.value(key) : fault);
                }
                if (!fault.isEmpty()) {
                    // Rows count from 0 in the keys and from 1 for the user, so key row 2 is
                    // "Ensayo 3".
                    skidFaults << QStringLiteral("Ensayo %1: %2").arg(r + 1).arg(fault);
                }
                if (warnings.contains(key)) {
                    skidCautions
                        << QStringLiteral("Ensayo %1: %2").arg(r + 1).arg(warnings.value(key));
                }
            }
        }
    }
    // This message concerns the table as a whole, such as too few skids, and so names no row.
    if (problems_.byField.contains(skidsTableKey)) {
        skidFaults << problems_.byField.value(skidsTableKey);
    }
    note(ui_->EnsayosAviso, skidFaults, skidCautions);
    const std::array<std::tuple<const QString &, QLineEdit *, QLabel *>, 5> options = {{
        {commonWeightErrorKey, ui_->ErrorBascula, ui_->ErrorBasculaAviso},
        {limitKey, ui_->Limite, ui_->LimiteAviso},
        {coverageKey, ui_->Cobertura, ui_->CoberturaAviso},
        {seedKey, ui_->Semilla, ui_->SemillaAviso},
        {trialsKey, ui_->Simulaciones, ui_->SimulacionesAviso},
    }};
    for (const auto &[key, edit, label] : options) {
        style(edit, key);
        const QString fault = problems_.byField.value(key);
        note(label, fault.isEmpty() ? QStringList{} : QStringList{fault},
             warnings.contains(key) ? QStringList{warnings.value(key)} : QStringList{});
    }
}

// Without a result the reason is chosen in order: marked faults first, then missing inputs, then a
// failure of the computation. A form with both a fault and a blank thus asks for the correction
// first.
void InformeWindow::showExact() {
    if (exact_.result) {
        // The texts come ready from the calculation and are shown without being formatted again,
        // so no digit changes on the way. The dial takes the number itself.
        ui_->ResultadoKmh->setText(QString::fromStdString(exact_.result->kilometersPerHourText));
        ui_->ResultadoMs->setText(QString::fromStdString(exact_.result->metersPerSecondText));
        ui_->ResultadoNota->setText(
            exact_.atMeans
                ? QStringLiteral("Estimación en los valores medios de los datos.")
                : QStringLiteral("Cálculo exacto: las mismas cifras que la ventana Quarnel y "
                                 "quarnel-calc."));
        colourText(ui_->ResultadoNota, std::nullopt);
        ui_->Velocimetro->setSpeed(exact_.result->kilometersPerHour);
        return;
    }
    ui_->ResultadoKmh->setText(QStringLiteral("—"));
    ui_->ResultadoMs->clear();
    ui_->Velocimetro->setSpeed(std::nullopt);
    QString note;
    if (!problems_.byField.isEmpty()) {
        note = QStringLiteral("Sin resultado: corrija los campos marcados.");
    } else if (!problems_.missing.isEmpty()) {
        note =
            QStringLiteral("Faltan datos: ") + problems_.missing.join(QStringLiteral(", ")) + u'.';
    } else {
        note = QStringLiteral("Sin resultado: ") + exact_.failure;
    }
    ui_->ResultadoNota->setText(note);
    // Missing inputs alone keep the normal colour, since a form being filled in is not at fault.
    colourText(ui_->ResultadoNota, problems_.byField.isEmpty() && exact_.failure.isEmpty()
                                       ? std::nullopt
                                       : std::optional<QColor>(faultText));
}

// ---------------------------------------------------------------- the analysis

void InformeWindow::startAnalysis() {
    // The number identifies this request from here on; showProgress and analysisFinished drop
    // signals that carry another.
    running_ = runner_.request(caseOfForm(form_), pageRequest());
    // Busy until the trials tell how far they are (a range or a page has none).
    ui_->Progreso->setRange(0, 0);
    ui_->Progreso->setTextVisible(false);
    ui_->Progreso->setVisible(true);
    ui_->Cancelar->setVisible(true);
}

void InformeWindow::showProgress(quint64 request, quint64 trialsDone, quint64 trialsPlanned) {
    if (request != running_ || trialsPlanned == 0) {
        return;
    }
    const QLocale locale;
    ui_->Progreso->setRange(0, 1000);
    // Thousandths give the bar finer steps than percents. Multiplying comes first because
    // whole-number division would give 0 until the end: 250,000 of 1,000,000 trials gives 250,
    // shown as 25 %.
    ui_->Progreso->setValue(int(trialsDone * 1000 / trialsPlanned));
    ui_->Progreso->setFormat(QStringLiteral("%p %"));
    ui_->Progreso->setTextVisible(true);
    // The counts beneath, where they have the width of the findings. The
    // adaptive procedure's plan is its cap: it stops once its figures hold.
    ui_->Hallazgos->setText(
        form_.trials.trimmed().isEmpty()
            ? QStringLiteral("Calculando: %1 simulaciones (como mucho %2)…")
                  .arg(locale.toString(trialsDone), locale.toString(trialsPlanned))
            : QStringLiteral("Calculando: %1 de %2 simulaciones…")
                  .arg(locale.toString(trialsDone), locale.toString(trialsPlanned)));
}

void InformeWindow::cancelAnalysis() {
    // The button can be pressed while a request is running or, after a quick edit, while the timer
    // waits; both are stopped. The exact result stays on show, and the next edit starts the
    // analysis afresh through refresh.
    analysisDelay_.stop();
    runner_.cancel();
    running_ = 0;
    ui_->Progreso->setVisible(false);
    ui_->Cancelar->setVisible(false);
    ui_->Hallazgos->setText(
        QStringLiteral("Cálculo cancelado: cambie un dato para calcular de nuevo."));
}

void InformeWindow::analysisFinished(quint64 request, std::shared_ptr<const Findings> findings) {
    if (request != running_) {
        return; // of inputs that have changed since
    }
    // The request is closed before its findings are shown, so a progress signal that comes late
    // cannot write over them.
    running_ = 0;
    ui_->Progreso->setVisible(false);
    ui_->Cancelar->setVisible(false);
    findings_ = std::move(findings);
    showFindings();
    // Sent after the widgets have been updated, so a listener finds the findings already on show.
    emit findingsShown();
}

// Gives the same findings to the histogram, the preview, the text and the dial. refresh calls it
// with none to clear them all; analysisFinished calls it with new ones.
void InformeWindow::showFindings() {
    ui_->Histograma->setFindings(findings_);
    // The page can be absent from good findings, when the preview was not on show as the analysis
    // started.
    ui_->VistaPrevia->setSource(findings_ ? findings_->page : nullptr);
    if (!findings_) {
        ui_->Hallazgos->clear();
        ui_->Velocimetro->setBand(std::nullopt);
        return;
    }
    ui_->Hallazgos->setText(findings_->failure.isEmpty() ? findings_->lines.join(u'\n')
                                                         : findings_->failure);
    // Set on each call, so the red of an earlier failure does not stay on the next good findings.
    colourText(ui_->Hallazgos,
               findings_->failure.isEmpty() ? std::nullopt : std::optional<QColor>(faultText));
    if (findings_->uncertainty) {
        const auto &interval = findings_->uncertainty->symmetric;
        // The interval is in metres per second and the dial in km/h: 20 m/s becomes 72 km/h. The
        // ends of a range are in km/h already and need no factor.
        ui_->Velocimetro->setBand(std::pair(interval.low * kmhPerMeterPerSecond<double>,
                                            interval.high * kmhPerMeterPerSecond<double>));
    } else if (findings_->range) {
        ui_->Velocimetro->setBand(std::pair(findings_->range->lowest.kilometersPerHour,
                                            findings_->range->highest.kilometersPerHour));
    } else {
        // A page computed for a plain calculation brings no spread, so the dial shows its speed
        // without a band.
        ui_->Velocimetro->setBand(std::nullopt);
    }
}

} // namespace quarnel::informe
