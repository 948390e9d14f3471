#pragma once

#include "RunControl.h"
#include "WakeElsewhere.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// The runs of one page, each on a worker thread, so that the window answers keys, paints and
// closing while the engine works. The newest run wins: starting a run raises the cancel flag of
// the one in progress, whose result is then never applied. Runs go one at a time, and a given-up
// run lets go of what it found on its worker before the next run starts: a page never holds the
// matches of two runs at once. The work of a run gets its run
// control (for the engine to read the flag from and write its count into) and returns what the
// interface thread then applies in one step.
class BackgroundRun : public QObject
{
    Q_OBJECT

public:
    // Runs on the worker; the function it returns runs on the interface thread, and only if no
    // newer run was started (nor the run given up) in the meantime.
    using Work = std::function<std::function<void()>(RunControl& control)>;

    // How long a run goes on before its progress is told, and how often after that.
    static constexpr int ProgressDelayMs = 150;
    static constexpr int ProgressIntervalMs = 250;

    explicit BackgroundRun(QObject* parent = nullptr);
    // Gives up the run in progress and waits for the worker, which the raised flag ends soon.
    ~BackgroundRun() override;

    void start(Work work);

    // Starts `task` on a second worker, for work that goes along with the run in progress; the
    // run's work may call it. Tasks go one at a time.
    void startAlongside(std::function<void()> task);

    // Gives up the run in progress: its flag is raised and its result is never applied.
    void giveUp();

    // Stops the run in progress by hand: its flag is raised, and what the engine then answers
    // (a run that says it was stopped) is shown as any result is.
    void stop();
    // Whether stop() was called for the run in progress.
    bool stopping() const;

    // Whether a run was started whose result has not been applied or given up yet.
    bool running() const { return m_current != nullptr; }
    // Whether any run was ever started here.
    bool everStarted() const { return m_everStarted; }

    // Handles events until the run in progress has shown its result (or was given up); for
    // programs that drive the window step by step, as the benchmarks and the screenshots do.
    void waitUntilShown();

signals:
    // The newest run's result has just been applied.
    void finished();
    // The run in progress was given up; nothing of it will be shown.
    void givenUp();
    // A run has gone on for ProgressDelayMs, and every ProgressIntervalMs after that while runs
    // follow one another: how many matches the run in progress has found so far.
    void progress(qint64 found);
    // No run is in progress any more after progress() was told: the last one was applied or
    // given up.
    void progressEnded();

    // A run's result is ready on the worker (see m_delivered).
    void delivered(QPrivateSignal);

private:
    // A run's control, and whether it was given up (by a newer run or giveUp): then its result
    // is dropped on the worker as soon as the engine returns.
    struct Job
    {
        RunControl control;
        std::atomic<bool> givenUp{false};
    };

    void tellProgress();
    void endProgress();
    // Applies the newest run's result, if it is among those delivered.
    void applyDelivered();

    // A finished run and what it returned to apply.
    struct Delivery
    {
        std::shared_ptr<Job> job;
        std::function<void()> apply;
    };

    std::shared_ptr<Job> m_current;
    QTimer m_progressTimer;
    bool m_progressShown = false;
    bool m_everStarted = false;
    QThreadPool m_pool;
    QThreadPool m_alongside;
    WakeElsewhere m_runWake;
    WakeElsewhere m_alongsideWake;
    // Results go from the workers to the interface thread through this list and the queued
    // delivered() signal, not in a posted function: the hand-over is then a standard mutex,
    // which ThreadSanitizer follows, rather than Qt's event queue, which it cannot see into.
    std::mutex m_deliveryMutex;
    std::vector<Delivery> m_delivered;
};
