#include "SubjectRanges.h"

#include <algorithm>

std::vector<SubjectRange> splitLines(QStringView text)
{
    std::vector<SubjectRange> lines;
    const auto length = static_cast<std::int32_t>(text.size());
    const char16_t* units = text.utf16();
    std::int32_t start = 0;
    for (std::int32_t i = 0; i < length; ++i) {
        if (!isLineTerminator(units[i]))
            continue;
        lines.push_back({start, i});
        if (units[i] == u'\r' && i + 1 < length && units[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    lines.push_back({start, length});
    return lines;
}

int RangeMatches::rangeOfMatch(int i) const
{
    // The last k with firstMatch[k] <= i; ranges without matches share their entry with the
    // next range, and upper_bound steps over all of them.
    const auto after = std::upper_bound(firstMatch.begin(), firstMatch.end(), i);
    return static_cast<int>(after - firstMatch.begin()) - 1;
}
