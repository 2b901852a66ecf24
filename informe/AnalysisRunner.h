#pragma once

#include "case/Case.h"
#include "informe/UncertaintyAdapter.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <memory>

namespace quarnel::informe {

// Runs analyseCase on a thread of its own, one case at a time, so that the
// window never waits for the Monte Carlo. Each request has a number; a
// request that a newer one has overtaken is not started, and a finished
// computation is reported with its number, so that the window shows only the
// findings of the inputs it still holds.
class AnalysisRunner : public QObject {
    Q_OBJECT
public:
    explicit AnalysisRunner(QObject *parent = nullptr);
    ~AnalysisRunner() override;

    // Starts (or queues) the computation of the case, and of its page when
    // asked; gives its number.
    quint64 request(const casefile::Case &theCase, std::optional<PageRequest> page = {});
    // Gives up the latest request: its findings are not reported.
    void cancel();
    quint64 latest() const { return latest_.load(); }

signals:
    void finished(quint64 request, std::shared_ptr<const Findings> findings);

private:
    QThread thread_;
    QObject *worker_ = nullptr; // lives on thread_; deleted when it ends
    std::atomic<quint64> latest_{0};
};

} // namespace quarnel::informe
