// The examples and rules that the syntax explanations state, run through the program's engine:
// an explanation that promises something the engine does not do fails here.
#include "RegexEngine.h"

#include <QTest>

namespace {

enum Flag { None = 0, IgnoreCase = 1, Multiline = 2, Global = 4 };

} // namespace

class SyntaxExamplesTest : public QObject
{
    Q_OBJECT

private slots:
    void matches_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QStringList>("found");  // the match texts, in order

        auto row = [](const char* name, const QString& pattern, const QString& text, int flags,
                      const QStringList& found) {
            QTest::newRow(name) << pattern << text << flags << found;
        };
        // Escape.
        row("\\n is a newline", "\\n", "a\nb", None, {"\n"});
        row("\\\\ is a backslash", "\\\\", "a\\b", None, {"\\"});
        row("\\( is a parenthesis", "\\(", "f(x)", None, {"("});
        row("another escaped letter is the letter", "\\q", "q", None, {"q"});
        // Anchors.
        row("^ at the start", "^ab", "abc", None, {"ab"});
        row("^ not inside", "^ab", "cab", None, {});
        row("^ after LF with multiline", "^b", "a\nb", Multiline, {"b"});
        row("^ after CR with multiline", "^b", "a\rb", Multiline, {"b"});
        row("^ after U+2028 with multiline", "^b", QStringLiteral("a\u2028b"), Multiline, {"b"});
        row("^ only at the very start in a global run", "^a", "aaa", Global, {"a"});
        row("$ at the end", "bc$", "abc", None, {"bc"});
        row("$ not before a final line break", "c$", "abc\n", None, {});
        row("$ before a line break with multiline", "c$", "abc\n", Multiline, {"c"});
        row("$ before CR LF with multiline", "c$", "c\r\nd", Multiline, {"c"});
        row("$ before U+2029 with multiline", "c$", QStringLiteral("c\u2029d"), Multiline, {"c"});
        // Quantifiers.
        row("*", "zo*", "z zo zoo", Global, {"z", "zo", "zoo"});
        row("+", "zo+", "z zo zoo", Global, {"zo", "zoo"});
        row("?", "do(es)?", "do does", Global, {"do", "does"});
        row("lazy +?", "o+?", "oooo", None, {"o"});
        row("greedy +", "o+", "oooo", None, {"oooo"});
        row("{n} too few", "o{2}", "Bob", None, {});
        row("{n}", "o{2}", "food", None, {"oo"});
        row("{n,}", "o{2,}", "foooood", None, {"ooooo"});
        row("{n,m}", "o{1,3}", "fooooood", None, {"ooo"});
        row("{ that is no quantifier is literal", "a{,3}", "a{,3}", None, {"a{,3}"});
        row("a space makes {1, 3} literal", "o{1, 3}", "o{1, 3}", None, {"o{1, 3}"});
        // Dot.
        row(". excludes the four line terminators", "a.c",
            QStringLiteral("abc a中c a\nc a\rc a\u2028c a\u2029c"), Global, {"abc", "a中c"});
        row(". matches one unit: a character beyond the BMP is two", "^..$",
            QString::fromUtf8("\xF0\x9F\x98\x80"), None, {QString::fromUtf8("\xF0\x9F\x98\x80")});
        row("[\\s\\S] matches a newline", "a[\\s\\S]c", "a\nc", None, {"a\nc"});
        // Groups and alternation.
        row("x|y", "z|food", "z food", Global, {"z", "food"});
        row("(z|f)ood", "(z|f)ood", "zood food", Global, {"zood", "food"});
        row("the left branch wins", "a|ab", "ab", None, {"a"});
        // Classes.
        row("[xyz]", "[abc]", "plain", None, {"a"});
        row("[] matches nothing", "[]", "abc[]", Global, {});
        row("\\] inside a class", "[a\\]]", "]", None, {"]"});
        row("- first in a class", "[-a]", "-", None, {"-"});
        row("[^xyz]", "[^abc]", "plain", Global, {"p", "l", "i", "n"});
        row("negated class matches a newline", "[^a]", "\n", None, {"\n"});
        row("[^] matches anything", "[^]", "\n", None, {"\n"});
        row("[a-z] with ignore case", "[a-z]", "A", IgnoreCase, {"A"});
        row("[\\u4e00-\\u9fa5]", "[\\u4e00-\\u9fa5]", "中a文", Global, {"中", "文"});
        row("[^m-z]", "[^m-z]", "a5中\nz", Global, {"a", "5", "中", "\n"});
        // Word boundaries.
        row("er\\b in never", "er\\b", "never", None, {"er"});
        row("er\\b not in verb", "er\\b", "verb", None, {});
        row("Chinese is no word character for \\b", "\\bcat\\b", "猫cat猫", None, {"cat"});
        row("[\\b] is a backspace", "[\\b]", QStringLiteral("a\bb"), None, {QStringLiteral("\b")});
        row("er\\B in verb", "er\\B", "verb", None, {"er"});
        row("er\\B not in never", "er\\B", "never", None, {});
        // Character escapes.
        row("\\d\\d", "\\d\\d", "2024年", Global, {"20", "24"});
        row("\\d is ASCII only", "\\d", "１", None, {});
        row("\\D+", "\\D+", "abc123", None, {"abc"});
        row("\\D takes Chinese, full-width digits, newline", "\\D", "中１\n", Global, {"中", "１", "\n"});
        row("\\f \\x0c \\cL", "\\f\\x0c\\cL", "\f\f\f", None, {"\f\f\f"});
        row("\\n \\x0a \\cJ", "\\n\\x0a\\cJ", "\n\n\n", None, {"\n\n\n"});
        row("\\r \\x0d \\cM", "\\r\\x0d\\cM", "\r\r\r", None, {"\r\r\r"});
        row("\\t \\x09 \\cI", "\\t\\x09\\cI", "\t\t\t", None, {"\t\t\t"});
        row("\\v \\x0b \\cK", "\\v\\x0b\\cK", "\v\v\v", None, {"\v\v\v"});
        row("\\v is VT only", "\\v", "\n\r\f", Global, {});
        row("line ends with \\r?\\n", "\\r?\\n", "x\r\ny\nz", Global, {"\r\n", "\n"});
        row("a\\nb across lines", "a\\nb", "a\nb", None, {"a\nb"});
        row("\\s takes Unicode spaces", "a\\s+b", QStringLiteral("a b a\u3000b a\u00a0b"), Global,
            {"a b", QStringLiteral("a\u3000b"), QStringLiteral("a\u00a0b")});
        row("\\S+", "\\S+", "hello world", Global, {"hello", "world"});
        row("\\w+", "\\w+", "user_01@example.com", None, {"user_01"});
        row("\\w is ASCII only", "\\w", "中é", Global, {});
        row("\\W", "\\W", "a+b", None, {"+"});
        row("\\W takes Chinese, space, punctuation", "\\W", "中 ,", Global, {"中", " ", ","});
        // Back-references and octal escapes.
        row("(.)\\1", "(.)\\1", "aab哈哈", Global, {"aa", "哈哈"});
        row("\\2 beyond the group count is octal", "(a)\\2", "a\x02", None, {"a\x02"});
        row("back-reference to a later group is empty", "\\1(a)", "a", None, {"a"});
        row("back-reference to a group that took no part is empty", "(a)|b\\1", "b", None, {"b"});
        row("\\101 is A", "\\101", "A", None, {"A"});
        row("\\11 is a tab", "\\11", "\t", None, {"\t"});
        row("\\0 is NUL", "\\0", QString(QChar(0)), None, {QString(QChar(0))});
        row("\\400 is \\40 then 0", "\\400", " 0", None, {" 0"});
        row("\\8 without groups is the digit", "\\8", "8", None, {"8"});
    }

    void matches()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(int, flags);
        QFETCH(QStringList, found);

        RegexEngine engine;
        engine.setIgnoreCase(flags & IgnoreCase);
        engine.setMultiline(flags & Multiline);
        engine.setGlobal(flags & Global);
        engine.setPattern(pattern);
        const auto matches = engine.execute(text);
        QVERIFY2(matches, qPrintable(engine.lastStatus().message));
        QStringList texts;
        for (int i = 0; i < matches->count(); ++i)
            texts.append(matches->text(i));
        QCOMPARE(texts, found);
    }

    void groups_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("groups");
        QTest::newRow("two captures") << "(\\d+)-(\\d+)" << "10-20" << QStringList{"10", "20"};
        QTest::newRow("a repeated group keeps its last capture") << "(?:(a)|b)+" << "ab" << QStringList{"a"};
    }

    void groups()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(QStringList, groups);
        RegexEngine engine;
        engine.setPattern(pattern);
        const auto matches = engine.execute(text);
        QVERIFY2(matches, qPrintable(engine.lastStatus().message));
        QCOMPARE(matches->count(), 1);
        QStringList texts;
        for (int g = 1; g <= matches->groupCount(); ++g)
            texts.append(matches->text(0, g));
        QCOMPARE(texts, groups);
    }

    void rejected()
    {
        RegexEngine engine;
        engine.setPattern(QStringLiteral("o{3,1}"));
        QVERIFY(!engine.execute(QStringLiteral("ooo")));
        QCOMPARE(engine.lastStatus().kind, RegexFailure::Syntax);
    }
};

QTEST_APPLESS_MAIN(SyntaxExamplesTest)
#include "tst_syntax_examples.moc"
