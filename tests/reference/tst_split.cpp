/*
 * Fixes the splitting rules that the reference tables rely on, from single separators up to whole
 * texts. Two tests are driven by data rows, one for cutting a text at a separator and one for
 * turning a line into a pair; the last checks both steps together through parseTableText. The rows
 * name the edge cases: empty input, empty pieces, trailing separators and leftover text.
 */
#include "TextSplit.h"

#include <QTest>

// Two of the test slots bear the names of the functions they test. Inside the class those names
// mean the slots, so the calls need the leading "::" to reach the free functions.
class SplitTest : public QObject
{
    Q_OBJECT

private slots:
    void splitAtSeparator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("pieces");

        QTest::newRow("no separator: the whole text") << "abc"
                                                      << "::" << QStringList{"abc"};
        // A separator ends a piece, and what follows the last one counts as a piece only when it
        // isn't empty. Empty text therefore gives an empty list, not a list with one empty string.
        QTest::newRow("empty text: no pieces") << ""
                                               << "::" << QStringList{};
        QTest::newRow("one separator") << "a::b"
                                       << "::" << QStringList{"a", "b"};
        QTest::newRow("adjacent separators give an empty piece") << "a::::b"
                                                                 << "::" << QStringList{"a", "", "b"};
        QTest::newRow("trailing separator gives no empty last piece") << "a::b::"
                                                                      << "::" << QStringList{"a", "b"};
        // The empty piece before the separator is kept and the empty rest after it is dropped,
        // which leaves one piece and not two or none.
        QTest::newRow("only a separator: one empty piece") << "::"
                                                           << "::" << QStringList{""};
        QTest::newRow("leading separator gives an empty first piece") << "::b"
                                                                      << "::" << QStringList{"", "b"};
        // In "a::::" the first separator ends "a", the second ends an empty piece, and nothing is
        // left after it: two pieces.
        QTest::newRow("two trailing separators keep the empty piece between them")
            << "a::::"
            << "::" << QStringList{"a", ""};
        // The search goes from left to right, so of three colons in a row the first two are the
        // separator and the third begins the next piece, ":c".
        QTest::newRow("a lone colon is no separator") << "a:b:::c"
                                                      << "::" << QStringList{"a:b", ":c"};
        QTest::newRow("CR LF lines") << "x\r\ny\r\n\r\nz"
                                     << "\r\n"
                                     << QStringList{"x", "y", "", "z"};
        // Both characters of the separator have to stand together; a lone LF and a lone CR stay in
        // the piece as ordinary text.
        QTest::newRow("LF alone does not split at CR LF") << "x\ny\r"
                                                          << "\r\n"
                                                          << QStringList{"x\ny\r"};
        QTest::newRow("Chinese text split between characters") << "匹配::中文"
                                                               << "::" << QStringList{"匹配", "中文"};
        // The bytes are one character in UTF-8 that takes two UTF-16 units in a QString; both
        // units have to stay in the same piece.
        QTest::newRow("a character beyond the BMP stays whole")
            << QString::fromUtf8("\xF0\x9F\x98\x80::\xF0\x9F\x98\x80") << "::"
            << QStringList{QString::fromUtf8("\xF0\x9F\x98\x80"), QString::fromUtf8("\xF0\x9F\x98\x80")};
        // An empty separator could be found at every position, so this case needs a defined result
        // of its own: the text uncut.
        QTest::newRow("empty separator: the whole text") << "a::b"
                                                         << "" << QStringList{"a::b"};
    }

    void splitAtSeparator()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(QStringList, pieces);
        QCOMPARE(::splitAtSeparator(text, separator), pieces);
    }

    void splitTableLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");

        QTest::newRow("symbol and description") << "\\d::数字"
                                                << "\\d"
                                                << "数字";
        // The catalogue tests tell group headers from items by this empty second piece.
        QTest::newRow("no separator: empty second piece") << "*** 网页 ***"
                                                          << "*** 网页 ***"
                                                          << "";
        QTest::newRow("empty line: both empty") << ""
                                                << ""
                                                << "";
        // Only the first two pieces count. A pattern that itself contained "::" would be cut short
        // there.
        QTest::newRow("pieces after the second are dropped") << "a::b::c"
                                                             << "a"
                                                             << "b";
        QTest::newRow("empty first piece") << "::b"
                                           << ""
                                           << "b";
        // A space at the end is part of the pattern and changes what it matches, so the line must
        // not be trimmed.
        QTest::newRow("trailing space is kept") << "t::^-[1-9]\\d*$ "
                                                << "t"
                                                << "^-[1-9]\\d*$ ";
        // The colon of "://" stands alone, so the pattern stays whole after the one double colon.
        QTest::newRow("single colons inside the second piece") << "匹配网址URL::[a-zA-z]+://[^\\s]*"
                                                               << "匹配网址URL"
                                                               << "[a-zA-z]+://[^\\s]*";
    }

    void splitTableLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const TablePair pair = ::splitTableLine(line);
        QCOMPARE(pair.first, first);
        QCOMPARE(pair.second, second);
    }

    void parseTableText_linesInOrderWithoutTrailingEmptyLine()
    {
        // Five CR LF pairs would be too many to expect here: there are four, and each ends one
        // line. The empty line in the middle stays as a pair of empty strings, so rows keep their
        // line numbers, while the final CR LF adds no row. The third piece "x" is dropped.
        const QList<TablePair> rows = parseTableText(QStringLiteral("a::1\r\n\r\nb\r\nc::3::x\r\n"));
        const QList<TablePair> expected{{"a", "1"}, {"", ""}, {"b", ""}, {"c", "3"}};
        QCOMPARE(rows, expected);
    }
};

// The main function made here creates no application object; these tests work on strings alone and
// need no event loop.
QTEST_APPLESS_MAIN(SplitTest)
#include "tst_split.moc"
