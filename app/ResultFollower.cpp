#include "ResultFollower.h"

#include "MatchCollection.h"

#include <QFont>

#include <algorithm>

ResultFollower::ResultFollower(TextAdvances::Snapshot tables, QString fontKey)
    : m_tables(std::move(tables)), m_fontKey(std::move(fontKey))
{
    // The reader counts as begun from the start, so that it follows even a search that ends
    // before follow() is called: the feed's close then waits for follow() to let go. A result
    // the fit measures cell by cell needs no sums, and is not waited for.
    m_feed.begin(MeasuredUpTo + 1);
}

void ResultFollower::follow()
{
    std::size_t read = 0;
    for (;;) {
        const MatchFeed::Published published = m_feed.waitBeyond(read);
        // Nothing more is read of a failed search, nor of a result the fit measures cell by
        // cell; the search need not have waited, so nothing here is written either.
        if (published.closed &&
            (!published.complete || published.count <= static_cast<std::size_t>(MeasuredUpTo)))
            break;
        if (read == 0)
            m_surveys = GroupSurveys(m_feed.groupCount() + 1);
        // In pieces, so that a run that is given up is let go of soon.
        while (read < published.count && !m_feed.dropped()) {
            const std::size_t last = std::min(published.count, read + MatchFeed::Piece);
            survey(read, last);
            read = last;
        }
        if (read < published.count)
            break;
        if (published.closed) {
            m_rows = read;
            m_complete = true;
            break;
        }
    }
    m_feed.end();
}

void ResultFollower::survey(std::size_t first, std::size_t last)
{
    const auto cell = [this](int row, int group) {
        const std::int32_t* at = m_feed.offsetsOf(static_cast<std::size_t>(row)) + 2 * group;
        return at[0] < 0 ? QStringView() : QStringView(m_subject.constData() + at[0], at[1] - at[0]);
    };
    for (int group = 0; group <= m_feed.groupCount(); ++group)
        surveyGroupRows(cell, group, m_tables, static_cast<int>(first), static_cast<int>(last),
                        m_surveys.surveys[group], m_surveys.later[group]);
}

const GroupSurveys* ResultFollower::surveysOf(const MatchCollection& matches, const QFont& font) const
{
    if (!m_complete || m_rows != static_cast<std::size_t>(matches.count()) ||
        static_cast<int>(m_surveys.surveys.size()) != matches.groupCount() + 1 || font.key() != m_fontKey ||
        matches.subject().constData() != m_subject.constData())
        return nullptr;
    return &m_surveys;
}
