// Tokens of expressions as the colouring sees them: kinds and ranges for every construct of
// the syntax page, rejected expressions, deep nesting, and the bracket partners.
#include "BracketPairs.h"
#include "ExpressionAnalysis.h"
#include "ReferenceTexts.h"
#include "RegexEngine.h"
#include "TextSplit.h"

#include <QTest>

using namespace Explain;

namespace {

// One token as "kind=source", with the depth and sub-match number of group brackets
// ("open1#2=(") and "!" for an unmatched bracket, so that a row reads like the expression.
QString describe(const ExpressionAnalysis& a, const Token& t)
{
    // The switch has no default, so a token kind without a case here would print with an empty
    // name, as "=source", and its row would fail on the comparison.
    QString kind;
    switch (t.kind) {
    case TokenKind::Literal:
        kind = QStringLiteral("lit");
        break;
    case TokenKind::Escape:
        kind = QStringLiteral("esc");
        break;
    case TokenKind::ClassEscape:
        kind = QStringLiteral("cesc");
        break;
    case TokenKind::Class:
        kind = QStringLiteral("class");
        break;
    case TokenKind::Dot:
        kind = QStringLiteral("dot");
        break;
    case TokenKind::Quantifier:
        kind = QStringLiteral("quant");
        break;
    case TokenKind::LazyQuantifier:
        kind = QStringLiteral("lazy");
        break;
    case TokenKind::GroupOpen:
        // The nesting depth is part of the name, so a row checks it for the opening and the
        // closing bracket alike.
        kind = QStringLiteral("open%1").arg(t.depth);
        break;
    case TokenKind::GroupClose:
        kind = QStringLiteral("close%1").arg(t.depth);
        break;
    case TokenKind::Alternation:
        kind = QStringLiteral("bar");
        break;
    case TokenKind::Anchor:
        kind = QStringLiteral("anchor");
        break;
    case TokenKind::Boundary:
        kind = QStringLiteral("bound");
        break;
    case TokenKind::BackReference:
        kind = QStringLiteral("ref");
        break;
    case TokenKind::Rejected:
        kind = QStringLiteral("rej");
        break;
    }
    // Capturing groups and back-references carry a number above 0. The rows for (?:, (?= and (?!
    // expect no "#", so such a token must not carry one.
    if (t.number > 0)
        kind += QStringLiteral("#%1").arg(t.number);
    if (t.unmatched)
        kind += QLatin1Char('!');
    // The end of a token is exclusive, so the length is end minus begin: a token 1..3 of "ab)c"
    // prints "b)".
    return kind + QLatin1Char('=') + a.pattern().mid(t.begin, t.end - t.begin);
}

// Joins the tokens of a whole expression with single spaces. The tokens come in list order, so a
// row also checks the order in which they were stored.
QString describe(const ExpressionAnalysis& a)
{
    QStringList parts;
    for (const Token& t : a.tokens())
        parts << describe(a, t);
    return parts.join(QLatin1Char(' '));
}

// Every character belongs to exactly one token, in order; group brackets point at each other.
void verifyTokensTile(const ExpressionAnalysis& a)
{
    // The end of the previous token, and so the only allowed start of the next one. The QVERIFY
    // macros return from this helper only: the test is marked as failed, but the caller runs on.
    int at = 0;
    for (std::size_t i = 0; i < a.tokens().size(); ++i) {
        const Token& t = a.tokens()[i];
        // A gap or an overlap breaks the first condition, an empty token the second.
        QVERIFY2(t.begin == at && t.end > t.begin,
                 qPrintable(a.pattern() + QStringLiteral(" token %1").arg(i)));
        at = t.end;
        // A negative partner means none. If token 0 names token 2, token 2 must name token 0.
        if (t.partner >= 0)
            QCOMPARE(a.tokens()[std::size_t(t.partner)].partner, int(i));
        // The lookup by position is tried at the first and the last character, the two places
        // where an off-by-one would show.
        QCOMPARE(a.tokenAt(t.begin), int(i));
        QCOMPARE(a.tokenAt(t.end - 1), int(i));
    }
    // Catches tokens that stop before the end of the pattern. For an empty expression the loop
    // does not run and 0 equals 0.
    QCOMPARE(at, int(a.pattern().size()));
}

} // namespace

// Qt Test runs each slot once per row of the slot with the same name plus "_data". The rows
// compare the text made by describe(), and verifyTokensTile() adds the checks that the text cannot
// show, such as gaps and partners.
class TokensTest : public QObject
{
    Q_OBJECT

private slots:
    void tokens_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");

        // The literals hold Chinese characters and, in raw strings, single backslashes. They are
        // converted as UTF-8, so the source text reads exactly like the expression.
        auto row = [](const char* name, const char* pattern, const char* expected) {
            QTest::newRow(name) << QString::fromUtf8(pattern) << QString::fromUtf8(expected);
        };
        // The constructs of the syntax page, in its order.
        row("\\ escapes", R"(a\\\(\q)", R"(lit=a esc=\\ esc=\( esc=\q)");
        row("^ and $", "^ab$", "anchor=^ lit=a lit=b anchor=$");
        row("* + ? greedy", "zo*do+e?", "lit=z lit=o quant=* lit=d lit=o quant=+ lit=e quant=?");
        row("lazy quantifiers", "o+?a*?b??c{2}?",
            "lit=o lazy=+? lit=a lazy=*? lit=b lazy=?? lit=c lazy={2}?");
        row(". and a Chinese character", "a.中", "lit=a dot=. lit=中");
        row("(pattern)", R"((\d+)-(\d+))",
            R"(open1#1=( cesc=\d quant=+ close1#1=) lit=- open1#2=( cesc=\d quant=+ close1#2=))");
        row("x|y", "z|(z|f)ood", "lit=z bar=| open1#1=( lit=z bar=| lit=f close1#1=) lit=o lit=o lit=d");
        row("{n} {n,} {n,m}", "o{2}o{2,}o{1,3}", "lit=o quant={2} lit=o quant={2,} lit=o quant={1,3}");
        // Without a minimum, "{,3}" is no count, so its characters become literals one by one and
        // the second "}" is just one more.
        row("a { that is no quantifier", "a{,3}}", "lit=a lit={ lit=, lit=3 lit=} lit=}");
        row("[xyz] [^xyz]", "[abc][^abc]", "class=[abc] class=[^abc]");
        row("[a-z] [^m-z]", "[a-z][^m-z]", "class=[a-z] class=[^m-z]");
        // An escaped ] does not end a class, while an unescaped one ends it at once, even as the
        // first character: "[]" and "[^]" are complete, empty classes.
        row("classes with ] and \\ inside, empty classes", R"([\]\\-][][^])",
            R"(class=[\]\\-] class=[] class=[^])");
        // The same two characters are a boundary outside a class and plain content of the class
        // token inside it.
        row("\\b \\B and backspace in a class", R"(er\b\B[\b])",
            R"(lit=e lit=r bound=\b bound=\B class=[\b])");
        row("class escapes", R"(\d\D\s\S\w\W)", R"(cesc=\d cesc=\D cesc=\s cesc=\S cesc=\w cesc=\W)");
        row("character escapes", R"(\f\n\r\t\v\0)", R"(esc=\f esc=\n esc=\r esc=\t esc=\v esc=\0)");
        row("\\num back-reference", R"((.)\1)", R"(open1#1=( dot=. close1#1=) ref#1=\1)");
        // With only one group, \12 cannot be a back-reference and is read as octal. In the row
        // above, \1 has its group and becomes a reference.
        row("\\n octal", R"(\101\12(a))", R"(esc=\101 esc=\12 open1#1=( lit=a close1#1=))");
        // 8 and 9 are not octal digits, so without groups these are plain escapes.
        row("\\8 without groups", R"(\8\9)", R"(esc=\8 esc=\9)");
        // Beyond the page: the other escapes and groups of the dialect.
        row("hex, Unicode, control", R"(\x41\u4e00\cJ\xZ)", R"(esc=\x41 esc=\u4e00 esc=\cJ esc=\x lit=Z)");
        // \c needs a letter after it. Here the backslash is a token of its own, and c and 1 follow
        // as literals.
        row("a lone \\c is a backslash", R"(\c1)", R"(esc=\ lit=c lit=1)");
        row("non-capturing and lookaheads", "(?:a)(?=b)(?!c)",
            "open1=(?: lit=a close1=) open1=(?= lit=b close1=) "
            "open1=(?! lit=c close1=)");
        // A non-capturing group adds to the depth but takes no number, so "(b)" inside "(?:" has
        // depth 3 and number 3, while "(?:" itself shows depth 2 alone.
        row("depths and numbers", "((a)(?:(b)))",
            "open1#1=( open2#2=( lit=a close2#2=) open2=(?: open3#3=( lit=b "
            "close3#3=) close2=) close1#1=)");
        row("quantified group and lookahead", "(ab)+(?=c)*",
            "open1#1=( lit=a lit=b close1#1=) quant=+ open1=(?= lit=c "
            "close1=) quant=*");
        // The reference stands before its group, so whether \2 is a reference depends on the
        // groups of the whole expression and not on those read so far.
        row("forward reference", R"(\2(a)(b))",
            R"(ref#2=\2 open1#1=( lit=a close1#1=) open1#2=( lit=b close1#2=))");
        // An empty alternative produces no token, since every token must cover at least one
        // character.
        row("empty alternatives", "|a|", "bar=| lit=a bar=|");

        // Rejected expressions: what was read before the fault, then the rejected part.
        row("unclosed group", "(a|b", "open1#1!=( lit=a bar=| lit=b");
        row("unclosed groups, nested", "(a(b", "open1#1!=( lit=a open2#2!=( lit=b");
        // A stray ) keeps its own kind, with depth 0 and the unmatched mark. Only what follows it
        // becomes the rejected part, so the next row, with nothing after it, has no rejected
        // token.
        row("stray )", "a)b", "lit=a close0!=) rej=b");
        row("stray ) at the end", "ab)", "lit=a lit=b close0!=)");
        // An unclosed class takes the rest of the pattern as one token.
        row("unclosed class", "x[ab", "lit=x class!=[ab");
        // A fault inside a class cuts the class token down to "[" and rejects from the start of
        // the range. The bracket is not marked unmatched, as reading never got to where it could
        // close.
        row("reversed range", "a[z-a]b", "lit=a class=[ rej=z-a]b");
        row("double quantifier", "a**", "lit=a quant=* rej=*");
        row("possessive quantifier", "a++b", "lit=a quant=+ rej=+b");
        // The rejected part begins at the brace, not at the number that is out of order.
        row("reversed count", "a{3,2}", "lit=a rej={3,2}");
        row("quantifier with nothing before it", "*a", "rej=*a");
        row("lookbehind", "(?<=a)b", "rej=(?<=a)b");
        row("trailing backslash", "x\\", "lit=x rej=\\");
        // Unlike "(a|b", this group was cut off before its end was looked for, so its bracket has
        // no "!".
        row("fault inside a group cuts it", "(a{2,1})", "open1#1=( lit=a rej={2,1})");
    }

    void tokens()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, expected);

        const ExpressionAnalysis a = ExpressionAnalysis::of(pattern);
        QCOMPARE(describe(a), expected);
        verifyTokensTile(a);
        // The engine reads the same pattern on its own. Verdict, position and message must agree,
        // or the colouring would mark a different place than the engine reports.
        RegexEngine engine;
        engine.setPattern(pattern);
        const RegexStatus status = engine.check();
        QCOMPARE(a.rejected(), !status.ok());
        if (a.rejected()) {
            QCOMPARE(a.rejectionPosition(), status.position);
            QCOMPARE(a.rejectionMessage(), status.message);
        }
    }

    // Every catalogue expression is read without a fault and tiled by its tokens.
    void catalogueTiles()
    {
        for (const TablePair& row : parseTableText(ClassicCatalogueText())) {
            // A pair with an empty second part holds no expression to analyse.
            if (row.second.isEmpty())
                continue;
            const ExpressionAnalysis a = ExpressionAnalysis::of(row.second);
            // This macro stands in the slot itself, so the first rejected expression ends the
            // whole loop. The message names its catalogue entry.
            QVERIFY2(!a.rejected(), qPrintable(row.first));
            verifyTokensTile(a);
        }
    }

    // The engine rejects a count that its parser accepts: from that place on, the tokens are
    // the rejected part, and the tree ends with the engine's message.
    void engineRejectionAfterParse()
    {
        const QString pattern = QStringLiteral("(a*){70000}b");
        RegexEngine engine;
        engine.setPattern(pattern);
        const RegexStatus status = engine.check();
        QCOMPARE(status.kind, RegexFailure::Syntax);

        ExpressionAnalysis a = ExpressionAnalysis::of(pattern);
        // The analysis alone accepts the pattern, so the rejection checked below can come only
        // from rejectFrom().
        QVERIFY(!a.rejected());
        a.rejectFrom(status.position, status.message);
        // "(a*)" fills positions 0 to 3, so the fault is at 4. The tokens from there on change
        // their kind but keep their borders, which gives two rejected tokens and not one.
        QCOMPARE(describe(a), QStringLiteral("open1#1=( lit=a quant=* close1#1=) rej={70000} rej=b"));
        verifyTokensTile(a);
        // topLines() holds indexes into lines(), so its last entry leads to the line shown last at
        // the top level.
        const ExplanationLine& last = a.lines()[std::size_t(a.topLines().back())];
        QCOMPARE(last.kind, ExplanationLine::Kind::Rejected);
        QCOMPARE(last.begin, 4);

        // An expression that is too large to compile has no place: nothing is marked.
        ExpressionAnalysis b = ExpressionAnalysis::of(QStringLiteral("ab"));
        // Position -1 leaves the tokens as they are, yet rejected() must still turn true.
        b.rejectFrom(-1, QStringLiteral("表达式过长或过于复杂，无法编译"));
        QCOMPARE(describe(b), QStringLiteral("lit=a lit=b"));
        QVERIFY(b.rejected());
    }

    void deepNesting_data()
    {
        QTest::addColumn<int>("levels");
        // The two rows stand on either side of the limit, so moving it by one in the parser alone
        // would fail one of them.
        QTest::newRow("the deepest accepted") << Pattern::MaxNesting;
        QTest::newRow("one level too deep") << Pattern::MaxNesting + 1;
    }

    void deepNesting()
    {
        QFETCH(int, levels);
        const QString pattern =
            QString(levels, QLatin1Char('(')) + QLatin1Char('a') + QString(levels, QLatin1Char(')'));
        const ExpressionAnalysis a = ExpressionAnalysis::of(pattern);
        verifyTokensTile(a);
        // One level too deep still leaves MaxNesting groups read in full, and the loop checks
        // those in both rows.
        const int accepted = std::min(levels, Pattern::MaxNesting);
        for (int d = 1; d <= accepted; ++d) {
            // Each "(" is one token of one character, so the d-th has index d - 1. All of them
            // capture, so number and depth are equal.
            const Token& open = a.tokens()[std::size_t(d - 1)];
            QCOMPARE(open.kind, TokenKind::GroupOpen);
            QCOMPARE(open.depth, d);
            QCOMPARE(open.number, d);
        }
        if (levels > Pattern::MaxNesting) {
            QVERIFY(a.rejected());
            // Counted from 0, this is the position of the first "(" beyond the limit.
            QCOMPARE(a.rejectionPosition(), Pattern::MaxNesting);
            QCOMPARE(a.tokens().back().kind, TokenKind::Rejected);
            QCOMPARE(bracketAt(a, 0).partner, -1);
            QVERIFY(!bracketAt(a, 0).unmatched); // cut off by the fault, not left open
            return;
        }
        QVERIFY(!a.rejected());
        // The opening brackets take positions 0 to levels - 1, the letter position levels, the
        // closing ones the rest. With 3 levels, "(((a)))", the first bracket closes at 6 and the
        // third at 4.
        for (int d = 1; d <= levels; ++d)
            QCOMPARE(bracketAt(a, d - 1).partner, 2 * levels - d + 1);
        // The innermost line sits under every group.
        int depth = 0;
        // Climbs from the line of the letter through the parents until a negative index ends the
        // chain. The letter's own line counts too, hence levels + 1.
        for (int line = a.tokens()[std::size_t(levels)].line; line >= 0;
             line = a.lines()[std::size_t(line)].parent)
            ++depth;
        QCOMPARE(depth, levels + 1);
    }

    void brackets_data()
    {
        // A caret is a place between characters: caret 1 has character 0 before it and character 1
        // after it. In the result, -1 stands for no bracket or no partner.
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("partner");
        QTest::addColumn<bool>("unmatched");

        QTest::newRow("after (") << QStringLiteral("(a)") << 1 << 0 << 2 << false;
        // Nothing stands before caret 0, so the character after it is taken.
        QTest::newRow("before ( at the start") << QStringLiteral("(a)") << 0 << 0 << 2 << false;
        QTest::newRow("after )") << QStringLiteral("(a)") << 3 << 2 << 0 << false;
        // Caret 3 lies between the ")" at 2 and the "(" at 3, and the one before it is reported.
        QTest::newRow("before wins over after") << QStringLiteral("(a)(b)") << 3 << 2 << 0 << false;
        QTest::newRow("nested, outer )") << QStringLiteral("((a)(b))") << 8 << 7 << 0 << false;
        // The caret lies inside the opening token, but neither "?" nor ":" is a bracket.
        QTest::newRow("inside (?: is no bracket") << QStringLiteral("(?:a)") << 2 << -1 << -1 << false;
        QTest::newRow("[ of a class") << QStringLiteral("[a(]") << 1 << 0 << 3 << false;
        QTest::newRow("( inside a class is a character") << QStringLiteral("[a(b]") << 3 << -1 << -1 << false;
        QTest::newRow("] of a class") << QStringLiteral("[a(]b") << 4 << 3 << 0 << false;
        // Before caret 3 stands the escaped ] at 2, which does not count, so the search goes on to
        // the closing ] at 3.
        QTest::newRow("escaped ] inside a class is passed over")
            << QStringLiteral("[\\]]") << 3 << 3 << 0 << false;
        QTest::newRow("{ of a quantifier") << QStringLiteral("a{2,3}") << 2 << 1 << 5 << false;
        QTest::newRow("} of a lazy quantifier") << QStringLiteral("a{2,3}?") << 6 << 5 << 1 << false;
        QTest::newRow("{ that is a character") << QStringLiteral("a{,3}") << 2 << -1 << -1 << false;
        QTest::newRow("escaped (") << QStringLiteral("a\\(b") << 3 << -1 << -1 << false;
        QTest::newRow("unclosed (") << QStringLiteral("(ab") << 1 << 0 << -1 << true;
        QTest::newRow("stray )") << QStringLiteral("ab)") << 3 << 2 << -1 << true;
        QTest::newRow("unclosed [") << QStringLiteral("[ab") << 1 << 0 << -1 << true;
        // The bracket is found at 0 without a partner, but it is not called unmatched. In the next
        // row the bracket itself is rejected and not found at all.
        QTest::newRow("( cut off by a fault") << QStringLiteral("(a{2,1})") << 1 << 0 << -1 << false;
        QTest::newRow("bracket in the rejected part") << QStringLiteral("(?<=a)") << 1 << -1 << -1 << false;
        QTest::newRow("empty expression") << QString() << 0 << -1 << -1 << false;
    }

    void brackets()
    {
        QFETCH(QString, pattern);
        QFETCH(int, caret);
        QFETCH(int, position);
        QFETCH(int, partner);
        QFETCH(bool, unmatched);

        const ExpressionAnalysis a = ExpressionAnalysis::of(pattern);
        const BracketMark mark = bracketBeside(a, caret);
        QCOMPARE(mark.position, position);
        QCOMPARE(mark.partner, partner);
        QCOMPARE(mark.unmatched, unmatched);
        // bracketAt() takes the position of a character, not a caret. Asked about the partner, it
        // must lead back to the first bracket.
        if (partner >= 0)
            QCOMPARE(bracketAt(a, partner).partner, position);
    }
};

// The tests need no window system, so a main function without a GUI application is enough.
QTEST_GUILESS_MAIN(TokensTest)
#include "tst_tokens.moc"
