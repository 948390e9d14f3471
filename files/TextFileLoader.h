#pragma once

#include "TextFileReader.h"

#include <QObject>
#include <QString>

#include <memory>

class QThread;

// Opens a text file on a thread of its own, so that the interface thread stays free while a large
// file is read and decoded. Progress and the result arrive as signals on the loader's thread.
class TextFileLoader : public QObject
{
    Q_OBJECT

public:
    explicit TextFileLoader(QObject* parent = nullptr);
    // Cancels a read under way and waits for its thread to end.
    ~TextFileLoader() override;

    // Starts reading path. A read still under way is cancelled first, and nothing more is heard of
    // it: the signals that follow are about this path only.
    void start(const QString& path, const TextFileLimits& limits = {});
    // Stops the read under way; `finished` then reports FileFailure::Cancelled.
    void cancel();
    bool isRunning() const;

signals:
    // At most once per thousandth of the way, so a slow receiver never falls behind the read.
    void progress(qint64 done, qint64 total);
    void finished(const TextFileContents& contents);

private:
    struct Job;
    void stopThread();

    std::shared_ptr<Job> m_job;
    std::unique_ptr<QThread> m_thread;
};
