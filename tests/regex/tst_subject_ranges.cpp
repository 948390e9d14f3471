// Ranges of one subject searched each as a subject of its own: the lines of a text, and the
// ranges of the matcher that search them. Every search of ranges must find exactly what
// searches of copies of the ranges find, with or without the literal fast paths.
#include "Matcher.h"
#include "RegexEngine.h"
#include "SubjectRanges.h"

#include <QTest>

#include <random>

namespace {

using Ranges = std::vector<SubjectRange>;

// Builds text from UTF-16 code units, so that separators such as U+2028 can be written as numbers.
// QString copies the units, so the list need not outlive the call.
QString u(std::initializer_list<char16_t> units)
{
    return QString(reinterpret_cast<const QChar*>(std::data(units)), static_cast<qsizetype>(units.size()));
}

// Writes ranges as "start-end" with the end exclusive: {0,1} and {2,4} give "0-1 2-4". An empty
// list gives the empty string.
QString describeRanges(const Ranges& ranges)
{
    QStringList out;
    for (const SubjectRange& r : ranges)
        out << QStringLiteral("%1-%2").arg(r.start).arg(r.end);
    return out.join(QLatin1Char(' '));
}

// "k:start-end(g1,...)" per match, offsets in the whole subject, k the range; "~" for a group
// that took no part.
void describeMatch(QStringList& out, const MatchCollection& m, int i, int range, int shift)
{
    // The shift is 0 for searches of ranges, whose offsets already count in the whole subject, and
    // the range's start for searches of copies. A "c" found at 0 in a copy of 2-4 is thus written
    // as 2-3.
    QString s = QStringLiteral("%1:%2-%3").arg(range).arg(m.start(i) + shift).arg(m.end(i) + shift);
    QStringList groups;
    for (int g = 1; g <= m.groupCount(); ++g) {
        // Asked before the offsets are read, so that the shift is never added to the position of a
        // group that has none.
        groups << (m.participated(i, g)
                       ? QStringLiteral("%1-%2").arg(m.start(i, g) + shift).arg(m.end(i, g) + shift)
                       : QStringLiteral("~"));
    }
    if (!groups.isEmpty())
        s += QLatin1Char('(') + groups.join(QLatin1Char(',')) + QLatin1Char(')');
    out << s;
}

// Keeps failure apart from finding nothing: a null collection gives a "<failed: ...>" text, a
// completed search without matches the empty string.
QString describeFound(const RangeMatches& found, const RegexStatus& status)
{
    if (!found.matches)
        return QStringLiteral("<failed: %1>").arg(status.message);
    QStringList out;
    for (int i = 0; i < found.matches->count(); ++i)
        describeMatch(out, *found.matches, i, found.rangeOfMatch(i), 0);
    return out.join(QLatin1Char(' '));
}

// What searches of copies of the ranges find, shifted to the ranges' places.
QString describeCopies(const QString& pattern, const QString& flags, const QString& subject,
                       const Ranges& ranges)
{
    // One engine serves all the copies; only the subject changes from one execute to the next.
    RegexEngine engine;
    engine.setIgnoreCase(flags.contains(QLatin1Char('i')));
    engine.setMultiline(flags.contains(QLatin1Char('m')));
    engine.setGlobal(flags.contains(QLatin1Char('g')));
    engine.setPattern(pattern);
    QStringList out;
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        const SubjectRange& r = ranges[k];
        // The copy really ends at the range's edges, so anchors, boundaries and lookarounds can't
        // see past them. That makes this plain search the reference for the range search.
        const auto matches = engine.execute(subject.mid(r.start, r.end - r.start));
        // The first failure ends the whole description, since a list of the remaining matches
        // could pass for a complete one.
        if (!matches)
            return QStringLiteral("<failed: %1>").arg(engine.lastStatus().message);
        for (int i = 0; i < matches->count(); ++i)
            describeMatch(out, *matches, i, static_cast<int>(k), r.start);
    }
    return out.join(QLatin1Char(' '));
}

QString searchRanges(const QString& pattern, const QString& flags, const QString& subject,
                     const Ranges& ranges, bool fastPaths)
{
    // Compiles and searches without going through RegexEngine, because findMatchesInRanges takes
    // the switch for the fast paths directly.
    const CompileOutcome c =
        compilePattern(pattern, flags.contains(QLatin1Char('i')), flags.contains(QLatin1Char('m')));
    // The bracketed texts can't equal a list of matches, so a rejected pattern shows up in the
    // failed comparison together with its message.
    if (!c.program)
        return QStringLiteral("<rejected: %1>").arg(c.status.message);
    const RangesOutcome o =
        findMatchesInRanges(*c.program, subject, ranges, flags.contains(QLatin1Char('g')), fastPaths);
    // There is one entry more than there are ranges: the matches of range k run from firstMatch[k]
    // up to, but not including, firstMatch[k + 1]. The last entry closes the last range, and an
    // empty list of ranges still has one entry.
    if (o.found.matches && o.found.firstMatch.size() != ranges.size() + 1)
        return QStringLiteral("<firstMatch has %1 entries>").arg(o.found.firstMatch.size());
    return describeFound(o.found, o.status);
}

} // namespace

// Needed for the Ranges column of the data table and its QFETCH.
Q_DECLARE_METATYPE(Ranges)

class TestSubjectRanges : public QObject
{
    Q_OBJECT

private slots:
    void splitLines_data();
    void splitLines();
    void rangesAreSubjectsOfTheirOwn_data();
    void rangesAreSubjectsOfTheirOwn();
    void linesOfRandomTexts_data();
    void linesOfRandomTexts();
    void oneBudgetForAllRanges();
    void rangeOfMatch();
};

void TestSubjectRanges::splitLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lines");
    QTest::newRow("the empty text is one empty line") << QString() << QStringLiteral("0-0");
    QTest::newRow("no break") << QStringLiteral("abc") << QStringLiteral("0-3");
    QTest::newRow("LF") << QStringLiteral("a\nbc") << QStringLiteral("0-1 2-4");
    QTest::newRow("CR LF is one break") << QStringLiteral("a\r\nb") << QStringLiteral("0-1 3-4");
    QTest::newRow("lone CR") << QStringLiteral("a\rb") << QStringLiteral("0-1 2-3");
    QTest::newRow("LF CR is two breaks") << QStringLiteral("a\n\rb") << QStringLiteral("0-1 2-2 3-4");
    QTest::newRow("U+2028 and U+2029")
        << u({u'a', 0x2028, u'b', 0x2029, u'c'}) << QStringLiteral("0-1 2-3 4-5");
    QTest::newRow("a final break gives an empty last line")
        << QStringLiteral("a\n") << QStringLiteral("0-1 2-2");
    QTest::newRow("a final CR LF") << QStringLiteral("a\r\n") << QStringLiteral("0-1 3-3");
    QTest::newRow("a final lone CR") << QStringLiteral("a\r") << QStringLiteral("0-1 2-2");
    QTest::newRow("only breaks") << QStringLiteral("\n\r\n") << QStringLiteral("0-0 1-1 3-3");
}

void TestSubjectRanges::splitLines()
{
    QFETCH(QString, text);
    QFETCH(QString, lines);
    // The :: picks the free function; the slot of the same name would hide it.
    QCOMPARE(describeRanges(::splitLines(text)), lines);
}

void TestSubjectRanges::rangesAreSubjectsOfTheirOwn_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<Ranges>("ranges");
    QTest::addColumn<QString>("expected"); // hand-checked; also compared with copies

    const QString abcd = QStringLiteral("abcd");
    // The two ranges touch, "ab" and "cd", so a search that looks past an edge finds real letters
    // there and gives a different result.
    const Ranges halves{{0, 2}, {2, 4}};
    QTest::newRow("$ at the end of a range")
        << QStringLiteral("b$") << QStringLiteral("g") << abcd << halves << QStringLiteral("0:1-2");
    QTest::newRow("^ at the start of a range")
        << QStringLiteral("^c") << QStringLiteral("g") << abcd << halves << QStringLiteral("1:2-3");
    QTest::newRow("\\b at a range's edge between letters")
        << QStringLiteral("\\bc") << QStringLiteral("g") << abcd << halves << QStringLiteral("1:2-3");
    QTest::newRow("lookahead sees no further than its range")
        << QStringLiteral("b(?=c)|b(?!c)") << QStringLiteral("g") << abcd << halves
        << QStringLiteral("0:1-2");
    QTest::newRow("a match never crosses into the next range")
        << QStringLiteral("[\\s\\S]+") << QStringLiteral("g") << abcd << halves
        << QStringLiteral("0:0-2 1:2-4");
    // Offset 1 appears twice, once as the end of range 0 and once as the start of range 1. A
    // single search of "ab" would report it only once.
    QTest::newRow("empty matches at every place of each range, its end included")
        << QStringLiteral("x*") << QStringLiteral("g") << QStringLiteral("ab") << Ranges{{0, 1}, {1, 2}}
        << QStringLiteral("0:0-0 0:1-1 1:1-1 1:2-2");
    // Without global the search stops once in each range and not after the first match of the
    // text: "1" at 0 and "3" at 3.
    QTest::newRow("without global the first match of every range")
        << QStringLiteral("\\d") << QString() << QStringLiteral("12 34") << Ranges{{0, 2}, {3, 5}}
        << QStringLiteral("0:0-1 1:3-4");
    // Range 0 holds a single "a", and the group can't borrow the next one from its neighbour.
    // Range 1 has two, so the match is 1-3 with the group at 1-2.
    QTest::newRow("back-reference within its range")
        << QStringLiteral("(a)\\1") << QStringLiteral("g") << QStringLiteral("aaa") << Ranges{{0, 1}, {1, 3}}
        << QStringLiteral("1:1-3(1-2)");
    // Both "x" lie at offsets 1 and 3, outside the ranges.
    QTest::newRow("gaps between ranges are not searched")
        << QStringLiteral("x") << QStringLiteral("g") << QStringLiteral("axbxc")
        << Ranges{{0, 1}, {2, 3}, {4, 5}} << QString();
    // The ranges 0-0 and 1-1 are empty and match ^$, while 0-1 holds the "a" and does not.
    QTest::newRow("empty ranges") << QStringLiteral("^$") << QStringLiteral("g") << QStringLiteral("a")
                                  << Ranges{{0, 0}, {0, 1}, {1, 1}} << QStringLiteral("0:0-0 2:1-1");
    QTest::newRow("no ranges") << QStringLiteral("a") << QStringLiteral("g") << QStringLiteral("a")
                               << Ranges{} << QString();
    // The second "ab" lies at 3-5, across the edge at 4, so neither range contains it whole.
    QTest::newRow("literal set: a word cut by the edge is not found")
        << QStringLiteral("ab|cd") << QStringLiteral("g") << QStringLiteral("abcabd")
        << Ranges{{0, 4}, {4, 6}} << QStringLiteral("0:0-2");
    QTest::newRow("literal set: first of every range")
        << QStringLiteral("ab|cd") << QString() << QStringLiteral("cdab ab") << Ranges{{0, 4}, {4, 7}}
        << QStringLiteral("0:0-2 1:5-7");
    // Offset 2 is in the middle of a line but begins a range, so ^ holds there and "timeout" is
    // found at 2-9. The same goes for offset 12. Range 0, "a ", has no "timeout".
    QTest::newRow("line literal: ^ at a range's start that is no line start")
        << QStringLiteral("^.*timeout") << QStringLiteral("gm") << QStringLiteral("a timeout\nx timeout")
        << Ranges{{0, 2}, {2, 12}, {12, 19}} << QStringLiteral("1:2-9 2:12-19");
}

void TestSubjectRanges::rangesAreSubjectsOfTheirOwn()
{
    QFETCH(QString, pattern);
    QFETCH(QString, flags);
    QFETCH(QString, subject);
    QFETCH(Ranges, ranges);
    QFETCH(QString, expected);
    // The copies are compared with the hand-written text first, which checks the reference itself
    // before the matcher is held to it with and without the fast paths.
    QCOMPARE(describeCopies(pattern, flags, subject, ranges), expected);
    QCOMPARE(searchRanges(pattern, flags, subject, ranges, true), expected);
    QCOMPARE(searchRanges(pattern, flags, subject, ranges, false), expected);
}

void TestSubjectRanges::linesOfRandomTexts_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("flags");
    QTest::newRow("anchored line") << QStringLiteral("^a*b?$") << QStringLiteral("g");
    QTest::newRow("anchored line, multiline") << QStringLiteral("^a*b?$") << QStringLiteral("gm");
    QTest::newRow("empty matches") << QStringLiteral("b*") << QStringLiteral("g");
    // This class also takes line breaks, so a match that ran past the end of its line would show
    // up here.
    QTest::newRow("class across terminators") << QStringLiteral("[\\s\\S]{2}") << QStringLiteral("g");
    QTest::newRow("first of each line") << QStringLiteral("(a)|(b)") << QString();
    QTest::newRow("boundaries") << QStringLiteral("\\b\\w") << QStringLiteral("gi");
    QTest::newRow("literal set") << QStringLiteral("ab|ba|a b") << QStringLiteral("g");
    QTest::newRow("line literal") << QStringLiteral("^.*ab") << QStringLiteral("gm");
}

void TestSubjectRanges::linesOfRandomTexts()
{
    QFETCH(QString, pattern);
    QFETCH(QString, flags);
    // All four line terminators are in the alphabet, next to letters in both cases and a space, so
    // CR LF pairs and empty lines turn up often.
    const char16_t alphabet[] = {u'a', u'b', u'A', u' ', u'\n', u'\r', 0x2028, 0x2029};
    // The seed is fixed and the generator is made anew for each data row, so every pattern sees
    // the same texts and a failure can be repeated.
    std::mt19937 random(11);
    // The upper bound of this distribution is inclusive, hence the size less one.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(alphabet)) - 1);
    // Length 0 is allowed, so the empty text with its one empty line can occur as well.
    std::uniform_int_distribution<int> length(0, 40);
    for (int round = 0; round < 300; ++round) {
        QString subject;
        for (int n = length(random); n > 0; --n)
            subject += QChar(alphabet[pick(random)]);
        const Ranges lines = ::splitLines(subject);
        const QString expected = describeCopies(pattern, flags, subject, lines);
        QCOMPARE(searchRanges(pattern, flags, subject, lines, true), expected);
        QCOMPARE(searchRanges(pattern, flags, subject, lines, false), expected);
    }
}

// Each line here takes a few milliseconds, far below the match limit of a start position and
// with no loop that checks the clock, but all of them together are far beyond the budget of
// the whole text: the search must stop with the budget failure rather than give every line a
// budget of its own (that would take seconds, and complete).
void TestSubjectRanges::oneBudgetForAllRanges()
{
    // The pattern needs 16 letters and then the end, but the "!" keeps the end out of reach, so
    // every attempt fails.
    const QString line = QString(30, u'a') + QLatin1Char('!');
    QString subject;
    for (int k = 0; k < 2000; ++k)
        subject += line + QLatin1Char('\n');
    RegexEngine engine;
    engine.setGlobal(true);
    // Each (?:a|a) can take its letter in two ways, so 16 of them give 2^16 = 65,536 ways to try
    // from one start. The starts 0 to 14 of a line have enough letters for that.
    engine.setPattern(QStringLiteral("(?:a|a)").repeated(16) + QLatin1Char('$'));
    const RangeMatches found = engine.executeRanges(subject, ::splitLines(subject));
    // Lines finished before the stop are not handed out as a partial result; the collection is
    // null for the whole call.
    QVERIFY(!found.matches);
    QCOMPARE(engine.lastStatus().kind, RegexFailure::Budget);

    // One such line alone completes.
    const RangeMatches one = engine.executeRanges(line, ::splitLines(line));
    QVERIFY(one.matches);
    // A collection with no matches means that the search ran to its end, unlike the null one
    // above.
    QCOMPARE(one.matches->count(), 0);
}

void TestSubjectRanges::rangeOfMatch()
{
    // Five ranges with 0, 2, 0, 0 and 1 matches.
    RangeMatches found;
    // Only firstMatch is filled in, as the lookups under test need nothing else. Ranges 2, 3 and 4
    // all begin at match 2, but the first two also end there, so match 2 belongs to range 4. In
    // the same way match 0 belongs to range 1, since range 0 is empty.
    found.firstMatch = {0, 0, 2, 2, 2, 3};
    QCOMPARE(found.rangeOfMatch(0), 1);
    QCOMPARE(found.rangeOfMatch(1), 1);
    QCOMPARE(found.rangeOfMatch(2), 4);
    // The count is the difference of neighbouring entries: 0 - 0 for range 0, 2 - 0 for range 1
    // and 3 - 2 for range 4, which uses the closing entry.
    QCOMPARE(found.matchCountOf(0), 0);
    QCOMPARE(found.matchCountOf(1), 2);
    QCOMPARE(found.matchCountOf(4), 1);
}

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestSubjectRanges)
#include "tst_subject_ranges.moc"
