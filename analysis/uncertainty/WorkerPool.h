#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quarnel::analysis {

// A few threads that run the numbered tasks of one job at a time, the calling
// thread among them; which thread runs a task does not matter, as each task
// writes only its own results. Threads the system refuses to start are simply
// not there (the job then runs on fewer, with the same results).
class WorkerPool {
public:
    explicit WorkerPool(unsigned threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool &) = delete;
    WorkerPool &operator=(const WorkerPool &) = delete;

    unsigned threads() const { return unsigned(workers_.size()) + 1; }

    // Runs task(0) .. task(count - 1) and returns when all have ended. The
    // first exception a task throws is thrown here once all have ended.
    void run(std::size_t count, const std::function<void(std::size_t)> &task);

private:
    void work();
    void takeTasks(std::unique_lock<std::mutex> &lock);

    std::mutex mutex_;
    std::condition_variable started_;
    std::condition_variable ended_;
    const std::function<void(std::size_t)> *task_ = nullptr;
    std::size_t count_ = 0;
    std::size_t next_ = 0;
    std::size_t running_ = 0;
    std::size_t job_ = 0;
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::vector<std::thread> workers_;
};

// The threads a run uses when none are asked for: the processor's cores.
unsigned defaultThreadCount();

} // namespace quarnel::analysis
