// A worker that another thread wakes is kept off the waker's CPU until its task begins, and may
// then run on every CPU the process may use again.
#include "WakeElsewhere.h"

#include <QTest>

#include <semaphore>
#include <thread>

#include <sched.h>
#include <unistd.h>

namespace {

cpu_set_t affinityOf(pid_t thread)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    sched_getaffinity(thread, sizeof set, &set);
    return set;
}

} // namespace

class WakeElsewhereTest : public QObject
{
    Q_OBJECT

private slots:
    void keptOffTheWakersCpuUntilTheTaskBegins()
    {
        const cpu_set_t all = affinityOf(0);
        if (CPU_COUNT(&all) < 2)
            QSKIP("one CPU: there is no other to keep the worker on");
        WakeElsewhere wake;

        pid_t workerId = 0;
        std::binary_semaphore firstBegun{0}, secondTask{0}, secondBegun{0}, ended{0};
        std::thread worker([&] {
            wake.taskBegins();
            workerId = gettid();
            firstBegun.release();
            secondTask.acquire();
            wake.taskBegins();
            secondBegun.release();
            ended.acquire();
        });
        firstBegun.acquire();
        const cpu_set_t atFirst = affinityOf(workerId);
        QCOMPARE(CPU_EQUAL(&all, &atFirst), 1);

        // The waker on one CPU, so that its CPU is known when it wakes the worker.
        int wakersCpu = 0;
        while (!CPU_ISSET(wakersCpu, &all))
            ++wakersCpu;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(wakersCpu, &one);
        QCOMPARE(sched_setaffinity(0, sizeof one, &one), 0);
        wake.beforeWaking();
        const cpu_set_t kept = affinityOf(workerId);
        sched_setaffinity(0, sizeof all, &all);

        secondTask.release();
        secondBegun.acquire();
        const cpu_set_t afterwards = affinityOf(workerId);
        ended.release();
        worker.join();

        QVERIFY(!CPU_ISSET(wakersCpu, &kept));
        QCOMPARE(CPU_COUNT(&kept), CPU_COUNT(&all) - 1);
        QCOMPARE(CPU_EQUAL(&all, &afterwards), 1);
    }
};

QTEST_GUILESS_MAIN(WakeElsewhereTest)
#include "tst_wake_elsewhere.moc"
