#include "TextFileLoader.h"

#include "ThreadHandOver.h"

#include <QPointer>
#include <QThread>

#include <atomic>

struct TextFileLoader::Job
{
    std::atomic_bool cancelled = false;
    bool done = false; // touched on the loader's thread only
};

TextFileLoader::TextFileLoader(QObject* parent) : QObject(parent) {}

TextFileLoader::~TextFileLoader()
{
    stopThread();
}

void TextFileLoader::start(const QString& path, const TextFileLimits& limits)
{
    stopThread();
    auto job = std::make_shared<Job>();
    m_job = job;
    // Signals are sent from the loader's thread, through queued calls that name the job they
    // belong to: a call of a job that has been replaced (or of a destroyed loader) is dropped.
    QPointer<TextFileLoader> self(this);
    m_thread.reset(threadRunning([self, job, path, limits] {
        qint64 lastShown = -1;
        const FileProgress report = [&](qint64 done, qint64 total) {
            if (job->cancelled.load())
                return false;
            const qint64 permille = total > 0 ? done * 1000 / total : 1000;
            if (permille != lastShown) {
                lastShown = permille;
                postTo(self, [self, job, done, total] {
                    if (self && self->m_job == job && !job->done)
                        emit self->progress(done, total);
                });
            }
            return true;
        };
        TextFileContents contents = readTextFile(path, report, limits);
        postTo(self, [self, job, contents = std::move(contents)] {
            if (!self || self->m_job != job)
                return;
            job->done = true;
            emit self->finished(contents);
        });
    }));
    m_thread->start();
}

void TextFileLoader::cancel()
{
    if (m_job)
        m_job->cancelled.store(true);
}

bool TextFileLoader::isRunning() const
{
    return m_job && !m_job->done;
}

void TextFileLoader::stopThread()
{
    if (m_job)
        m_job->cancelled.store(true);
    m_job.reset();
    if (m_thread) {
        waitForThread(*m_thread);
        m_thread.reset();
    }
}
