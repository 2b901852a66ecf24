/*
 * Hands out task indices under one mutex, while each task itself runs with the mutex released.
 * run() publishes a job by raising job_, then takes tasks beside the workers and waits until no
 * index is left and no task is running.
 */
#include "analysis/uncertainty/WorkerPool.h"

#include <exception>
#include <system_error>
#include <utility>

namespace quarnel::analysis {

WorkerPool::WorkerPool(unsigned threads) {
    // Counts from 1 because the calling thread is one of them: 4 asks for three workers.
    for (unsigned k = 1; k < threads; ++k) {
        try {
            workers_.emplace_back([this] { work(); });
        } catch (const std::system_error &) {
            break; // no more threads to be had: the job runs on those there are
        }
    }
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    started_.notify_all();
    for (std::thread &worker : workers_) {
        worker.join();
    }
}

void WorkerPool::takeTasks(std::unique_lock<std::mutex> &lock) {
    while (next_ < count_) {
        const std::size_t index = next_++;
        // Counted before unlocking, so run() cannot return and clear task_ while this task is
        // going.
        ++running_;
        lock.unlock();
        try {
            (*task_)(index);
        } catch (...) {
            lock.lock();
            if (!failure_) {
                failure_ = std::current_exception();
            }
            next_ = count_; // the job has failed: start no more of its tasks
            --running_;
            continue;
        }
        lock.lock();
        --running_;
    }
    if (running_ == 0) {
        ended_.notify_all();
    }
}

void WorkerPool::work() {
    std::unique_lock lock(mutex_);
    // A worker that first gets the lock after job_ was raised sits that job out; the others finish
    // it.
    std::size_t seen = job_;
    for (;;) {
        started_.wait(lock, [&] { return stopping_ || job_ != seen; });
        if (stopping_) {
            return;
        }
        seen = job_;
        takeTasks(lock);
    }
}

void WorkerPool::run(std::size_t count, const std::function<void(std::size_t)> &task) {
    std::unique_lock lock(mutex_);
    task_ = &task;
    count_ = count;
    next_ = 0;
    failure_ = nullptr;
    ++job_;
    started_.notify_all();
    takeTasks(lock);
    ended_.wait(lock, [&] { return next_ >= count_ && running_ == 0; });
    task_ = nullptr;
    // A worker that wakes after the job has ended finds no index below 0 and leaves task_ alone.
    count_ = 0;
    next_ = 0;
    if (failure_) {
        std::rethrow_exception(std::exchange(failure_, nullptr));
    }
}

unsigned defaultThreadCount() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : cores;
}

} // namespace quarnel::analysis
