/*
 * Pins the built-in catalogue text against fixed expectations: its line ends, sample lines, the
 * place of its group headers and its encoded size. Each test asks ClassicCatalogueText() for the
 * text anew and shares no state with the others, so they can run in any order. Some look at the
 * raw string or its split lines, others at the title and pattern pairs parseTableText makes of it.
 */
#include "ReferenceTexts.h"
#include "TextSplit.h"

#include <QStringEncoder>
#include <QTest>

class CatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    void thirtySevenCrLfLinesWithNoneAfterTheLast()
    {
        const QString text = ClassicCatalogueText();
        // Equal counts of the pair, of CR and of LF prove that no CR or LF stands alone. 36
        // separators with none at the end make 37 lines.
        QCOMPARE(text.count(QStringLiteral("\r\n")), 36);
        QCOMPARE(text.count(QLatin1Char('\r')), 36);
        QCOMPARE(text.count(QLatin1Char('\n')), 36);
        QVERIFY(!text.endsWith(QStringLiteral("\r\n")));
        QCOMPARE(parseTableText(text).size(), 37);
    }

    // Line numbers here count from 1, as an editor shows them, and lines() subtracts one for the
    // list index: row 29 reads lines.at(28). Qt Test runs lines() once for each row.
    void lines_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("1 first header") << 1 << QStringLiteral("*** 网页 ***");
        QTest::newRow("2 HTML tag") << 2 << QStringLiteral("匹配HTML标记::<(\\S*?)[^>]*>.*?</\\1>|<.*? />");
        QTest::newRow("3 link with both quote kinds")
            << 3 << QStringLiteral("匹配链接地址::href *= *['\"]*(\\S+)[\"']");
        QTest::newRow("4 link and title")
            << 4
            << QStringLiteral("匹配链接地址及标题::\\<a href *= *['\"]*(\\S+)[\"'].*\\>(.[^\\<]*)?\\</a>");
        QTest::newRow("6 IP address") << 6 << QStringLiteral("匹配IP地址::\\d+\\.\\d+\\.\\d+\\.\\d+");
        QTest::newRow("10 header") << 10 << QStringLiteral("*** 号码 ***");
        QTest::newRow("13 look-ahead") << 13 << QStringLiteral("匹配中国邮政编码::[1-9]\\d{5}(?!\\d)");
        QTest::newRow("15 header") << 15 << QStringLiteral("*** 字符 ***");
        QTest::newRow("16 \\u escapes") << 16 << QStringLiteral("匹配中文字符::[\\u4e00-\\u9fa5]");
        QTest::newRow("17 \\x escapes") << 17 << QStringLiteral("匹配双字节字符::[^\\x00-\\xff]");
        QTest::newRow("20 Chinese around a lazy group")
            << 20 << QStringLiteral("匹配多行文本::开头([\\s\\S]*?)结尾");
        QTest::newRow("21 header") << 21 << QStringLiteral("*** 英文 ***");
        QTest::newRow("26 title with parentheses")
            << 26 << QStringLiteral("匹配英文单词(包含数字、下划线)::^\\w+$");
        QTest::newRow("27 header") << 27 << QStringLiteral("*** 数字 ***");
        // The space before the closing quote is part of the expected line; trimming it here would
        // make the row fail.
        QTest::newRow("29 ends in one space") << 29 << QStringLiteral("匹配负整数::^-[1-9]\\d*$ ");
        QTest::newRow("35 as shipped, same pattern as 34")
            << 35 << QStringLiteral("匹配浮点数::^-([1-9]\\d*\\.\\d*|0\\.\\d*[1-9]\\d*)$");
        QTest::newRow("37 last line")
            << 37
            << QStringLiteral(
                   "匹配非正浮点数(负浮点数 + 0)::^(-([1-9]\\d*\\.\\d*|0\\.\\d*[1-9]\\d*))|0?\\.0+|0$");
    }

    void lines()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        const QStringList lines = splitAtSeparator(ClassicCatalogueText(), QStringLiteral("\r\n"));
        QCOMPARE(lines.at(line - 1), text);
    }

    void headersAndItems()
    {
        const QList<TablePair> rows = parseTableText(ClassicCatalogueText());
        QList<int> headers;
        for (int i = 0; i < rows.size(); ++i) {
            const TablePair& row = rows.at(i);
            // An empty second piece is what marks a group header, so an item that lost its pattern
            // would land in this branch and fail on the missing asterisks.
            if (row.second.isEmpty()) {
                headers.append(i + 1);
                QVERIFY(row.first.startsWith(QStringLiteral("*** ")));
                QVERIFY(row.first.endsWith(QStringLiteral(" ***")));
            } else {
                QVERIFY2(row.first.startsWith(QStringLiteral("匹配")), qPrintable(row.first));
            }
        }
        QCOMPARE(headers, (QList<int>{1, 10, 15, 21, 27}));
        QCOMPARE(rows.at(28).second, QStringLiteral("^-[1-9]\\d*$ "));
        QCOMPARE(rows.at(36).first, QStringLiteral("匹配非正浮点数(负浮点数 + 0)"));
    }

    // The whole text, as the catalogue gives it, in GB18030 (byte-identical to GBK here).
    void byteLengthInGbk()
    {
        QStringEncoder encoder("GB18030");
        // The type is spelled out because encode() returns a proxy that does its work on
        // conversion to QByteArray.
        const QByteArray bytes = encoder.encode(ClassicCatalogueText());
        QCOMPARE(bytes.size(), 1357);
    }
};

QTEST_APPLESS_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
