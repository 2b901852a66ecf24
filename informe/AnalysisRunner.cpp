#include "informe/AnalysisRunner.h"

#include <QPointer>

namespace quarnel::informe {

AnalysisRunner::AnalysisRunner(QObject *parent)
    : QObject(parent) {
    thread_.setObjectName(QStringLiteral("Monte Carlo"));
    worker_ = new QObject; // moved to the thread, which deletes it when it ends
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start();
}

AnalysisRunner::~AnalysisRunner() {
    latest_.store(latest_.load() + 1); // nothing queued starts any more
    thread_.quit();
    thread_.wait();
}

quint64 AnalysisRunner::request(const casefile::Case &theCase, std::optional<PageRequest> page) {
    const quint64 number = latest_.load() + 1;
    latest_.store(number);
    QPointer<AnalysisRunner> self(this);
    const std::atomic<quint64> *latest = &latest_;
    QMetaObject::invokeMethod(
        worker_,
        [self, latest, number, theCase, page = std::move(page)] {
            if (latest->load() != number) {
                return; // overtaken before it started
            }
            auto findings = std::make_shared<Findings>();
            // No exception may leave into Qt's event loop.
            try {
                *findings = analyseCase(theCase);
                if (page && latest->load() == number) {
                    findings->page = std::make_shared<const PageSource>(page->theCase, page->opened,
                                                                        page->pageName);
                }
            } catch (const std::bad_alloc &) {
                findings->failure = QStringLiteral("No hay memoria suficiente para los ensayos.");
            } catch (const std::exception &error) {
                findings->failure = QString::fromUtf8(error.what());
            }
            QMetaObject::invokeMethod(
                self.data(),
                [self, number, findings] {
                    if (self && self->latest_.load() == number) {
                        emit self->finished(number, findings);
                    }
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    return number;
}

void AnalysisRunner::cancel() {
    latest_.store(latest_.load() + 1);
}

} // namespace quarnel::informe
