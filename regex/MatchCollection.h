#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

// The matches of one execution. Holds the subject (shared, not copied: QString is
// implicitly shared) and, per match, the start and end offsets of the whole match and of
// every capturing group, in UTF-16 code units. Indexes are 0-based; group 0 is the whole
// match, groups 1..groupCount() the capturing groups in the order of their "(".
class MatchCollection
{
public:
    MatchCollection() = default;
    MatchCollection(QString subject, int groupCount, std::vector<std::int32_t> offsets);

    int count() const { return m_count; }
    int groupCount() const { return m_groupCount; }
    const QString& subject() const { return m_subject; }

    // -1 for a group that took no part in match i. No range checks: callers check.
    int start(int i, int group = 0) const { return m_offsets[slot(i, group)]; }
    int end(int i, int group = 0) const { return m_offsets[slot(i, group) + 1]; }
    bool participated(int i, int group) const { return start(i, group) >= 0; }

    // The text of group `group` of match i; empty for a group that took no part.
    QStringView view(int i, int group = 0) const;
    QString text(int i, int group = 0) const { return view(i, group).toString(); }

    // Index of the first match whose end is after `offset` (binary search); count() when none.
    int firstEndingAfter(int offset) const;

    // Memory held by the offsets, in bytes (the subject is shared and not counted).
    std::size_t offsetBytes() const { return m_offsets.capacity() * sizeof(std::int32_t); }

private:
    std::size_t slot(int i, int group) const
    {
        return (static_cast<std::size_t>(i) * static_cast<std::size_t>(m_groupCount + 1) +
                static_cast<std::size_t>(group)) * 2;
    }

    QString m_subject;
    int m_groupCount = 0;
    int m_count = 0;
    std::vector<std::int32_t> m_offsets;
};
