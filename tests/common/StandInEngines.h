#pragma once

// Engine factories for tests: an engine that stops every run with a given failure, one that
// cannot be made, and one whose runs wait at a gate that the test opens.

#include "RegexEngine.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

class FailingEngine : public RegexEngine
{
public:
    explicit FailingEngine(RegexStatus status) : m_status(std::move(status)) {}

    std::shared_ptr<const MatchCollection> execute(const QString&) override
    {
        setLastStatus(m_status);
        return nullptr;
    }

    std::optional<QString> replace(const QString&, const QString&,
                                   std::shared_ptr<const MatchCollection>* matches) override
    {
        if (matches)
            matches->reset();
        setLastStatus(m_status);
        return std::nullopt;
    }

private:
    RegexStatus m_status;
};

inline RegexEngineFactory budgetStopFactory()
{
    return [] {
        return std::make_unique<FailingEngine>(
            RegexStatus{RegexFailure::Budget, -1, QStringLiteral("超出匹配的工作量")});
    };
}

inline RegexEngineFactory missingEngineFactory()
{
    return [] { return std::unique_ptr<RegexEngine>(); };
}

// Where the runs of GatedEngine wait: each run enters, then waits until the test opens the gate
// or the run's cancel flag is raised. An opened gate lets every run through at once.
class RunGate
{
public:
    // Waits until `runs` runs in all have entered the gate; false after a minute (a fault).
    bool waitEntered(int runs)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::minutes(1), [&] { return m_entered >= runs; });
    }
    void open()
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    int entered()
    {
        std::lock_guard lock(m_mutex);
        return m_entered;
    }

    // Called by a run: true when the gate was opened, false when `cancelled` said stop first.
    template <class Cancelled> bool pass(Cancelled cancelled)
    {
        std::unique_lock lock(m_mutex);
        ++m_entered;
        m_changed.notify_all();
        // The cancel flag is not a condition the gate is told of: it is looked at every few
        // milliseconds.
        while (!m_open) {
            if (cancelled())
                return false;
            m_changed.wait_for(lock, std::chrono::milliseconds(5));
        }
        return true;
    }

private:
    // The standard library's mutex rather than Qt's: ThreadSanitizer follows it, while a
    // QWaitCondition releases a QMutex inside Qt's library, where it cannot see.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_entered = 0;
    bool m_open = false;
};

// The real engine behind a gate: a run waits at the gate, then matches as the engine does, or
// says it was stopped when its cancel flag was raised first. replace() passes the gate once,
// through execute().
class GatedEngine : public RegexEngine
{
public:
    explicit GatedEngine(std::shared_ptr<RunGate> gate) : m_gate(std::move(gate)) {}

    std::shared_ptr<const MatchCollection> execute(const QString& subject) override
    {
        if (!m_gate->pass([this] { return cancelRequested(); })) {
            setLastStatus(RegexStatus{RegexFailure::Cancelled, -1, QStringLiteral("已停止")});
            return nullptr;
        }
        return RegexEngine::execute(subject);
    }

private:
    std::shared_ptr<RunGate> m_gate;
};

inline RegexEngineFactory gatedFactory(std::shared_ptr<RunGate> gate)
{
    return [gate] { return std::make_unique<GatedEngine>(gate); };
}
