#pragma once

#include "RegexEngine.h"

#include <QString>

#include <atomic>
#include <memory>

// A short-lived adapter around one engine object and the match collection of its last
// execution. Matches and sub-matches are numbered from 1 here; the collection numbers them
// from 0. No reader checks its range: an index outside the collection gives the empty text.
// Every failure gives the empty text, 0 or an empty collection. Tests put other engines behind
// it through the factory.
class RegexRunner
{
public:
    explicit RegexRunner(RegexEngineFactory factory = defaultEngineFactory());
    RegexRunner(const RegexRunner& other); // shares the engine object and the collection
    RegexRunner& operator=(const RegexRunner&) = delete;
    ~RegexRunner();

    bool Create(const QString& pattern, bool ignoreCase = true, bool multiline = true, bool global = true);
    QString GetPattern() const;
    QString Replace(const QString& text, const QString& replacement);
    int Execute(const QString& text);
    int MatchCount() const;
    QString MatchText(int i) const;
    QString SubMatchText(int i, int j) const;
    int SubMatchCount() const;

    // Beyond the scripting object: what another thread shares with Execute and Replace to stop
    // them and hear how far they are (RegexEngine::setRunControl; it must outlive the runner's
    // engines), where match i starts
    // (UTF-16 units; -1 outside the collection), why the last Execute or Replace gave nothing,
    // the collection of the last Execute, and the matches that the last Replace rewrote
    // (Replace leaves the former alone).
    void SetRunControl(RunControl* control);
    int MatchStart(int i) const;
    RegexStatus LastFailure() const;
    std::shared_ptr<const MatchCollection> Matches() const;
    std::shared_ptr<const MatchCollection> ReplacedMatches() const;

private:
    RegexEngineFactory m_factory;
    std::shared_ptr<RegexEngine> m_engine;
    std::shared_ptr<const MatchCollection> m_matches;
    std::shared_ptr<const MatchCollection> m_replaced;
    int m_matchCount = 0;
    RegexStatus m_failure;
    RunControl* m_control = nullptr;
};
