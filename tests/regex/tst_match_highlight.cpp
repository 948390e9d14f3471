// The matches that a stretch of text meets, which is all a paint of the highlighted matches
// looks at.
#include "MatchCollection.h"
#include "MatchHighlight.h"

#include <QTest>

class MatchHighlightTest : public QObject
{
    Q_OBJECT

private slots:
    // The index arithmetic of the painted matches, on a fixed collection:
    // "ab" at 2..4, an empty match at 4, "xyz" at 6..9, an empty match at 9.
    void matchesMeeting_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");

        QTest::newRow("before every match") << 0 << 2 << 0 << 0;
        QTest::newRow("one unit of the first match") << 0 << 3 << 0 << 1;
        QTest::newRow("from the end of a match: only the empty match there") << 4 << 5 << 1 << 2;
        QTest::newRow("empty stretch") << 4 << 4 << 0 << 0;
        QTest::newRow("across three matches") << 3 << 7 << 0 << 3;
        QTest::newRow("gap between matches") << 5 << 6 << 2 << 2;
        QTest::newRow("the empty match at the text's end") << 9 << 10 << 3 << 4;
        QTest::newRow("past every match") << 10 << 20 << 4 << 4;
        QTest::newRow("the whole text") << 0 << 100 << 0 << 4;
    }

    void matchesMeeting()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, first);
        QFETCH(int, last);
        const MatchCollection matches(QStringLiteral("0123456789"), 0, {2, 4, 4, 4, 6, 9, 9, 9});
        const MatchIndexRange range = ::matchesMeeting(matches, from, to);
        if (first == last) {
            QVERIFY(range.isEmpty());
        } else {
            QCOMPARE(range.first, first);
            QCOMPARE(range.last, last);
        }
    }
};

QTEST_APPLESS_MAIN(MatchHighlightTest)
#include "tst_match_highlight.moc"
