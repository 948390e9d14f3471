#include "BackgroundRun.h"

#include "ThreadHandOver.h"

#include <QEventLoop>

BackgroundRun::BackgroundRun(QObject* parent) : QObject(parent)
{
    // One run at a time: a newer run starts once the given-up one has noticed its flag (the
    // engine reads it a few hundred times a second) and dropped its result.
    m_pool.setMaxThreadCount(1);
    m_alongside.setMaxThreadCount(1);
    // Each pool keeps its one thread, which WakeElsewhere then knows from the first task on.
    m_pool.setExpiryTimeout(-1);
    m_alongside.setExpiryTimeout(-1);
    m_progressTimer.setSingleShot(false);
    connect(&m_progressTimer, &QTimer::timeout, this, &BackgroundRun::tellProgress);
    connect(this, &BackgroundRun::delivered, this, &BackgroundRun::applyDelivered, Qt::QueuedConnection);
}

BackgroundRun::~BackgroundRun()
{
    giveUp();
    // The results that the workers post to this object are dropped with it.
    waitForPool(m_pool);
    waitForPool(m_alongside);
}

void BackgroundRun::startAlongside(std::function<void()> task)
{
    // Called on the run's worker: the task goes on another CPU than the run's.
    m_alongsideWake.beforeWaking();
    startOnPool(m_alongside, [this, task = std::move(task)] {
        m_alongsideWake.taskBegins();
        task();
    });
}

void BackgroundRun::start(Work work)
{
    m_everStarted = true;
    if (m_current) {
        m_current->givenUp = true;
        m_current->control.cancel = true;
        m_current.reset();
        emit givenUp();
    }
    auto job = std::make_shared<Job>();
    m_current = job;
    // Runs that follow one another while the progress shows keep it showing: its next telling
    // is about the newest run.
    if (!m_progressShown)
        m_progressTimer.start(ProgressDelayMs);
    // The run starts on another CPU than this thread's, which goes on with the key's work
    // (painting what was typed) meanwhile.
    m_runWake.beforeWaking();
    startOnPool(m_pool, [this, job, work = std::move(work)] {
        m_runWake.taskBegins();
        std::function<void()> apply = work(job->control);
        // What a given-up run found goes here, on the worker, not after a trip through the
        // window's event queue.
        if (job->givenUp) {
            apply = nullptr;
            return;
        }
        {
            std::lock_guard lock(m_deliveryMutex);
            m_delivered.push_back({job, std::move(apply)});
        }
        emit delivered(QPrivateSignal());
    });
}

void BackgroundRun::applyDelivered()
{
    std::vector<Delivery> delivered;
    {
        std::lock_guard lock(m_deliveryMutex);
        delivered.swap(m_delivered);
    }
    for (Delivery& d : delivered) {
        if (d.job != m_current)
            continue;
        m_current.reset();
        endProgress();
        if (d.apply)
            d.apply();
        emit finished();
    }
}

void BackgroundRun::giveUp()
{
    if (!m_current)
        return;
    m_current->givenUp = true;
    m_current->control.cancel = true;
    m_current.reset();
    endProgress();
    emit givenUp();
}

void BackgroundRun::stop()
{
    if (m_current)
        m_current->control.cancel = true;
}

bool BackgroundRun::stopping() const
{
    return m_current && m_current->control.cancel;
}

void BackgroundRun::tellProgress()
{
    if (!m_current) {
        endProgress();
        return;
    }
    if (!m_progressShown) {
        m_progressShown = true;
        m_progressTimer.start(ProgressIntervalMs);
    }
    emit progress(m_current->control.found.load(std::memory_order_relaxed));
}

void BackgroundRun::endProgress()
{
    m_progressTimer.stop();
    if (!m_progressShown)
        return;
    m_progressShown = false;
    emit progressEnded();
}

void BackgroundRun::waitUntilShown()
{
    if (!running())
        return;
    QEventLoop loop;
    connect(this, &BackgroundRun::finished, &loop, &QEventLoop::quit);
    connect(this, &BackgroundRun::givenUp, &loop, &QEventLoop::quit);
    loop.exec();
}
