// The per-line mode of the search page and the test set window, in the real main window.
#include "BackgroundRun.h"
#include "CatalogueComboBox.h"
#include "CatalogueTestSets.h"
#include "FormParts.h"
#include "LineSearch.h"
#include "PageTabs.h"
#include "TestSetFile.h"
#include "TestSetModel.h"
#include "TestSetWindow.h"
#include "WorkbenchFixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>

#include <memory>

namespace {

// Drives the search page and the test set window together through a new Workbench for each test:
// text and expression go into the edit boxes, and results are read back from the list, the labels
// and the test set model. Searches and verdicts arrive later than the input that causes them, so a
// test waits for the runs before it compares. Case verdicts have their own wait, which asks the
// model whether it is judged. The tests on kept settings close the window and open a second one,
// which must show the same state.
TestCase testCase(const QString& text, TestCase::Expect expect = TestCase::Expect::Match)
{
    TestCase c;
    c.text = text;
    c.expect = expect;
    return c;
}

// Waits until the test set window has judged its cases against the current expression.
bool waitForVerdicts(TestSetWindow& tests)
{
    // A finished run need not leave the model judged, so the question is asked again after each
    // one. The spy exists before wait lets events through, and the limit of 60 seconds holds for
    // each wait, not for the whole loop.
    while (!tests.model()->judged()) {
        QSignalSpy finished(tests.runs(), &BackgroundRun::finished);
        if (!finished.wait(60000))
            return false;
    }
    return true;
}

// The verdict column's texts from top to bottom, so that one comparison covers both the verdicts
// and their order.
QStringList verdicts(const TestSetModel& model)
{
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r)
        out << model.data(model.index(r, TestSetModel::VerdictColumn)).toString();
    return out;
}

} // namespace

class TestSetWindowTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Workbench> m_bench;
    // The helpers below look their widget up at each call and refer to the window in m_bench.
    // After restart they still mean the closed window, so a test must use the returned one for its
    // checks.
    MainWindow& w() { return m_bench->w(); }
    EditBox* text() { return editBox(w(), "搜索文本"); }
    EditBox* expression() { return editBox(w(), "表达式"); }
    TestSetWindow& tests() { return w().testSetWindow(); }
    FormLabel* summaryLabel() { return formLabel(w(), "测试_搜索"); }

    // A new main window on the same settings file, after closing the current one.
    std::unique_ptr<MainWindow> restart()
    {
        // Closing comes first, so that the settings are written before the new window reads them.
        w().close();
        auto again = std::make_unique<MainWindow>();
        again->show();
        // Null tells the caller that the window never came up; each caller verifies the pointer
        // before using it.
        if (!QTest::qWaitForWindowExposed(again.get()))
            return nullptr;
        return again;
    }

private slots:
    void init()
    {
        m_bench = std::make_unique<Workbench>();
        QVERIFY(m_bench->exposed());
    }

    void cleanup() { m_bench.reset(); }

    void lineModeSearchesEachLineOnItsOwn()
    {
        w().pageTabs().setCurrentIndex(0); // Ctrl+L works while the search page is shown
        m_bench->setQuietly(text(), QStringLiteral("ab\nxy\nab ab"));
        expression()->setFocus();
        Workbench::type(expression(), QStringLiteral("^ab"));
        // As a single subject the text has one place where ^ holds, offset 0, so the \"ab\" that
        // starts the third line is not found.
        QCOMPARE(m_bench->rows(), QStringList{QStringLiteral("(1)|ab")});

        Workbench::press(formLabel(w(), "逐行_搜索"));
        QVERIFY(w().searchPage().lineMode());
        QCOMPARE(formLabel(w(), "逐行_搜索")->text(), QStringLiteral("逐行：开"));
        // ^ holds at the start of every line without 匹配多行; without 全局匹配 one match a line.
        QCOMPARE(m_bench->rows(),
                 (QStringList{QStringLiteral("(1) 第1行|ab"), QStringLiteral("(2) 第3行|ab")}));
        QCOMPARE(formLabel(w(), "标签3")->text(),
                 QStringLiteral("搜索结果 - 逐行:匹配行数:2/3,匹配数量:2,子匹配数量:0"));

        // The box marks each line on screen: matched, not matched, matched.
        const QList<EditBox::LineMark> marks = text()->lineMarkRects(text()->viewport()->rect());
        QCOMPARE(marks.size(), 3);
        QCOMPARE(marks[0].matched, true);
        QCOMPARE(marks[1].matched, false);
        QCOMPARE(marks[1].line, 1);
        QCOMPARE(marks[2].matched, true);
        // Marks run from top to bottom; neighbours may touch or overlap slightly at the edge.
        QVERIFY(marks[1].rect.top() >= marks[0].rect.bottom() - 1);

        // The list shows a row's match in the box as in an ordinary run.
        w().searchPage().showMatchOfRow(1);
        // List row 1 is the match in the third line. \"ab\" and \"xy\" with their line breaks take
        // up offsets 0 to 5, so the selection in the whole text starts at 6, not at 0 as within
        // the line.
        QCOMPARE(text()->textCursor().selectionStart(), 6);

        // Ctrl+L switches it off: one subject again, and the marks go.
        QTest::keyClick(expression(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(m_bench->waitForRuns());
        QVERIFY(!w().searchPage().lineMode());
        QCOMPARE(m_bench->rows(), QStringList{QStringLiteral("(1)|ab")});
        QVERIFY(text()->lineMarkRects(text()->viewport()->rect()).isEmpty());
    }

    void lineModeRejectedExpressionAndNoMatch()
    {
        w().searchPage().setLineMode(true);
        m_bench->setQuietly(text(), QStringLiteral("a\nb"));
        expression()->setFocus();
        Workbench::type(expression(), QStringLiteral("c"));
        QCOMPARE(formLabel(w(), "标签3")->text(), QStringLiteral("搜索结果 - 逐行:完全没有匹配项目"));
        const QList<EditBox::LineMark> marks = text()->lineMarkRects(text()->viewport()->rect());
        // A valid expression that matches nothing still marks both lines, as not matched. The
        // rejected one below leaves no marks at all, since no line was judged.
        QCOMPARE(marks.size(), 2);
        QVERIFY(!marks[0].matched && !marks[1].matched);

        // An unclosed group cannot be compiled: the label gives the error and the box holds a
        // position for it.
        Workbench::type(expression(), QStringLiteral("("));
        QVERIFY(formLabel(w(), "标签3")->text().startsWith(QStringLiteral("搜索结果 - 表达式错误：")));
        QVERIFY(text()->lineMarkRects(text()->viewport()->rect()).isEmpty());
        QVERIFY(expression()->errorPosition() >= 0);
    }

    void lineModeKeptInTheSettings()
    {
        w().searchPage().setLineMode(true);
        const std::unique_ptr<MainWindow> again = restart();
        QVERIFY(again);
        QVERIFY(again->searchPage().lineMode());
        // The action must agree with the restored mode, or its check mark would show the opposite
        // of what the page does.
        QVERIFY(again->searchPage().lineModeAction()->isChecked());
    }

    void verdictsFollowTheExpressionAndTheOptions()
    {
        // The set brings no expression of its own here; the cases are judged against what is typed
        // into the box. The last two expect no match, so they pass when the expression fails on
        // them.
        tests().setTestSet(
            {QStringLiteral("数字"),
             {},
             {},
             {testCase(QStringLiteral("123")), testCase(QStringLiteral("12a"), TestCase::Expect::NoMatch),
              testCase(QStringLiteral("ABC"), TestCase::Expect::NoMatch)}});
        expression()->setFocus();
        Workbench::type(expression(), QStringLiteral("^\\d+$"));
        QVERIFY(waitForVerdicts(tests()));
        QCOMPARE(verdicts(*tests().model()),
                 (QStringList{QStringLiteral("通过"), QStringLiteral("通过"), QStringLiteral("通过")}));
        QCOMPARE(summaryLabel()->text(), QStringLiteral("测试：3/3 通过"));
        QCOMPARE(summaryLabel()->textColor(), QColor(0x0000FF));

        // An edit that breaks a case: the verdict and the summary follow, in red.
        QTest::keyClick(expression(), Qt::Key_End);
        QTest::keyClick(expression(), Qt::Key_Backspace);
        QVERIFY(waitForVerdicts(tests()));
        QCOMPARE(verdicts(*tests().model()),
                 (QStringList{QStringLiteral("通过"), QStringLiteral("未通过"), QStringLiteral("通过")}));
        QCOMPARE(summaryLabel()->text(), QStringLiteral("测试：2/3 通过"));
        QCOMPARE(summaryLabel()->textColor(), QColor(0xD00000));
        QVERIFY(tests().caption()->text().contains(QStringLiteral("测试：2/3 通过")));

        // 忽略大小写 is the window's option the cases run with.
        tests().model()->appendCase(testCase(QStringLiteral("abc")));
        const int row = tests().model()->rowCount() - 1;
        // With ^\\d+ the text \"abc\" would fail its expected match, while \"7\" passes. The
        // verdict read below therefore shows that an edited cell is judged again with its new
        // text.
        tests().model()->setData(tests().model()->index(row, TestSetModel::TextColumn), QStringLiteral("7"));
        QVERIFY(waitForVerdicts(tests()));
        QCOMPARE(tests().model()->data(tests().model()->index(row, 0)).toString(), QStringLiteral("通过"));
    }

    void aRunawayExpressionLeavesTheWindowAnswering()
    {
        // The cases run on a worker: the window only waits for the verdicts it shows.
        QString text(30, QLatin1Char('a'));
        tests().setTestSet({{}, {}, {}, {testCase(text + QLatin1Char('b'), TestCase::Expect::NoMatch)}});
        m_bench->setQuietly(expression(), QStringLiteral("(a+)+$"));
        tests().setExpression(QStringLiteral("(a+)+$"), {});
        // Asked before any events are handled: the call has returned with the case still open,
        // shown as … in the list.
        QVERIFY(!tests().model()->judged());
        QCOMPARE(verdicts(*tests().model()), QStringList{QStringLiteral("…")});
        QVERIFY(waitForVerdicts(tests()));
        // Only the arrival of a verdict is checked, not which one it is.
        QVERIFY(tests().model()->judged());
    }

    void windowShownByTheLabelAndCtrlT()
    {
        QVERIFY(!tests().isVisible());
        Workbench::press(summaryLabel());
        QTRY_VERIFY(tests().isVisible());
        // The label has opened the window; the shortcut, pressed in the main window's box, closes
        // it again, so both act on the same state.
        QTest::keyClick(expression(), Qt::Key_T, Qt::ControlModifier);
        QTRY_VERIFY(!tests().isVisible());
    }

    void addCasesFromTheSelectedLines()
    {
        m_bench->setQuietly(text(), QStringLiteral("one\n\ntwo\nthree"));
        QTextCursor c(text()->document());
        c.setPosition(0);
        c.setPosition(10, QTextCursor::KeepAnchor); // "one\n\ntwo\nt"
        text()->setTextCursor(c);
        tests().addCases();
        // The selection touches four lines, but the empty one gives no case. The last line counts
        // only as far as it is selected, so \"three\" becomes \"t\".
        QCOMPARE(tests().model()->rowCount(), 3);
        QCOMPARE(tests().model()->testCase(0).text, QStringLiteral("one"));
        QCOMPARE(tests().model()->testCase(1).text, QStringLiteral("two"));
        QCOMPARE(tests().model()->testCase(2).text, QStringLiteral("t"));

        tests().table()->selectRow(1);
        tests().removeSelectedCases();
        QCOMPARE(tests().model()->rowCount(), 2);
        // Removing row 1 takes out \"two\", and the case after it moves up into its place.
        QCOMPARE(tests().model()->testCase(1).text, QStringLiteral("t"));
    }

    void catalogueChoiceBringsItsSetButNeverReplacesTheUsersCases()
    {
        const QList<TestSet> sets = catalogueTestSets();
        QVERIFY(sets.size() >= 2);
        expression()->setFocus(); // the catalogue's pattern goes into 表达式
        // The choice acts on the box recorded as the insert target, which follows the focus with
        // some delay; choosing earlier could address another box.
        QTRY_COMPARE(globals().InsertTarget.data(), static_cast<QWidget*>(expression()));
        CatalogueComboBox* catalogue = w().optionsBar().catalogue();
        const int first = catalogue->findText(sets[0].title);
        const int second = catalogue->findText(sets[1].title);
        // findText gives -1 for a title that is not in the list, and the choices below need real
        // entries.
        QVERIFY(first >= 0 && second >= 0);

        // With no cases of the user's own, the set comes with the choice, and the next choice
        // replaces an unchanged catalogue set.
        emit catalogue->itemChosen(first);
        QCOMPARE(tests().testSet().cases, sets[0].cases);
        emit catalogue->itemChosen(second);
        QCOMPARE(tests().testSet().cases, sets[1].cases);
        auto* offer = tests().findChild<QPushButton*>(QStringLiteral("载入目录测试集"));
        // isHidden asks about the button's own state. isVisible would also be false merely because
        // the test set window is not open.
        QVERIFY(offer && offer->isHidden());

        // Once the user has changed it, a choice only offers its set.
        tests().model()->appendCase(testCase(QStringLiteral("mine")));
        emit catalogue->itemChosen(first);
        QCOMPARE(tests().testSet().cases.last().text, QStringLiteral("mine"));
        QVERIFY(!offer->isHidden());
        // Taking the offer is the user's consent: the edited set, \"mine\" included, gives way to
        // the catalogue's, and the offer disappears.
        offer->click();
        QCOMPARE(tests().testSet().cases, sets[0].cases);
        QVERIFY(offer->isHidden());

        // A choice for another box brings nothing.
        tests().model()->appendCase(testCase(QStringLiteral("mine")));
        editBox(w(), "匹配表达式")->setFocus();
        QTRY_COMPARE(globals().InsertTarget.data(), static_cast<QWidget*>(editBox(w(), "匹配表达式")));
        emit catalogue->itemChosen(second);
        QVERIFY(offer->isHidden());
    }

    void openedFileBringsItsExpressionAndOptions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("set.json"));
        const TestSet set{QStringLiteral("单词"),
                          QStringLiteral("^[a-z]+$"),
                          {true, false, true},
                          {testCase(QStringLiteral("Word")),
                           testCase(QStringLiteral("two words"), TestCase::Expect::NoMatch)}};
        // The writer returns an error text; empty means the file was written.
        QCOMPARE(writeTestSetFile(path, set), QString());
        // Gives the box a former text, which the undo further down has to bring back.
        Workbench::type(expression(), QStringLiteral("old"));

        QVERIFY(tests().openFile(path));
        QVERIFY(m_bench->waitForRuns());
        QCOMPARE(expression()->text(), set.expression);
        QVERIFY(w().optionsBar().ignoreCaseBox()->isChecked());
        QVERIFY(w().optionsBar().globalBox()->isChecked());
        QVERIFY(waitForVerdicts(tests()));
        // \"Word\" matches ^[a-z]+$ only when case is ignored, so 2/2 shows that the file's
        // options reached the run as well as its expression.
        QCOMPARE(summaryLabel()->text(), QStringLiteral("测试：2/2 通过"));
        // The box's former text is one Ctrl+Z away.
        expression()->undo();
        QCOMPARE(expression()->text(), QStringLiteral("old"));

        // Saved as shown: the cases with the window's expression and options.
        const QString saved = dir.filePath(QStringLiteral("saved.json"));
        QVERIFY(tests().saveFile(saved));
        const TestSetParse back = readTestSetFile(saved);
        QVERIFY(back.set);
        // After the undo the box and the file differ: saving takes the expression from the box,
        // while the cases are still those that were opened.
        QCOMPARE(back.set->expression, QStringLiteral("old"));
        QCOMPARE(back.set->cases, set.cases);

        // A damaged file changes nothing and says why.
        QStringList notices;
        // Collects the messages in a list, so that their number and wording can be checked.
        globals().FileNotice = [&notices](QWidget*, const QString& message) { notices << message; };
        QFile damaged(dir.filePath(QStringLiteral("damaged.json")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // The JSON breaks off where the value of expression should follow, so parsing fails
        // although the beginning is well formed.
        damaged.write("{\"format\": \"tarsel-testset\", \"version\": 1, \"expression\": ");
        damaged.close();
        QVERIFY(!tests().openFile(damaged.fileName()));
        globals().FileNotice = showFileNotice;
        QCOMPARE(notices.size(), 1);
        // The message names the file without its directory, and only its beginning is compared.
        QVERIFY2(notices[0].startsWith(QStringLiteral("无法打开测试集“damaged.json”：第")),
                 qPrintable(notices[0]));
        QCOMPARE(expression()->text(), QStringLiteral("old"));
        QCOMPARE(tests().testSet().cases, set.cases);
    }

    void setAndWindowKeptInTheSettings()
    {
        // A carriage return and line feed inside a case must come back unchanged from the
        // settings, or the cases would differ after the restart.
        TestCase note = testCase(QStringLiteral("a\r\nb"), TestCase::Expect::NoMatch);
        note.note = QStringLiteral("两行");
        tests().setTestSet({QStringLiteral("我的"), {}, {}, {testCase(QStringLiteral("x=1")), note}});
        tests().setWanted(true);
        QTRY_VERIFY(tests().isVisible());
        // Copied before the restart, so the comparison does not depend on the closed window.
        const TestSet kept = tests().testSet();

        const std::unique_ptr<MainWindow> again = restart();
        QVERIFY(again);
        QCOMPARE(again->testSetWindow().testSet().title, kept.title);
        QCOMPARE(again->testSetWindow().testSet().cases, kept.cases);
        // Nothing asks the new window to open it; it appears because it was open when the settings
        // were saved.
        QTRY_VERIFY(again->testSetWindow().isVisible());
    }
};

QTEST_MAIN(TestSetWindowTest)
#include "tst_test_set_window.moc"
