// The catalogue's test sets: one per item, on the item's exact expression, each showing what
// the expression is good for (cases that pass) and its known weak points, each of which must
// fail exactly as recorded.
#include "CatalogueTestSets.h"
#include "FileBytes.h"
#include "PseudoTranslation.h"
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
    void setsFollowTheCataloguesLanguage();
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

// In another language the sets carry the titles the catalogue shows, are found by them, and are
// still found by their Chinese titles (a set saved before the language changed).
void TestCatalogueTestSets::setsFollowTheCataloguesLanguage()
{
    const QList<TablePair> chinese = catalogueItems();
    PseudoTranslation english;
    const QList<TablePair> shown = catalogueItems();
    QCOMPARE(shown.size(), chinese.size());
    const QList<TestSet> sets = catalogueTestSets();
    QCOMPARE(sets.size(), shown.size());
    for (qsizetype k = 0; k < shown.size(); ++k) {
        QVERIFY(PseudoTranslation::translatedIn(shown[k].first, "ClassicCatalogue"));
        QCOMPARE(sets[k].title, shown[k].first);
        for (const QString& title : {shown[k].first, chinese[k].first}) {
            const std::optional<TestSet> set = catalogueTestSet(title);
            QVERIFY2(set, qPrintable(title));
            QCOMPARE(set->title, shown[k].first);
            QCOMPARE(set->expression, shown[k].second);
        }
    }
}

QTEST_APPLESS_MAIN(TestCatalogueTestSets)
#include "tst_catalogue_test_sets.moc"
