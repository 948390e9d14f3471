// Every pattern of the classic catalogue is valid in the program's expression dialect and does
// what its title promises on a typical text.
#include "ReferenceTexts.h"
#include "RegexEngine.h"
#include "TextSplit.h"

#include <QTest>

namespace {

// Looks a title up by exact comparison and gives the pattern of the first row that has it. An
// unknown title and a group header both give an empty string, which firstMatch() treats as a
// failure.
QString patternOf(const QString& title)
{
    for (const TablePair& row : parseTableText(ClassicCatalogueText())) {
        if (row.first == title)
            return row.second;
    }
    return {};
}

} // namespace

class CatalogueEngineTest : public QObject
{
    Q_OBJECT

private slots:
    void everyPatternIsValid()
    {
        int items = 0;
        for (const TablePair& row : parseTableText(ClassicCatalogueText())) {
            if (row.second.isEmpty())
                continue; // a group header
            // Counting the items keeps the test from passing on an empty or shortened table, where
            // the loop would check little or nothing. The catalogue's 37 lines less 5 headers
            // leave 32.
            ++items;
            RegexEngine engine;
            engine.setGlobal(true);
            engine.setPattern(row.second);
            const auto matches = engine.execute(QStringLiteral("abc 123 中文\r\n<a href=\"x\">y</a>"));
            // A null result means the engine gave no answer, and the message then names title,
            // pattern and reason. Finding no match is a valid outcome here, so the count isn't
            // looked at.
            QVERIFY2(matches, qPrintable(row.first + QStringLiteral(": ") + row.second +
                                         QStringLiteral(" → ") + engine.lastStatus().message));
            QVERIFY(engine.lastStatus().ok());
        }
        QCOMPARE(items, 32);
    }

    void firstMatch_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("match");

        // The title serves both as the row's name and as the key for patternOf(), so it must equal
        // the catalogue's title character for character. Rows added this way expect a match; the
        // one that expects none is written out below.
        auto row = [](const char* title, const QString& text, const QString& match) {
            QTest::newRow(title) << QString::fromUtf8(title) << text << true << match;
        };
        // The lazy group first tries to be empty, but then "</\1>" would need "</>". It grows to
        // "b", and the back-reference finds "</b>".
        row("匹配HTML标记", "<b>粗体</b>", "<b>粗体</b>");
        // The greedy \S+ first runs to the end over the quote and ">", then gives both back so
        // that the closing quote can match.
        row("匹配链接地址", "<a href=\"x.htm\">", "href=\"x.htm\"");
        row("匹配链接地址及标题", "<a href=\"x.htm\">标题</a>", "<a href=\"x.htm\">标题</a>");
        row("匹配网址URL", "见 http://example.com/a", "http://example.com/a");
        row("匹配IP地址", "IP 192.168.0.1", "192.168.0.1");
        row("匹配Email地址", "me.you@mail.example.com", "me.you@mail.example.com");
        row("匹配图片引用地址", "<img src=\"a.png\">", "<img src=\"a.png\">");
        row("匹配帐号是否合法", "user_01", "user_01");
        row("匹配国内电话号码", "010-12345678", "010-12345678");
        row("匹配腾讯QQ号", "QQ 10001", "10001");
        row("匹配中国邮政编码", "100080", "100080");
        // The text has 18 digits and the expected first match is the leading 15 of them.
        row("匹配身份证", "110101199001011234", "110101199001011");
        row("匹配中文字符", "abc中", "中");
        row("匹配双字节字符", "a中", "中");
        // The match runs from the LF that ends the first line to the CR of the empty one, units 2
        // and 3 of the text, so it is LF CR and not CR LF.
        row("匹配空白行", "a\r\n\r\nb", "\n\r");
        row("匹配首尾空白字符", "  x  ", "  ");
        row("匹配多行文本", "开头\n中间\n结尾", "开头\n中间\n结尾");
        row("匹配26字母英文单词", "Hello", "Hello");
        row("匹配26字母大写英文单词", "HELLO", "HELLO");
        row("匹配26字母小写英文单词", "hello", "hello");
        row("匹配包含数字的26字母英文单词", "abc123", "abc123");
        row("匹配英文单词(包含数字、下划线)", "a_1", "a_1");
        row("匹配正整数", "123", "123");
        row("匹配整数", "-12", "-12");
        row("匹配非负整数(正整数 + 0)", "120", "120");
        row("匹配非正整数(负整数 + 0)", "-5", "-5");
        row("匹配正浮点数", "1.5", "1.5");
        row("匹配负浮点数", "-1.5", "-1.5");
        // The first alternative needs a digit from 1 to 9 before the point, so "0.5" goes to the
        // second one, where \d* gives the 5 back to [1-9].
        row("匹配浮点数", "-0.5", "-0.5");
        row("匹配非负浮点数(正浮点数 + 0)", "0.0", "0.0");
        row("匹配非正浮点数(负浮点数 + 0)", "-1.5", "-1.5");
        // As shipped, the pattern ends in a space after "$", which nothing can follow.
        QTest::newRow("匹配负整数") << QStringLiteral("匹配负整数") << QStringLiteral("-123 ") << false
                                    << QString();
    }

    void firstMatch()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(bool, found);
        QFETCH(QString, match);
        const QString pattern = patternOf(title);
        // Catches a title that isn't in the catalogue before an empty pattern reaches the engine.
        QVERIFY(!pattern.isEmpty());
        RegexEngine engine;
        engine.setPattern(pattern);
        const auto matches = engine.execute(text);
        QVERIFY2(matches, qPrintable(engine.lastStatus().message));
        QCOMPARE(matches->count() > 0, found);
        // Match 0 exists only when something was found, so its text is read only then.
        if (found)
            QCOMPARE(matches->text(0), match);
    }
};

QTEST_APPLESS_MAIN(CatalogueEngineTest)
#include "tst_catalogue_engine.moc"
