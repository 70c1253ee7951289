/*
 * Runs file replacements on one thread that exists only while jobs wait. Queueing drops waiting
 * jobs for the same path, adds the new job, and starts a thread if none is running; a previous
 * thread that has finished is joined outside the lock. The thread pops jobs in order and writes
 * each one without holding the lock. It records failures with their errno, and when the queue
 * empties it clears running and wakes waiters. The static writer's destructor drains the queue at
 * program end.
 */
#include "platform/BackgroundWrites.h"

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/FileSystem.h"

namespace plat {

namespace {

// id is the number handed back to the caller; tag only travels into a FailedWrite.
struct Job {
    uint64_t id = 0;
    std::string path;
    std::string bytes;
    std::string tag;
};

// Everything below is guarded by lock. The thread runs while `running`; it clears `running` and exits when
// the queue is empty, and the next queued job or waiter joins it.
struct Writer {
    std::mutex lock;
    std::condition_variable idle;
    std::deque<Job> queue;
    std::vector<FailedWrite> failed;
    std::thread thread;
    bool running = false;
    uint64_t lastId = 0;

    ~Writer();
};

Writer& TheWriter() {
    static Writer writer;
    return writer;
}

void RunWriter(Writer* w) {
    std::unique_lock<std::mutex> guard(w->lock);
    while (!w->queue.empty()) {
        Job job = std::move(w->queue.front());
        w->queue.pop_front();
        // The write happens unlocked, so callers can queue more jobs or read the state while the
        // disk is slow.
        guard.unlock();
        // errno is cleared first, so a failure that sets no errno is recorded as 0.
        errno = 0;
        const bool ok = WriteFileAtomic(job.path, job.bytes);
        const int error = errno;
        guard.lock();
        if (!ok) w->failed.push_back({job.id, std::move(job.path), std::move(job.tag), error});
    }
    // running is cleared under the same lock that saw the empty queue. Any job queued after this
    // finds running false and starts a new thread.
    w->running = false;
    w->idle.notify_all();
}

void Drain(Writer& w) {
    std::thread finished;
    {
        std::unique_lock<std::mutex> guard(w.lock);
        // Waits until the thread has emptied the queue, including jobs queued while waiting.
        w.idle.wait(guard, [&w] { return !w.running; });
        finished = std::move(w.thread);
    }
    // A finished thread no longer touches the writer: joined outside the lock.
    if (finished.joinable()) finished.join();
}

Writer::~Writer() {
    Drain(*this);
}

}  // namespace

uint64_t QueueWriteFileAtomic(const std::string& path, std::string bytes, const std::string& tag) {
    Writer& w = TheWriter();
    std::thread finished;
    uint64_t id = 0;
    {
        std::lock_guard<std::mutex> guard(w.lock);
        for (auto it = w.queue.begin(); it != w.queue.end();) {
            // Only jobs still waiting are dropped. A job the thread has already taken is not in
            // the queue, so it completes and the new bytes follow it.
            it = it->path == path ? w.queue.erase(it) : it + 1;
        }
        // Numbers rise even for jobs that are later superseded, so ids in failures can skip
        // values.
        id = ++w.lastId;
        w.queue.push_back({id, path, std::move(bytes), tag});
        if (!w.running) {
            // The old thread has set running false and is finishing; it is taken out here and
            // joined after the lock is released.
            finished = std::move(w.thread);
            w.running = true;
            w.thread = std::thread(RunWriter, &w);
        }
    }
    if (finished.joinable()) finished.join();
    return id;
}

void WaitForFileWrites() {
    Drain(TheWriter());
}

bool FileWritesPending() {
    Writer& w = TheWriter();
    std::lock_guard<std::mutex> guard(w.lock);
    // running stays true through the last write, so a write in progress counts as pending.
    return w.running;
}

std::vector<FailedWrite> TakeFailedFileWrites() {
    Writer& w = TheWriter();
    std::lock_guard<std::mutex> guard(w.lock);
    // Leaves the list empty, so each failure is returned once.
    return std::exchange(w.failed, {});
}

}  // namespace plat
