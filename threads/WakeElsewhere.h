#pragma once

// Keeps a worker that one thread wakes off the CPU of the thread that wakes it, until the worker
// has begun its task. Linux puts a woken thread on the waker's CPU whenever it does not take the
// other CPUs for idle (a virtual machine's halted CPUs count as busy, for one): the worker then
// waits there until the waker sleeps, or shares that CPU with it while another CPU stays idle.
// A worker that may not run on the waker's CPU is put on another one at once. Elsewhere than on
// Linux, and with a single CPU, nothing is done.
//
// For a worker that is always the same thread, as a pool of one thread that never expires is:
// the worker's id is taken at its first task, and the tasks before that are not kept off.

#include <atomic>

#if defined(__linux__)
#include <sched.h>
#include <unistd.h>
#endif

class WakeElsewhere
{
public:
    WakeElsewhere()
    {
#if defined(__linux__)
        CPU_ZERO(&m_allowed);
        if (sched_getaffinity(0, sizeof m_allowed, &m_allowed) != 0)
            CPU_ZERO(&m_allowed);
#endif
    }

    // On the waker, right before it hands the worker a task.
    void beforeWaking()
    {
#if defined(__linux__)
        const pid_t worker = m_worker.load(std::memory_order_acquire);
        const int here = sched_getcpu();
        if (worker == 0 || here < 0 || !CPU_ISSET(here, &m_allowed) || CPU_COUNT(&m_allowed) < 2)
            return;
        cpu_set_t elsewhere = m_allowed;
        CPU_CLR(here, &elsewhere);
        if (sched_setaffinity(worker, sizeof elsewhere, &elsewhere) == 0)
            m_kept.store(true, std::memory_order_release);
#endif
    }

    // On the worker, as each task begins: the worker may run on every CPU again.
    void taskBegins()
    {
#if defined(__linux__)
        if (m_worker.load(std::memory_order_relaxed) == 0)
            m_worker.store(gettid(), std::memory_order_release);
        if (m_kept.exchange(false, std::memory_order_acq_rel))
            sched_setaffinity(0, sizeof m_allowed, &m_allowed);
#endif
    }

private:
#if defined(__linux__)
    cpu_set_t m_allowed; // the CPUs the process may use, as it started
    std::atomic<pid_t> m_worker{0};
#endif
    std::atomic<bool> m_kept{false};
};
