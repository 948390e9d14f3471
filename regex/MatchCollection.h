#pragma once

#include "MatchFeed.h"

#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

// The offsets of matches as a search finds them, appended one match at a time into blocks of
// BlockMatches matches that never move: growing costs no copy, and the memory held stays
// within one block of what the matches need.
class MatchOffsets
{
public:
    static constexpr int BlockShift = 16;
    static constexpr std::size_t BlockMatches = std::size_t(1) << BlockShift;

    static_assert(BlockShift == MatchFeed::BlockShift);

    explicit MatchOffsets(int groupCount) : m_stride(static_cast<std::size_t>(groupCount + 1) * 2) {}
    MatchOffsets(MatchOffsets&& other) noexcept
        : m_stride(other.m_stride), m_count(other.m_count), m_blocks(std::move(other.m_blocks)),
          m_feed(std::exchange(other.m_feed, nullptr))
    {
    }
    MatchOffsets& operator=(MatchOffsets&&) = delete;
    // A feed not closed yet is closed as failed: its reader lets go before the blocks go.
    ~MatchOffsets() { closeFeed(false); }

    // Tells `feed`, opened for this search, of the matches as they are appended.
    void feedTo(MatchFeed* feed) { m_feed = feed; }
    // Tells the feed that no more matches come (see MatchFeed::close).
    void closeFeed(bool complete)
    {
        if (m_feed)
            std::exchange(m_feed, nullptr)->close(m_count, complete);
    }

    // The slots of one more match (start and end of the match, then of each group), all -1.
    std::int32_t* append()
    {
        if ((m_count & (MatchFeed::Piece - 1)) == 0) {
            // Every match before this one is written in full.
            if (m_feed && m_count > 0)
                m_feed->publish(m_count);
            if ((m_count & (BlockMatches - 1)) == 0) {
                m_blocks.emplace_back();
                m_blocks.back().reserve(BlockMatches * m_stride);
                if (m_feed)
                    m_feed->addBlock(m_blocks.back().data());
            }
        }
        std::vector<std::int32_t>& block = m_blocks.back();
        const std::size_t used = (m_count & (BlockMatches - 1)) * m_stride;
        // Filled with -1 in steps that double, inside the reserved block so that nothing moves:
        // growing one match at a time would call into the vector for every match (unoptimised
        // builds pay dearly for that), and filling the whole block at once would touch megabytes
        // for a single match of an expression with many groups.
        if (used == block.size())
            block.resize(std::min(block.capacity(), std::max<std::size_t>(2 * used, 64 * m_stride)), -1);
        ++m_count;
        return block.data() + used;
    }

    std::size_t count() const { return m_count; }

private:
    friend class MatchCollection;
    std::size_t m_stride;
    std::size_t m_count = 0;
    std::vector<std::vector<std::int32_t>> m_blocks;
    MatchFeed* m_feed = nullptr;
};

// The matches of one execution. Holds the subject (shared, not copied: QString is
// implicitly shared) and, per match, the start and end offsets of the whole match and of
// every capturing group, in UTF-16 code units. Indexes are 0-based; group 0 is the whole
// match, groups 1..groupCount() the capturing groups in the order of their "(".
class MatchCollection
{
public:
    MatchCollection() = default;
    MatchCollection(QString subject, int groupCount, std::vector<std::int32_t> offsets);
    MatchCollection(QString subject, int groupCount, MatchOffsets offsets);

    int count() const { return m_count; }
    int groupCount() const { return m_groupCount; }
    const QString& subject() const { return m_subject; }

    // -1 for a group that took no part in match i. No range checks: callers check.
    int start(int i, int group = 0) const { return slot(i, group)[0]; }
    int end(int i, int group = 0) const { return slot(i, group)[1]; }
    bool participated(int i, int group) const { return start(i, group) >= 0; }

    // The text of group `group` of match i; empty for a group that took no part.
    QStringView view(int i, int group = 0) const;
    QString text(int i, int group = 0) const { return view(i, group).toString(); }

    // Index of the first match whose end is after `offset` (binary search); count() when none.
    int firstEndingAfter(int offset) const;

    // Memory held by the offsets, in bytes (the subject is shared and not counted).
    std::size_t offsetBytes() const;

private:
    const std::int32_t* slot(int i, int group) const
    {
        const auto n = static_cast<std::size_t>(i);
        const std::vector<std::int32_t>& block = m_blocks[n >> m_blockShift];
        return block.data() + ((n & m_blockMask) * static_cast<std::size_t>(m_groupCount + 1) +
                               static_cast<std::size_t>(group)) *
                                  2;
    }

    QString m_subject;
    int m_groupCount = 0;
    int m_count = 0;
    // Match i is in block i >> m_blockShift, at index i & m_blockMask.
    int m_blockShift = 0;
    std::size_t m_blockMask = 0;
    std::vector<std::vector<std::int32_t>> m_blocks;
};
