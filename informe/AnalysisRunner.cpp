#include "informe/AnalysisRunner.h"

#include <QPointer>

#include <atomic>
#include <cstdint>
#include <memory>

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
    cancel(); // nothing queued starts any more, and what runs stops soon
    thread_.quit();
    thread_.wait();
}

quint64 AnalysisRunner::request(const casefile::Case &theCase, std::optional<PageRequest> page) {
    if (stopLatest_) {
        stopLatest_->store(true, std::memory_order_release);
    }
    const quint64 number = latest_.load() + 1;
    latest_.store(number);
    auto stop = std::make_shared<std::atomic<bool>>(false);
    stopLatest_ = stop;
    QPointer<AnalysisRunner> self(this);
    const std::atomic<quint64> *latest = &latest_;
    QMetaObject::invokeMethod(
        worker_,
        [self, latest, number, stop, theCase, page = std::move(page)] {
            const auto tellEnded = [&](bool cancelled) {
                QMetaObject::invokeMethod(
                    self.data(),
                    [self, number, cancelled] {
                        if (self) {
                            emit self->ended(number, cancelled);
                        }
                    },
                    Qt::QueuedConnection);
            };
            if (latest->load() != number || stop->load()) {
                tellEnded(true); // overtaken before it started
                return;
            }
            // Told from the trials' threads one call at a time. The window
            // hears of each thousandth, and at most one word of it waits in
            // its queue: the newest count is read when the word is taken, so
            // a window busy for a moment finds one update, not a burst.
            struct Counts {
                std::atomic<std::uint64_t> done = 0;
                std::atomic<std::uint64_t> planned = 0;
                std::atomic<bool> queued = false;
            };
            const auto counts = std::make_shared<Counts>();
            analysis::TrialProgress progress;
            progress.cancel = stop.get();
            progress.onBlock = [self, number, counts, lastShown = std::uint64_t(1001)](
                                   std::uint64_t done, std::uint64_t planned) mutable {
                const std::uint64_t thousandths = planned == 0 ? 1000 : done * 1000 / planned;
                if (thousandths == lastShown) {
                    return;
                }
                lastShown = thousandths;
                counts->done.store(done);
                counts->planned.store(planned);
                if (counts->queued.exchange(true)) {
                    return;
                }
                QMetaObject::invokeMethod(
                    self.data(),
                    [self, number, counts] {
                        counts->queued.store(false);
                        if (self && self->latest_.load() == number) {
                            emit self->progress(number, counts->done.load(),
                                                counts->planned.load());
                        }
                    },
                    Qt::QueuedConnection);
            };
            auto findings = std::make_shared<Findings>();
            // No exception may leave into Qt's event loop.
            try {
                *findings = analyseCase(theCase, progress);
                if (page && !findings->cancelled && latest->load() == number) {
                    // The page states the trials just run, not a second run.
                    findings->page = std::make_shared<const PageSource>(
                        page->theCase, page->opened, page->pageName,
                        findings->uncertainty ? &*findings->uncertainty : nullptr);
                }
            } catch (const std::bad_alloc &) {
                findings->failure =
                    QStringLiteral("No hay memoria suficiente para las simulaciones.");
            } catch (const std::exception &error) {
                findings->failure = QString::fromUtf8(error.what());
            }
            tellEnded(findings->cancelled);
            if (findings->cancelled) {
                return;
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
    if (stopLatest_) {
        stopLatest_->store(true, std::memory_order_release);
    }
    latest_.store(latest_.load() + 1);
}

} // namespace quarnel::informe
