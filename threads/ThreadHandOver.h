#pragma once

// Hands work from one thread to another through Qt (a thread pool, a thread of its own, a call
// queued to an object's thread) so that ThreadSanitizer sees the hand-overs: Qt's library is not
// built for it, so the order its queues and waits give between the threads is invisible to it,
// and everything the other side reads would look like a race. In other builds these are exactly
// the Qt calls they wrap.

#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <QThreadPool>

#include <functional>
#include <utility>

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);

namespace ThreadHandOver {
// Released once a task is built and acquired before it reads what it holds; released again
// when a task or a thread has ended and acquired once it has been waited for; released when a
// call is queued and acquired before it runs or is dropped.
inline char started;
inline char ended;
inline char queued;
} // namespace ThreadHandOver
#endif

// Starts `task` on `pool` (QThreadPool::start).
inline void startOnPool(QThreadPool& pool, std::function<void()> task)
{
#if defined(__SANITIZE_THREAD__)
    std::function<void()> told = [task = std::move(task)] {
        __tsan_acquire(&ThreadHandOver::started);
        task();
        __tsan_release(&ThreadHandOver::ended);
    };
    __tsan_release(&ThreadHandOver::started);
    pool.start(std::move(told));
#else
    pool.start(std::move(task));
#endif
}

// Waits until every task of the pool has ended (QThreadPool::waitForDone).
inline void waitForPool(QThreadPool& pool)
{
    pool.waitForDone();
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(&ThreadHandOver::ended);
#endif
}

// A thread of its own that runs `work` once started (QThread::create).
inline QThread* threadRunning(std::function<void()> work)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(&ThreadHandOver::started);
    return QThread::create([work = std::move(work)] {
        __tsan_acquire(&ThreadHandOver::started);
        work();
        __tsan_release(&ThreadHandOver::ended);
    });
#else
    return QThread::create(std::move(work));
#endif
}

// Waits until a thread made by threadRunning has ended (QThread::wait).
inline void waitForThread(QThread& thread)
{
    thread.wait();
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(&ThreadHandOver::ended);
#endif
}

// Queues `call` to run on the thread of `receiver` (a QObject pointer or a QPointer), as
// QMetaObject::invokeMethod with a queued connection does: a call to a receiver that is gone
// is dropped.
template <class Receiver, class Call> void postTo(const Receiver& receiver, Call call)
{
#if defined(__SANITIZE_THREAD__)
    // Qt copies the call into its queue after it is handed over, so every copy is released
    // once it is made; the call is told wherever it ends: run, or dropped with its receiver.
    struct Told
    {
        Call call;
        explicit Told(Call c) : call(std::move(c)) { __tsan_release(&ThreadHandOver::queued); }
        Told(Told&& other) : call(std::move(other.call)) { __tsan_release(&ThreadHandOver::queued); }
        Told(const Told& other) : call(other.call) { __tsan_release(&ThreadHandOver::queued); }
        ~Told() { __tsan_acquire(&ThreadHandOver::queued); }
        // Qt's queue counts its references to the call inside its library, so the poster may be
        // the one that deletes it after it has run: what the call read is released for that.
        void operator()()
        {
            __tsan_acquire(&ThreadHandOver::queued);
            call();
            __tsan_release(&ThreadHandOver::queued);
        }
    };
    QMetaObject::invokeMethod(receiver, Told(std::move(call)), Qt::QueuedConnection);
#else
    QMetaObject::invokeMethod(receiver, std::move(call), Qt::QueuedConnection);
#endif
}
