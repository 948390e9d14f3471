// The step debugger in the real main window: from a result row and from the caret, its traced
// attempt ends where the engine's match does; stepping forward, back and to the backtracks; a
// runaway attempt stopped with the construct where the steps piled up.
#include "BackgroundRun.h"
#include "DebuggerWindow.h"
#include "FormParts.h"
#include "PageTabs.h"
#include "WorkbenchFixture.h"

#include <QAction>
#include <QLabel>
#include <QSignalSpy>

#include <memory>

using namespace Tracing;

// Each test gets a fresh window from init(), starts one or more debug runs, waits for each to end
// and then compares the trace and the window's labels with what the engine or the expression
// dictates.
class DebuggerWindowTest : public QObject
{
    Q_OBJECT

private:
    // w(), and with it every helper below, dereferences this, so they may be used only between
    // init() and cleanup().
    std::unique_ptr<Workbench> m_bench;
    MainWindow& w() { return m_bench->w(); }
    EditBox* text() { return editBox(w(), "搜索文本"); }
    EditBox* expression() { return editBox(w(), "表达式"); }
    DebuggerWindow& debugger() { return w().debuggerWindow(); }

    // The spy is made after the caller has started the run, so it sees only a signal emitted
    // later, from the event loop. Call this straight after the trigger: if events were processed
    // in between, the signal could be missed and the wait would last its full 60 seconds and
    // return false.
    bool waitForTrace()
    {
        QSignalSpy ready(&debugger(), &DebuggerWindow::traceReady);
        return ready.wait(60000);
    }

    // Looks only at the actions attached to the widget itself and returns null when none has the
    // name, so callers check the result before triggering it.
    QAction* action(QWidget* owner, const char* name)
    {
        for (QAction* a : owner->actions()) {
            if (a->objectName() == QString::fromUtf8(name))
                return a;
        }
        return nullptr;
    }

private slots:
    void init()
    {
        m_bench = std::make_unique<Workbench>();
        QVERIFY(m_bench->exposed());
        w().pageTabs().setCurrentIndex(0);
    }

    void cleanup() { m_bench.reset(); }

    // Each row's traced attempt ends exactly at the row's match, with its sub-matches.
    void rowTraceEndsAtTheEnginesMatch_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("subject");
        // At 0, group 1 takes "a", "c" fails on "b", "bcd" then fits and d* takes nothing: the
        // match is 0 to 4, and group 3 took part with an empty text at 4. The second row starts at
        // 6.
        QTest::newRow("backtracking alternation") << "(a|ab)(c|bcd)(d*)"
                                                  << "abcd xabcd";
        QTest::newRow("lazy loop, a text that reads as markup") << "<(.+?)>"
                                                                << "<a><b>x</b>";
        QTest::newRow("back-reference") << "(\\w)\\1"
                                        << "abccdeff";
        // In "ab" the last iteration takes "b", so this compares what trace and engine hold for
        // group 1, which only the iteration before had set.
        QTest::newRow("kept capture") << "(?:(a)|b)+"
                                      << "ab ba";
        // Rows are "one" and "two", each ending before its comma: what the lookahead reads must
        // not move the traced end. "three" has no comma and gives no row.
        QTest::newRow("lookahead") << "\\w+(?=,)"
                                   << "one, two, three";
    }

    void rowTraceEndsAtTheEnginesMatch()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, subject);
        w().optionsBar().globalBox()->setChecked(true);
        m_bench->setQuietly(text(), subject);
        expression()->setFocus();
        // The matches are read right after this call, so the test relies on type() returning only
        // when the results are in.
        Workbench::type(expression(), pattern);
        // Holding the shared pointer keeps this collection alive and unchanged for the whole loop,
        // whatever the window does meanwhile.
        const std::shared_ptr<const MatchCollection> matches = w().searchPage().resultModel()->matches();
        QVERIFY(matches && matches->count() > 0);
        ReportList* table = w().searchPage().resultList();
        QAction* debugRow = action(table, "调试此匹配");
        QVERIFY(debugRow);
        for (int row = 0; row < matches->count(); ++row) {
            table->setCurrentIndex(table->model()->index(row, 0));
            debugRow->trigger();
            QVERIFY(waitForTrace());
            const std::shared_ptr<const Trace> trace = debugger().trace();
            QCOMPARE(trace->outcome, TraceOutcome::Match);
            QVERIFY(debugger().summary()->text().contains(u'“' + matches->text(row) + u'”'));
            // As rich text, a match such as "<b>" would be taken for a tag and vanish from the
            // label.
            QCOMPARE(debugger().summary()->textFormat(), Qt::PlainText);
            QCOMPARE(trace->start, matches->start(row));
            QCOMPARE(trace->matchEnd, matches->end(row));
            for (int g = 1; g <= matches->groupCount(); ++g) {
                // Captures lie flat in pairs without the whole match: group g starts at index
                // 2(g-1) and ends at 2g-1, so group 2 uses 2 and 3. A negative start means that
                // the group took no part.
                const int from = trace->matchCaptures[std::size_t(2 * (g - 1))];
                QCOMPARE(from >= 0, matches->participated(row, g));
                // Without a start there is no range to cut out; an empty capture has one and is
                // still compared.
                if (from >= 0)
                    QCOMPARE(subject.mid(from, trace->matchCaptures[std::size_t(2 * g - 1)] - from),
                             matches->text(row, g));
            }
        }
        QTRY_VERIFY(debugger().isVisible());
    }

    void steppingThroughABacktrackingMatch()
    {
        // Here a+ first takes both "a", the next "a" fails on "b", and a+ has to give one back
        // before "ab" can match at 1. That guarantees a backtrack and a match from 0 to 3.
        m_bench->setQuietly(text(), QStringLiteral("aab"));
        m_bench->setQuietly(expression(), QStringLiteral("a+ab"));
        QTextCursor caret(text()->document());
        caret.setPosition(0);
        // A QTextCursor is a copy, so moving it changes nothing in the box until it is set again.
        text()->setTextCursor(caret);
        text()->setFocus();
        QTest::keyClick(text(), Qt::Key_F5);
        QVERIFY(waitForTrace());
        QCOMPARE(debugger().step(), 1);
        QVERIFY(debugger().stepText()->text().startsWith(QStringLiteral("第 1/")));
        QVERIFY(debugger().summary()->text().contains(QStringLiteral("匹配到“aab”")));
        QVERIFY(debugger().trace()->backtracks > 0);

        // The first backtrack gives back one iteration of a+; the text shows what was taken.
        debugger().nextBacktrack();
        // step() counts from 1 while the steps are indexed from 0.
        const TraceStep& given = debugger().trace()->steps[std::size_t(debugger().step() - 1)];
        QVERIFY(given.backtrack);
        QVERIFY2(debugger().stepText()->text().contains(QStringLiteral("回溯：")),
                 qPrintable(debugger().stepText()->text()));
        // The expression marks the construct acting: the quantifier that gives back.
        const SourceRange range = debugger().trace()->range(given);
        // The range holds offsets into the expression; in "a+ab" the quantifier is 1 to 2.
        QCOMPARE(QStringLiteral("a+ab").mid(range.from, range.to - range.from), QStringLiteral("+"));
        QVERIFY2(debugger().expressionView()->text().contains(QStringLiteral("font-weight:bold\">+</span>")),
                 qPrintable(debugger().expressionView()->text()));

        const int at = debugger().step();
        debugger().stepBack();
        QCOMPARE(debugger().step(), at - 1);
        debugger().stepForward();
        QCOMPARE(debugger().step(), at);
        debugger().toEnd();
        QCOMPARE(debugger().step(), debugger().stepCount());
        QVERIFY(debugger().stepText()->text().contains(QStringLiteral("匹配成功：从位置 0 到 3")));
        debugger().stepForward(); // stays on the last step
        QCOMPARE(debugger().step(), debugger().stepCount());
        QVERIFY(debugger().capturesView()->text().contains(QStringLiteral("没有捕获组")));
    }

    // The expression would match at 1, but the attempt is tied to the caret at 0 and must not
    // search on from there, so "x" ends it before group 1 is entered.
    void caretWhereNoMatchBegins()
    {
        m_bench->setQuietly(text(), QStringLiteral("xab"));
        m_bench->setQuietly(expression(), QStringLiteral("(a)b"));
        QTextCursor caret(text()->document());
        caret.setPosition(0);
        text()->setTextCursor(caret);
        QAction* fromCaret = nullptr;
        // The action is looked up among the box's context actions, which action() does not search.
        for (QAction* a : text()->contextActions()) {
            if (a->objectName() == QStringLiteral("从光标处调试"))
                fromCaret = a;
        }
        QVERIFY(fromCaret);
        fromCaret->trigger();
        QVERIFY(waitForTrace());
        QCOMPARE(debugger().trace()->outcome, TraceOutcome::NoMatch);
        QVERIFY(debugger().summary()->text().contains(QStringLiteral("在这个位置没有匹配")));
        debugger().toEnd();
        QVERIFY(debugger().capturesView()->text().contains(QStringLiteral("(1) 未参与")));
    }

    void runawayAttemptNamesWhereTheStepsPileUp()
    {
        // The "b" keeps $ from matching after the run of "a", so the attempt tries the ways of
        // dividing the run among the iterations; 24 characters alone can be divided in 2^23 ways.
        m_bench->setQuietly(text(), QString(24, u'a') + u'b');
        m_bench->setQuietly(expression(), QStringLiteral("(a+)+$"));
        w().debuggerWindow().debug(QStringLiteral("(a+)+$"), {}, text()->text(), 0);
        QVERIFY(waitForTrace());
        const std::shared_ptr<const Trace> trace = debugger().trace();
        // Either ending is accepted, as no match from 0 is possible; what matters is that more
        // steps were counted than kept.
        QVERIFY(trace->outcome == TraceOutcome::StepLimit || trace->outcome == TraceOutcome::NoMatch);
        QVERIFY(trace->totalSteps > qint64(trace->steps.size()));
        QVERIFY2(debugger().summary()->text().contains(QStringLiteral("回溯最多的是")),
                 qPrintable(debugger().summary()->text()));
        QVERIFY(debugger().summary()->text().contains(QStringLiteral("只保留了前 1000000 步")));
    }

    void rejectedExpressionSaysWhy()
    {
        debugger().debug(QStringLiteral("a("), {}, QStringLiteral("a"), 0);
        // A rejected expression leaves no trace to wait for, so the wait is for the end of the run
        // instead of waitForTrace().
        QSignalSpy finished(debugger().runs(), &BackgroundRun::finished);
        QVERIFY(finished.wait(60000));
        QVERIFY(!debugger().trace());
        QVERIFY2(debugger().summary()->text().startsWith(QStringLiteral("无法调试：表达式错误")),
                 qPrintable(debugger().summary()->text()));
    }
};

QTEST_MAIN(DebuggerWindowTest)
#include "tst_debugger_window.moc"
