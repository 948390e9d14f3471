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
        // Never non-ASCII to ASCII (the Kelvin sign and the long s stay apart from k and s).
        QVERIFY2(canon == unit || !(c >= 128 && canon < 128), qPrintable(QString::number(c, 16)));
        // Canonical forms are fixed points.
        QCOMPARE(CaseFolding::canonical(canon), canon);
        // Where Qt's older Unicode data has a single-unit upper case within the rule, the
        // table (from the reference engine) agrees with it; the table knows newer letters too.
        const QString upper = QString(QChar(unit)).toUpper();
        const char16_t u = upper.size() == 1 ? upper.at(0).unicode() : unit;
        if (u != unit && !(c >= 128 && u < 128))
            QCOMPARE(canon, u);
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
    // Pairs newer than Qt 6.4's Unicode data, as the reference engine folds them.
    const char16_t recent[][2] = {{0x19b, 0xa7dc},  {0x264, 0xa7cb},  {0x1c8a, 0x1c89}, {0xa7cd, 0xa7cc},
                                  {0xa7cf, 0xa7ce}, {0xa7d3, 0xa7d2}, {0xa7d5, 0xa7d4}, {0xa7db, 0xa7da}};
    for (const auto& [small, capital] : recent) {
        const QString pair = QString(QChar(std::min(small, capital))) + QChar(std::max(small, capital));
        QTest::newRow(qPrintable(QStringLiteral("recent U+%1").arg(int(small), 4, 16, QLatin1Char('0'))))
            << int(small) << pair;
        QTest::newRow(qPrintable(QStringLiteral("recent U+%1").arg(int(capital), 4, 16, QLatin1Char('0'))))
            << int(capital) << pair;
    }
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
