#include "LineSearch.h"

#include <algorithm>

LineSearch LineSearch::run(const QString& pattern, const MatchOptions& options, const QString& text,
                           const RegexEngineFactory& factory)
{
    LineSearch search;
    search.m_lines = splitLines(text);
    const std::unique_ptr<RegexEngine> engine = factory ? factory() : nullptr;
    if (!engine) {
        search.m_status = {RegexFailure::Engine, -1, QStringLiteral("无法创建正则引擎")};
        return search;
    }
    engine->setIgnoreCase(options.ignoreCase);
    engine->setMultiline(options.multiline);
    engine->setGlobal(options.global);
    engine->setPattern(pattern);
    search.m_found = engine->executeRanges(text, search.m_lines);
    search.m_status = engine->lastStatus();
    return search;
}

int LineSearch::lineAt(int offset) const
{
    const auto after = std::upper_bound(m_lines.begin(), m_lines.end(), offset,
                                        [](int at, const SubjectRange& line) { return at < line.start; });
    return std::max(0, static_cast<int>(after - m_lines.begin()) - 1);
}

int LineSearch::matchedLineCount() const
{
    if (!ok())
        return 0;
    int lines = 0;
    for (int k = 0; k < lineCount(); ++k)
        lines += m_found.matchCountOf(k) > 0 ? 1 : 0;
    return lines;
}
