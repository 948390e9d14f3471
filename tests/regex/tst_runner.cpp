// RegexRunner: the 1-based boundary over the engine, its failures and its lifecycle.
#include "RegexRunner.h"

#include <QTest>

namespace {

// An engine that counts the executions made through it, to show what a call reached.
struct CountingEngine : RegexEngine
{
    // The counters belong to the test and are only borrowed, so they must outlive every engine
    // made with them: the destructor still writes through the pointer.
    explicit CountingEngine(int* executions, int* alive) : m_executions(executions), m_alive(alive)
    {
        ++*m_alive;
    }
    ~CountingEngine() override { --*m_alive; }
    // Counts first and then runs the real search, so the results stay those of a plain
    // RegexEngine.
    std::shared_ptr<const MatchCollection> execute(const QString& subject) override
    {
        ++*m_executions;
        return RegexEngine::execute(subject);
    }
    int* m_executions;
    int* m_alive;
};

} // namespace

// Lets a RegexStatus travel through a QTest data column; it has to come before the addColumn and
// QFETCH that use the type.
Q_DECLARE_METATYPE(RegexStatus)

class TestRunner : public QObject
{
    Q_OBJECT

private slots:
    void readersAreOneBased();
    void outOfRangeGivesEmpty_data();
    void outOfRangeGivesEmpty();
    void nonParticipatingGroupIsEmpty();
    void flagsDefaultToTrue();
    void executeBeforeCreate();
    void subMatchCountWithoutMatches();
    void createTwiceReleasesFirst();
    void replaceLeavesCollectionAlone();
    void rejectedExpression();
    void failureCaption_data();
    void failureCaption();
    void failingFactory();
    void copySharesEngineAndCollection();
};

void TestRunner::readersAreOneBased()
{
    RegexRunner runner;
    // The last flag is Global; without it Execute would stop after "1a" and return 1.
    QVERIFY(runner.Create(QStringLiteral("(\\d)(\\w)"), false, false, true));
    QCOMPARE(runner.Execute(QStringLiteral("1a 2b 3c")), 3);
    QCOMPARE(runner.MatchCount(), 3);
    QCOMPARE(runner.MatchText(1), QStringLiteral("1a"));
    QCOMPARE(runner.MatchText(3), QStringLiteral("3c"));
    QCOMPARE(runner.SubMatchCount(), 2);
    QCOMPARE(runner.SubMatchText(2, 1), QStringLiteral("2"));
    QCOMPARE(runner.SubMatchText(2, 2), QStringLiteral("b"));
    // Match numbers count from 1, but the offsets returned count from 0: "3c" is match 3 and
    // starts at 6.
    QCOMPARE(runner.MatchStart(1), 0);
    QCOMPARE(runner.MatchStart(3), 6);
    QCOMPARE(runner.GetPattern(), QStringLiteral("(\\d)(\\w)"));
    QVERIFY(runner.LastFailure().ok());
}

// The rows are judged against "(a)" on "aa", which has two matches with one group each, so the
// valid values are i = 1 or 2 and j = 1.
void TestRunner::outOfRangeGivesEmpty_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("j");
    QTest::newRow("match 0") << 0 << 1;
    QTest::newRow("match after last") << 3 << 1;
    QTest::newRow("negative match") << -1 << 1;
    QTest::newRow("sub-match 0") << 1 << 0;
    QTest::newRow("sub-match after last") << 1 << 2;
    // A bounds check that first added to the index would overflow at this value.
    QTest::newRow("huge") << 1 << std::numeric_limits<int>::max();
}

void TestRunner::outOfRangeGivesEmpty()
{
    QFETCH(int, i);
    QFETCH(int, j);
    RegexRunner runner;
    runner.Create(QStringLiteral("(a)"));
    QCOMPARE(runner.Execute(QStringLiteral("aa")), 2);
    QCOMPARE(runner.SubMatchText(i, j), QString());
    // Rows with a bad sub-match number still name a real match, whose text is "a", so the match
    // readers are checked only where i itself is out of range. The start is then -1, because 0 is
    // a real offset.
    if (i < 1 || i > 2) {
        QCOMPARE(runner.MatchText(i), QString());
        QCOMPARE(runner.MatchStart(i), -1);
    }
}

void TestRunner::nonParticipatingGroupIsEmpty()
{
    RegexRunner runner;
    // On "a", group 1 is skipped by its "?", group 2 takes the letter and group 3 matches the
    // empty string after it.
    runner.Create(QStringLiteral("(x)?(a)()"), false, false, false);
    QCOMPARE(runner.Execute(QStringLiteral("a")), 1);
    QCOMPARE(runner.SubMatchCount(), 3);
    QCOMPARE(runner.SubMatchText(1, 1), QString()); // took no part
    QCOMPARE(runner.SubMatchText(1, 3), QString()); // matched the empty string
    // The texts of groups 1 and 3 compare equal, so only the collection can tell them apart. It
    // numbers matches from 0, unlike the runner, while groups count from 1 in both.
    QVERIFY(!runner.Matches()->participated(0, 1));
    QVERIFY(runner.Matches()->participated(0, 3));
}

void TestRunner::flagsDefaultToTrue()
{
    RegexRunner runner;
    // Two matches in "A\na" need every flag: IgnoreCase for the "A", Multiline for ^ and $ around
    // the line feed, Global to go on to the second line.
    runner.Create(QStringLiteral("^a$"));
    // IgnoreCase, Multiline and Global all on.
    QCOMPARE(runner.Execute(QStringLiteral("A\na")), 2);
}

// Every reader has to answer without an engine: counts give 0, texts an empty string and the
// collection is null.
void TestRunner::executeBeforeCreate()
{
    RegexRunner runner;
    QCOMPARE(runner.Execute(QStringLiteral("abc")), 0);
    QCOMPARE(runner.MatchCount(), 0);
    QCOMPARE(runner.SubMatchCount(), 0);
    QCOMPARE(runner.MatchText(1), QString());
    QCOMPARE(runner.Replace(QStringLiteral("abc"), QStringLiteral("x")), QString());
    QCOMPARE(runner.GetPattern(), QString());
    QCOMPARE(runner.Matches(), nullptr);
}

void TestRunner::subMatchCountWithoutMatches()
{
    int executions = 0, alive = 0;
    // The factory captures the counters by reference. They are declared before the runner, so they
    // are destroyed after it and the engine's destructor can still count down.
    RegexRunner runner([&] { return std::make_unique<CountingEngine>(&executions, &alive); });
    runner.Create(QStringLiteral("(a)(b)"));
    QCOMPARE(runner.Execute(QStringLiteral("xyz")), 0);
    QCOMPARE(executions, 1);
    // The pattern has two groups, but the count is read from the matches, and there are none.
    QCOMPARE(runner.SubMatchCount(), 0);
    QCOMPARE(executions, 1); // answered without the engine
}

void TestRunner::createTwiceReleasesFirst()
{
    int executions = 0, alive = 0;
    RegexRunner runner([&] { return std::make_unique<CountingEngine>(&executions, &alive); });
    QCOMPARE(alive, 0); // construction makes no engine
    runner.Create(QStringLiteral("a"));
    QCOMPARE(runner.Execute(QStringLiteral("aa")), 2);
    QCOMPARE(alive, 1);
    // A second Create replaces the engine, so one is alive and not two. It also drops the matches
    // of the first at once, before any new Execute, so that old results are never read against the
    // new pattern.
    runner.Create(QStringLiteral("b"));
    QCOMPARE(alive, 1);
    QCOMPARE(runner.MatchCount(), 0);
    QCOMPARE(runner.Matches(), nullptr);
    QCOMPARE(runner.MatchText(1), QString());
    QCOMPARE(runner.GetPattern(), QStringLiteral("b"));
}

void TestRunner::replaceLeavesCollectionAlone()
{
    RegexRunner runner;
    runner.Create(QStringLiteral("\\d"));
    QCOMPARE(runner.Execute(QStringLiteral("1 2 3")), 3);
    const auto before = runner.Matches();
    // Replace finds two matches of its own in "45". Had it stored them as the current collection,
    // MatchCount would drop from 3 to 2; they are reached through ReplacedMatches instead.
    QCOMPARE(runner.Replace(QStringLiteral("45"), QStringLiteral("<$&>")), QStringLiteral("<4><5>"));
    QCOMPARE(runner.MatchCount(), 3);
    QCOMPARE(runner.Matches(), before);
    QCOMPARE(runner.MatchText(3), QStringLiteral("3"));
    QCOMPARE(runner.ReplacedMatches()->count(), 2);
}

void TestRunner::rejectedExpression()
{
    RegexRunner runner;
    QVERIFY(runner.Create(QStringLiteral("a(b"))); // accepted until used
    QCOMPARE(runner.Execute(QStringLiteral("ab")), 0);
    QCOMPARE(runner.Matches(), nullptr);
    // The 0 from Execute alone could also mean that nothing matched; the null collection and the
    // failure kind show that the pattern was rejected.
    QCOMPARE(runner.LastFailure().kind, RegexFailure::Syntax);
    // The position counts from 0 and is 3, the end of "a(b", where the parenthesis is still open.
    // The message for the reader counts from 1 and so says 4.
    QCOMPARE(runner.LastFailure().position, 3);
    QCOMPARE(describeRejection(runner.LastFailure()), QStringLiteral("第4个字符处缺少 )"));
    QCOMPARE(runner.Replace(QStringLiteral("ab"), QStringLiteral("x")), QString());
    QCOMPARE(runner.GetPattern(), QStringLiteral("a(b"));
}

void TestRunner::failureCaption_data()
{
    QTest::addColumn<RegexStatus>("status");
    QTest::addColumn<QString>("caption"); // empty: the page words the header itself

    const QString where = QStringLiteral("第4个字符处");
    QTest::newRow("rejected at a place")
        << RegexStatus{RegexFailure::Syntax, 3, QStringLiteral("缺少 )")}
        << QStringLiteral("结果 - 表达式错误：") + where + QStringLiteral("缺少 )");
    // Position -1 means that no single place is to blame, so the caption goes straight from the
    // prefix to the message.
    QTest::newRow("rejected as a whole")
        << RegexStatus{RegexFailure::Syntax, -1, QStringLiteral("表达式过长或过于复杂，无法编译")}
        << QStringLiteral("结果 - 表达式错误：表达式过长或过于复杂，无法编译");
    // The caption has wording of its own here, and the status message does not appear in it.
    QTest::newRow("budget stop") << RegexStatus{RegexFailure::Budget, -1, QStringLiteral("超出匹配的工作量")}
                                 << QStringLiteral("结果 - 匹配超时：表达式过于复杂");
    QTest::newRow("stopped from outside")
        << RegexStatus{RegexFailure::Cancelled, -1, QStringLiteral("已停止")}
        << QStringLiteral("结果 - 已停止");
    QTest::newRow("completed") << RegexStatus{} << QString();
    // An engine failure gives no caption, just like a completed run, so a caller can't take a
    // missing caption for success.
    QTest::newRow("no engine") << RegexStatus{RegexFailure::Engine, -1,
                                              QStringLiteral("无法创建正则表达式引擎")}
                               << QString();
}

// The one mapping from a failure to the header, shared by the search and the replace page.
void TestRunner::failureCaption()
{
    QFETCH(RegexStatus, status);
    QFETCH(QString, caption);
    // The leading :: is needed because the test slot of the same name hides the free function
    // inside this class.
    const std::optional<RunCaption> got = ::failureCaption(QStringLiteral("结果"), status);
    QCOMPARE(bool(got), !caption.isEmpty());
    if (got) {
        QCOMPARE(got->text, caption);
        QVERIFY(got->warning);
    }
}

void TestRunner::failingFactory()
{
    // A factory may return null; Create then reports false, and the runner behaves as if it had no
    // engine.
    RegexRunner runner([] { return std::unique_ptr<RegexEngine>(); });
    QVERIFY(!runner.Create(QStringLiteral("a")));
    QCOMPARE(runner.LastFailure().kind, RegexFailure::Engine);
    QCOMPARE(runner.Execute(QStringLiteral("a")), 0);
    QCOMPARE(runner.MatchCount(), 0);
    QCOMPARE(runner.SubMatchCount(), 0);
    QCOMPARE(runner.MatchText(1), QString());
    QCOMPARE(runner.SubMatchText(1, 1), QString());
    QCOMPARE(runner.Replace(QStringLiteral("a"), QStringLiteral("b")), QString());
    QCOMPARE(runner.GetPattern(), QString());
    QCOMPARE(runner.Matches(), nullptr);
    // The calls in between must not overwrite the reason that Create left behind.
    QCOMPARE(runner.LastFailure().kind, RegexFailure::Engine);

    // A working engine first, then a failed Create: the old engine and matches are gone.
    bool fail = false;
    // The flag is captured by reference, so setting it later makes the next Create fail on the
    // same runner.
    RegexRunner flaky([&] { return fail ? nullptr : std::make_unique<RegexEngine>(); });
    flaky.Create(QStringLiteral("a"));
    QCOMPARE(flaky.Execute(QStringLiteral("aa")), 2);
    fail = true;
    QVERIFY(!flaky.Create(QStringLiteral("a")));
    QCOMPARE(flaky.Matches(), nullptr);
    QCOMPARE(flaky.MatchText(1), QString());
    QCOMPARE(flaky.Execute(QStringLiteral("aa")), 0);
}

void TestRunner::copySharesEngineAndCollection()
{
    int executions = 0, alive = 0;
    // Held by pointer so that the original can be destroyed in the middle of the test while the
    // copy lives on.
    auto original =
        std::make_unique<RegexRunner>([&] { return std::make_unique<CountingEngine>(&executions, &alive); });
    original->Create(QStringLiteral("a"));
    original->Execute(QStringLiteral("aaa"));
    RegexRunner copy(*original);
    QCOMPARE(alive, 1);
    QCOMPARE(copy.MatchCount(), 3);
    QCOMPARE(copy.Matches(), original->Matches());
    original.reset();
    QCOMPARE(alive, 1); // the copy still holds the engine
    QCOMPARE(copy.MatchText(2), QStringLiteral("a"));
    QCOMPARE(copy.Execute(QStringLiteral("a")), 1);
    // One execution came through the original and one through the copy, both counted by the same
    // shared engine.
    QCOMPARE(executions, 2);
}

QTEST_GUILESS_MAIN(TestRunner)
#include "tst_runner.moc"
