#pragma once

#include "MatchCollection.h"

#include <QStringView>

#include <cstdint>
#include <memory>
#include <vector>

// The ECMAScript line terminators: where ^ and $ also hold with Multiline, and where a line of
// a text ends.
constexpr bool isLineTerminator(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029;
}

// A part [start, end) of a subject, in UTF-16 units, that is searched as a subject of its own.
struct SubjectRange
{
    std::int32_t start = 0;
    std::int32_t end = 0;
    bool operator==(const SubjectRange&) const = default;
};

// The lines of a text as an edit box shows them: each ends at a line terminator, CR LF counting
// as one. A text with n line breaks has n + 1 lines, so the empty text is one empty line and a
// text that ends in a break has an empty last line. The ranges exclude the terminators.
std::vector<SubjectRange> splitLines(QStringView text);

// The matches of a search of several ranges of one subject, each range searched on its own.
struct RangeMatches
{
    // Every match of every range, in the order of the ranges, at its offsets in the whole
    // subject; null when the search failed.
    std::shared_ptr<const MatchCollection> matches;
    // The matches of range k are firstMatch[k] .. firstMatch[k + 1] - 1; one entry more than
    // there are ranges, the last being the number of matches.
    std::vector<int> firstMatch;

    int matchCountOf(int range) const
    {
        return firstMatch[static_cast<std::size_t>(range) + 1] - firstMatch[static_cast<std::size_t>(range)];
    }
    // The range that match i belongs to (binary search).
    int rangeOfMatch(int i) const;
};
