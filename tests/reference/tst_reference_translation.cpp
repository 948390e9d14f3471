// The syntax table and the catalogue in another language: the symbols, the expressions and the
// table's form stay as they are, every explanation, title and group name is translated.
#include "PseudoTranslation.h"
#include "ReferenceTexts.h"
#include "TextSplit.h"

#include <QSet>
#include <QTest>

class TestReferenceTranslation : public QObject
{
    Q_OBJECT

private slots:
    void syntaxTable()
    {
        const QString chineseText = SyntaxTableText();
        const QList<TablePair> chinese = parseTableText(chineseText);
        PseudoTranslation english;
        const QString text = SyntaxTableText();
        QCOMPARE(text.count(QStringLiteral("\r\n")), chineseText.count(QStringLiteral("\r\n")));
        const QList<TablePair> rows = parseTableText(text);
        QCOMPARE(rows.size(), chinese.size());
        QSet<QString> explanations;
        for (qsizetype k = 0; k < rows.size(); ++k) {
            QCOMPARE(rows[k].first, chinese[k].first);
            QVERIFY2(PseudoTranslation::translatedIn(rows[k].second, "SyntaxTable"),
                     qPrintable(rows[k].second));
            QVERIFY(PseudoTranslation::untranslated(rows[k].second).isEmpty());
            explanations.insert(rows[k].second);
        }
        // Each row is a text of its own, the two rows of \n included.
        QCOMPARE(explanations.size(), rows.size());
    }

    void catalogue()
    {
        const QStringList chinese = splitAtSeparator(ClassicCatalogueText(), QStringLiteral("\r\n"));
        PseudoTranslation english;
        const QStringList lines = splitAtSeparator(ClassicCatalogueText(), QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), chinese.size());
        int headers = 0;
        for (qsizetype k = 0; k < lines.size(); ++k) {
            const bool header = chinese[k].startsWith(QStringLiteral("*** "));
            headers += header ? 1 : 0;
            if (header) {
                QVERIFY2(lines[k].startsWith(QStringLiteral("*** ")) &&
                             lines[k].endsWith(QStringLiteral(" ***")),
                         qPrintable(lines[k]));
                QVERIFY(!lines[k].contains(QStringLiteral("::")));
            } else {
                // The expression is the same in every language, character for character.
                QCOMPARE(splitTableLine(lines[k]).second, splitTableLine(chinese[k]).second);
            }
            const QString title = header ? lines[k] : splitTableLine(lines[k]).first;
            QVERIFY2(PseudoTranslation::translatedIn(title, "ClassicCatalogue"), qPrintable(title));
            QVERIFY2(PseudoTranslation::untranslated(title).isEmpty(), qPrintable(title));
        }
        QCOMPARE(headers, 5);
    }
};

QTEST_APPLESS_MAIN(TestReferenceTranslation)
#include "tst_reference_translation.moc"
