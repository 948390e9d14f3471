// Judging the cases of a test set against an expression, the summary caption, the table that
// judges again after every edit, and their texts in another language.
#include "PseudoTranslation.h"
#include "TestSetModel.h"
#include "TestSetRun.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Leaving out match accepts any match, and leaving out subMatches leaves the groups unchecked. An
// empty string is not the same as leaving it out: it asks for an empty match.
TestCase must(const QString& text, std::optional<QString> match = std::nullopt,
              std::optional<SubMatchList> subMatches = std::nullopt)
{
    TestCase c;
    c.text = text;
    c.expect = TestCase::Expect::Match;
    c.match = std::move(match);
    c.subMatches = std::move(subMatches);
    return c;
}

TestCase mustNot(const QString& text)
{
    TestCase c;
    c.text = text;
    c.expect = TestCase::Expect::NoMatch;
    return c;
}

// Turns a case into one with a recorded weak point. A found without a value records that nothing
// was matched; otherwise it is the wrong match the expression is known to give.
TestCase weak(TestCase c, std::optional<QString> found, std::optional<SubMatchList> subMatches = std::nullopt)
{
    c.weakness = RecordedWeakness{std::move(found), std::move(subMatches)};
    return c;
}

// Ignore case and multiline off, global on.
const MatchOptions Global{false, false, true};

} // namespace

// Lets the type travel in a QVariant, which the columns of a Qt Test table and QFETCH rely on. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(TestCase)
Q_DECLARE_METATYPE(CaseVerdict)

class TestTestSet : public QObject
{
    Q_OBJECT

private slots:
    void verdicts_data();
    void verdicts();
    void eachTextIsASubjectOfItsOwn();
    void rejectedExpressionFailsEveryCase();
    void outOfBudgetFailsEveryCase();
    void summary_data();
    void summary();
    void marksFollowEdits();
    void expectationEdits();
    void casesAddedAndRemoved();
    void translatedTexts_data();
    void translatedTexts();
    void expectationWordsInAnyLanguage();
};

// The rows serve two tests: verdicts() checks the exact texts, and translatedTexts() runs the same
// cases under a translation. A new row is therefore covered by both.
void TestTestSet::verdicts_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<bool>("ignoreCase");
    QTest::addColumn<TestCase>("testCase");
    QTest::addColumn<CaseVerdict>("verdict");
    QTest::addColumn<QString>("reason");

    const auto pass = CaseVerdict::Pass;
    const auto fail = CaseVerdict::Fail;
    const auto known = CaseVerdict::KnownWeakness;
    const auto changed = CaseVerdict::WeaknessChanged;
    // Three digits with eight, or four with seven. A number with four and eight fits neither in
    // full, which is what many rows below build on.
    const QString phone = QStringLiteral("\\d{3}-\\d{8}|\\d{4}-\\d{7}");
    // The second group is optional: on "1-" it takes no part, on "1-2" it holds "2".
    const QString pair = QStringLiteral("(\\d+)-(\\d+)?");

    QTest::newRow("must match and does")
        << phone << false << must(QStringLiteral("010-62345678")) << pass << QString();
    QTest::newRow("must match, finds nothing") << phone << false << must(QStringLiteral("(010)62345678"))
                                               << fail << QStringLiteral("应匹配，实际没有匹配");
    QTest::newRow("must not match and does not")
        << phone << false << mustNot(QStringLiteral("13812345678")) << pass << QString();
    QTest::newRow("must not match, finds something")
        << phone << false << mustNot(QStringLiteral("010-623456789")) << fail
        << QStringLiteral("不应匹配，实际匹配到“010-62345678”");
    // "a1 2" has two matches; the 2 is not looked at, even with global on.
    QTest::newRow("the first match is judged")
        << QStringLiteral("\\d") << false << must(QStringLiteral("a1 2"), QStringLiteral("1")) << pass
        << QString();
    // The search succeeds at offset 0 with the second alternative, so "0755-1234567" wins over
    // "755-12345678", which the first alternative could only match from offset 1.
    QTest::newRow("a different match")
        << phone << false << must(QStringLiteral("0755-12345678"), QStringLiteral("0755-12345678")) << fail
        << QStringLiteral("应匹配到“0755-12345678”，实际匹配到“0755-1234567”");
    // The {} in the list is a sub-match without a value, meaning that the group must take no part
    // in the match.
    QTest::newRow("sub-matches as expected")
        << pair << false
        << must(QStringLiteral("1-"), QStringLiteral("1-"), SubMatchList{QStringLiteral("1"), {}}) << pass
        << QString();
    QTest::newRow("a sub-match differs")
        << pair << false
        << must(QStringLiteral("1-2"), std::nullopt, SubMatchList{QStringLiteral("1"), QStringLiteral("3")})
        << fail << QStringLiteral("子匹配 (2) 应为“3”，实际为“2”");
    QTest::newRow("a sub-match that should take no part")
        << pair << false << must(QStringLiteral("1-2"), std::nullopt, SubMatchList{QStringLiteral("1"), {}})
        << fail << QStringLiteral("子匹配 (2) 应未参与匹配，实际为“2”");
    // QString() is a sub-match that takes part and is empty, unlike {} in the rows above. Since
    // group 2 takes no part in "1-", the case fails, and the reason shows the two as different
    // things.
    QTest::newRow("a sub-match that takes no part")
        << pair << false
        << must(QStringLiteral("1-"), std::nullopt, SubMatchList{QStringLiteral("1"), QString()}) << fail
        << QStringLiteral("子匹配 (2) 应为“”，实际未参与匹配");
    // The list must have as many entries as the expression has groups; a shorter one is not taken
    // as a check of the first groups only.
    QTest::newRow("a different number of sub-matches")
        << pair << false << must(QStringLiteral("1-2"), std::nullopt, SubMatchList{QStringLiteral("1")})
        << fail << QStringLiteral("应有1个子匹配，实际有2个");
    QTest::newRow("ignore case from the options")
        << QStringLiteral("^[A-Z]+$") << true << mustNot(QStringLiteral("Hello")) << fail
        << QStringLiteral("不应匹配，实际匹配到“Hello”");
    // The match has 53 characters, of which 40 are shown: a, CR, LF and 37 times b, then the
    // ellipsis. CR and LF count as one character each although they are written as \r and \n.
    QTest::newRow("a long match is cut in the reason, line breaks shown")
        << QStringLiteral("[\\s\\S]+") << false << mustNot(QStringLiteral("a\r\n") + QString(50, u'b'))
        << fail << QStringLiteral("不应匹配，实际匹配到“a\\r\\n") + QString(37, u'b') + QStringLiteral("…”");

    // The reason of a known weak point is the ordinary one of a failing case; only the verdict
    // tells them apart.
    QTest::newRow("weak point failing as recorded")
        << phone << false
        << weak(must(QStringLiteral("0755-12345678"), QStringLiteral("0755-12345678")),
                QStringLiteral("0755-1234567"))
        << known << QStringLiteral("应匹配到“0755-12345678”，实际匹配到“0755-1234567”");
    QTest::newRow("weak point recorded as finding nothing")
        << phone << false << weak(must(QStringLiteral("(010)62345678")), std::nullopt) << known
        << QStringLiteral("应匹配，实际没有匹配");
    QTest::newRow("weak point with its sub-matches as recorded")
        << pair << false
        << weak(mustNot(QStringLiteral("1-2")), QStringLiteral("1-2"),
                SubMatchList{QStringLiteral("1"), QStringLiteral("2")})
        << known << QStringLiteral("不应匹配，实际匹配到“1-2”");
    // This expression allows seven or eight digits and finds the whole number. The expectation is
    // met, but the record is out of date, so the verdict is a changed weak point and not a pass.
    QTest::newRow("weak point that now passes")
        << QStringLiteral("\\b\\d{4}-\\d{7,8}\\b") << false
        << weak(must(QStringLiteral("0755-12345678"), QStringLiteral("0755-12345678")),
                QStringLiteral("0755-1234567"))
        << changed << QStringLiteral("已知弱点不再出现：记录的是匹配到“0755-1234567”，现在通过");
    QTest::newRow("weak point failing another way")
        << QStringLiteral("\\d{4}-\\d{6}") << false
        << weak(must(QStringLiteral("0755-12345678"), QStringLiteral("0755-12345678")),
                QStringLiteral("0755-1234567"))
        << changed
        << QStringLiteral("已知弱点的表现变了：记录的是匹配到“0755-1234567”，实际匹配到“0755-123456”");
    // A record of finding nothing is compared as well: \d+ now stops at "010", which is neither
    // the expected match nor the recorded lack of one.
    QTest::newRow("weak point recorded as finding nothing now finds something else")
        << QStringLiteral("\\d+") << false
        << weak(must(QStringLiteral("(010)62345678"), QStringLiteral("(010)62345678")), std::nullopt)
        << changed << QStringLiteral("已知弱点的表现变了：记录的是没有匹配，实际匹配到“010”");
    // The match itself is as recorded; only group 2 differs, recorded as taking no part but
    // holding "2". The reason names whole matches only, so both sides read "1-2".
    QTest::newRow("weak point whose sub-matches changed")
        << pair << false
        << weak(mustNot(QStringLiteral("1-2")), QStringLiteral("1-2"), SubMatchList{QStringLiteral("1"), {}})
        << changed << QStringLiteral("已知弱点的表现变了：记录的是匹配到“1-2”，实际匹配到“1-2”");
}

void TestTestSet::verdicts()
{
    QFETCH(QString, expression);
    QFETCH(bool, ignoreCase);
    QFETCH(TestCase, testCase);
    QFETCH(CaseVerdict, verdict);
    QFETCH(QString, reason);
    for (const bool global : {false, true}) { // only the first match is judged
        const TestSetResults results = runTestCases({testCase}, expression, {ignoreCase, false, global});
        QVERIFY(results.failure.ok());
        QCOMPARE(results.cases.size(), 1);
        QCOMPARE(results.cases[0].verdict, verdict);
        QCOMPARE(results.cases[0].reason, reason);
        // A weak point that no longer fails meets its expectation: it counts as passed.
        const bool met =
            verdict == CaseVerdict::Pass || (verdict == CaseVerdict::WeaknessChanged &&
                                             reason.startsWith(QStringLiteral("已知弱点不再出现")));
        QCOMPARE(results.cases[0].met, met);
        // A changed weak point is not as expected even when its expectation is met, because the
        // record has to be brought up to date. A known one is, although it fails.
        QCOMPARE(results.allAsExpected(),
                 verdict == CaseVerdict::Pass || verdict == CaseVerdict::KnownWeakness);
    }
}

// The texts are searched together but none sees its neighbours: ^ and $ at each text's ends,
// and no match made of the end of one text and the start of the next.
void TestTestSet::eachTextIsASubjectOfItsOwn()
{
    // Group 2 belongs to the other alternative, so it has no value when "ab" matches.
    const SubMatchList groups{QStringLiteral("a"), std::nullopt};
    // Joined without a border, "ab" and "c" would contain "bc", which the second alternative
    // finds. The repeated "ab" and the empty text check that each case gets the result of its own
    // text.
    const QList<TestCase> cases{must(QStringLiteral("ab"), QStringLiteral("ab"), groups),
                                mustNot(QStringLiteral("c")),
                                must(QStringLiteral("ab"), QStringLiteral("ab"), groups), mustNot(QString())};
    const TestSetResults results = runTestCases(cases, QStringLiteral("^(a)b$|(b)c"), Global);
    QCOMPARE(results.cases.size(), 4);
    for (const CaseResult& result : results.cases)
        QCOMPARE(result.verdict, CaseVerdict::Pass);
    // The third case repeats the text of the first and must have an outcome of its own.
    QCOMPARE(results.cases[2].outcome.match, QStringLiteral("ab"));
    QVERIFY(results.allAsExpected());

    // An empty text is a subject too: the empty expression matches it.
    const TestSetResults empty = runTestCases({must(QString(), QString())}, QString(), Global);
    QCOMPARE(empty.cases[0].verdict, CaseVerdict::Pass);
}

void TestTestSet::rejectedExpressionFailsEveryCase()
{
    // One case of each kind. With no search made, nothing is found anywhere, yet neither the case
    // that must not match nor the weak point recorded as finding nothing may profit from that.
    const QList<TestCase> cases{must(QStringLiteral("a")), mustNot(QStringLiteral("b")),
                                weak(must(QStringLiteral("c")), std::nullopt)};
    const TestSetResults results = runTestCases(cases, QStringLiteral("a("), Global);
    QCOMPARE(results.failure.kind, RegexFailure::Syntax);
    QCOMPARE(results.cases.size(), 3);
    for (const CaseResult& result : results.cases) {
        // The failure of the run overrides the judging of single cases: all get Fail, with the
        // error as their reason.
        QCOMPARE(result.verdict, CaseVerdict::Fail);
        QCOMPARE(result.reason, QStringLiteral("表达式错误：第3个字符处缺少 )"));
    }
    QVERIFY(!results.allAsExpected());
    QCOMPARE(testSummaryCaption(results), QStringLiteral("测试：0/3 通过"));

    const TestSetResults noEngine =
        runTestCases(cases, QStringLiteral("a"), Global, [] { return std::unique_ptr<RegexEngine>(); });
    // Case 1 must not match, so it would pass if a missing engine were taken for a search without
    // a result.
    QCOMPARE(noEngine.cases[1].verdict, CaseVerdict::Fail);
    QCOMPARE(noEngine.cases[1].reason, QStringLiteral("无法创建正则引擎"));
}

void TestTestSet::outOfBudgetFailsEveryCase()
{
    // The nested repetition can split 30 letters in an exponential number of ways, and the "!"
    // makes each of them fail at $, which uses up the budget. The second text is harmless by
    // itself but shares the run, so it fails too.
    const QList<TestCase> cases{mustNot(QString(30, u'a') + QLatin1Char('!')), must(QStringLiteral("a"))};
    const TestSetResults results = runTestCases(cases, QStringLiteral("(a+)+$"), Global);
    QCOMPARE(results.failure.kind, RegexFailure::Budget);
    QCOMPARE(results.cases[1].verdict, CaseVerdict::Fail);
    QCOMPARE(results.cases[1].reason, QStringLiteral("匹配超时：表达式过于复杂"));
}

void TestTestSet::summary_data()
{
    QTest::addColumn<QList<CaseVerdict>>("verdicts");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("asExpected");
    using V = CaseVerdict;
    QTest::newRow("no cases") << QList<V>{} << QStringLiteral("测试：没有测试用例") << true;
    // The parentheses matter: twelve copies of Pass, where braces would be read as a list of
    // elements.
    QList<V> twelveOfThirteen(12, V::Pass);
    twelveOfThirteen.append(V::Fail);
    QTest::newRow("one failing") << twelveOfThirteen << QStringLiteral("测试：12/13 通过") << false;
    QTest::newRow("all passing") << QList<V>{V::Pass, V::Pass} << QStringLiteral("测试：2/2 通过") << true;
    // Known weak points are not added to the passed ones: 2 of 4 pass and the other 2 are named
    // separately, and the set is still as expected.
    QTest::newRow("weak points as recorded") << QList<V>{V::Pass, V::KnownWeakness, V::Pass, V::KnownWeakness}
                                             << QStringLiteral("测试：2/4 通过，2 项为已知弱点") << true;
    // The changed weak point still fails here, so it is counted neither as passed nor as known,
    // only in the total of 3.
    QTest::newRow("a weak point changed") << QList<V>{V::Pass, V::KnownWeakness, V::WeaknessChanged}
                                          << QStringLiteral("测试：1/3 通过，1 项为已知弱点") << false;
}

void TestTestSet::summary()
{
    QFETCH(QList<CaseVerdict>, verdicts);
    QFETCH(QString, caption);
    QFETCH(bool, asExpected);
    // Real cases that give those verdicts with "\d": "1" passes, "x" fails, and weak points.
    QList<TestCase> cases;
    // Verdicts cannot be handed to runTestCases(), so each wanted one is turned into a case that
    // produces it. The order is kept, so that index k means the same in both lists.
    for (CaseVerdict v : verdicts) {
        switch (v) {
        case CaseVerdict::Pass:
            cases << must(QStringLiteral("1"));
            break;
        case CaseVerdict::Fail:
            cases << must(QStringLiteral("x"));
            break;
        case CaseVerdict::KnownWeakness:
            cases << weak(must(QStringLiteral("x")), std::nullopt);
            break;
        case CaseVerdict::WeaknessChanged:
            // Recorded as finding "y", but \d finds nothing in "x": still a failure, though not
            // the recorded one.
            cases << weak(must(QStringLiteral("x")), QStringLiteral("y"));
            break;
        }
    }
    const TestSetResults results = runTestCases(cases, QStringLiteral("\\d"), Global);
    // Makes sure that the cases really gave the wanted verdicts, so a wrong caption below is the
    // caption's own doing.
    for (qsizetype k = 0; k < verdicts.size(); ++k)
        QCOMPARE(results.cases[k].verdict, verdicts[k]);
    QCOMPARE(testSummaryCaption(results), caption);
    QCOMPARE(results.allAsExpected(), asExpected);
}

// The marks follow every change of the expression, the options and a case's text; the table
// tells its views which rows changed.
void TestTestSet::marksFollowEdits()
{
    TestSetModel model;
    TestSet set;
    set.title = QStringLiteral("号码");
    set.cases = {must(QStringLiteral("12")), mustNot(QStringLiteral("ab")), must(QStringLiteral("AB"))};
    model.setTestSet(set);
    // The spies are created after setTestSet(), so the signals of loading the set are not counted.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy judged(&model, &TestSetModel::resultsChanged);

    // Reads the verdict column afresh at every call, the way a view would.
    auto marks = [&model] {
        QStringList out;
        for (int row = 0; row < model.rowCount(); ++row)
            out << model.index(row, TestSetModel::VerdictColumn).data().toString();
        return out;
    };

    model.setExpression(QStringLiteral("\\d+"), Global);
    QCOMPARE(marks(),
             (QStringList{QStringLiteral("通过"), QStringLiteral("通过"), QStringLiteral("未通过")}));
    QCOMPARE(model.summaryCaption(), QStringLiteral("测试：2/3 通过"));
    QCOMPARE(model.index(2, TestSetModel::ActualMatchColumn).data().toString(),
             QStringLiteral("（没有匹配）"));
    QCOMPARE(model.index(2, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("应匹配，实际没有匹配"));
    // A new expression is announced once for the table and not once per row, and the results are
    // there as soon as setExpression() returns.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(judged.size(), 1);

    // Ignoring case makes [a-z] match "AB", so row 2 passes now, while "ab" in row 1 is found
    // although it must not match.
    model.setExpression(QStringLiteral("[a-z\\d]+"), {true, false, true});
    QCOMPARE(marks(),
             (QStringList{QStringLiteral("通过"), QStringLiteral("未通过"), QStringLiteral("通过")}));
    QCOMPARE(model.index(1, TestSetModel::ActualMatchColumn).data().toString(), QStringLiteral("ab"));

    // Editing a text judges that case again, and only its row changes.
    changed.clear();
    QVERIFY(model.setData(model.index(1, TestSetModel::TextColumn), QStringLiteral("--")));
    QCOMPARE(marks(), (QStringList{QStringLiteral("通过"), QStringLiteral("通过"), QStringLiteral("通过")}));
    QCOMPARE(model.summaryCaption(), QStringLiteral("测试：3/3 通过"));
    QCOMPARE(changed.size(), 1);
    // The two arguments are the first and the last changed index; both lie in row 1, so views need
    // not refresh the others.
    QCOMPARE(changed[0][0].value<QModelIndex>().row(), 1);
    QCOMPARE(changed[0][1].value<QModelIndex>().row(), 1);

    // An expected match edited in.
    QVERIFY(model.setData(model.index(0, TestSetModel::ExpectedMatchColumn), QStringLiteral("1")));
    QCOMPARE(marks().first(), QStringLiteral("未通过"));
    QCOMPARE(model.index(0, 0).data(Qt::ToolTipRole).toString(),
             QStringLiteral("应匹配到“1”，实际匹配到“12”"));
    // VerdictRole gives the verdict as a number, which does not depend on the language of the
    // texts.
    QCOMPARE(model.index(0, 0).data(TestSetModel::VerdictRole).toInt(), static_cast<int>(CaseVerdict::Fail));
    // Clearing the cell removes the expected match instead of asking for an empty one. The case
    // passes again with "12", and the saved case below has no match value.
    QVERIFY(model.setData(model.index(0, TestSetModel::ExpectedMatchColumn), QString()));
    QCOMPARE(marks().first(), QStringLiteral("通过"));

    // What is saved is the cases with the expression and options they were judged against.
    const TestSet saved = model.testSet();
    QCOMPARE(saved.title, QStringLiteral("号码"));
    QCOMPARE(saved.expression, QStringLiteral("[a-z\\d]+"));
    // The inner parentheses are needed: the commas between braces would otherwise split the
    // macro's arguments.
    QCOMPARE(saved.options, (MatchOptions{true, false, true}));
    QCOMPARE(saved.cases[1].text, QStringLiteral("--"));
    QVERIFY(!saved.cases[0].match.has_value());
}

void TestTestSet::expectationEdits()
{
    TestSetModel model;
    TestSet set;
    set.cases = {must(QStringLiteral("a1"), QStringLiteral("1"))};
    model.setTestSet(set);
    model.setExpression(QStringLiteral("\\d"), Global);
    // These are plain indexes, not persistent ones. They can be kept through the edits below
    // because no row is added or removed.
    const QModelIndex expect = model.index(0, TestSetModel::ExpectColumn);
    const QModelIndex expected = model.index(0, TestSetModel::ExpectedMatchColumn);
    QCOMPARE(expect.data().toString(), QStringLiteral("应匹配"));
    QVERIFY(model.flags(expected) & Qt::ItemIsEditable);
    QVERIFY(!(model.flags(model.index(0, TestSetModel::VerdictColumn)) & Qt::ItemIsEditable));
    QVERIFY(!(model.flags(model.index(0, TestSetModel::ActualMatchColumn)) & Qt::ItemIsEditable));

    // A word that stands for no expectation is refused and leaves the case as it was.
    QVERIFY(!model.setData(expect, QStringLiteral("也许")));
    // \d finds the 1 in "a1", so turning the expectation round makes the passing case fail.
    QVERIFY(model.setData(expect, QStringLiteral("不应匹配")));
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("未通过"));
    // A case that must not match has no expected match to show or to edit.
    QCOMPARE(expected.data().toString(), QString());
    QVERIFY(!(model.flags(expected) & Qt::ItemIsEditable));
    // Clearing the editable flag only keeps views from offering an editor; setData() has to refuse
    // the edit by itself.
    QVERIFY(!model.setData(expected, QStringLiteral("1")));
    // The expected match "1" that the case began with is gone too, and not merely hidden in the
    // table.
    QVERIFY(!model.testCase(0).match.has_value());
}

void TestTestSet::casesAddedAndRemoved()
{
    TestSetModel model;
    model.setExpression(QStringLiteral("a"), Global);
    QCOMPARE(model.summaryCaption(), QStringLiteral("测试：没有测试用例"));
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.appendCase(must(QStringLiteral("a")));
    model.appendCase(must(QStringLiteral("b")));
    // Each appended case announces its own insertion, which attached views need in order to show
    // the new row.
    QCOMPARE(inserted.size(), 2);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.summaryCaption(), QStringLiteral("测试：1/2 通过"));
    model.removeCase(1);
    QCOMPARE(model.summaryCaption(), QStringLiteral("测试：1/1 通过"));
    // A row that does not exist is ignored, and the remaining case stays.
    model.removeCase(5); // nothing there
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.headerData(TestSetModel::TextColumn, Qt::Horizontal).toString(),
             QStringLiteral("测试文本"));
}

void TestTestSet::translatedTexts_data()
{
    // Columns and rows go to the test being prepared, so calling the other function fills this
    // one's table with the same rows. The verdict column is not used here.
    verdicts_data();
}

// Every reason, verdict and caption in another language: nothing Chinese is left outside the
// quoted texts of the cases.
void TestTestSet::translatedTexts()
{
    QFETCH(QString, expression);
    QFETCH(bool, ignoreCase);
    QFETCH(TestCase, testCase);
    // Created before the run, because a reason is a finished string in the results and is not
    // translated later. It stays alive to the end, as the verdict and the caption are asked for
    // after the run.
    PseudoTranslation english;
    const TestSetResults results = runTestCases({testCase}, expression, {ignoreCase, false, true});
    QCOMPARE(results.cases.size(), 1);
    const CaseResult& result = results.cases[0];
    QStringList texts{verdictText(result.verdict), testSummaryCaption(results)};
    // A passing case has no reason, and an empty text could not be recognised as translated.
    if (!result.reason.isEmpty())
        texts << result.reason;
    for (const QString& text : texts) {
        // The texts come from two translation contexts and either will do; the check below is for
        // remains of the original inside a text that is otherwise translated.
        QVERIFY2(PseudoTranslation::translatedIn(text, "TestSet") ||
                     PseudoTranslation::translatedIn(text, "TestSetRun"),
                 qPrintable(text));
        QVERIFY2(PseudoTranslation::untranslated(text).isEmpty(), qPrintable(text));
    }
}

// The table shows its words in the window's language and takes them back; the Chinese word
// still works, and a word of neither kind is refused.
void TestTestSet::expectationWordsInAnyLanguage()
{
    PseudoTranslation english;
    TestSetModel model;
    TestSet set;
    set.cases = {must(QStringLiteral("a1"), QStringLiteral("1"))};
    model.setTestSet(set);
    model.setExpression(QStringLiteral("\\d"), Global);
    const QModelIndex expect = model.index(0, TestSetModel::ExpectColumn);
    // The words are asked for under the translation instead of being written out, so the test does
    // not depend on what the translation makes of them.
    const QString match = TestSetModel::expectWord(TestCase::Expect::Match);
    const QString noMatch = TestSetModel::expectWord(TestCase::Expect::NoMatch);
    QVERIFY(PseudoTranslation::translatedIn(match, "TestSetModel"));
    // setData() tells the expectations apart by their word, so the two must differ in every
    // language.
    QVERIFY(match != noMatch);
    QCOMPARE(expect.data().toString(), match);

    QVERIFY(model.setData(expect, noMatch));
    QCOMPARE(model.testCase(0).expect, TestCase::Expect::NoMatch);
    QCOMPARE(expect.data().toString(), noMatch);
    // The cell shows the translated word at this point, yet the Chinese one is accepted and means
    // the same.
    QVERIFY(model.setData(expect, QStringLiteral("应匹配")));
    QCOMPARE(model.testCase(0).expect, TestCase::Expect::Match);
    QVERIFY(!model.setData(expect, QStringLiteral("也许")));
    // A refused word must not reset the expectation: it is still the one set just before.
    QCOMPARE(model.testCase(0).expect, TestCase::Expect::Match);

    // Goes by ColumnCount, so a column added later has its title checked without a change here.
    for (int column = 0; column < TestSetModel::ColumnCount; ++column) {
        const QString title = model.headerData(column, Qt::Horizontal).toString();
        QVERIFY2(PseudoTranslation::translatedIn(title, "TestSetModel"), qPrintable(title));
    }
}

QTEST_APPLESS_MAIN(TestTestSet)
#include "tst_test_set.moc"
