// The per-line mode: every line of the text a subject of its own. Its answers are compared with
// running the same lines one by one, each as a text of its own, through the engine.
#include "LineSearch.h"

#include <QRegularExpression>
#include <QTest>

#include <random>

namespace {

// The lines as a user sees them in the box, split independently of the code under test.
QStringList linesOf(const QString& text)
{
    // CR LF stands first in the alternation, so the pair counts as one break; with the single
    // characters first, "a\r\nb" would give a false empty line between a and b. split() keeps
    // empty parts by default, so "a\n\nb\n" gives four lines, the last one empty.
    static const QRegularExpression breaks(QStringLiteral("\r\n|[\n\r\u2028\u2029]"));
    return text.split(breaks);
}

// The braces fill the options by position: ignore case, multiline, global. Letters other than i, m
// and g are ignored, and an empty string leaves all three off.
MatchOptions optionsOf(const QString& flags)
{
    return {flags.contains(QLatin1Char('i')), flags.contains(QLatin1Char('m')),
            flags.contains(QLatin1Char('g'))};
}

// "line:text[groups]" per match, and which lines matched; from the lines run one by one.
struct Answers
{
    QStringList matches;
    // One entry for each line, matched or not, so a different idea of where the lines end shows up
    // as lists of different length even when no match is affected.
    QList<bool> matchedLines;
};

// The reference answers: one engine is set up once and given each line as a complete subject, so
// ^, $ and the offsets refer to that line by themselves.
Answers oneByOne(const QString& pattern, const QString& flags, const QString& text)
{
    RegexEngine engine;
    const MatchOptions options = optionsOf(flags);
    engine.setIgnoreCase(options.ignoreCase);
    engine.setMultiline(options.multiline);
    engine.setGlobal(options.global);
    engine.setPattern(pattern);
    Answers answers;
    const QStringList lines = linesOf(text);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const auto found = engine.execute(lines[n]);
        // QVERIFY and QCOMPARE return without a value and cannot be used in a function that
        // returns one, so a failed run aborts the test program here.
        if (!found)
            qFatal("a line run failed: %s", qPrintable(engine.lastStatus().message));
        for (int i = 0; i < found->count(); ++i) {
            QStringList groups;
            // Groups count from 1. The "~" keeps a group that took no part apart from one that
            // matched the empty text, which adds an empty string.
            for (int g = 1; g <= found->groupCount(); ++g)
                groups << (found->participated(i, g) ? found->text(i, g) : QStringLiteral("~"));
            answers.matches << QStringLiteral("%1:%2@%3[%4]")
                                   .arg(n + 1)
                                   .arg(found->text(i))
                                   .arg(found->start(i))
                                   .arg(groups.join(QLatin1Char(',')));
        }
        answers.matchedLines << (found->count() > 0);
    }
    return answers;
}

// The same from the per-line mode; offsets made relative to the line again.
Answers perLine(const QString& pattern, const QString& flags, const QString& text)
{
    // A single run over the whole text, in contrast to oneByOne(), which executes once per line.
    // Both build their strings in the same format, so the lists can be compared directly.
    const LineSearch search = LineSearch::run(pattern, optionsOf(flags), text);
    if (!search.ok())
        qFatal("the per-line run failed: %s", qPrintable(search.status().message));
    Answers answers;
    // The reference points into what search holds, so search has to outlive the loop. matches() is
    // dereferenced only after ok() was checked above.
    const MatchCollection& found = *search.matches();
    for (int i = 0; i < found.count(); ++i) {
        const int line = search.lineOfMatch(i);
        QStringList groups;
        for (int g = 1; g <= found.groupCount(); ++g)
            groups << (found.participated(i, g) ? found.text(i, g) : QStringLiteral("~"));
        answers.matches << QStringLiteral("%1:%2@%3[%4]")
                               .arg(line + 1)
                               .arg(found.text(i))
                               .arg(found.start(i) - search.line(line).start)
                               .arg(groups.join(QLatin1Char(',')));
    }
    for (int n = 0; n < search.lineCount(); ++n)
        answers.matchedLines << search.lineMatched(n);
    return answers;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot named like another with _data added
// supplies its rows. The class needs no state, since every test builds its own search.
class TestLineSearch : public QObject
{
    Q_OBJECT

private slots:
    void sameAsLinesRunOneByOne_data();
    void sameAsLinesRunOneByOne();
    void randomTextsAgree_data();
    void randomTextsAgree();
    void matchesKeepTheirPlaceInTheText();
    void lineAt_data();
    void lineAt();
    void failedRunMarksNoLine();
};

void TestLineSearch::sameAsLinesRunOneByOne_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected"); // "line:match@offset in line[groups]"

    QTest::newRow("^ and $ at every line without multiline")
        << QStringLiteral("^\\w+$") << QStringLiteral("g") << QStringLiteral("ab\ncd e\r\nfg")
        << QStringList{QStringLiteral("1:ab@0[]"), QStringLiteral("3:fg@0[]")};
    QTest::newRow("empty lines, a final break's empty line included")
        << QStringLiteral("^$") << QStringLiteral("g") << QStringLiteral("a\n\nb\n")
        << QStringList{QStringLiteral("2:@0[]"), QStringLiteral("4:@0[]")};
    QTest::newRow("without global the first match of every line")
        << QStringLiteral("\\d") << QString() << QStringLiteral("1 2\nx\n3 4")
        << QStringList{QStringLiteral("1:1@0[]"), QStringLiteral("3:3@0[]")};
    // In "ab", b* matches empty at 0, "b" at 1 and empty again at the end, 2. The empty second
    // line adds one more match of its own.
    QTest::newRow("empty matches in every line")
        << QStringLiteral("b*") << QStringLiteral("g") << QStringLiteral("ab\n")
        << QStringList{QStringLiteral("1:@0[]"), QStringLiteral("1:b@1[]"), QStringLiteral("1:@2[]"),
                       QStringLiteral("2:@0[]")};
    // Run over the whole text as one subject, this class would take "ab\r\ncd" in a single match.
    // Here it must stop before the CR and start afresh after the LF.
    QTest::newRow("a class with line breaks stays in its line")
        << QStringLiteral("[\\s\\S]+") << QStringLiteral("g") << QStringLiteral("ab\r\ncd")
        << QStringList{QStringLiteral("1:ab@0[]"), QStringLiteral("2:cd@0[]")};
    QTest::newRow("lone CR, U+2028 and U+2029 end lines")
        << QStringLiteral("^.$") << QStringLiteral("g") << QStringLiteral("a\rb\u2028c\u2029d")
        << QStringList{QStringLiteral("1:a@0[]"), QStringLiteral("2:b@0[]"), QStringLiteral("3:c@0[]"),
                       QStringLiteral("4:d@0[]")};
    QTest::newRow("groups, one taking no part")
        << QStringLiteral("(a)|(b)") << QStringLiteral("g") << QStringLiteral("b\na")
        << QStringList{QStringLiteral("1:b@0[~,b]"), QStringLiteral("2:a@0[a,~]")};
    QTest::newRow("ignoring case") << QStringLiteral("^abc") << QStringLiteral("gi")
                                   << QStringLiteral("ABC\nxabc") << QStringList{QStringLiteral("1:ABC@0[]")};
    QTest::newRow("multiline changes nothing within a line")
        << QStringLiteral("^b") << QStringLiteral("gm") << QStringLiteral("ab\nb")
        << QStringList{QStringLiteral("2:b@0[]")};
    QTest::newRow("literal set") << QStringLiteral("foo|bar") << QStringLiteral("g")
                                 << QStringLiteral("foobar\nfo\nobar")
                                 << QStringList{QStringLiteral("1:foo@0[]"), QStringLiteral("1:bar@3[]"),
                                                QStringLiteral("3:bar@1[]")};
    QTest::newRow("line literal") << QStringLiteral("^.*timeout") << QStringLiteral("gm")
                                  << QStringLiteral("a timeout\nnone\r\ntimeout b")
                                  << QStringList{QStringLiteral("1:a timeout@0[]"),
                                                 QStringLiteral("3:timeout@0[]")};
    QTest::newRow("the empty text is one line")
        << QStringLiteral("^") << QStringLiteral("g") << QString() << QStringList{QStringLiteral("1:@0[]")};
    // The pattern asks for one letter and 4 to 15 more characters, so at least 5 in all; "bob" has
    // 3 and is left out.
    QTest::newRow("a catalogue check on a list of accounts")
        << QStringLiteral("^[a-zA-Z][a-zA-Z0-9_]{4,15}$") << QStringLiteral("gi")
        << QStringLiteral("alice01\nbob\ncarol_9")
        << QStringList{QStringLiteral("1:alice01@0[]"), QStringLiteral("3:carol_9@0[]")};
}

void TestLineSearch::sameAsLinesRunOneByOne()
{
    QFETCH(QString, pattern);
    QFETCH(QString, flags);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    const Answers reference = oneByOne(pattern, flags, text);
    // The reference is held against the answers written by hand first, so a mistake in oneByOne()
    // or in a row is seen before the per-line mode is blamed. The list of matched lines has no
    // column of its own and is compared with the reference only.
    QCOMPARE(reference.matches, expected);
    const Answers answers = perLine(pattern, flags, text);
    QCOMPARE(answers.matches, reference.matches);
    QCOMPARE(answers.matchedLines, reference.matchedLines);
}

void TestLineSearch::randomTextsAgree_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("flags");
    QTest::newRow("whole line") << QStringLiteral("^(a|b)*$") << QStringLiteral("g");
    QTest::newRow("line ends") << QStringLiteral("a$|^b") << QStringLiteral("gi");
    QTest::newRow("empty matches") << QStringLiteral("a*") << QStringLiteral("g");
    // \s also matches the line terminators, so over the whole text one match could run through
    // several lines; the per-line answer must be cut at each of them.
    QTest::newRow("across terminators") << QStringLiteral("\\s+") << QStringLiteral("g");
    QTest::newRow("first of each line") << QStringLiteral("(b)(a)?") << QString();
    QTest::newRow("literal set") << QStringLiteral("ab|ba") << QStringLiteral("g");
}

void TestLineSearch::randomTextsAgree()
{
    QFETCH(QString, pattern);
    QFETCH(QString, flags);
    // Four of the nine characters are line terminators, which gives many short and empty lines,
    // and CR followed by LF turns up by chance. The capital B matters to the row that ignores
    // case.
    const char16_t alphabet[] = {u'a', u'b', u'B', u' ', u'\t', u'\n', u'\r', 0x2028, 0x2029};
    // The fixed seed makes a failure repeatable. The generator is local and the pattern has no
    // influence on the draws, so every row of the table sees the same 300 texts.
    std::mt19937 random(5);
    // Both bounds are inclusive, hence the -1: with nine characters the indexes run from 0 to 8.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(alphabet)) - 1);
    // A length of 0 is allowed, so the empty text can come up as well.
    std::uniform_int_distribution<int> length(0, 30);
    for (int round = 0; round < 300; ++round) {
        QString text;
        for (int n = length(random); n > 0; --n)
            text += QChar(alphabet[pick(random)]);
        const Answers reference = oneByOne(pattern, flags, text);
        const Answers answers = perLine(pattern, flags, text);
        // A mismatch leaves the slot at once, and the remaining rounds of that row are not run.
        QCOMPARE(answers.matches, reference.matches);
        QCOMPARE(answers.matchedLines, reference.matchedLines);
    }
}

// The list and the highlighting of the whole text read the matches from their offsets.
void TestLineSearch::matchesKeepTheirPlaceInTheText()
{
    // The offsets are x 0, 1 at 1, CR LF at 2 and 3, the empty line's CR LF at 4 and 5, 22 at 6, a
    // space at 8 and 3 at 9.
    const QString text = QStringLiteral("x1\r\n\r\n22 3");
    const LineSearch search = LineSearch::run(QStringLiteral("\\d+"), {false, false, true}, text);
    QVERIFY(search.ok());
    const MatchCollection& found = *search.matches();
    QCOMPARE(found.subject(), text);
    QCOMPARE(found.count(), 3);
    QCOMPARE(found.start(0), 1);
    QCOMPARE(found.start(1), 6);
    QCOMPARE(found.start(2), 9);
    QCOMPARE(search.lineOfMatch(1), 2);
    QCOMPARE(search.lineCount(), 3);
    QCOMPARE(search.matchedLineCount(), 2);
    QCOMPARE(search.matchCount(), 3);
}

void TestLineSearch::lineAt_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("line");
    // "ab\r\ncd\n" : line 0 = 0-2, line 1 = 4-6, line 2 = 7-7.
    QTest::newRow("start of the text") << 0 << 0;
    QTest::newRow("CR of CR LF") << 2 << 0;
    QTest::newRow("LF of CR LF") << 3 << 0;
    QTest::newRow("start of the second line") << 4 << 1;
    QTest::newRow("the final break") << 6 << 1;
    // Offset 7 is the length of the text, one past its last character. It is a valid position and
    // belongs to the empty line after the final break.
    QTest::newRow("end of the text, the empty last line") << 7 << 2;
}

void TestLineSearch::lineAt()
{
    QFETCH(int, offset);
    QFETCH(int, line);
    // The pattern "x" finds nothing in this text: lineAt() has to work from the line breaks alone,
    // without any match.
    const LineSearch search = LineSearch::run(QStringLiteral("x"), {}, QStringLiteral("ab\r\ncd\n"));
    QCOMPARE(search.lineAt(offset), line);
}

void TestLineSearch::failedRunMarksNoLine()
{
    const LineSearch rejected = LineSearch::run(QStringLiteral("a("), {}, QStringLiteral("a\na"));
    QVERIFY(!rejected.ok());
    QCOMPARE(rejected.status().kind, RegexFailure::Syntax);
    // The lines are known even though the expression was rejected; only the marks and the counts
    // of matches stay at nothing.
    QCOMPARE(rejected.lineCount(), 2);
    QVERIFY(!rejected.lineMatched(0));
    QCOMPARE(rejected.matchedLineCount(), 0);
    QCOMPARE(rejected.matchCount(), 0);

    // The optional fourth argument makes the engine. This one returns a null pointer, which must
    // be reported as an Engine failure instead of being used.
    const LineSearch noEngine = LineSearch::run(QStringLiteral("a"), {}, QStringLiteral("a"),
                                                [] { return std::unique_ptr<RegexEngine>(); });
    QVERIFY(!noEngine.ok());
    QCOMPARE(noEngine.status().kind, RegexFailure::Engine);
}

// The tests need no application object, so this main creates none. The .moc file is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_APPLESS_MAIN(TestLineSearch)
#include "tst_line_search.moc"
