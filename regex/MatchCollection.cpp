#include "MatchCollection.h"

#include <algorithm>

MatchCollection::MatchCollection(QString subject, int groupCount, std::vector<std::int32_t> offsets)
    : m_subject(std::move(subject)), m_groupCount(groupCount), m_offsets(std::move(offsets))
{
    const std::size_t perMatch = static_cast<std::size_t>(groupCount + 1) * 2;
    m_count = static_cast<int>(m_offsets.size() / perMatch);
}

QStringView MatchCollection::view(int i, int group) const
{
    const int s = start(i, group);
    if (s < 0)
        return {};
    return QStringView(m_subject).mid(s, end(i, group) - s);
}

int MatchCollection::firstEndingAfter(int offset) const
{
    // Matches are ordered by start and do not overlap, so their ends are ordered too.
    int lo = 0;
    int hi = m_count;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (end(mid) > offset)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}
