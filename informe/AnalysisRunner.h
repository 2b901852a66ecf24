#pragma once

#include "case/Case.h"
#include "informe/UncertaintyAdapter.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <memory>

namespace quarnel::informe {

// Runs analyseCase on a thread of its own, one case at a time, so that the
// window never waits for the Monte Carlo. Each request has a number; a new
// request or cancel() stops the one under way (its trials stop within a block
// a thread), a request that a newer one has overtaken is not started, and a
// finished computation is reported with its number, so that the window shows
// only the findings of the inputs it still holds.
class AnalysisRunner : public QObject {
    Q_OBJECT
public:
    explicit AnalysisRunner(QObject *parent = nullptr);
    ~AnalysisRunner() override;

    // Starts (or queues) the computation of the case, and of its page when
    // asked; gives its number. The computation under way is stopped.
    quint64 request(const casefile::Case &theCase, std::optional<PageRequest> page = {});
    // Gives up the latest request and stops it: its findings are not reported.
    void cancel();
    quint64 latest() const { return latest_.load(); }

signals:
    void finished(quint64 request, std::shared_ptr<const Findings> findings);
    // The Monte Carlo's trials made so far and the most it will make: at each
    // thousandth of the way, and at its end.
    void progress(quint64 request, quint64 trialsDone, quint64 trialsPlanned);
    // The worker has left the request's computation, finished or stopped
    // (cancelled: given up before or while it ran).
    void ended(quint64 request, bool cancelled);

private:
    QThread thread_;
    QObject *worker_ = nullptr; // lives on thread_; deleted when it ends
    std::atomic<quint64> latest_{0};
    std::shared_ptr<std::atomic<bool>> stopLatest_; // the latest request's cancel flag
};

} // namespace quarnel::informe
