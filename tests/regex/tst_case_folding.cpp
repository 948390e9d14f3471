// IgnoreCase canonical forms, checked over every code unit against their definition.
#include "CaseFolding.h"

#include <QTest>

class TestCaseFolding : public QObject
{
    Q_OBJECT

private slots:
    void canonicalFollowsTheRule();
    void equivalenceClassesAreConsistent();
    void examples_data();
    void examples();
};

void TestCaseFolding::canonicalFollowsTheRule()
{
    for (unsigned c = 0; c < 65536; ++c) {
        const char16_t unit = static_cast<char16_t>(c);
        const char16_t canon = CaseFolding::canonical(unit);
        if (canon == unit)
            continue;
        // A changed unit is its full upper case, of one unit, never non-ASCII to ASCII.
        const QString upper = QString(QChar(unit)).toUpper();
        QCOMPARE(upper.size(), 1);
        QCOMPARE(upper.at(0).unicode(), canon);
        QVERIFY2(!(c >= 128 && canon < 128), qPrintable(QString::number(c, 16)));
    }
}

void TestCaseFolding::equivalenceClassesAreConsistent()
{
    for (unsigned c = 0; c < 65536; ++c) {
        const char16_t unit = static_cast<char16_t>(c);
        const auto eq = CaseFolding::equivalents(unit);
        QVERIFY(std::find(eq.begin(), eq.end(), unit) != eq.end());
        for (char16_t e : eq)
            QCOMPARE(CaseFolding::canonical(e), CaseFolding::canonical(unit));
        QCOMPARE(CaseFolding::nonAsciiWithPartners().contains(unit), c >= 128 && eq.size() > 1);
    }
    CharSet set;
    set.addRange(u'a', u'z');
    CaseFolding::close(set);
    QVERIFY(set.contains(u'K'));
    QVERIFY(!set.contains(0x212a));
    QVERIFY(!set.contains(0x17f));
    QCOMPARE(set.runCount(), 2);
}

void TestCaseFolding::examples_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("expected");
    QTest::newRow("k") << int(u'k') << QStringLiteral("Kk");
    QTest::newRow("kelvin alone") << 0x212a << QString(QChar(0x212a));
    QTest::newRow("long s alone") << 0x17f << QString(QChar(0x17f));
    QTest::newRow("sigma") << 0x3c2 << QStringLiteral("Σςσ");
    QTest::newRow("sharp s alone") << 0xdf << QStringLiteral("ß");
    QTest::newRow("dotless i alone") << 0x131 << QString(QChar(0x131));
    QTest::newRow("micro sign with mu") << 0xb5 << QStringLiteral("µΜμ");
    QTest::newRow("greek with ypogegrammeni alone") << 0x1f80 << QString(QChar(0x1f80));
    QTest::newRow("cjk alone") << 0x4e2d << QStringLiteral("中");
}

void TestCaseFolding::examples()
{
    QFETCH(int, unit);
    QFETCH(QString, expected);
    const auto eq = CaseFolding::equivalents(static_cast<char16_t>(unit));
    QCOMPARE(QString(reinterpret_cast<const QChar*>(eq.data()), static_cast<qsizetype>(eq.size())), expected);
}

QTEST_GUILESS_MAIN(TestCaseFolding)
#include "tst_case_folding.moc"
