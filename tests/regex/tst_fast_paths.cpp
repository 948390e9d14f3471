// The literal fast paths of the matcher: which expressions take them, and that they find
// exactly what the general search (PCRE2 at every start position) finds, on subjects with
// every kind of line terminator, empty lines and literals at the subject's ends.
#include "Matcher.h"

#include <QTest>

#include <random>

namespace {

// Copies the UTF-16 units into a string as they are, so a row can hold U+2028 or a unit such as
// 0x161 without any encoding step between.
QString u(std::initializer_list<char16_t> units)
{
    return QString(reinterpret_cast<const QChar*>(std::data(units)), static_cast<qsizetype>(units.size()));
}

// "start-end(g1,g2)" per match; "~" for a group that took no part.
QString describe(const MatchOutcome& outcome)
{
    // A failure also becomes text. Two outcomes then compare equal only when both fail with the
    // same message or both hold the same matches.
    if (!outcome.matches)
        return QStringLiteral("<failed: %1>").arg(outcome.status.message);
    const MatchCollection& m = *outcome.matches;
    QStringList out;
    // With the pattern (a)(b)? the subject "ax" gives "0-1(0-1,~)" and "ab" gives "0-2(0-1,1-2)".
    // An outcome with no matches gives an empty string, which the random test relies on when it
    // counts.
    for (int i = 0; i < m.count(); ++i) {
        QString s = QStringLiteral("%1-%2").arg(m.start(i)).arg(m.end(i));
        if (m.groupCount() > 0) {
            QStringList groups;
            for (int g = 1; g <= m.groupCount(); ++g)
                groups << (m.participated(i, g) ? QStringLiteral("%1-%2").arg(m.start(i, g)).arg(m.end(i, g))
                                                : QStringLiteral("~"));
            s += QLatin1Char('(') + groups.join(QLatin1Char(',')) + QLatin1Char(')');
        }
        out << s;
    }
    return out.join(QLatin1Char(' '));
}

// Only i and m reach the compiler. The g that many rows carry is ignored here; the tests read it
// themselves and pass it to findMatches.
std::shared_ptr<const CompiledPattern> compiled(const QString& pattern, const QString& flags)
{
    CompileOutcome c =
        compilePattern(pattern, flags.contains(QLatin1Char('i')), flags.contains(QLatin1Char('m')));
    // qFatal ends the whole program, so a mistyped pattern stops the run instead of failing one
    // row. Callers may therefore dereference the result without a check.
    if (!c.program)
        qFatal("rejected: %s (%s)", qPrintable(pattern), qPrintable(c.status.message));
    return c.program;
}

} // namespace

// Makes FastPath usable in addColumn and QFETCH. It stands outside the unnamed namespace because
// the macro specialises a Qt template, which must happen at global scope.
Q_DECLARE_METATYPE(FastPath)

class TestFastPaths : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each slot with the one of the same name ending in _data and runs it once per
    // row, so renaming one means renaming the other.
    void recognised_data();
    void recognised();
    void sameAsGeneralSearch_data();
    void sameAsGeneralSearch();
    void sameOnRandomSubjects_data();
    void sameOnRandomSubjects();
    void budgetStillApplies();
    void collectionSpansBlocks_data();
    void collectionSpansBlocks();
};

// Many rows come in near pairs, where a small change to the expression moves it to another path.
// The expected value records the choice of path only; no search runs on these rows.
void TestFastPaths::recognised_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<FastPath>("expected");
    const auto set = FastPath::LiteralSet;
    const auto line = FastPath::LineLiteral;
    const auto none = FastPath::None;
    const auto scan = FastPath::StartScan;
    QTest::newRow("alternation of words")
        << QStringLiteral("apple|banana|cherry") << QStringLiteral("") << set;
    QTest::newRow("alternation in a group") << QStringLiteral("(?:ab|cd)") << QStringLiteral("") << set;
    // These groups surround the whole alternation, so their offsets equal those of the match,
    // whichever word was found.
    QTest::newRow("alternation in captures") << QStringLiteral("((ab|c))") << QStringLiteral("") << set;
    QTest::newRow("alternation of grouped words")
        << QStringLiteral("(?:ab)|(?:c)d") << QStringLiteral("") << set;
    // Here group 1 takes part for "ab" but not for "cd", so the bounds of the match alone do not
    // tell the groups.
    QTest::newRow("capture in one alternative") << QStringLiteral("(ab)|cd") << QStringLiteral("") << scan;
    QTest::newRow("alternation, ignoring case") << QStringLiteral("ab|cd") << QStringLiteral("i") << set;
    QTest::newRow("alternation, multiline") << QStringLiteral("ab|cd") << QStringLiteral("m") << set;
    QTest::newRow("single literal: start scan") << QStringLiteral("island") << QStringLiteral("") << scan;
    // The empty alternative matches at every position, so no start can be skipped.
    QTest::newRow("empty alternative") << QStringLiteral("ab|") << QStringLiteral("") << none;
    QTest::newRow("alternative with a class") << QStringLiteral("ab|c[d]") << QStringLiteral("") << scan;
    QTest::newRow("alternation inside a sequence")
        << QStringLiteral("x(?:ab|cd)") << QStringLiteral("") << scan;
    QTest::newRow("quantified alternation") << QStringLiteral("(?:ab|cd)+") << QStringLiteral("") << scan;
    // 64 copies of "ab|" and a last "ab" make 65 alternatives. Each is a plain literal, yet the
    // row expects the start scan and not the set.
    QTest::newRow("65 alternatives") << QString(QStringLiteral("ab|").repeated(64) + QStringLiteral("ab"))
                                     << QStringLiteral("") << scan;
    QTest::newRow("line with literal") << QStringLiteral("^.*timeout.*$") << QStringLiteral("m") << line;
    QTest::newRow("line literal after a class")
        << QStringLiteral("^\\w+: error") << QStringLiteral("m") << line;
    QTest::newRow("line literal in a group") << QStringLiteral("^.*(time)out") << QStringLiteral("m") << line;
    // The lookahead may read past the line's end but consumes nothing, so the x is still on the
    // line where the match starts.
    QTest::newRow("lookahead before the literal")
        << QStringLiteral("^(?=[\\s\\S]*z).*x") << QStringLiteral("m") << line;
    QTest::newRow("literal right after ^") << QStringLiteral("^abc") << QStringLiteral("mi") << line;
    // Without m, ^ holds only at the start of the subject, so there are no further lines to look
    // through.
    QTest::newRow("without multiline ^ is anchored anyway")
        << QStringLiteral("^.*timeout.*$") << QStringLiteral("") << scan;
    // On "\n timeout" the match starts on the first, empty line while the literal is on the
    // second. The line that holds the literal need not be the line where the match starts.
    QTest::newRow("\\s can cross a line") << QStringLiteral("^\\s*timeout") << QStringLiteral("m") << scan;
    QTest::newRow("negated class can cross a line")
        << QStringLiteral("^[^a]*timeout") << QStringLiteral("m") << scan;
    QTest::newRow("backreference before the literal")
        << QStringLiteral("^(.)\\1x") << QStringLiteral("m") << scan;
    QTest::newRow("no leading ^") << QStringLiteral(".*timeout") << QStringLiteral("m") << scan;
    QTest::newRow("no literal") << QStringLiteral("^.*$") << QStringLiteral("m") << none;
    // The expression matches the empty string in front of a b, so a start need not hold an a.
    QTest::newRow("can match empty: every start") << QStringLiteral("a*(?=b)") << QStringLiteral("") << none;
    QTest::newRow("backreference first: every start")
        << QStringLiteral("(a)?\\1b") << QStringLiteral("") << none;
    // Each alternative has its own ^, so the expression as a whole does not open with one.
    QTest::newRow("^ in an alternative") << QStringLiteral("^a|^b") << QStringLiteral("m") << scan;
    const auto run = FastPath::ClassRun;
    QTest::newRow("class run") << QStringLiteral("[\\u4e00-\\u9fa5]+") << QStringLiteral("") << run;
    // {1,} means the same as +, and both groups cover the whole run, so they share its bounds.
    QTest::newRow("escape run in groups") << QStringLiteral("((?:\\d{1,}))") << QStringLiteral("m") << run;
    QTest::newRow("character run, ignoring case") << QStringLiteral("k+") << QStringLiteral("i") << run;
    QTest::newRow("dot run") << QStringLiteral(".+") << QStringLiteral("") << run;
    // The group keeps its last repetition: on "123" the match is 0-3 but group 1 is 2-3, which the
    // run's bounds do not give.
    QTest::newRow("group inside the loop") << QStringLiteral("(\\d)+") << QStringLiteral("") << scan;
    // A lazy run stops after one digit, so a global search of "123" yields 0-1, 1-2 and 2-3
    // instead of one match for the run.
    QTest::newRow("lazy run") << QStringLiteral("\\d+?") << QStringLiteral("") << scan;
    QTest::newRow("at least two") << QStringLiteral("\\d{2,}") << QStringLiteral("") << scan;
    // A run followed by something else that cannot continue it: only run starts are tried.
    const auto starts = FastPath::RunStarts;
    // On "123x" a start at 1 succeeds only if the start at 0 does, because x is no digit and must
    // follow the same run. Trying the run's first unit is enough.
    QTest::newRow("run and more") << QStringLiteral("\\d+x") << QStringLiteral("") << starts;
    QTest::newRow("runs of a pair in groups")
        << QStringLiteral("(\\d+)-(\\d+)") << QStringLiteral("") << starts;
    QTest::newRow("lazy run, at least two, then a lookahead")
        << QStringLiteral("(?:(\\w{2,}?))(?=@)@") << QStringLiteral("") << starts;
    QTest::newRow("backreference to another group")
        << QStringLiteral("(a+)(b)\\2") << QStringLiteral("i") << starts;
    // \w also takes digits, so the run can give one back: "12" matches with \d+ as "1" and \w as
    // "2".
    QTest::newRow("what follows can continue the run")
        << QStringLiteral("\\d+\\w") << QStringLiteral("") << scan;
    QTest::newRow("what follows can be empty") << QStringLiteral("\\d+x?") << QStringLiteral("") << scan;
    QTest::newRow("what follows ignores case") << QStringLiteral("a+A") << QStringLiteral("i") << scan;
    // Shows why starts inside a run matter here. On "112-12" the start at 0 captures "112" and
    // finds no second "112", while the start at 1 matches "12-12".
    QTest::newRow("backreference to the run") << QStringLiteral("((\\d+))-\\2") << QStringLiteral("") << scan;
    // With ten digits before the "-", the start at 0 takes nine and meets a digit, but the start
    // at 1 takes nine and meets the "-". Trying run starts alone would lose that match.
    QTest::newRow("bounded run") << QStringLiteral("\\d{1,9}-") << QStringLiteral("") << scan;
    QTest::newRow("run inside a loop") << QStringLiteral("(?:\\d+-)+") << QStringLiteral("") << scan;
    QTest::newRow("run in an alternative") << QStringLiteral("\\d+-|x") << QStringLiteral("") << scan;
    QTest::newRow("run that may be empty") << QStringLiteral("\\d*") << QStringLiteral("") << none;
}

void TestFastPaths::recognised()
{
    QFETCH(QString, pattern);
    QFETCH(QString, flags);
    QFETCH(FastPath, expected);
    QCOMPARE(fastPathOf(*compiled(pattern, flags)), expected);
}

// No row states the expected matches; the general search supplies them. A row therefore shows that
// both searches agree, not that either answer is right in itself.
void TestFastPaths::sameAsGeneralSearch_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("subject");
    // g: global; the rows without it check that the fast path stops at the first match.
    const QString timeout = QStringLiteral("^.*timeout.*$");
    QTest::newRow("line: LF lines") << timeout << QStringLiteral("gm")
                                    << QStringLiteral("a timeout\nnone\ntimeout b\n");
    QTest::newRow("line: CR LF lines")
        << timeout << QStringLiteral("gm") << QStringLiteral("x timeout\r\n\r\ntimeout\r\nno\r\n");
    QTest::newRow("line: lone CR") << timeout << QStringLiteral("gm")
                                   << QStringLiteral("a\rb timeout c\rtimeout");
    QTest::newRow("line: U+2028 and U+2029") << timeout << QStringLiteral("gm")
                                             << u({u'a', 0x2028, u't', u'i', u'm', u'e', u'o', u'u', u't',
                                                   0x2029, u't', u'i', u'm', u'e', u'o', u'u', u't'});
    QTest::newRow("line: empty lines and ends")
        << timeout << QStringLiteral("gm") << QStringLiteral("timeout\n\n\n\ntimeout");
    QTest::newRow("line: literal at the very end")
        << timeout << QStringLiteral("gm") << QStringLiteral("\n\ntimeout");
    // The greedy .* takes each line whole, so a line gives one match although it holds the literal
    // twice. The second occurrence must not report the line again.
    QTest::newRow("line: literal twice in a line")
        << timeout << QStringLiteral("gm") << QStringLiteral("timeout timeout\ntimeouttimeout");
    QTest::newRow("line: literal split by a terminator")
        << timeout << QStringLiteral("gm") << QStringLiteral("time\nout\ntime\rout");
    QTest::newRow("line: first match only")
        << timeout << QStringLiteral("m") << QStringLiteral("zz\nb timeout\ntimeout");
    // The first line matches as 0-2 and leaves " ya" behind. The a in it must not start another
    // match, as ^ does not hold in the middle of a line; the next ones are 6-8 and 10-12.
    QTest::newRow("line: match ends mid-line")
        << QStringLiteral("^\\w*a") << QStringLiteral("gm") << QStringLiteral("xa ya\nza\r\nqa");
    // Finding the literal only makes a line a candidate: "a timeout" and "1 timeout" hold it and
    // still do not match.
    QTest::newRow("line: literal not where the match is")
        << QStringLiteral("^\\d+timeout") << QStringLiteral("gm")
        << QStringLiteral("a timeout\n12timeout\n1 timeout\n7timeout");
    QTest::newRow("line: literal found before the line's start")
        << QStringLiteral("^b.*x") << QStringLiteral("gm") << QStringLiteral("abx\nbx\n\rbx");
    // The literal occurs at 0, 4 and 9, but the last one follows a c and so does not begin a line.
    // The matches are 0-3 and 4-7.
    QTest::newRow("line: literal holding a terminator")
        << QStringLiteral("^a\\nb") << QStringLiteral("gm") << QStringLiteral("a\nb\na\nb\nca\nb");
    QTest::newRow("line: CR LF inside the literal")
        << QStringLiteral("^x\\r\\ny") << QStringLiteral("gm") << QStringLiteral("x\r\ny\r\nx\r\nyx\r\ny");
    // Lines one and three go through x and leave group 2 out; line two goes through q with an
    // empty group 1. The first line reads 0-11(0-2,~,3-10,10-11).
    QTest::newRow("line: groups") << QStringLiteral("^(\\w*)(?:(q)|x)(timeout)(.*)$") << QStringLiteral("gm")
                                  << QStringLiteral("abxtimeout!\nqtimeout\nxtimeout");
    QTest::newRow("line: lazy prefix")
        << QStringLiteral("^.*?o") << QStringLiteral("gm") << QStringLiteral("foo\nboo\n\no");
    QTest::newRow("line: ignoring case") << QStringLiteral("^.*TIMEOUT") << QStringLiteral("gmi")
                                         << QStringLiteral("a Timeout\nTIMEOUT\ntimeOUT x");
    // U+00B5 and U+039C both fold to U+03BC in Unicode, while the plain m of the last line does
    // not.
    QTest::newRow("line: ignoring case, non-ASCII partners")
        << u({u'^', u'.', u'*', 0x3bc, u'x'}) << QStringLiteral("gmi")
        << u({u'a', 0xb5, u'x', u'\n', 0x39c, u'X', u'\n', u'm', u'x'});
    QTest::newRow("line: lookahead across lines")
        << QStringLiteral("^(?=[\\s\\S]*end).*x") << QStringLiteral("gm") << QStringLiteral("ax\nbx\nend x");
    // Covers a line start after each of LF, CR LF, CR, U+2028 and U+2029. In the closing "abab"
    // only the first pair is at a line start.
    QTest::newRow("line: literal right after ^ at every line")
        << QStringLiteral("^ab") << QStringLiteral("gm")
        << QStringLiteral("ab\nab\r\nab\rab") + u({0x2028}) + QStringLiteral("ab") + u({0x2029}) +
               QStringLiteral("abab");
    // 0x161 and 0x162 have the low bytes of a and b, so a comparison of single bytes would accept
    // the first two lines. Only the third holds the literal, as 6-9.
    QTest::newRow("line: low bytes shared with the literal's")
        << QStringLiteral("^.*ab") << QStringLiteral("gm")
        << u({0x161, 0x162, u'\n', u'a', 0x162, u'\n', u'x', u'a', u'b'});

    const QString words = QStringLiteral("apple|banana|cherry|dragon|eagle");
    QTest::newRow("set: words in text")
        << words << QStringLiteral("g") << QStringLiteral("an apple, a banana; dragonfly eaglet");
    QTest::newRow("set: adjacent matches")
        << words << QStringLiteral("g") << QStringLiteral("appleapplebananaeagle");
    QTest::newRow("set: at both ends")
        << words << QStringLiteral("g") << QStringLiteral("eagle in the middle apple");
    QTest::newRow("set: first match only")
        << words << QStringLiteral("") << QStringLiteral("xx cherry apple");
    // The first alternative that fits wins, as in a backtracking search. "abc" therefore gives
    // 0-2, and the other matches are 4-6, 8-9 and 11-12.
    QTest::newRow("set: order decides, not length")
        << QStringLiteral("ab|abc|a") << QStringLiteral("g") << QStringLiteral("abc abd ac a");
    QTest::newRow("set: shorter first")
        << QStringLiteral("a|ab") << QStringLiteral("g") << QStringLiteral("abab");
    // The x is the subject's last unit, where no second unit follows. A search that looks at pairs
    // of units must still report 3-4.
    QTest::newRow("set: one-unit literals near the end")
        << QStringLiteral("x|yz") << QStringLiteral("g") << QStringLiteral("ayzx");
    // "abcd" starts to fit at 2 but runs out of subject. That must neither read past the end nor
    // hide "bc" at 3-5.
    QTest::newRow("set: literal cut off by the end")
        << QStringLiteral("abcd|bc") << QStringLiteral("g") << QStringLiteral("zzabc");
    // In "aaab" the start at 0 fails, "aab" fits at 1-4, and the "ab" at 2 is then already used
    // up. The second match is 5-8.
    QTest::newRow("set: overlapping candidates")
        << QStringLiteral("aab|ab") << QStringLiteral("g") << QStringLiteral("aaab aab");
    QTest::newRow("set: across terminators")
        << QStringLiteral("a\\nb|\\r") << QStringLiteral("g") << QStringLiteral("a\nb\r\n\ra\r\nb");
    QTest::newRow("set: captures around")
        << QStringLiteral("((ab|cd))") << QStringLiteral("g") << QStringLiteral("abcdxab");
    QTest::newRow("set: ignoring case")
        << QStringLiteral("Apple|BAN") << QStringLiteral("gi") << QStringLiteral("APPLE apple banana bAn");
    QTest::newRow("set: ignoring case, non-ASCII partners")
        << u({0x3bc, u'|', 0xe9, u'a'}) << QStringLiteral("gi")
        << u({0xb5, 0x39c, 0xc9, u'A', 0xe9, u'a', u'm'});
    // Unicode folding takes U+212A to k and U+017F to s. The row asks only that the fast path
    // treats them as the general search does.
    QTest::newRow("set: Kelvin sign is not k")
        << QStringLiteral("k|s") << QStringLiteral("gi") << u({0x212a, u'K', 0x17f, u'S'});
    QTest::newRow("set: low bytes shared with the literals'")
        << QStringLiteral("ab|ba") << QStringLiteral("g")
        << u({0x161, 0x162, 0x162, 0x161, u'a', u'b', 0x4161, u'b', u'a'});
    QTest::newRow("set: empty subject") << words << QStringLiteral("g") << QStringLiteral("");
}

void TestFastPaths::sameAsGeneralSearch()
{
    QFETCH(QString, pattern);
    QFETCH(QString, flags);
    QFETCH(QString, subject);
    const auto program = compiled(pattern, flags);
    // Without a fast path both calls below would run the same search and the comparison would
    // prove nothing. A changed expression in a row fails here instead of passing idly.
    QVERIFY2(fastPathOf(*program) != FastPath::None, "the row must exercise a fast path");
    const bool global = flags.contains(QLatin1Char('g'));
    // The last argument switches the fast path off here and on in the next call; everything else
    // is equal.
    const QString general = describe(findMatches(*program, subject, global, false));
    QCOMPARE(describe(findMatches(*program, subject, global, true)), general);
}

void TestFastPaths::sameOnRandomSubjects_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("flags");
    QTest::newRow("line: .*ab.*$") << QStringLiteral("^.*ab.*$") << QStringLiteral("gm");
    QTest::newRow("line: lazy, first only") << QStringLiteral("^.*?ba") << QStringLiteral("m");
    QTest::newRow("line: word prefix") << QStringLiteral("^\\w*b(a)?") << QStringLiteral("gm");
    QTest::newRow("line: literal right after ^") << QStringLiteral("^ab") << QStringLiteral("gmi");
    // The match ends just behind a CR, so the next search may begin between a CR and its LF.
    QTest::newRow("line: literal ending in CR") << QStringLiteral("^b\\r") << QStringLiteral("gm");
    QTest::newRow("set: short literals") << QStringLiteral("ab|b|aab|ba") << QStringLiteral("g");
    QTest::newRow("set: ignoring case") << QStringLiteral("AB|b") << QStringLiteral("gi");
    QTest::newRow("set: terminators") << QStringLiteral("a\\r\\n|\\n|b") << QStringLiteral("g");
    // The start scan: a literal prefix, a class of first units, a required unit, a shortest
    // length, and first units hidden behind a lookahead, an empty alternative or a lazy loop.
    QTest::newRow("start: literal prefix") << QStringLiteral("ab(a|b)*") << QStringLiteral("g");
    QTest::newRow("start: prefix ignoring case") << QStringLiteral("AB\\r?") << QStringLiteral("gi");
    QTest::newRow("start: first class") << QStringLiteral("[b\\u2028]+\\r") << QStringLiteral("g");
    QTest::newRow("start: class ignoring case") << QStringLiteral("b\\w*?A") << QStringLiteral("gi");
    QTest::newRow("start: required unit") << QStringLiteral("[ab ]+\\n") << QStringLiteral("g");
    QTest::newRow("start: prefix and required unit") << QStringLiteral("a[ab]*?\\n") << QStringLiteral("g");
    QTest::newRow("start: shortest length") << QStringLiteral("(?:a|b|\\n){3}") << QStringLiteral("g");
    // The lookahead demands an a, so b? can take nothing and matches start at an a only, although
    // the consuming part could begin with b.
    QTest::newRow("start: lookahead") << QStringLiteral("(?=a)b?a") << QStringLiteral("g");
    QTest::newRow("start: empty alternative") << QStringLiteral("(?:a|)b*a") << QStringLiteral("g");
    QTest::newRow("start: lazy loop") << QStringLiteral("(?:A|)[ab]+?b") << QStringLiteral("gi");
    QTest::newRow("start: backreference") << QStringLiteral("(a|b)\\1") << QStringLiteral("g");
    // Runs: of a class, of a character with its case partners, of the dot, of a negated class,
    // the first one only.
    QTest::newRow("run: class") << QStringLiteral("([ab]+)") << QStringLiteral("g");
    QTest::newRow("run: character ignoring case") << QStringLiteral("A+") << QStringLiteral("gi");
    QTest::newRow("run: dot") << QStringLiteral(".+") << QStringLiteral("g");
    QTest::newRow("run: negated class") << QStringLiteral("[^a\\n]+") << QStringLiteral("g");
    QTest::newRow("run: first only") << QStringLiteral("\\S{1,}") << QStringLiteral("i");
    // Run starts: found from the run's units or from the rarer follower; long enough runs
    // only; a search that begins inside a run after a match that ended there.
    QTest::newRow("run starts: from the follower") << QStringLiteral("([ab]+)(\\n)") << QStringLiteral("gi");
    QTest::newRow("run starts: ignoring case") << QStringLiteral("A+B") << QStringLiteral("gi");
    QTest::newRow("run starts: at least two, then white space")
        << QStringLiteral("[ab]{2,}\\s") << QStringLiteral("g");
    QTest::newRow("run starts: lazy, first only") << QStringLiteral("\\S+?\\s") << QStringLiteral("");
    QTest::newRow("run starts: lookahead after the run")
        << QStringLiteral("(b+)(?=a)a") << QStringLiteral("g");
    // With this alphabet only "a" ends a run, as terminators and "A" belong to the class. Runs can
    // thus span several lines.
    QTest::newRow("run starts: long runs of a negated class")
        << QStringLiteral("[^a]+a") << QStringLiteral("g");
    QTest::newRow("run starts: the dot") << QStringLiteral(".+\\r") << QStringLiteral("g");
    // On "ab ab a" the first match is 0-4 and ends inside the run at 3-5. The next search starts
    // at 4, in the middle of that run, and must still find 4-7.
    QTest::newRow("run starts: matches end inside runs")
        << QStringLiteral("[ab]+ [ab]") << QStringLiteral("gi");
    QTest::newRow("run starts: other groups referred to")
        << QStringLiteral("(a+)(b)\\2") << QStringLiteral("gi");
}

void TestFastPaths::sameOnRandomSubjects()
{
    QFETCH(QString, pattern);
    QFETCH(QString, flags);
    const auto program = compiled(pattern, flags);
    QVERIFY(fastPathOf(*program) != FastPath::None);
    const bool global = flags.contains(QLatin1Char('g'));
    // Units that the expressions name, their case partners, the four line terminators and
    // a unit that shares the low byte of 'a'.
    const char16_t alphabet[] = {u'a', u'b', u'A', u'B', u' ', u'\n', u'\r', 0x2028, 0x2029, 0x161};
    // The seed is fixed and the generator is made anew for each row, so every row sees the same
    // subjects on every run and a failure can be repeated.
    std::mt19937 random(7);
    int matched = 0;
    for (int round = 0; round < 400; ++round) {
        QString subject;
        // Lengths run from 0 to 39, so empty subjects are included.
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i)
            subject += QChar(alphabet[random() % std::size(alphabet)]);
        const QString general = describe(findMatches(*program, subject, global, false));
        const QString fast = describe(findMatches(*program, subject, global, true));
        // The subject is printed as the hex of its UTF-16 bytes because line terminators would
        // garble the message. The bytes are in memory order: on a little-endian machine "a" shows
        // as 6100.
        if (fast != general)
            QFAIL(qPrintable(
                QStringLiteral("subject %1: fast %2, general %3")
                    .arg(QString::fromLatin1(
                             QByteArray(reinterpret_cast<const char*>(subject.utf16()), subject.size() * 2)
                                 .toHex()),
                         fast, general)));
        matched += !general.isEmpty();
    }
    // Agreement on subjects without matches says little, so at least 20 of the 400 must have one.
    // A new expression that rarely matches this alphabet fails here.
    QVERIFY2(matched >= 20, qPrintable(QStringLiteral("only %1 random subjects hold a match").arg(matched)));
}

// A line that holds the literal still runs PCRE2 under the work budget.
void TestFastPaths::budgetStillApplies()
{
    // The nested + can split a run of a's in a huge number of ways, about 2^39 for 40 of them, and
    // a failing match tries them one after another.
    const auto program = compiled(QStringLiteral("^(a+)+x"), QStringLiteral("m"));
    QCOMPARE(fastPathOf(*program), FastPath::LineLiteral);
    // The "x" behind the "!" puts the literal on the second line, so the fast path hands that line
    // to PCRE2. The "!" keeps the x from following the a's, so the match must fail.
    const QString subject = QStringLiteral("b\n") + QStringLiteral("a").repeated(40) + QStringLiteral("!x\n");
    const MatchOutcome fast = findMatches(*program, subject, true, true);
    // Running out of budget must be reported as a failure, not as an empty collection, which would
    // look like a search that found nothing.
    QVERIFY(!fast.matches);
    QCOMPARE(fast.status.kind, RegexFailure::Budget);
}

// Offsets are kept in blocks of MatchOffsets::BlockMatches matches: every match and group
// reads back right on both sides of the block boundaries.
void TestFastPaths::collectionSpansBlocks_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::newRow("general search, groups") << QStringLiteral("(a)(b)?");
    QTest::newRow("literal set, capture around") << QStringLiteral("(ab|a)");
}

// The match count fills two blocks and puts five matches in a third, so the loop crosses two
// boundaries. Both expressions match the same text and differ only in their groups.
void TestFastPaths::collectionSpansBlocks()
{
    QFETCH(QString, pattern);
    // Match k is "ab" at 3k when k is even, "a" at 3k when k is odd (each followed by "-", "x-").
    const int matches = static_cast<int>(MatchOffsets::BlockMatches * 2 + 5);
    QString subject;
    for (int k = 0; k < matches; ++k)
        subject += k % 2 ? QStringLiteral("ax-") : QStringLiteral("ab-");
    const auto program = compiled(pattern, QString());
    const MatchOutcome outcome = findMatches(*program, subject, true);
    QVERIFY(outcome.matches);
    const MatchCollection& m = *outcome.matches;
    QCOMPARE(m.count(), matches);
    for (int k = 0; k < matches; ++k) {
        const int length = k % 2 ? 1 : 2;
        // In (a)(b)? group 1 is the "a" alone and has length 1; in (ab|a) it is the whole match.
        // The check fails by hand so that the message can name the match.
        if (m.start(k) != 3 * k || m.end(k) != 3 * k + length || m.start(k, 1) != 3 * k ||
            m.end(k, 1) != 3 * k + (m.groupCount() == 2 ? 1 : length))
            QFAIL(qPrintable(QStringLiteral("match %1 reads back wrong").arg(k)));
        // The b is there for even k only, so group 2 must alternate between taking part and not,
        // also across the block boundaries.
        if (m.groupCount() == 2 && m.participated(k, 2) != (k % 2 == 0))
            QFAIL(qPrintable(QStringLiteral("group 2 of match %1 reads back wrong").arg(k)));
    }
    // With B matches per block, match B-1 ends at 3B-1 at the latest and match B starts at 3B. The
    // first to end after 3B is thus match B, the first one of the second block.
    QCOMPARE(m.firstEndingAfter(3 * static_cast<int>(MatchOffsets::BlockMatches)),
             static_cast<int>(MatchOffsets::BlockMatches));
    // Each match needs a start and an end for itself and for each group: 16 bytes with one group.
    // The storage must stay below twice that total, which leaves room for a last block that is
    // mostly empty.
    QVERIFY(m.offsetBytes() < static_cast<std::size_t>(matches) *
                                  static_cast<std::size_t>(m.groupCount() + 1) * 2 * sizeof(std::int32_t) *
                                  2);
}

// Runs the tests without a GUI application, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestFastPaths)
#include "tst_fast_paths.moc"
