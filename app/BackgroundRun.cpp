#include "BackgroundRun.h"

#include <QEventLoop>

struct BackgroundRun::Job
{
    std::atomic<bool> cancel{false};
};

BackgroundRun::BackgroundRun(QObject* parent) : QObject(parent) {}

BackgroundRun::~BackgroundRun()
{
    giveUp();
    // The results that the workers post to this object are dropped with it.
    m_pool.waitForDone();
}

void BackgroundRun::start(Work work)
{
    giveUp();
    auto job = std::make_shared<Job>();
    m_current = job;
    m_pool.start([this, job, work = std::move(work)] {
        std::function<void()> apply = work(job->cancel);
        QMetaObject::invokeMethod(
            this,
            [this, job, apply = std::move(apply)] {
                if (job != m_current)
                    return;
                m_current.reset();
                if (apply)
                    apply();
                emit finished();
            },
            Qt::QueuedConnection);
    });
}

void BackgroundRun::giveUp()
{
    if (!m_current)
        return;
    m_current->cancel = true;
    m_current.reset();
    emit givenUp();
}

void BackgroundRun::stop()
{
    if (m_current)
        m_current->cancel = true;
}

bool BackgroundRun::stopping() const
{
    return m_current && m_current->cancel;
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
