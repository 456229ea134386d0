/*
 * Runs queued write jobs one at a time, in order, on a single writer thread that the first Add
 * starts, and hands their failures back to the program's thread. Add queues a job and counts it
 * pending. Run takes each job, drops the lock while the write runs, records any exception with its
 * handler, then lowers the pending count. Finish waits for that count to reach zero and runs the
 * stored handlers, and a failure also posts ReportFailures to the event loop. The destructor stops
 * the thread only once the queue is empty.
 */
#include "platform/background_writes.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>


namespace vb {
namespace {

struct Failure {
    Error error;
    std::function<void(const Error&)> failed;
};

class Writer {
public:
    ~Writer()
    {
        {
            std::lock_guard<std::mutex> hold(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Add(std::function<void()> write, std::function<void(const Error&)> failed)
    {
        {
            std::lock_guard<std::mutex> hold(mutex_);
            if (!thread_.joinable()) {
                thread_ = std::thread([this] { Run(); });
                // writerId_ lets Finish recognise a call made from inside a write, which would
                // otherwise wait forever on its own pending count.
                writerId_ = thread_.get_id();
            }
            jobs_.push_back({std::move(write), std::move(failed)});
            ++pending_;
        }
        wake_.notify_all();
    }

    void Finish()
    {
        // A write that replaces a file itself asks for the writes before it:
        // on the writer thread those are done already.
        if (std::this_thread::get_id() == writerId_) return;
        {
            std::unique_lock<std::mutex> hold(mutex_);
            done_.wait(hold, [this] { return pending_ == 0; });
        }
        ReportFailures();
    }

    // Runs the failures' handlers on the program's thread.
    void ReportFailures()
    {
        std::vector<Failure> failures;
        {
            std::lock_guard<std::mutex> hold(mutex_);
            // Swapping under the lock empties the shared list, so each handler runs once even when
            // both the posted report and Finish run. Handlers run without the lock held.
            failures.swap(failures_);
        }
        for (Failure& f : failures)
            if (f.failed) f.failed(f.error);
    }

private:
    struct Job {
        std::function<void()> write;
        std::function<void(const Error&)> failed;
    };

    void Run()
    {
        std::unique_lock<std::mutex> hold(mutex_);
        for (;;) {
            wake_.wait(hold, [this] { return stopping_ || !jobs_.empty(); });
            // At the program's end the writes given still land.
            if (jobs_.empty()) return;
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            // The write runs unlocked, so Add can queue more jobs meanwhile.
            hold.unlock();
            bool failedNow = false;
            try {
                job.write();
            } catch (const Error& e) {
                std::lock_guard<std::mutex> again(mutex_);
                failures_.push_back({e, std::move(job.failed)});
                failedNow = true;
            } catch (...) {
                std::lock_guard<std::mutex> again(mutex_);
                // Any other exception counts as a device I/O error, so the handler still runs.
                failures_.push_back({Error(errDeviceIO), std::move(job.failed)});
                failedNow = true;
            }
            if (failedNow) PostFailureReport();
            hold.lock();
            // The count drops only after any failure is recorded, so a woken Finish sees every
            // failure it waited for.
            --pending_;
            done_.notify_all();
        }
    }

    void PostFailureReport()
    {
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [this] { ReportFailures(); }, Qt::QueuedConnection);
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<Job> jobs_;
    std::vector<Failure> failures_;
    int pending_ = 0;
    bool stopping_ = false;
    std::thread thread_;
    std::thread::id writerId_;
};

Writer& TheWriter()
{
    // Kept across the reset: the writer thread; the reset lets its writes
    // finish first.
    static Writer writer;
    return writer;
}

}  // namespace

void WriteInBackground(std::function<void()> write, std::function<void(const Error&)> failed)
{
    TheWriter().Add(std::move(write), std::move(failed));
}

void FinishBackgroundWrites() { TheWriter().Finish(); }

}  // namespace vb
