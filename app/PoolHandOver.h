#pragma once

// Starts a task on a thread pool, and waits for a pool, so that ThreadSanitizer sees the
// hand-overs: Qt's library is not built for it, so the order its queue and its wait give
// between the caller and the worker is invisible to it, and everything the task reads would
// look like a race. In other builds these are QThreadPool::start and waitForDone.

#include <QThreadPool>

#include <functional>

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

#if defined(__SANITIZE_THREAD__)
namespace PoolHandOver {
// Released once a task is built and acquired before it reads what it holds; released again
// when a task has ended and acquired once a pool has been waited for.
inline char started;
inline char ended;
} // namespace PoolHandOver
#endif

inline void startOnPool(QThreadPool& pool, std::function<void()> task)
{
#if defined(__SANITIZE_THREAD__)
    std::function<void()> told = [task = std::move(task)] {
        __tsan_acquire(&PoolHandOver::started);
        task();
        __tsan_release(&PoolHandOver::ended);
    };
    __tsan_release(&PoolHandOver::started);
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
    __tsan_acquire(&PoolHandOver::ended);
#endif
}
