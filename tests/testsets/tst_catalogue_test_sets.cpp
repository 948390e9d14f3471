// The catalogue's test sets: one per item, on the item's exact expression, each showing what
// the expression is good for (cases that pass) and its known weak points, each of which must
// fail exactly as recorded.
#include "CatalogueTestSets.h"
#include "FileBytes.h"
#include "ReferenceTexts.h"
#include "TestSetFile.h"
#include "TestSetReport.h"
#include "TestSetRun.h"
#include "TextSplit.h"

#include <QDir>
#include <QTest>

namespace {

QList<TablePair> catalogueItems()
{
    QList<TablePair> items;
    for (const TablePair& row : parseTableText(ClassicCatalogueText())) {
        if (!row.second.isEmpty()) // not a group header
            items << row;
    }
    return items;
}

} // namespace

class TestCatalogueTestSets : public QObject
{
    Q_OBJECT

private slots:
    void oneSetPerItem();
    void everySetRunsAsRecorded_data();
    void everySetRunsAsRecorded();
    void filesAreInTheWrittenForm();
};

void TestCatalogueTestSets::oneSetPerItem()
{
    const QList<TablePair> items = catalogueItems();
    QCOMPARE(items.size(), 32);
    QStringList titles;
    for (const TestSet& set : catalogueTestSets())
        titles << set.title;
    QStringList expected;
    for (const TablePair& item : items)
        expected << item.first;
    // Also in the catalogue's order, and no set for anything else.
    QCOMPARE(titles, expected);
    QVERIFY(!catalogueTestSet(QStringLiteral("*** 网页 ***")));
}

void TestCatalogueTestSets::everySetRunsAsRecorded_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("pattern");
    for (const TablePair& item : catalogueItems())
        QTest::newRow(qPrintable(item.first)) << item.first << item.second;
}

void TestCatalogueTestSets::everySetRunsAsRecorded()
{
    QFETCH(QString, title);
    QFETCH(QString, pattern);
    const std::optional<TestSet> set = catalogueTestSet(title);
    QVERIFY(set);
    QCOMPARE(set->expression, pattern);

    int usesShown = 0;
    int weakPoints = 0;
    for (const TestCase& c : set->cases) {
        usesShown += !c.weakness && c.expect == TestCase::Expect::Match ? 1 : 0;
        weakPoints += c.weakness ? 1 : 0;
        QVERIFY2(!c.weakness || !c.note.isEmpty(),
                 qPrintable(c.text + QStringLiteral(": a weak point says what it is")));
    }
    // "匹配负整数" matches nothing at all, so nothing can show a use of it.
    if (title != u"匹配负整数")
        QVERIFY2(usesShown > 0, "a set shows what its expression is good for");
    QVERIFY2(weakPoints > 0, "a set shows a weak point of its expression");

    const TestSetResults results = runTestSet(*set);
    QVERIFY2(results.allAsExpected(), qPrintable(failingCasesReport(set->cases, results)));
    QCOMPARE(results.knownWeaknesses(), weakPoints);
    QCOMPARE(results.passed(), set->cases.size() - weakPoints);
}

// The files in the sources are exactly what the program writes for them, so that a set saved
// from the window compares line by line with them.
void TestCatalogueTestSets::filesAreInTheWrittenForm()
{
    const QDir directory(QStringLiteral(TARSEL_CATALOGUE_TESTSETS_DIR));
    const QStringList names = directory.entryList({QStringLiteral("*.json")}, QDir::Files);
    QCOMPARE(names.size(), 32);
    for (const QString& name : names) {
        const QByteArray bytes = readAll(directory.filePath(name));
        const TestSetParse parsed = parseTestSet(bytes);
        QVERIFY2(parsed.set, qPrintable(name + QStringLiteral(": ") + parsed.error));
        QCOMPARE(serializeTestSet(*parsed.set), bytes);
    }
}

QTEST_APPLESS_MAIN(TestCatalogueTestSets)
#include "tst_catalogue_test_sets.moc"
