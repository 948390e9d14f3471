/*
 * Checks how rows of the result list become text: cells joined by semicolons, rows by CR LF with
 * none after the last. fill() runs a real global search into a list, and the tests then compare
 * RowText() for one row, rowsText() for a selection and allRowsText() for the whole list with
 * fixed texts or with each other.
 */
#include "RowText.h"

#include "SearchRun.h"

#include <QTest>

namespace {

void fill(SearchResultModel& list, const QString& pattern, const QString& text)
{
    RegexRunner runner;
    searchRun(runner, {pattern, false, false, true, text}, list);
}

} // namespace

class RowTextTest : public QObject
{
    Q_OBJECT

private slots:
    void rowText_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("cells joined by semicolons")
            << "(\\w+)@(\\w+)"
            << "ab@cd x@y" << QStringList{"(1);ab@cd;ab;cd", "(2);x@y;x;y"};
        QTest::newRow("last sub-match empty ends in a semicolon")
            << "(a)(b?)"
            << "a ab" << QStringList{"(1);a;a;", "(2);ab;a;b"};
        QTest::newRow("group that took no part keeps its place") << "(x)?(a)"
                                                                 << "a" << QStringList{"(1);a;;a"};
        // Nothing is quoted or escaped, so such a row cannot be split back into its cells with
        // certainty.
        QTest::newRow("semicolon and line break inside a cell are kept as they are")
            << "a[\\s\\S]*b"
            << "a;\r\nb" << QStringList{"(1);a;\r\nb"};
    }

    void rowText()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        SearchResultModel list;
        fill(list, pattern, text);
        QCOMPARE(list.rowCount(), lines.size());
        for (int r = 0; r < lines.size(); ++r)
            QCOMPARE(RowText(list, r), lines[r]);
        QCOMPARE(allRowsText(list), lines.join("\r\n"));
    }

    void allRows_noBreakAfterTheLast()
    {
        SearchResultModel list;
        fill(list, "\\d", "1 2 3");
        QCOMPARE(allRowsText(list), QStringLiteral("(1);1\r\n(2);2\r\n(3);3"));
    }

    void emptyList_givesTheEmptyText()
    {
        SearchResultModel list;
        // A null and an empty QString compare equal, so these checks do not tell which of the two
        // is returned.
        QCOMPARE(allRowsText(list), QString());
        fill(list, "z", "abc");
        QCOMPARE(allRowsText(list), QString());
        QCOMPARE(rowsText(list, {}), QString());
    }

    void selectedRows_inListOrder()
    {
        SearchResultModel list;
        fill(list, "\\d", "1 2 3 4 5");
        // Row indexes count from 0 and the numbers shown from 1: row 4 gives (5);5. The order of
        // the request does not matter, and a row named twice appears once.
        QCOMPARE(rowsText(list, {4, 1, 2}), QStringLiteral("(2);2\r\n(3);3\r\n(5);5"));
        QCOMPARE(rowsText(list, {3, 3}), QStringLiteral("(4);4"));
    }

    // Many rows: the text is exactly the rows built one by one.
    void manyRows_sameAsRowByRow()
    {
        SearchResultModel list;
        QString text;
        for (int i = 0; i < 2000; ++i)
            text += QStringLiteral("k%1=v%2; ").arg(i).arg(i * 7);
        fill(list, "(\\w+)=(\\w+)", text);
        QCOMPARE(list.rowCount(), 2000);
        QStringList lines;
        for (int r = 0; r < list.rowCount(); ++r)
            lines << RowText(list, r);
        QCOMPARE(allRowsText(list), lines.join("\r\n"));
        // Pins one row to a literal, since the comparison above would also pass if both ways made
        // the same mistake; 1999 * 7 is 13993.
        QCOMPARE(lines[1999], QStringLiteral("(2000);k1999=v13993;k1999;v13993"));
    }
};

QTEST_GUILESS_MAIN(RowTextTest)
#include "tst_row_text.moc"
