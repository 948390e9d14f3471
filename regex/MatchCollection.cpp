/*
 * Takes over the offsets of a finished search, in one flat vector or in blocks, and answers
 * lookups by match index from them.
 */
#include "MatchCollection.h"

#include <algorithm>

// The whole vector becomes block 0: shifting any non-negative int index right by 31 gives 0, and
// the mask keeps the index unchanged.
MatchCollection::MatchCollection(QString subject, int groupCount, std::vector<std::int32_t> offsets)
    : m_subject(std::move(subject)), m_groupCount(groupCount), m_blockShift(31),
      m_blockMask((std::size_t(1) << 31) - 1)
{
    // With one group a match takes 4 slots, so 12 offsets make 3 matches.
    const std::size_t perMatch = static_cast<std::size_t>(groupCount + 1) * 2;
    m_count = static_cast<int>(offsets.size() / perMatch);
    m_blocks.push_back(std::move(offsets));
}

MatchCollection::MatchCollection(QString subject, int groupCount, MatchOffsets offsets)
    : m_subject(std::move(subject)), m_groupCount(groupCount), m_count(static_cast<int>(offsets.count())),
      m_blockShift(MatchOffsets::BlockShift), m_blockMask(MatchOffsets::BlockMatches - 1),
      m_blocks(std::move(offsets.m_blocks))
{
}

std::size_t MatchCollection::offsetBytes() const
{
    std::size_t bytes = 0;
    // Capacity, not size: a block reserves its full room before its matches fill it.
    for (const auto& block : m_blocks)
        bytes += block.capacity() * sizeof(std::int32_t);
    return bytes;
}

QStringView MatchCollection::view(int i, int group) const
{
    const int s = start(i, group);
    if (s < 0)
        return {};
    // Points into m_subject, so the view must not outlive that text.
    return QStringView(m_subject).mid(s, end(i, group) - s);
}

int MatchCollection::firstEndingAfter(int offset) const
{
    // Matches are ordered by start and do not overlap, so their ends are ordered too.
    int lo = 0;
    int hi = m_count;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        // Ends 3, 5, 9 with offset 5: mid 1 fails, mid 2 passes, giving 2.
        if (end(mid) > offset)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}
