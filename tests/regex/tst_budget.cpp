// The work budget: catastrophic expressions end in the budget failure, linear ones on large
// subjects are not cut off; a cancel flag stops a run wherever the budget is read. No row
// asserts a time; each must simply end.
#include "RegexEngine.h"
#include "RegexRunner.h"

#include "SubjectRanges.h"

#include <QTest>

#include <atomic>
#include <thread>

class TestBudget : public QObject
{
    Q_OBJECT

private slots:
    void catastrophic_data();
    void catastrophic();
    void linearOnLargeSubject_data();
    void linearOnLargeSubject();
    void runnerReportsBudget();
    void cancelledBeforeStart_data();
    void cancelledBeforeStart();
    void cancelledWhileRunning_data();
    void cancelledWhileRunning();
    void runnerReportsCancel();
    void foundIsToldWhileRunning();
};

void TestBudget::catastrophic_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<bool>("ignoreCase");
    const QString as = QStringLiteral("a").repeated(32) + QLatin1Char('!');
    const QString megabyte = QStringLiteral("a").repeated(1 << 20);
    QTest::newRow("nested plus") << QStringLiteral("(a+)+$") << as << false;
    QTest::newRow("anchored nested plus") << QStringLiteral("^(a+)+$") << as << false;
    QTest::newRow("nested star") << QStringLiteral("(a*)*$") << as << false;
    QTest::newRow("word groups") << QStringLiteral("^(\\w+\\s?)+$")
                                 << QString(QStringLiteral("word ").repeated(24) + QLatin1Char('!')) << false;
    // One group more than the text has a's: no way through, every split tried.
    QTest::newRow("dot groups counted") << QStringLiteral("(.*a){33}") << as << false;
    // A lookahead that scans to the end at every step of a loop: PCRE2 does not count the
    // work inside it.
    QTest::newRow("lookahead in a repeated group")
        << QStringLiteral("(\\S+?(?![ab]*?\\d|.{1,9})){2,}") << QStringLiteral("ab").repeated(15000) << false;
    QTest::newRow("long lookahead in a repeated group")
        << QStringLiteral("(\\S+?a*(?![ab]*?\\d[\\s\\S]*?|.{1,1000})){2,}")
        << QStringLiteral("ab").repeated(15000) << false;
    QTest::newRow("optional chain") << QStringLiteral("(?:a?){32}a{32}") << QStringLiteral("a").repeated(32)
                                    << false;
    QTest::newRow("digits") << QStringLiteral("^(\\d+)*$")
                            << QString(QStringLiteral("1").repeated(40) + QLatin1Char('x')) << false;
    QTest::newRow("ignorecase backreference") << QStringLiteral("^(.+)+\\1$") << as << true;
    // The text holds the unit every match needs, so that no start can be ruled out unseen.
    QTest::newRow("every start of a megabyte")
        << QStringLiteral("(a+)+b") << QString(megabyte + QStringLiteral("!b")) << false;
    QTest::newRow("polynomial on a megabyte")
        << QStringLiteral("a*a*a*a*a*$") << QString(megabyte + QLatin1Char('!')) << false;
    QTest::newRow("quadratic scan of a megabyte")
        << QStringLiteral("(?:a|b)*!") << QString(megabyte + QStringLiteral("c!")) << false;
}

void TestBudget::catastrophic()
{
    QFETCH(QString, pattern);
    QFETCH(QString, subject);
    QFETCH(bool, ignoreCase);
    RegexEngine engine;
    engine.setGlobal(true);
    engine.setIgnoreCase(ignoreCase);
    engine.setPattern(pattern);
    QCOMPARE(engine.execute(subject), nullptr);
    QCOMPARE(engine.lastStatus().kind, RegexFailure::Budget);
    QVERIFY(!engine.lastStatus().message.isEmpty());
    QCOMPARE(engine.replace(subject, QStringLiteral("x")), std::nullopt);
    QCOMPARE(engine.lastStatus().kind, RegexFailure::Budget);
}

void TestBudget::linearOnLargeSubject_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("multiline");
    QTest::addColumn<int>("count");
    // 16 Mi units: "word12 中文 x@y.com\n" repeated.
    QTest::newRow("words") << QStringLiteral("\\w+") << false << 4 * 838861;
    QTest::newRow("lines") << QStringLiteral("^.*$") << true << 838861 + 1;
    QTest::newRow("cjk") << QStringLiteral("[\\u4e00-\\u9fa5]+") << false << 838861;
    QTest::newRow("mail") << QStringLiteral("\\w+([-+.]\\w+)*@\\w+([-.]\\w+)*\\.\\w+([-.]\\w+)*") << false
                          << 838861;
    QTest::newRow("whole subject") << QStringLiteral("[^]*") << false << 2;
}

void TestBudget::linearOnLargeSubject()
{
    QFETCH(QString, pattern);
    QFETCH(bool, multiline);
    QFETCH(int, count);
    static const QString subject = QStringLiteral("word12 中文 x@y.com\n").repeated(838861);
    RegexEngine engine;
    engine.setGlobal(true);
    engine.setMultiline(multiline);
    engine.setPattern(pattern);
    auto m = engine.execute(subject);
    QVERIFY2(m, qPrintable(engine.lastStatus().message));
    QCOMPARE(m->count(), count);
}

void TestBudget::runnerReportsBudget()
{
    RegexRunner runner;
    runner.Create(QStringLiteral("^(a+)+$"));
    QCOMPARE(runner.Execute(QStringLiteral("a").repeated(40) + QLatin1Char('!')), 0);
    QCOMPARE(runner.LastFailure().kind, RegexFailure::Budget);
    QCOMPARE(runner.MatchCount(), 0);
    QCOMPARE(runner.Replace(QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa!"), QStringLiteral("x")),
             QString());
}

void TestBudget::cancelledBeforeStart_data()
{
    QTest::addColumn<QString>("pattern");
    // One pattern for each way through the search: the general one, the literal plans and the
    // start scan all see the flag before any match is recorded.
    QTest::newRow("general") << QStringLiteral("(a+)+b");
    QTest::newRow("literal set") << QStringLiteral("foo|bar");
    QTest::newRow("line literal") << QStringLiteral("^.*foo");
    QTest::newRow("start scan") << QStringLiteral("[fb]\\w+");
    QTest::newRow("callouts") << QStringLiteral("(\\w+?(?!x))+");
}

// A run whose flag is already set returns no collection for execute, executeRanges and replace,
// and says it was stopped rather than out of work.
void TestBudget::cancelledBeforeStart()
{
    QFETCH(QString, pattern);
    const QString subject = QStringLiteral("foo bar aab\nfoo\n");
    RunControl control;
    control.cancel = true;
    RegexEngine engine;
    engine.setGlobal(true);
    engine.setMultiline(true);
    engine.setPattern(pattern);
    engine.setRunControl(&control);
    QCOMPARE(engine.execute(subject), nullptr);
    QCOMPARE(engine.lastStatus().kind, RegexFailure::Cancelled);
    QCOMPARE(engine.executeRanges(subject, splitLines(subject)).matches, nullptr);
    QCOMPARE(engine.lastStatus().kind, RegexFailure::Cancelled);
    QCOMPARE(engine.replace(subject, QStringLiteral("x")), std::nullopt);
    QCOMPARE(engine.lastStatus().kind, RegexFailure::Cancelled);

    // The same engine runs again once the flag is down.
    control.cancel = false;
    QVERIFY(engine.execute(subject));
    QVERIFY(engine.lastStatus().ok());
}

void TestBudget::cancelledWhileRunning_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("subject");
    // Long subjects give long budgets (half a second per MiB): the flag, raised just after the
    // run starts, ends it long before the budget would.
    const QString as = QStringLiteral("a").repeated(16 << 20);
    QTest::newRow("chunk readings of the general search")
        << QStringLiteral("(a+)+b") << QString(as + QStringLiteral("!b"));
    QTest::newRow("callouts of a lookahead")
        << QStringLiteral("(\\S+?a*(?![ab]*?\\d[\\s\\S]*?|.{1,1000})){2,}")
        << QStringLiteral("ab").repeated(8 << 20);
}

void TestBudget::cancelledWhileRunning()
{
    QFETCH(QString, pattern);
    QFETCH(QString, subject);
    RunControl control;
    RegexEngine engine;
    engine.setGlobal(true);
    engine.setPattern(pattern);
    engine.setRunControl(&control);
    std::shared_ptr<const MatchCollection> found;
    std::thread run([&] { found = engine.execute(subject); });
    control.cancel = true;
    run.join();
    QCOMPARE(found, nullptr);
    QCOMPARE(engine.lastStatus().kind, RegexFailure::Cancelled);
}

void TestBudget::runnerReportsCancel()
{
    RunControl control;
    control.cancel = true;
    RegexRunner runner;
    runner.SetRunControl(&control);
    QVERIFY(runner.Create(QStringLiteral("a")));
    QCOMPARE(runner.Execute(QStringLiteral("aaa")), 0);
    QCOMPARE(runner.LastFailure().kind, RegexFailure::Cancelled);
    QCOMPARE(runner.Replace(QStringLiteral("aaa"), QStringLiteral("x")), QString());
    QCOMPARE(runner.LastFailure().kind, RegexFailure::Cancelled);
    control.cancel = false;
    QCOMPARE(runner.Execute(QStringLiteral("aaa")), 3);
}

// The count of matches found is told while the run goes on, not only at its end: a thousand
// quick matches, then a start where the nested loop backtracks for as long as the flag lets it
// (the 16 Mi units give a budget of seconds).
void TestBudget::foundIsToldWhileRunning()
{
    const QString subject =
        QLatin1Char('y') + QStringLiteral("a").repeated(1000) + QStringLiteral("x").repeated(16 << 20);
    RunControl control;
    RegexEngine engine;
    engine.setGlobal(true);
    engine.setPattern(QStringLiteral("a|(x+x+)+y"));
    engine.setRunControl(&control);
    std::atomic<bool> done{false};
    std::thread run([&] {
        engine.execute(subject);
        done = true;
    });
    QTRY_COMPARE_WITH_TIMEOUT(control.found.load(), std::int64_t(1000), 60000);
    const bool toldBeforeTheEnd = !done;
    control.cancel = true;
    run.join();
    QVERIFY(toldBeforeTheEnd);
    QCOMPARE(engine.lastStatus().kind, RegexFailure::Cancelled);
    QCOMPARE(control.found.load(), std::int64_t(1000));
}

QTEST_GUILESS_MAIN(TestBudget)
#include "tst_budget.moc"
