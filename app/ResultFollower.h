#pragma once

#include "ColumnSurvey.h"
#include "MatchFeed.h"
#include "TextAdvances.h"

#include <QString>

#include <atomic>

class MatchCollection;
class QFont;

// Sums the widths of the result list's cells while a search goes on: a worker follows the
// matches through the run's feed as the engine finds them, so that fitting the list's columns
// afterwards has little left to do. Made on the interface thread with the list's font tables as
// they stand; given the run's text and then follow() on a worker; the run closes the feed before it
// returns (which waits for follow() where it reads), and only then does surveysOf read what was
// found.
class ResultFollower
{
public:
    ResultFollower(TextAdvances::Snapshot tables, QString fontKey);

    // On the run's worker, before follow() is started: the text the run searches.
    void setSubject(QString subject) { m_subject = std::move(subject); }

    // For the run's control: the engine tells it of its matches.
    MatchFeed& feed() { return m_feed; }

    // On a worker: reads the matches as the feed gives them, until it closes.
    void follow();

    // After the run: the surveys of every group column of `matches`, if they are the matches
    // that were followed, every one was read, and `font` is the font of the tables; else null.
    const GroupSurveys* surveysOf(const MatchCollection& matches, const QFont& font) const;

private:
    // Sums rows first..last-1 of every group.
    void survey(std::size_t first, std::size_t last);

    MatchFeed m_feed;
    const TextAdvances::Snapshot m_tables;
    const QString m_fontKey;
    QString m_subject;
    // Written by follow() only, read by surveysOf once the feed is closed.
    GroupSurveys m_surveys;
    std::size_t m_rows = 0;
    bool m_complete = false;
};
