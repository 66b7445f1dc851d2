#include "engine/worker_queue.hpp"

#include <exception>

#include "engine/log.hpp"

namespace engine {

WorkerQueue::~WorkerQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

bool WorkerQueue::post(Work work, std::string key) {
    bool replaced = false;
    {
        std::lock_guard lock(mutex_);
        if (!key.empty())
            for (auto& job : waiting_)
                if (job.key == key) {
                    // The newer job takes the waiting one's place in the line: what it writes
                    // includes everything the older one would have.
                    job.work = std::move(work);
                    replaced = true;
                    break;
                }
        if (!replaced) {
            waiting_.push_back({std::move(key), std::move(work)});
            ++undelivered_;
        }
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
    return replaced;
}

void WorkerQueue::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) return;  // stopping, and every job has run
        Work work = std::move(waiting_.front().work);
        waiting_.pop_front();
        running_ = true;
        lock.unlock();
        Result result;
        try {
            result = work();
        } catch (const std::exception& e) {
            log::error(std::string("a job of the worker queue failed: ") + e.what());
        } catch (...) {
            log::error("a job of the worker queue failed");
        }
        work = nullptr;  // what the job captured goes on the worker, not at delivery
        lock.lock();
        running_ = false;
        finished_.push_back(std::move(result));
        done_.notify_all();
    }
}

void WorkerQueue::wait_idle(std::unique_lock<std::mutex>& lock) {
    done_.wait(lock, [&] { return waiting_.empty() && !running_; });
}

void WorkerQueue::deliver() {
    std::deque<Result> ready;
    {
        std::unique_lock lock(mutex_);
        if (undelivered_ == 0) return;
        if (lockstep_) wait_idle(lock);
        ready.swap(finished_);
        undelivered_ -= ready.size();
    }
    // Outside the lock: a result may post the next job.
    for (auto& r : ready)
        if (r) r();
}

void WorkerQueue::finish() {
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            if (undelivered_ == 0) return;
            wait_idle(lock);
        }
        const bool was = lockstep_;
        lockstep_ = false;
        deliver();  // a result that posts again is waited for on the next round
        lockstep_ = was;
    }
}

size_t WorkerQueue::pending() const {
    std::lock_guard lock(mutex_);
    return undelivered_;
}

}  // namespace engine
