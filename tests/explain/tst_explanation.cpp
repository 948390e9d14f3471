// The explanation of an expression: its tree for catalogue expressions, the hover texts, group
// numbers that are the engine's sub-match numbers for every catalogue expression, and every text
// going through the translator.
#include "ExplanationText.h"
#include "ExpressionAnalysis.h"
#include "PseudoTranslation.h"
#include "ReferenceTexts.h"
#include "RegexEngine.h"
#include "SearchRun.h"
#include "TextSplit.h"

#include <QTest>

using namespace Explain;

namespace {

// Looks an expression up by its exact title; the first entry of that title wins. An unknown title
// gives a null string, which catalogueTrees() refuses before it compares anything.
QString catalogue(const char* title)
{
    for (const TablePair& row : parseTableText(ClassicCatalogueText())) {
        if (row.first == QString::fromUtf8(title))
            return row.second;
    }
    return {};
}

// Writes each line and then its children, depth first, so the output keeps the order of the
// expression. `lines` holds indexes into a.lines(), not the lines themselves; a line without
// children ends the recursion.
void appendTree(const ExpressionAnalysis& a, const std::vector<int>& lines, int indent, QStringList& out)
{
    for (int line : lines) {
        out << QString(indent * 2, QLatin1Char(' ')) + lineText(a, line);
        appendTree(a, a.lines()[std::size_t(line)].children, indent + 1, out);
    }
}

// The tree as the view shows it: one line per construct, children indented.
QString tree(const ExpressionAnalysis& a)
{
    // Without top lines, as for an empty expression, the result is an empty string.
    QStringList out;
    appendTree(a, a.topLines(), 0, out);
    return out.join(QLatin1Char('\n'));
}

// The engine's sub-matches of the first match of `pattern` in `subject`; empty when nothing
// matches, a null string for a group that took no part.
QStringList subMatches(const QString& pattern, const QString& subject)
{
    RegexEngine engine;
    engine.setPattern(pattern);
    const auto matches = engine.execute(subject);
    // execute() can return null instead of a collection, so the pointer is tested before the
    // count.
    if (!matches || matches->count() == 0)
        return {};
    QStringList groups;
    // Group 0 is the whole match and is left out, so sub-match g lands at index g - 1. The null
    // string keeps a group that took no part apart from one that matched an empty text.
    for (int g = 1; g <= matches->groupCount(); ++g)
        groups << (matches->participated(0, g) ? matches->text(0, g) : QString());
    return groups;
}

// Tells whether the expression can match the text from end to end, not just somewhere inside it.
bool matchesWhole(const QString& pattern, const QString& text)
{
    RegexEngine engine;
    // The group keeps a top-level bar between the anchors: with a|b, ^a|b$ would anchor each
    // branch on one side only. It is non-capturing, so the numbers of the groups inside, and
    // references to them, stay as they were.
    engine.setPattern(QStringLiteral("^(?:") + pattern + QStringLiteral(")$"));
    const auto matches = engine.execute(text);
    return matches && matches->count() == 1;
}

// Serves both as a title for catalogue() and as a key of the subjects in
// groupNumbersAreTheEngines(), so it has to equal the title in the catalogue.
const char* const Email = "匹配Email地址";

// Stands for the engine's description of a rejected expression in the tables below.
const char* const Rejection = "<rejection>";

// Takes the reason from the engine, so the expected texts do not depend on its wording; only the
// prefix is fixed here. It is meant for expressions the engine rejects.
QString rejectionText(const QString& pattern)
{
    RegexEngine engine;
    engine.setPattern(pattern);
    return QStringLiteral("表达式错误：") + describeRejection(engine.check());
}

} // namespace

// Qt Test calls a function ending in _data first and then runs the function of the same name once
// per row. The expected texts are written out in full, except where the engine has the say: its
// rejection messages and sub-matches are fetched from a RegexEngine during the test.
class ExplanationTest : public QObject
{
    Q_OBJECT

private slots:
    void catalogueTrees_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");

        // The description of \w+, which occurs six times in the e-mail expression.
        const QString w =
            QStringLiteral("一个单词字符（ASCII 字母、数字或下划线），重复一次或多次，尽可能多");
        // A quantifier has no line of its own: it is told on the line of what it repeats, here the
        // whole group. What the group contains follows two spaces further in, the step that
        // appendTree() uses.
        QTest::newRow("e-mail") << catalogue(Email)
                                << QStringList{
                                       QStringLiteral("\\w+：") + w,
                                       QStringLiteral("(…)*：第1个捕获分组，即结果表中的 子匹配文本 (1)，重复零次或多次，尽可能多；"
                                                      "子匹配留下最后一次捕获到的内容"),
                                       QStringLiteral("  [-+.]：集合中的任意一个字符：“-”、“+”、“.”"),
                                       QStringLiteral("  \\w+：") + w,
                                       QStringLiteral("@：字符“@”"),
                                       QStringLiteral("\\w+：") + w,
                                       QStringLiteral("(…)*：第2个捕获分组，即结果表中的 子匹配文本 (2)，重复零次或多次，尽可能多；"
                                                      "子匹配留下最后一次捕获到的内容"),
                                       QStringLiteral("  [-.]：集合中的任意一个字符：“-”、“.”"),
                                       QStringLiteral("  \\w+：") + w,
                                       QStringLiteral("\\.：字符“.”本身（元字符加上反斜杠就变回普通字符）"),
                                       QStringLiteral("\\w+：") + w,
                                       QStringLiteral("(…)*：第3个捕获分组，即结果表中的 子匹配文本 (3)，重复零次或多次，尽可能多；"
                                                      "子匹配留下最后一次捕获到的内容"),
                                       QStringLiteral("  [-.]：集合中的任意一个字符：“-”、“.”"),
                                       QStringLiteral("  \\w+：") + w,
                                   }.join(QLatin1Char('\n'));
        // With a bar at the top level each branch heads its own subtree and shows its source in
        // full. Neighbouring literals are joined, as in "</". The last line starts with three
        // spaces: two are the indent, the third belongs to the literal " />" itself.
        QTest::newRow("HTML tag") << catalogue("匹配HTML标记")
                                  << QStringList{
                                         QStringLiteral("<(\\S*?)[^>]*>.*?</\\1>：第1个分支（共2个）"),
                                         QStringLiteral("  <：字符“<”"),
                                         QStringLiteral("  (…)：第1个捕获分组，即结果表中的 子匹配文本 (1)"),
                                         QStringLiteral("    \\S*?：一个不是空白的字符，重复零次或多次，尽可能少"),
                                         QStringLiteral("  [^>]*：集合以外的任意一个字符：“>”；没有列出的换行符也算，重复零次或多次，尽可能多"),
                                         QStringLiteral("  >：字符“>”"),
                                         QStringLiteral("  .*?：除换行符（\\n、\\r、U+2028、U+2029）以外的任意一个字符，重复零次或多次，尽可能少"),
                                         QStringLiteral("  </：文字“</”"),
                                         QStringLiteral("  \\1：反向引用：与第1个捕获分组（子匹配文本 (1)）刚才取到的文字一模一样"),
                                         QStringLiteral("  >：字符“>”"),
                                         QStringLiteral("<.*? />：第2个分支（共2个）"),
                                         QStringLiteral("  <：字符“<”"),
                                         QStringLiteral("  .*?：除换行符（\\n、\\r、U+2028、U+2029）以外的任意一个字符，重复零次或多次，尽可能少"),
                                         QStringLiteral("   />：文字“ />”"),
                                     }.join(QLatin1Char('\n'));
        // The range A-z goes by character code, 0x41 to 0x7A, so it takes in the six characters
        // 0x5B to 0x60 between "Z" and "a". The explanation has to name them.
        QTest::newRow("URL: a range across the letters' cases") << catalogue("匹配网址URL")
            << QStringList{
                   QStringLiteral("[a-zA-z]+：集合中的任意一个字符：“a”到“z”、“A”到“z”；“A”到“z”按编码计算，其间的“[”“\\”“]”“^”“_”“`”"
                                  "也算在内，重复一次或多次，尽可能多"),
                   QStringLiteral("://：文字“://”"),
                   QStringLiteral("[^\\s]*：集合以外的任意一个字符：空白字符（\\s），重复零次或多次，尽可能多"),
               }.join(QLatin1Char('\n'));
        // An exact count such as {5} leaves no choice, so the line says nothing of taking as many
        // or as few as possible. The content of the lookahead is indented like that of a group,
        // but the lookahead gets no group number.
        QTest::newRow("postal code: a lookahead") << catalogue("匹配中国邮政编码")
            << QStringList{
                   QStringLiteral("[1-9]：集合中的任意一个字符：“1”到“9”"),
                   QStringLiteral("\\d{5}：一个数字（只认 ASCII 的 0 到 9），重复5次"),
                   QStringLiteral("(?!…)：否定向前查看：此处往后匹配不了括号里的内容才成立，它不吃字符"),
                   QStringLiteral("  \\d：一个数字（只认 ASCII 的 0 到 9）"),
               }.join(QLatin1Char('\n'));
        // The heading keeps the escapes as typed, while the description shows the characters they
        // stand for with their code points. There is only one line, so nothing is joined.
        QTest::newRow("Chinese characters: Unicode escapes in a class")
            << catalogue("匹配中文字符")
            << QStringLiteral("[\\u4e00-\\u9fa5]：集合中的任意一个字符：“一”（U+4E00）到“龥”（U+9FA5）");
        // Groups are numbered by their opening parenthesis, so the outer one is 1 and the inner
        // one 2. The bar binds loosest: ^ belongs to the first of the three branches only and $ to
        // the last only. Inside a group the number of branches is told on the group's line; at the
        // top level there is no such line.
        QTest::newRow("non-positive decimals: nested groups, anchors, branches")
            << catalogue("匹配非正浮点数(负浮点数 + 0)")
            << QStringList{
                   QStringLiteral("^(-([1-9]\\d*\\.\\d*|0\\.\\d*[1-9]\\d*))：第1个分支（共3个）"),
                   QStringLiteral("  ^：文本的开头（未勾选“匹配多行”，只在整段文本的最前面成立），它不占字符"),
                   QStringLiteral("  (…)：第1个捕获分组，即结果表中的 子匹配文本 (1)"),
                   QStringLiteral("    -：字符“-”"),
                   QStringLiteral("    (…)：第2个捕获分组，即结果表中的 子匹配文本 (2)，其中的2个分支任选其一"),
                   QStringLiteral("      [1-9]\\d*\\.\\d*：第1个分支（共2个）"),
                   QStringLiteral("        [1-9]：集合中的任意一个字符：“1”到“9”"),
                   QStringLiteral("        \\d*：一个数字（只认 ASCII 的 0 到 9），重复零次或多次，尽可能多"),
                   QStringLiteral("        \\.：字符“.”本身（元字符加上反斜杠就变回普通字符）"),
                   QStringLiteral("        \\d*：一个数字（只认 ASCII 的 0 到 9），重复零次或多次，尽可能多"),
                   QStringLiteral("      0\\.\\d*[1-9]\\d*：第2个分支（共2个）"),
                   QStringLiteral("        0：字符“0”"),
                   QStringLiteral("        \\.：字符“.”本身（元字符加上反斜杠就变回普通字符）"),
                   QStringLiteral("        \\d*：一个数字（只认 ASCII 的 0 到 9），重复零次或多次，尽可能多"),
                   QStringLiteral("        [1-9]：集合中的任意一个字符：“1”到“9”"),
                   QStringLiteral("        \\d*：一个数字（只认 ASCII 的 0 到 9），重复零次或多次，尽可能多"),
                   QStringLiteral("0?\\.0+：第2个分支（共3个）"),
                   QStringLiteral("  0?：字符“0”，重复零次或一次，尽可能多"),
                   QStringLiteral("  \\.：字符“.”本身（元字符加上反斜杠就变回普通字符）"),
                   QStringLiteral("  0+：字符“0”，重复一次或多次，尽可能多"),
                   QStringLiteral("0$：第3个分支（共3个）"),
                   QStringLiteral("  0：字符“0”"),
                   QStringLiteral("  $：文本的末尾（未勾选“匹配多行”：即使文本以换行符结束，也只在这个换行符之后成立，"
                                  "这一点与 Perl、PCRE 不同），它不占字符"),
               }.join(QLatin1Char('\n'));
    }

    void catalogueTrees()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        // Fails clearly when catalogue() did not find the title, instead of comparing the tree of
        // an empty expression.
        QVERIFY(!pattern.isEmpty());
        QCOMPARE(tree(ExpressionAnalysis::of(pattern)), expected);
    }

    // What the dialect does differently, and what the switches change, said where it applies.
    void tips_data()
    {
        QTest::addColumn<QString>("pattern");
        // Position of a character in the expression, counted from 0; any character of a token
        // leads to the same tip.
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("multiline");
        QTest::addColumn<QString>("expected");

        // Takes plain literals and turns them into the QString values the columns hold. The values
        // have to be streamed in the order in which the columns were added.
        auto row = [](const char* name, const char* pattern, int offset, bool multiline,
                      const char* expected) {
            QTest::newRow(name) << QString::fromUtf8(pattern) << offset << multiline
                                << QString::fromUtf8(expected);
        };
        // Offset 4 is the comma inside {3,4}. The tip covers the quantifier together with what it
        // repeats, so this row and the next expect the same text.
        row("a quantified class escape, on its quantifier", R"(\d{3,4})", 4, false,
            R"(\d{3,4}：一个数字（只认 ASCII 的 0 到 9），重复3到4次，尽可能多)");
        row("a quantified class escape, on the escape", R"(\d{3,4})", 0, false,
            R"(\d{3,4}：一个数字（只认 ASCII 的 0 到 9），重复3到4次，尽可能多)");
        row("second capturing group, on its )", "(a)(b)", 5, false,
            "(…)：第2个捕获分组，即结果表中的 子匹配文本 (2)");
        row("a letter inside a run", "abc", 1, false, "abc：文字“abc”");
        // The quantifier binds to "c" alone, so that letter leaves the run "abc" and is explained
        // with its quantifier.
        row("a quantifier takes the last letter only", "abc+", 2, false,
            "c+：字符“c”，重复一次或多次，尽可能多");
        row("bar", "a|b", 1, false, "|：在竖线两边的分支中任选其一；各分支从左往右试，先成功的分支胜出");
        // The same expression is asked twice, without and with the multiline switch, since the
        // switch changes where $ holds.
        row("$ without 匹配多行", "a$", 1, false,
            "$：文本的末尾（未勾选“匹配多行”：即使文本以换行符结束，也只在这个换行符之后成立，"
            "这一点与 Perl、PCRE 不同），它不占字符");
        row("$ with 匹配多行", "a$", 1, true,
            "$：文本的末尾和每个换行符之前（已勾选“匹配多行”），它不占字符");
        row("^ with 匹配多行", "^a", 0, true,
            "^：文本的开头和每个换行符之后（已勾选“匹配多行”），它不占字符");
        row("\\b is ASCII only", R"(\bcat)", 1, false,
            R"(\b：单词边界：单词字符与非单词字符之间、或单词字符与文本两头之间的位置，它不占字符（单词字符只有 ASCII 字母、数字和下划线，汉字不算）)");
        // Offset 3 is the parenthesis of (a), which the outer group repeats. On "ab" the first
        // round takes "a" and the second goes through "b", and the sub-match is still "a".
        row("kept captures", "(?:(a)|b)+", 3, false,
            "(…)：第1个捕获分组，即结果表中的 子匹配文本 "
            "(1)；外层重复时，子匹配留下最后一次真正捕获到的内容，某一轮没有经过这一组也不会清空"
            "（浏览器里的 JavaScript 会清空）");
        // There is one group and no twelfth, so the digits are read as octal: 1 * 8 + 2 = 10, the
        // line feed.
        row("octal, not a back-reference", R"(\12(a))", 1, false,
            R"(\12：八进制转义，换行符（U+000A）；表达式里没有第12个捕获分组，所以不是反向引用)");
        row("a back-reference", R"((a)\1)", 4, false,
            R"(\1：反向引用：与第1个捕获分组（子匹配文本 (1)）刚才取到的文字一模一样)");
        // The reference stands inside the group it names, which has captured nothing yet at that
        // point.
        row("a reference before its group closes", R"((a\1))", 3, false,
            R"(\1：反向引用第1个捕获分组，但这一组在这里还没有结束，所以总是匹配空字符串)");
        row("\\8 with too few groups", R"((a)\8)", 4, false,
            R"(\8：数字“8”本身；表达式里没有第8个捕获分组，而 8 和 9 不是八进制数字)");
        row("a letter escaped for nothing", R"(\q)", 1, false,
            R"(\q：字母“q”本身（\q 没有特殊写法，加上反斜杠仍是它自己）)");
        // Without a lower bound the braces form no quantifier. The tip is about the brace alone,
        // not the characters after it.
        row("a brace that is no quantifier", "a{,3}", 1, false,
            "{：字符“{”（这里构不成限定符，按普通字符匹配）");
        row("\\< is no word start here", R"(\<a)", 0, false,
            R"(\<：字符“<”本身（有的正则引擎用 \< 表示单词的开头，本程序没有这种写法，反斜杠可有可无）)");
        row("separators are named in a class", R"([\u2028 ])", 0, false,
            R"([\u2028 ]：集合中的任意一个字符：行分隔符（U+2028）、空格)");
        // The class is one token, so an offset inside it brings up the tip for the whole. \s and
        // \S together leave no character out, which gets a description of its own.
        row("any character, newline included", R"([\s\S])", 2, false, R"([\s\S]：任意一个字符，包括换行符)");
        row("a hexadecimal escape", R"(\x41)", 0, false, R"(\x41：十六进制转义，“A”)");
        // The code of J is 0x4A = 74, and 74 modulo 32 is 10, the line feed.
        row("a control escape", R"(\cJ)", 0, false, R"(\cJ：控制字符 Ctrl+J，换行符（U+000A）)");
        // Without a letter after it \c is no control escape: the backslash is a token by itself
        // and the tip leaves the "c" out.
        row("a lone \\c", R"(\c)", 0, false, R"(\：反斜杠“\”本身（\c 后面不是字母，反斜杠按字面匹配）)");
        row("an empty alternative", "a|", 1, false,
            "|：在竖线两边的分支中任选其一；各分支从左往右试，先成功的分支胜出");
        // The heading lacks the closing parenthesis just as the expression does, and the
        // description says that it is missing.
        row("an unclosed group", "(ab", 0, false,
            "(…：第1个捕获分组，即结果表中的 子匹配文本 (1)（缺少结尾的 )）");
        // The engine's own description of the fault.
        row("a stray )", "a)b", 1, false, Rejection);
        // Offset 3 is the "<" of a lookbehind, which the engine rejects; tips() puts the engine's
        // message in place of the marker.
        row("the rejected part", "a(?<=b)", 3, false, Rejection);
    }

    void tips()
    {
        QFETCH(QString, pattern);
        QFETCH(int, offset);
        QFETCH(bool, multiline);
        QFETCH(QString, expected);

        // Only the multiline switch comes from the table; the other option keeps its default.
        ExplainOptions options;
        options.multiline = multiline;
        const ExpressionAnalysis a = ExpressionAnalysis::of(pattern, options);
        const int token = a.tokenAt(offset);
        // A negative index means that there is no token at the offset, and tokenTip() must not be
        // asked about it.
        QVERIFY(token >= 0);
        // The marker is replaced here and not in the table, because the message depends on the
        // row's expression.
        if (expected == QLatin1String(Rejection))
            expected = rejectionText(pattern);
        QCOMPARE(tokenTip(a, token), expected);
    }

    // Every kind of line and tip, in another language: nothing Chinese is left but the
    // expression's own characters, and the quoted characters a line names.
    void translatedTexts_data()
    {
        QTest::addColumn<QString>("pattern");

        // These are ordinary literals, so each backslash is doubled: "\\x41" reaches the engine as
        // the four characters \x41.
        const char* const rows[][2] = {
            {"characters, runs and stray brackets", "ab{ a} ] x{,3}"},
            {"a long run", "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz"},
            {"Chinese text", "开头([\\s\\S]*?)结尾"},
            {"character escapes", "\\f\\n\\r\\t\\v\\x41\\xZ\\u4e00\\uZZ\\cA\\c1\\0\\012"},
            {"escapes that stand for themselves", "\\.\\q\\<\\>\\#\\ \\8\\9\\1"},
            {"characters named rather than shown",
             "\\x00\\x08\\x0b\\x7f\\x85\\u00a0\\u3000\\u2028\\u2029\\u2003\\ud83d\\u0378 "},
            {"class escapes", "\\d\\D\\w\\W\\s\\S"},
            {"classes", "[abc][^a][^][][\\d\\D\\w\\W\\s\\S][A-z][\\u4e00-\\u9fa5][abcdefghijk][^\\n]"},
            {"an unclosed class", "[ab"},
            {"anchors and boundaries", "^.$\\b\\B"},
            {"groups and lookaheads", "(a)(?=b)(?!c)(?:d|e)((f)+)*(g)+"},
            {"back-references", "(a)\\1(b\\2)"},
            {"quantifiers", "a*b+c?d{3}e{0}f{1}g{2,}h{2,5}i*?j{1,1}k??"},
            {"empty branches", "a||b"},
            {"an unclosed group", "(a|b"},
            {"a stray parenthesis", "a)"},
            {"a rejected quantifier", "a{3,1}"},
        };
        for (const auto& row : rows)
            QTest::newRow(row[0]) << QString::fromUtf8(row[1]);
        // Every expression of the catalogue is checked too, so a new entry is covered without a
        // change here. Entries without an expression are passed over.
        for (const TablePair& row : parseTableText(ClassicCatalogueText())) {
            if (!row.second.isEmpty())
                QTest::newRow(qPrintable(row.first)) << row.second;
        }
    }

    void translatedTexts()
    {
        QFETCH(QString, pattern);
        // Declared before any text is made and kept to the end of the function, since every text
        // checked below has to be made while it lives.
        PseudoTranslation english;
        RegexEngine engine;
        engine.setPattern(pattern);
        // Valid expressions leave `rejection` empty, and `check` then has nothing to cut out.
        const RegexStatus status = engine.check();
        // The engine's own message about a rejected expression is not this library's text.
        const QString rejection = status.ok() ? QString() : describeRejection(status);
        // Checks one text in two ways: that it came through the translator under the
        // "ExplanationText" context, and that nothing untranslated remains once the quoted parts
        // are gone. A failing check leaves only this lambda, so the loops below go on and report
        // further texts.
        auto check = [&pattern, &rejection](const QString& text) {
            QVERIFY2(PseudoTranslation::translatedIn(text, "ExplanationText"), qPrintable(text));
            QString rest = text;
            // The message has to go before the single characters do: once letters of the
            // expression were removed from it, it would no longer be found as a whole.
            if (!rejection.isEmpty())
                rest.remove(rejection);
            // Removes every occurrence of each character, so Chinese text quoted from the
            // expression does not count as untranslated.
            for (QChar c : pattern)
                rest.remove(c);
            QVERIFY2(PseudoTranslation::untranslated(rest).isEmpty(), qPrintable(text));
        };
        // Both switches change the wording, so all four combinations are gone through.
        for (const bool ignoreCase : {false, true}) {
            for (const bool multiline : {false, true}) {
                const ExpressionAnalysis a =
                    ExpressionAnalysis::of(pattern, ExplainOptions{ignoreCase, multiline});
                // Without a line the loop below would pass with nothing checked.
                QVERIFY(!a.lines().empty());
                // Walks all lines by index rather than through tree(), so each one is checked
                // whether or not it hangs below a top line.
                for (int line = 0; line < int(a.lines().size()); ++line)
                    check(lineText(a, line));
                for (int token = 0; token < int(a.tokens().size()); ++token) {
                    const QString tip = tokenTip(a, token);
                    // A token may have no tip; then there is nothing to translate.
                    if (!tip.isEmpty())
                        check(tip);
                }
            }
        }
    }

    // The last line of a rejected expression says why, and an empty one has no line at all.
    void rejectedAndEmpty()
    {
        // What could be read is still explained as a tree, and the reason for the rejection
        // follows as a top line of its own, not as a child of the unclosed group.
        const ExpressionAnalysis rejected = ExpressionAnalysis::of(QStringLiteral("(a|b"));
        QCOMPARE(tree(rejected), QStringList({
                                                 QStringLiteral("(…：第1个捕获分组，即结果表中的 子匹配文本 "
                                                                "(1)，其中的2个分支任选其一（缺少结尾的 )）"),
                                                 QStringLiteral("  a：第1个分支（共2个）"),
                                                 QStringLiteral("    a：字符“a”"),
                                                 QStringLiteral("  b：第2个分支（共2个）"),
                                                 QStringLiteral("    b：字符“b”"),
                                                 rejectionText(QStringLiteral("(a|b")),
                                             })
                                     .join(QLatin1Char('\n')));
        QVERIFY(ExpressionAnalysis::of(QString()).topLines().empty());
    }

    void ignoreCase()
    {
        ExplainOptions options;
        options.ignoreCase = true;
        const ExpressionAnalysis a = ExpressionAnalysis::of(QStringLiteral("ab[a-c]12"), options);
        // The remark about case appears only where the switch matters: "ab" and [a-c] contain
        // letters, "12" does not.
        QCOMPARE(tree(a), QStringList({QStringLiteral("ab：文字“ab”，不区分大小写"),
                                       QStringLiteral("[a-c]：集合中的任意一个字符：“a”到“c”；不区分大小写"),
                                       QStringLiteral("12：文字“12”")})
                              .join(QLatin1Char('\n')));
    }

    // The explanation numbers groups as the engine numbers its sub-matches: the text of
    // sub-match n is what the source of group n matches, and making group n non-capturing
    // removes exactly sub-match n. The subjects make every group take part.
    void groupNumbersAreTheEngines()
    {
        // Keyed by catalogue title. The e-mail subject shows how each group gets a text: group 1
        // ends with "-c"; group 2 must leave ".g" for the \.\w+ after it and so ends with ".f";
        // group 3 takes "-h".
        const QHash<QString, QString> subjects = {
            {QStringLiteral("匹配HTML标记"), QStringLiteral("<b>粗体</b>")},
            {QStringLiteral("匹配链接地址"), QStringLiteral("<a href=\"x.htm\">")},
            {QStringLiteral("匹配链接地址及标题"), QStringLiteral("<a href=\"x.htm\">标题</a>")},
            {QString::fromUtf8(Email), QStringLiteral("ab-c@d-e.f.g-h")},
            {QStringLiteral("匹配图片引用地址"), QStringLiteral("<img src=\"a.png\">")},
            {QStringLiteral("匹配多行文本"), QStringLiteral("开头\n中间\n结尾")},
            {QStringLiteral("匹配负浮点数"), QStringLiteral("-1.5")},
            {QStringLiteral("匹配浮点数"), QStringLiteral("-0.25")},
            {QStringLiteral("匹配非正浮点数(负浮点数 + 0)"), QStringLiteral("-1.5")},
        };
        // Counts the comparisons made with one group removed, so that the test cannot pass without
        // having made any.
        int checked = 0;
        for (const TablePair& row : parseTableText(ClassicCatalogueText())) {
            const QString& pattern = row.second;
            if (pattern.isEmpty())
                continue;
            const ExpressionAnalysis a = ExpressionAnalysis::of(pattern);
            RegexEngine engine;
            engine.setPattern(pattern);
            // The empty subject is enough here: the number of groups belongs to the expression and
            // is available even when nothing matches.
            const auto none = engine.execute(QString());
            QVERIFY(none);
            QCOMPARE(a.captureCount(), none->groupCount());
            if (a.captureCount() == 0)
                continue;

            // An expression with groups but no subject fails here by name, so whoever adds one to
            // the catalogue learns that a subject is needed.
            QVERIFY2(subjects.contains(row.first),
                     qPrintable(row.first + QStringLiteral(" needs a subject")));
            const QString subject = subjects.value(row.first);
            const QStringList groups = subMatches(pattern, subject);
            // Makes sure that the subject matched and that groups[n - 1] exists for every n below.
            QCOMPARE(groups.size(), a.captureCount());
            bool references = false;
            // One back-reference anywhere in the expression is enough to skip the removal step for
            // all its groups.
            for (const Token& t : a.tokens())
                references = references || t.kind == TokenKind::BackReference;

            for (int n = 1; n <= a.captureCount(); ++n) {
                const QString what = row.first + QStringLiteral(" group %1").arg(n);
                // captureLine(n) is an index into a.lines(); the number stored in that line has to
                // lead back to n.
                const ExplanationLine& group = a.lines()[std::size_t(a.captureLine(n))];
                QCOMPARE(group.number, n);
                // The text must name the same column title that the results table uses for
                // sub-match n.
                QVERIFY2(lineDescription(a, a.captureLine(n)).contains(subMatchColumnTitle(n)),
                         qPrintable(what));
                // Null means that the group took no part, which calls for a better subject; a
                // group that matched an empty text passes.
                QVERIFY2(!groups[n - 1].isNull(), qPrintable(what + QStringLiteral(" took no part")));

                const Token& open = a.tokens()[std::size_t(group.firstToken)];
                const Token& close = a.tokens()[std::size_t(group.lastToken)];
                // The text between the group's own parentheses, without a quantifier that follows:
                // for ([-+.]\w+)* it is [-+.]\w+, which has to match "-c" in full.
                const QString body = pattern.mid(open.end, close.begin - open.end);
                QVERIFY2(matchesWhole(body, groups[n - 1]), qPrintable(what + QStringLiteral(": ") + body));

                if (references)
                    continue; // a group that is no longer one would turn \n into an octal escape
                // A fresh copy for each group: the insertion shifts everything behind it, and the
                // token offsets fit only the unchanged expression.
                QString withoutGroup = pattern;
                withoutGroup.replace(open.begin, 1, QStringLiteral("(?:"));
                QStringList expected = groups;
                expected.removeAt(n - 1);
                // Without group 2 of the e-mail expression, "-c", ".f", "-h" must become "-c",
                // "-h": the later groups move down by one and no other text changes.
                QCOMPARE(subMatches(withoutGroup, subject), expected);
                ++checked;
            }
        }
        QVERIFY(checked > 0);
    }
};

QTEST_GUILESS_MAIN(ExplanationTest)
#include "tst_explanation.moc"
