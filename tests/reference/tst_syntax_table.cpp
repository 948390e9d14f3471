/*
 * Checks the form of the syntax table, not what its expressions match. The table is one string of
 * 31 lines parted by CR LF, each with a symbol and a description on either side of "::". The
 * checks on separators split the raw text themselves, while those on symbols and descriptions go
 * through parseTableText(). Order matters throughout, since lines are also addressed by position.
 */
#include "ReferenceTexts.h"
#include "TextSplit.h"

#include <QSet>
#include <QTest>

namespace {

// The expected symbols in table order, compared as a whole list. \n stands twice on purpose, 22nd
// as the line feed and 31st as the octal escape, so a symbol does not identify a line by itself.
const QStringList Symbols{"\\",  "^",   "$",    "*",     "+",     "?",      ".",     "(pattern)",
                          "x|y", "{n}", "{n,}", "{n,m}", "[xyz]", "[^xyz]", "[a-z]", "[^m-z]",
                          "\\b", "\\B", "\\d",  "\\D",   "\\f",   "\\n",    "\\r",   "\\s",
                          "\\S", "\\t", "\\v",  "\\w",   "\\W",   "\\num",  "\\n"};

} // namespace

class SyntaxTableTest : public QObject
{
    Q_OBJECT

private slots:
    void linesAreSeparatedByCrLfWithNoneAfterTheLast()
    {
        const QString text = SyntaxTableText();
        QCOMPARE(text.count(QStringLiteral("\r\n")), 30);
        // No bare CR or LF anywhere: every line break is a CR LF pair.
        QCOMPARE(text.count(QLatin1Char('\r')), 30);
        QCOMPARE(text.count(QLatin1Char('\n')), 30);
        QVERIFY(!text.endsWith(QStringLiteral("\r\n")));
        QCOMPARE(splitAtSeparator(text, QStringLiteral("\r\n")).size(), 31);
    }

    void symbolsInOrder()
    {
        const QList<TablePair> rows = parseTableText(SyntaxTableText());
        QStringList symbols;
        for (const TablePair& row : rows)
            symbols.append(row.first);
        QCOMPARE(symbols, Symbols);
    }

    // A second "::" would cut a description short, so every line holds exactly one.
    void everyLineHasOneSeparatorAndAFewSentences()
    {
        const QStringList lines = splitAtSeparator(SyntaxTableText(), QStringLiteral("\r\n"));
        for (int i = 0; i < lines.size(); ++i) {
            const QString& line = lines.at(i);
            QVERIFY2(line.count(QStringLiteral("::")) == 1, qPrintable(QString::number(i + 1)));
            const QString description = splitTableLine(line).second;
            QVERIFY2(description.endsWith(QStringLiteral("。")), qPrintable(line));
            const qsizetype sentences = description.count(QStringLiteral("。"));
            QVERIFY2(sentences >= 1 && sentences <= 4, qPrintable(line));
        }
    }

    void descriptionsAreDistinct_includingTheTwoNewlineRows()
    {
        const QList<TablePair> rows = parseTableText(SyntaxTableText());
        QSet<QString> seen;
        for (const TablePair& row : rows)
            seen.insert(row.second);
        // A set drops duplicates, so the sizes agree only when no two descriptions are equal.
        QCOMPARE(seen.size(), rows.size());
        QCOMPARE(rows.at(21).first, rows.at(30).first);
        QVERIFY(rows.at(21).second.contains(QStringLiteral("换行符")));
        QVERIFY(rows.at(30).second.contains(QStringLiteral("八进制")));
    }
};

QTEST_APPLESS_MAIN(SyntaxTableTest)
#include "tst_syntax_table.moc"
