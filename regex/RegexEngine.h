#pragma once

#include "MatchCollection.h"
#include "RegexStatus.h"
#include "RunControl.h"
#include "SubjectRanges.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// The expression engine: the four settings of a scripting RegExp object (IgnoreCase,
// Multiline, Global, Pattern), Execute and Replace. The dialect is ECMAScript 5 with
// Annex B, without the u flag, matched on UTF-16 code units.
class RegexEngine
{
public:
    RegexEngine();
    virtual ~RegexEngine();
    RegexEngine(const RegexEngine&) = delete;
    RegexEngine& operator=(const RegexEngine&) = delete;

    void setIgnoreCase(bool on);
    void setMultiline(bool on);
    void setGlobal(bool on);
    void setPattern(const QString& pattern);

    // Shared with another thread for execute, executeRanges and replace: its cancel flag stops
    // them (they read it wherever they read their work budget and then fail with
    // RegexFailure::Cancelled), and they write into it how many matches they have found so far.
    // It must outlive every run; nullptr (the default) stops nothing and is told nothing.
    void setRunControl(RunControl* control);

    bool ignoreCase() const;
    bool multiline() const;
    bool global() const;
    QString pattern() const;

    // All matches (Global) or the first one. nullptr when the expression is rejected, the
    // work budget ran out or the engine failed; lastStatus() says which.
    virtual std::shared_ptr<const MatchCollection> execute(const QString& subject);

    // Each range of `subject` searched as a subject of its own, as execute() would search a copy
    // of it (every match of the range with Global, its first one otherwise), under the work
    // budget of the whole subject. The ranges must be in order and must not overlap (the lines
    // of splitLines, for one). matches is null on failure; lastStatus() says why.
    RangeMatches executeRanges(const QString& subject, const std::vector<SubjectRange>& ranges);

    // The subject with every match (Global) or the first one rewritten by the replacement
    // template ($$, $&, $`, $', $n, $nn). std::nullopt on failure; lastStatus() says why.
    // When `matches` is given it receives the collection of the matches that were replaced.
    virtual std::optional<QString> replace(const QString& subject, const QString& replacement,
                                           std::shared_ptr<const MatchCollection>* matches = nullptr);

    const RegexStatus& lastStatus() const;

    // Whether the current Pattern, IgnoreCase and Multiline make a valid expression; the
    // failure (with position and message) when they do not. Does not touch lastStatus().
    RegexStatus check() const;

    // The PCRE2 pattern (16-bit code units, no UTF) that the current settings translate to,
    // and the options it is compiled with; empty and 0 when the expression is rejected. Lets
    // a benchmark run PCRE2 itself on the same pattern.
    QString translatedPattern() const;
    std::uint32_t compileOptions() const;

protected:
    // For engines that stand in for this one (tests): the status that lastStatus() reports.
    void setLastStatus(const RegexStatus& status);
    // For engines that stand in for this one: whether the cancel flag of setRunControl is raised.
    bool cancelRequested() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Makes the engine object; returns nullptr when it cannot be made. Tests replace it.
using RegexEngineFactory = std::function<std::unique_ptr<RegexEngine>()>;
RegexEngineFactory defaultEngineFactory();
