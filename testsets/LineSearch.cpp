/*
 * Runs an expression over each line of a text as its own subject and answers lookups on the stored
 * result. The run fills the line ranges and a running index of first matches; finding the line of
 * an offset or of a match is a binary search in one of these ascending lists.
 */
#include "LineSearch.h"

#include <QCoreApplication>

#include <algorithm>

LineSearch LineSearch::run(const QString& pattern, const MatchOptions& options, const QString& text,
                           const RegexEngineFactory& factory, RunControl* control)
{
    LineSearch search;
    search.m_lines = splitLines(text);
    const std::unique_ptr<RegexEngine> engine = factory ? factory() : nullptr;
    if (!engine) {
        search.m_status = {RegexFailure::Engine, -1,
                           QCoreApplication::translate("LineSearch", "无法创建正则引擎")};
        return search;
    }
    engine->setIgnoreCase(options.ignoreCase);
    engine->setMultiline(options.multiline);
    engine->setGlobal(options.global);
    engine->setPattern(pattern);
    engine->setRunControl(control);
    RangeMatches found = engine->executeRanges(text, search.m_lines);
    // Detach the caller's control as soon as the run is over.
    engine->setRunControl(nullptr);
    search.m_status = engine->lastStatus();
    if (found.matches) {
        search.m_matches = std::move(found.matches);
        search.m_firstMatch = std::make_shared<const std::vector<int>>(std::move(found.firstMatch));
        for (int k = 0; k < search.lineCount(); ++k)
            search.m_matchedLines += search.lineMatched(k) ? 1 : 0;
    }
    return search;
}

int LineSearch::lineAt(int offset) const
{
    const auto after = std::upper_bound(m_lines.begin(), m_lines.end(), offset,
                                        [](int at, const SubjectRange& line) { return at < line.start; });
    // With lines starting at 0 and 4, offset 3 gives 1 - 1 = 0. The maximum keeps an offset before
    // the first line at 0.
    return std::max(0, static_cast<int>(after - m_lines.begin()) - 1);
}

int LineSearch::lineOfMatch(int i) const
{
    if (!ok() || i < 0 || i >= matchCount())
        return -1;
    const std::vector<int>& first = *m_firstMatch;
    return static_cast<int>(std::upper_bound(first.begin(), first.end(), i) - first.begin()) - 1;
}

bool LineSearch::lineMatched(int index) const
{
    if (!ok() || index < 0 || index >= lineCount())
        return false;
    const std::vector<int>& first = *m_firstMatch;
    return first[static_cast<std::size_t>(index) + 1] > first[static_cast<std::size_t>(index)];
}
