/*
 * Drives one engine and keeps what its runs gave. Create has to succeed first: it makes and
 * configures the engine, which Execute and Replace then run, copying its status afterwards. The
 * readers answer from the stored results and never start a run. Execute and Replace store their
 * collections separately.
 */
#include "RegexRunner.h"

#include <QCoreApplication>

RegexRunner::RegexRunner(RegexEngineFactory factory) : m_factory(std::move(factory)) {}

// Both runners then drive one engine, so its settings and status are common to them, while each
// stores the results of its own later runs. Create on one gives that one a new engine and leaves
// the other with the old.
RegexRunner::RegexRunner(const RegexRunner& other)
    : m_factory(other.m_factory), m_engine(other.m_engine), m_matches(other.m_matches),
      m_replaced(other.m_replaced), m_matchCount(other.m_matchCount), m_failure(other.m_failure),
      m_control(other.m_control)
{
}

RegexRunner::~RegexRunner()
{
    // The engine goes first, then the collection.
    m_engine.reset();
    m_matches.reset();
}

// The pattern is only stored here, not compiled: an invalid one still returns true, and the syntax
// failure appears with the first Execute or Replace.
bool RegexRunner::Create(const QString& pattern, bool ignoreCase, bool multiline, bool global)
{
    m_matches.reset();
    m_engine.reset();
    m_replaced.reset();
    m_failure = {};
    // Calling an empty std::function would throw; with this test it ends in the same failure as a
    // factory that returns null.
    if (m_factory) {
        std::unique_ptr<RegexEngine> made = m_factory();
        m_engine = std::move(made);
    }
    if (!m_engine) {
        m_failure = {RegexFailure::Engine, -1,
                     QCoreApplication::translate("RegexRunner", "无法创建正则表达式引擎")};
        return false;
    }
    m_matchCount = 0;
    m_engine->setRunControl(m_control);
    m_engine->setIgnoreCase(ignoreCase);
    m_engine->setMultiline(multiline);
    m_engine->setGlobal(global);
    m_engine->setPattern(pattern);
    return true;
}

void RegexRunner::SetRunControl(RunControl* control)
{
    // Remembered as well as passed on, so it may be set before Create, which hands it to the new
    // engine.
    m_control = control;
    if (m_engine)
        m_engine->setRunControl(control);
}

QString RegexRunner::GetPattern() const
{
    return m_engine ? m_engine->pattern() : QString();
}

QString RegexRunner::Replace(const QString& text, const QString& replacement)
{
    if (!m_engine) {
        m_failure = {RegexFailure::Engine, -1,
                     QCoreApplication::translate("RegexRunner", "无法创建正则表达式引擎")};
        return {};
    }
    // The engine fills this only on success, so it is cleared first; otherwise the matches of an
    // earlier Replace would remain after a failure.
    m_replaced.reset();
    std::optional<QString> result = m_engine->replace(text, replacement, &m_replaced);
    m_failure = m_engine->lastStatus();
    // A failure and a replacement that leaves nothing both give the empty text; LastFailure tells
    // them apart.
    return result.value_or(QString());
}

int RegexRunner::Execute(const QString& text)
{
    std::shared_ptr<const MatchCollection> result;
    if (m_engine) {
        result = m_engine->execute(text);
        m_failure = m_engine->lastStatus();
    } else {
        m_failure = {RegexFailure::Engine, -1,
                     QCoreApplication::translate("RegexRunner", "无法创建正则表达式引擎")};
    }
    // A failed run stores null here, so the former collection is gone and the count becomes 0.
    m_matches = std::move(result);
    m_matchCount = m_matches ? m_matches->count() : 0;
    return m_matchCount;
}

int RegexRunner::MatchCount() const
{
    return m_matchCount;
}

QString RegexRunner::MatchText(int i) const
{
    // With three matches, i from 1 to 3 reads items 0 to 2; 0 and 4 give the empty text.
    if (!m_matches || i < 1 || i > m_matches->count())
        return {};
    return m_matches->text(i - 1);
}

QString RegexRunner::SubMatchText(int i, int j) const
{
    if (!m_matches || i < 1 || i > m_matches->count() || j < 1 || j > m_matches->groupCount())
        return {};
    // Only i is shifted: group 0 of the collection is the whole match, so j = 1 is already the
    // first group.
    return m_matches->text(i - 1, j);
}

int RegexRunner::SubMatchCount() const
{
    if (m_matchCount == 0)
        return 0;
    return m_matches ? m_matches->groupCount() : 0;
}

int RegexRunner::MatchStart(int i) const
{
    if (!m_matches || i < 1 || i > m_matches->count())
        return -1;
    return m_matches->start(i - 1);
}

RegexStatus RegexRunner::LastFailure() const
{
    return m_failure;
}

std::shared_ptr<const MatchCollection> RegexRunner::Matches() const
{
    return m_matches;
}

std::shared_ptr<const MatchCollection> RegexRunner::ReplacedMatches() const
{
    return m_replaced;
}
