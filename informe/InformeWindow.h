#pragma once

#include "informe/AnalysisRunner.h"
#include "informe/ExactResult.h"
#include "informe/FormCheck.h"
#include "informe/FormState.h"
#include "informe/RecoveryCopy.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QStandardItemModel;

namespace Ui {
class InformeWindow;
}

namespace quarnel::informe {

// The evidence workbench: the case's form on the left, the result, the dial,
// the range and the Monte Carlo on the right; the case file, the page and the
// validation statement from the menus.
class InformeWindow : public QMainWindow {
    Q_OBJECT
public:
    // How long the analysis waits after a change, as typing may go on.
    static constexpr int typingPauseMs = 40;

    // The folder of the recovery copy: the user's application data unless given.
    explicit InformeWindow(const QString &recoveryFolder = {}, QWidget *parent = nullptr);
    ~InformeWindow() override;

    // Opens a case file; a problem is shown in a message box.
    bool openFile(const QString &path);
    // Offers a recovery copy a previous run left, if any; true when taken.
    bool offerRecovery();

    const FormState &form() const { return form_; }
    QString filePath() const { return path_; }
    bool hasChanges() const { return isWindowModified(); }
    const FormProblems &problems() const { return problems_; }
    const ExactOutcome &exact() const { return exact_; }
    // The findings shown, when the analysis of the current inputs is done.
    std::shared_ptr<const Findings> findings() const { return findings_; }
    bool analysisRunning() const { return running_ != 0; }
    // The computations on their thread, for a view of their progress.
    const AnalysisRunner &runner() const { return runner_; }

signals:
    // The findings of the current inputs are shown.
    void findingsShown();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct InputWidgets {
        QComboBox *kind = nullptr;
        std::array<QLabel *, 3> roles{};
        std::array<QLineEdit *, 3> fields{};
        QLabel *notice = nullptr;
    };

    // The form's size, or the screen's where that is smaller.
    void fitToScreen();
    void connectForm();
    void connectMenus();
    void newCase();
    void openCase();
    bool save();
    bool saveAs();
    bool saveTo(const QString &path);
    bool maybeSave();
    void exportPage();
    void exportValidation();
    void showManual();
    void showAbout();

    void edited();
    void showForm(const FormState &form);
    FormState formOfWidgets() const;
    void refresh();
    void showProblems();
    void showExact();
    void startAnalysis();
    void cancelAnalysis();
    void showProgress(quint64 request, quint64 trialsDone, quint64 trialsPlanned);
    void analysisFinished(quint64 request, std::shared_ptr<const Findings> findings);
    void showFindings();
    // Whether the page is on show, and so computed with the findings.
    bool pageWanted() const;
    std::optional<PageRequest> pageRequest() const;
    void updateKindFields(int input);
    void updateSkidsSummary();
    void setFile(const QString &path);
    void updateTitle();
    void rememberRecent(const QString &path);
    void rebuildRecentMenu();
    void writeRecoveryCopy();

    std::unique_ptr<Ui::InformeWindow> ui_;
    std::array<InputWidgets, 4> inputs_;
    QStandardItemModel *skids_ = nullptr; // the test skids, shown by the table
    FormState form_;
    FormProblems problems_;
    ExactOutcome exact_;
    std::shared_ptr<const Findings> findings_;
    AnalysisRunner runner_;
    quint64 running_ = 0; // the request under way, 0 for none
    QTimer analysisDelay_;
    QTimer recoveryTimer_;
    RecoveryCopy recovery_;
    bool recoveryPending_ = false;
    bool showingForm_ = false; // the widgets are being filled, not typed in
    QString path_;
};

} // namespace quarnel::informe
