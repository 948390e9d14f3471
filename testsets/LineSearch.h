#pragma once

#include "MatchOptions.h"
#include "RegexEngine.h"

#include <QString>

#include <memory>
#include <vector>

// The per-line mode of a search: every line of the text (splitLines: ended by CR LF, LF, CR,
// U+2028 or U+2029) is a subject of its own, so ^ and $ hold at the ends of each line without
// Multiline, and no match reaches into another line. With Global every match of each line is
// found, without it the first match of each line. The matches keep their offsets in the whole
// text, so that the list and the highlighting of the whole text show them as they show those
// of an ordinary run; each match knows its line.
class LineSearch
{
public:
    // Runs `pattern` over the lines of `text` with an engine made by `factory`.
    // A run on a worker thread shares `control` with its starter (RegexEngine::setRunControl).
    static LineSearch run(const QString& pattern, const MatchOptions& options, const QString& text,
                          const RegexEngineFactory& factory = defaultEngineFactory(),
                          RunControl* control = nullptr);

    // Whether the run completed (possibly without a match); status() says why not.
    bool ok() const { return m_matches != nullptr; }
    const RegexStatus& status() const { return m_status; }

    // Every match of every line, in order; null when the run failed.
    std::shared_ptr<const MatchCollection> matches() const { return m_matches; }
    int matchCount() const { return m_matches ? m_matches->count() : 0; }
    // The matches of line k are firstMatch[k] .. firstMatch[k + 1] - 1 (one entry more than
    // there are lines); null when the run failed. Shared, for a list to number its rows with.
    std::shared_ptr<const std::vector<int>> lineFirstMatches() const { return m_firstMatch; }

    // Lines are indexed from 0; their ranges exclude the line terminators.
    int lineCount() const { return static_cast<int>(m_lines.size()); }
    const SubjectRange& line(int index) const { return m_lines[static_cast<std::size_t>(index)]; }
    // The line of match i, and the line that holds an offset of the text (the line before a
    // terminator holds the terminator).
    int lineOfMatch(int i) const;
    int lineAt(int offset) const;
    // Whether line `index` has a match (a match of zero length counts); false after a failed run.
    bool lineMatched(int index) const;
    int matchedLineCount() const { return m_matchedLines; }

private:
    std::vector<SubjectRange> m_lines;
    std::shared_ptr<const MatchCollection> m_matches;
    std::shared_ptr<const std::vector<int>> m_firstMatch;
    int m_matchedLines = 0; // counted once, by the run
    RegexStatus m_status;
};
