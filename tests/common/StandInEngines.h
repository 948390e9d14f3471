#pragma once

// Engine factories for tests: an engine that stops every run with a given failure, and one
// that cannot be made.

#include "RegexEngine.h"

#include <memory>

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

inline RegexEngineFactory BudgetStopFactory()
{
    return [] {
        return std::make_unique<FailingEngine>(
            RegexStatus{RegexFailure::Budget, -1, QStringLiteral("超出匹配的工作量")});
    };
}

inline RegexEngineFactory MissingEngineFactory()
{
    return [] { return std::unique_ptr<RegexEngine>(); };
}
