// The examples and rules that the syntax explanations state, run through the program's engine:
// an explanation that promises something the engine does not do fails here. Each row belongs to
// one line of the table; a row marked as quoted is an example the explanation shows, so its
// expression, its text and the matches found must stand in that explanation between “ and ”.
#include "ReferenceTexts.h"
#include "RegexEngine.h"
#include "TextSplit.h"

#include <QTest>

namespace {

// Each flag is one bit, so a row can combine them with | and matches() can test them one by one
// with &: Multiline | Global is 6, and 6 & IgnoreCase is 0. A new flag needs the next free bit, 8.
enum Flag
{
    None = 0,
    IgnoreCase = 1,
    Multiline = 2,
    Global = 4
};
// A Rule row ends after the engine check. A Quoted row goes on to the comparison with the
// explanation, and only Quoted rows count in everyExplanationHasAnExampleThatRuns().
enum Shown
{
    Rule,
    Quoted
};

// One run of the engine and what it must give. Rows are addressed by their index in examples(), so
// an Example is read in place and not changed.
struct Example
{
    int entry; // 1-based line of the syntax table
    Shown shown;
    const char* name;
    // The expression as the engine gets it, after C++ has read the literal: "1\\+1" in the source
    // is the four characters 1\+1 here. The same four characters are looked for in the
    // explanation.
    QString pattern;
    QString text;
    int flags;
    // An empty list demands a run that succeeds and finds nothing, which is different from a run
    // that fails.
    QStringList found;  // the match texts, in order
    // An empty list means the sub-matches are not checked. A list that is given must name each
    // group from 1 up to the group count, since matches() compares the whole list.
    QStringList groups; // the sub-matches of the first match, when given
};

// Lets rows without sub-matches leave the last argument out. Plain literals turn into QString here
// by Qt's implicit conversion, which reads them as UTF-8 and stops at the first NUL.
Example ex(int entry, Shown shown, const char* name, const QString& pattern, const QString& text, int flags,
           const QStringList& found, const QStringList& groups = {})
{
    return Example{entry, shown, name, pattern, text, flags, found, groups};
}

QString u(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// The list is built at the first call and lives until the program ends, so references and indices
// into it stay valid between matches_data() and matches().
const QList<Example>& examples()
{
    // Rows without Global list at most one match. Some results need tracing: \d{1,2}月 on 123月
    // fails from the 1, because neither 12 nor 1 is followed by 月, and succeeds from the 2 with
    // 23月. The row (?:(a)|b)+ on ab expects the group to keep a after the second round has taken
    // b, where ECMAScript would clear it. The NUL row builds its text from QChar(0), because a
    // plain literal would end before the NUL and give an empty string.
    static const QList<Example> rows{
        // 1 escape
        ex(1, Quoted, "escaped metacharacter", "1\\+1", "1+1=2", Global, {"1+1"}),
        ex(1, Quoted, "escaped plain letter is the letter", "\\q", "q", None, {"q"}),
        ex(1, Quoted, "escaped backslash", "C:\\\\logs", "C:\\logs", None, {"C:\\logs"}),
        // 2 ^
        ex(2, Quoted, "^ only at the very start, global too", "^ERROR", "ERROR 磁盘已满，重试仍 ERROR",
           Global, {"ERROR"}),
        ex(2, Rule, "^ after LF with multiline", "^ERROR", "INFO 启动\nERROR 磁盘已满", Multiline | Global,
           {"ERROR"}),
        ex(2, Rule, "^ after CR with multiline", "^b", "a\rb", Multiline, {"b"}),
        ex(2, Rule, "^ after U+2028 with multiline", "^b", u(u"a\u2028b"), Multiline, {"b"}),
        // 3 $
        ex(3, Quoted, "$ at the end", "\\d+$", "合计 128", None, {"128"}),
        ex(3, Rule, "$ not before a final line break", "\\d+$", "合计 128\n", None, {}),
        ex(3, Rule, "$ before a line break with multiline", "\\d+$", "合计 128\n", Multiline, {"128"}),
        ex(3, Rule, "$ before CR LF with multiline", "c$", "c\r\nd", Multiline, {"c"}),
        ex(3, Rule, "$ before U+2029 with multiline", "c$", u(u"c\u2029d"), Multiline, {"c"}),
        // 4-6 quantifiers
        ex(4, Quoted, "*", "10*", "1 10 1000", Global, {"1", "10", "1000"}),
        ex(5, Quoted, "+", "\\d+", "订单 20240611 共 3 件", Global, {"20240611", "3"}),
        ex(6, Quoted, "?", "https?://", "http://a.cn 和 https://b.cn", Global, {"http://", "https://"}),
        ex(6, Quoted, "lazy +?", "\\d+?", "2024", None, {"2"}),
        ex(6, Quoted, "greedy +", "\\d+", "2024", None, {"2024"}),
        // 7 dot
        ex(7, Quoted, ". takes a Chinese character or a digit", "第.季度", "第一季度 第4季度", Global,
           {"第一季度", "第4季度"}),
        ex(7, Rule, ". excludes the four line terminators", "a.c", u(u"abc a中c a\nc a\rc a\u2028c a\u2029c"),
           Global, {"abc", "a中c"}),
        ex(7, Rule, ". matches one unit: a character beyond the BMP is two", "^..$", u(u"\U0001F600"), None,
           {u(u"\U0001F600")}),
        ex(7, Rule, "[\\s\\S] matches a newline", "a[\\s\\S]c", "a\nc", None, {"a\nc"}),
        ex(7, Rule, "[^] matches a newline", "a[^]c", "a\nc", None, {"a\nc"}),
        // 8 capture
        ex(8, Quoted, "two captures", "(\\d{4})-(\\d{2})", "2024-06 账单", None, {"2024-06"}, {"2024", "06"}),
        ex(8, Rule, "a repeated group keeps its last capture", "(?:(a)|b)+", "ab", None, {"ab"}, {"a"}),
        ex(8, Rule, "escaped parentheses", "\\(\\d+\\)", "第(3)页", None, {"(3)"}),
        // 9 alternation
        ex(9, Quoted, "x|y", "成功|失败", "登录成功，支付失败", Global, {"成功", "失败"}),
        ex(9, Quoted, "the left branch wins", "\\d{2}|\\d{4}", "2024", None, {"20"}),
        ex(9, Rule, "| binds loosest: the anchor belongs to one branch", "^登录|失败$", "支付失败", Global,
           {"失败"}),
        ex(9, Rule, "parentheses limit the branches", "(登录|支付)失败", "登录失败 支付失败 退款失败", Global,
           {"登录失败", "支付失败"}),
        // 10-12 counted repetition
        ex(10, Quoted, "{n}", "\\d{6}", "邮编 100871", Global, {"100871"}),
        ex(10, Quoted, "{n} too few", "\\d{6}", "区号 0755", Global, {}),
        ex(10, Quoted, "{n} ignores what follows", "\\d{3}", "12345", Global, {"123"}),
        ex(11, Quoted, "{n,}", "哈{3,}", "哈哈 哈哈哈 哈哈哈哈哈", Global, {"哈哈哈", "哈哈哈哈哈"}),
        ex(12, Quoted, "{n,m}", "\\d{1,2}月", "3月、12月、123月", Global, {"3月", "12月", "23月"}),
        ex(12, Quoted, "{ that is no quantifier is literal", "x{,3}", "x{,3}", None, {"x{,3}"}),
        ex(12, Rule, "a space makes {1, 3} literal", "x{1, 3}", "x{1, 3}", None, {"x{1, 3}"}),
        // 13-16 classes
        ex(13, Quoted, "[xyz]", "[年月日]", "2024年6月11日", Global, {"年", "月", "日"}),
        ex(13, Rule, "[] matches nothing", "[]", "abc[]", Global, {}),
        ex(13, Rule, "\\] inside a class", "[a\\]]", "]", None, {"]"}),
        ex(13, Rule, "\\\\ inside a class", "[a\\\\]", "\\", None, {"\\"}),
        ex(13, Rule, "- first in a class", "[-a]", "-", None, {"-"}),
        ex(13, Rule, "- last in a class", "[a-]", "-", None, {"-"}),
        ex(14, Quoted, "[^xyz]", "[^，,]+", "张三,李四，王五", Global, {"张三", "李四", "王五"}),
        ex(14, Rule, "negated class matches a newline", "[^a]", "\n", None, {"\n"}),
        ex(14, Rule, "[^] matches anything", "[^]", "\n", None, {"\n"}),
        ex(15, Quoted, "[a-z]", "[0-9a-f]+", "错误码 0x1f3a", Global, {"0", "1f3a"}),
        ex(15, Rule, "[\\u4e00-\\u9fa5]", "[\\u4e00-\\u9fa5]", "中a文", Global, {"中", "文"}),
        ex(15, Rule, "[a-z] with ignore case", "[a-z]", "A", IgnoreCase, {"A"}),
        ex(16, Quoted, "[^m-z]", "[^0-9]+", "2024年6月", Global, {"年", "月"}),
        ex(16, Rule, "negated range takes Chinese, punctuation, newline", "[^m-z]", "a5中，\nz", Global,
           {"a", "5", "中", "，", "\n"}),
        // 17-18 word boundaries
        ex(17, Quoted, "\\b keeps a whole word", "\\bid\\b", "id=7, userid=8", Global, {"id"}),
        ex(17, Quoted, "Chinese is no word character for \\b", "\\b\\d+\\b", "订单123已发货", Global,
           {"123"}),
        ex(17, Rule, "[\\b] is a backspace", "[\\b]", "a\bb", None, {"\b"}),
        ex(18, Quoted, "\\B inside a word", "\\B\\d+", "build42 第 7 次", Global, {"42"}),
        ex(18, Rule, "\\B between two Chinese characters", "中\\B文", "中文", None, {"中文"}),
        // 19-20 digits
        ex(19, Quoted, "\\d", "\\d{4}-\\d{2}-\\d{2}", "2024-06-11 09:30:00 服务启动", Global, {"2024-06-11"}),
        ex(19, Rule, "\\d is ASCII only", "\\d", "１三", Global, {}),
        ex(20, Quoted, "\\D+", "\\D+", "共3人，耗时12秒", Global, {"共", "人，耗时", "秒"}),
        ex(20, Rule, "\\D takes Chinese, full-width digits, newline", "\\D", "中１\n", Global,
           {"中", "１", "\n"}),
        // 21-27 control characters
        ex(21, Quoted, "\\x0c", "\\x0c", "\f", None, {"\f"}),
        ex(21, Quoted, "\\cL", "\\cL", "\f", None, {"\f"}),
        ex(21, Rule, "\\f", "\\f", "a\fb", None, {"\f"}),
        ex(22, Quoted, "\\x0a", "\\x0a", "\n", None, {"\n"}),
        ex(22, Quoted, "\\cJ", "\\cJ", "\n", None, {"\n"}),
        ex(22, Quoted, "line ends with \\r?\\n", "\\r?\\n", "x\r\ny\nz", Global, {"\r\n", "\n"}),
        ex(22, Quoted, "blank lines", "\\n{2,}", "第一段\n\n第二段\n第三段", Global, {"\n\n"}),
        ex(22, Rule, "\\n", "\\n", "a\nb", None, {"\n"}),
        ex(23, Quoted, "\\x0d", "\\x0d", "\r", None, {"\r"}),
        ex(23, Quoted, "\\cM", "\\cM", "\r", None, {"\r"}),
        ex(23, Quoted, "\\r\\n", "\\r\\n", "a\r\nb", None, {"\r\n"}),
        ex(23, Rule, "$ before CR with multiline", "a$", "a\r\nb", Multiline, {"a"}),
        ex(24, Quoted, "\\s", "\\d+\\s*kg", "体重 65 kg，箱重 12kg", Global, {"65 kg", "12kg"}),
        ex(24, Quoted, "\\s takes a full-width space", "姓\\s名", u(u"姓\u3000名"), None, {u(u"姓\u3000名")}),
        ex(24, Rule, "\\s takes every kind of space", "a\\sb",
           u(u"a b a\tb a\vb a\fb a\nb a\rb a\u00a0b a\u3000b"), Global,
           {"a b", "a\tb", "a\vb", "a\fb", "a\nb", "a\rb", u(u"a\u00a0b"), u(u"a\u3000b")}),
        ex(25, Quoted, "\\S", "\\S+@\\S+", "联系 zhao@example.com 或来电", Global, {"zhao@example.com"}),
        ex(26, Quoted, "\\x09", "\\x09", "\t", None, {"\t"}),
        ex(26, Quoted, "\\cI", "\\cI", "\t", None, {"\t"}),
        ex(26, Quoted, "cells between tabs", "[^\\t]+", "姓名\t年龄\t城市", Global, {"姓名", "年龄", "城市"}),
        ex(26, Rule, "\\t", "\\t", "a\tb", None, {"\t"}),
        ex(27, Quoted, "\\x0b", "\\x0b", "\v", None, {"\v"}),
        ex(27, Quoted, "\\cK", "\\cK", "\v", None, {"\v"}),
        ex(27, Rule, "\\v", "\\v", "a\vb", None, {"\v"}),
        ex(27, Rule, "\\v is VT only", "\\v", "\n\r\f", Global, {}),
        // 28-29 word characters
        ex(28, Quoted, "\\w", "\\w+@\\w+\\.com", "邮箱 li_lei@example.com 已验证", Global,
           {"li_lei@example.com"}),
        ex(28, Rule, "\\w is ASCII only", "\\w", "中é", Global, {}),
        ex(29, Quoted, "\\W", "\\W+", "user_01@example.com", Global, {"@", "."}),
        ex(29, Rule, "\\W takes Chinese, space, punctuation", "\\W", "中 ,", Global, {"中", " ", ","}),
        // 30-31 back-references and octal escapes
        ex(30, Quoted, "back-reference", "(.)\\1", "好好学习，天天向上", Global, {"好好", "天天"}),
        ex(30, Rule, "\\2 beyond the group count is octal", "(a)\\2", "a\x02", None, {"a\x02"}),
        ex(30, Rule, "back-reference to a later group is empty", "\\1(a)", "a", None, {"a"}),
        ex(30, Rule, "back-reference to a group that took no part is empty", "(a)|b\\1", "b", None, {"b"}),
        ex(31, Quoted, "octal 44 is $", "\\44\\d+", "运费 $25", None, {"$25"}),
        ex(31, Quoted, "\\0 is NUL", "\\0", QString(QChar(0)), None, {QString(QChar(0))}),
        ex(31, Quoted, "\\11 is a tab", "\\11", "\t", None, {"\t"}),
        ex(31, Rule, "\\400 is \\40 then 0", "\\400", " 0", None, {" 0"}),
        ex(31, Rule, "\\8 without groups is the digit", "\\8", "8", None, {"8"}),
        ex(31, Rule, "\\9 without groups is the digit", "\\9", "9", None, {"9"}),
    };
    return rows;
}

// Turns the 1-based entry into a list index and returns the description half of that line. An
// entry outside the table gives an empty string, because value() returns a default pair there, so
// the caller's contains() check fails instead of the program stopping.
QString explanation(int entry)
{
    return parseTableText(SyntaxTableText()).value(entry - 1).second;
}

// Whether a text can stand in an explanation as it is: nothing invisible that the reader would
// have to be told about in words (line breaks, tabs, other control characters).
bool showable(const QString& text)
{
    // One unshowable character is enough to refuse the text, and an empty text counts as showable.
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        // Other_Control covers tab, line feed, carriage return and the other control characters,
        // while U+2028 and U+2029 have categories of their own. The no-break space shares its
        // category with the ordinary space and so has to be named. The full-width space U+3000
        // passes, so the text of the \s row that uses it must stand in the explanation with that
        // very character.
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph || c == QChar(0x00A0))
            return false;
    }
    return true;
}

// The marks pin both ends of the text: an explanation that shows only “\d+?” does not satisfy a
// search for “\d+”.
QString quoted(const QString& text)
{
    return QStringLiteral("“") + text + QStringLiteral("”");
}

} // namespace

// Qt Test calls matches_data() first and then matches() once for each row added there. Each call
// makes its own engine, so no pattern or option carries over from one row to the next.
class SyntaxExamplesTest : public QObject
{
    Q_OBJECT

private slots:
    // The data column carries only the index into examples(), and matches() fetches the row
    // itself. The name is built from entry and row name, such as "12 {n,m}", which leads a failure
    // back to its line in the table.
    void matches_data()
    {
        QTest::addColumn<int>("index");
        const QList<Example>& rows = examples();
        for (int i = 0; i < rows.size(); ++i)
            QTest::addRow("%d %s", rows[i].entry, rows[i].name) << i;
    }

    // First runs the row through the engine and compares matches and sub-matches, then, for a
    // Quoted row, looks for the same strings in the explanation. The QVERIFY and QCOMPARE macros
    // return from the method on failure, so each later step can rely on the earlier ones.
    void matches()
    {
        QFETCH(int, index);
        const Example& row = examples().at(index);

        RegexEngine engine;
        engine.setIgnoreCase(row.flags & IgnoreCase);
        engine.setMultiline(row.flags & Multiline);
        engine.setGlobal(row.flags & Global);
        engine.setPattern(row.pattern);
        const auto matches = engine.execute(row.text);
        // A false result means the run itself failed, and the engine's last status then says why.
        // A run that finds nothing still gives a true result with a count of 0. The loops below
        // dereference the result, so this check must stay ahead of them.
        QVERIFY2(matches, qPrintable(engine.lastStatus().message));
        QStringList texts;
        for (int i = 0; i < matches->count(); ++i)
            texts.append(matches->text(i));
        // Comparing whole lists checks the number of matches and their order along with the texts.
        QCOMPARE(texts, row.found);
        if (!row.groups.isEmpty()) {
            // The sub-matches are read from match 0, which must exist before it is asked for.
            QVERIFY(matches->count() > 0);
            QStringList groups;
            // Numbering starts at 1. A group that took no part still fills its place in the list,
            // so the later groups keep their positions.
            for (int g = 1; g <= matches->groupCount(); ++g)
                groups.append(matches->text(0, g));
            QCOMPARE(groups, row.groups);
        }

        if (row.shown == Rule)
            return;
        const QString said = explanation(row.entry);
        // The expression is demanded even when the text cannot be shown: for the row \x0c the
        // explanation must quote \x0c, but not the form feed it matches.
        QVERIFY2(said.contains(quoted(row.pattern)), qPrintable(row.pattern));
        // Leaving here skips the matches too. In the row whose cells are parted by tabs, 姓名 is
        // therefore not looked for in the explanation, although the engine has to find it.
        if (!showable(row.text))
            return;
        QVERIFY2(said.contains(quoted(row.text)), qPrintable(row.text));
        // Matches and sub-matches are treated alike, so for the two captures in 2024-06 the
        // explanation must quote 2024-06, 2024 and 06 one by one. An empty part is passed over, as
        // there is nothing to show between the marks.
        for (const QString& part : row.found + row.groups)
            QVERIFY2(part.isEmpty() || said.contains(quoted(part)), qPrintable(part));
    }

    // Every explanation shows at least one example that runs here.
    void everyExplanationHasAnExampleThatRuns()
    {
        const qsizetype lines = parseTableText(SyntaxTableText()).size();
        // The entry numbers in examples() count lines of the table, so a line inserted or removed
        // there shifts the numbers of the rows after it. This count makes such a change show up
        // here.
        QCOMPARE(lines, 31);
        for (int entry = 1; entry <= lines; ++entry) {
            // Rule rows do not count: an entry that has only those fails, with its number as the
            // message.
            const bool shown = std::any_of(examples().begin(), examples().end(), [entry](const Example& row) {
                return row.entry == entry && row.shown == Quoted;
            });
            QVERIFY2(shown, qPrintable(QString::number(entry)));
        }
    }

    // Kept apart from the table of examples because this expression has to fail, while matches()
    // demands that a run succeeds.
    void lowerBoundAboveUpperIsRejected()
    {
        // The explanation quotes the bare {3,1}. The run below puts an x before it, since a
        // quantifier needs something to repeat.
        QVERIFY(explanation(12).contains(quoted(QStringLiteral("{3,1}"))));
        RegexEngine engine;
        engine.setPattern(QStringLiteral("x{3,1}"));
        QVERIFY(!engine.execute(QStringLiteral("xxx")));
        // The kind must be Syntax, so a run that failed for some other reason does not pass as a
        // rejected expression.
        QCOMPARE(engine.lastStatus().kind, RegexFailure::Syntax);
    }
};

// The appless form creates no application object. The moc file is included after it because the
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(SyntaxExamplesTest)
#include "tst_syntax_examples.moc"
