// The steps of the tracer on small cases, the summary of an attempt stopped by its step limit,
// and what the kept-step bound, the cancel flag and the scan of start positions change.
#include "RunControl.h"
#include "Trace.h"

#include <QTest>

namespace {

using Tracing::TraceAction;

// Hands back a compiled program that callers may use without a null check, because a rejected
// pattern ends the whole test run here.
std::shared_ptr<const Tracing::TraceProgram> program(const QString& pattern, bool ignoreCase = false)
{
    const Tracing::TraceProgram::Compiled compiled =
        Tracing::TraceProgram::compile(pattern, ignoreCase, false);
    // The QtTest check macros return without a value, so they can't be used in a function that
    // returns one; qFatal names the pattern and aborts.
    if (!compiled.program)
        qFatal("rejected: %s", qPrintable(pattern));
    return compiled.program;
}

// These words make up the expected strings in stepSequences_data, so renaming one means editing
// the rows that contain it. The switch has no default label, which lets a compiler warn about an
// enumerator without a word; such a value would yield an empty string.
QString actionName(TraceAction action)
{
    switch (action) {
    case TraceAction::CharMatched:
        return QStringLiteral("char");
    case TraceAction::CharFailed:
        return QStringLiteral("fail");
    case TraceAction::GroupEntered:
        return QStringLiteral("enter");
    case TraceAction::GroupLeft:
        return QStringLiteral("leave");
    case TraceAction::AlternativeTried:
        return QStringLiteral("alt");
    case TraceAction::RepeatIteration:
        return QStringLiteral("iter");
    case TraceAction::RepeatGivenBack:
        return QStringLiteral("giveback");
    case TraceAction::EmptyIteration:
        return QStringLiteral("empty");
    case TraceAction::AssertionHeld:
        return QStringLiteral("held");
    case TraceAction::AssertionFailed:
        return QStringLiteral("failed");
    case TraceAction::BackrefMatched:
        return QStringLiteral("ref");
    case TraceAction::BackrefFailed:
        return QStringLiteral("reffail");
    case TraceAction::Success:
        return QStringLiteral("success");
    case TraceAction::NoMatchHere:
        return QStringLiteral("nomatch");
    }
    return {};
}

// Takes a flat list of start and end offsets, two per group, and joins them with commas: {0, 3,
// -1, -1} becomes "0-3,-". A negative start marks a group that is not set.
QString capturesText(std::span<const int> captures)
{
    QStringList groups;
    // Comparing i + 1 with the size, not i with size - 1, keeps an empty span from wrapping the
    // unsigned subtraction and skips an entry without a partner.
    for (std::size_t i = 0; i + 1 < captures.size(); i += 2)
        groups << (captures[i] < 0 ? QStringLiteral("-")
                                   : QStringLiteral("%1-%2").arg(captures[i]).arg(captures[i + 1]));
    return groups.join(QLatin1Char(','));
}

// One word per step: "*" for a backtrack, the action, its number where it has one, the text of
// the construct acting, "@" and the text position, and the captures where the step changed them:
// "iter1(+)@0", "*alt2(b)@0[-]", "leave())@1[0-1]".
QString steps(const Tracing::Trace& trace)
{
    QStringList words;
    // Begin from the text for all groups unset, so that the first step gets brackets only if it
    // sets a capture. For a pattern without groups this is empty and no step gets brackets.
    QString captures = capturesText(std::vector<int>(2 * std::size_t(trace.program->groupCount()), -1));
    for (const Tracing::TraceStep& step : trace.steps) {
        QString word = step.backtrack ? QStringLiteral("*") : QString();
        word += actionName(step.action);
        if (step.action == TraceAction::AlternativeTried || step.action == TraceAction::RepeatIteration ||
            step.action == TraceAction::RepeatGivenBack)
            word += QString::number(step.detail);
        // The two closing steps belong to the attempt as a whole, so no source range is asked for
        // and their words have no parentheses, as in "success@3".
        if (step.action != TraceAction::Success && step.action != TraceAction::NoMatchHere) {
            // The range is half-open in pattern offsets: in "a+b" the quantifier is 1 to 2, and
            // mid(1, 1) gives "+".
            const Tracing::SourceRange range = trace.range(step);
            word += QLatin1Char('(') + trace.program->pattern().mid(range.from, range.to - range.from) +
                    QLatin1Char(')');
        }
        word += QLatin1Char('@') + QString::number(step.position);
        // Captures are compared with those of the step just before, so undoing one shows up as
        // well: "[-]" on a backtrack means that the only group became unset again.
        const QString now = capturesText(trace.captures(step));
        if (now != captures)
            word += QLatin1Char('[') + now + QLatin1Char(']');
        captures = now;
        words << word;
    }
    return words.join(QLatin1Char(' '));
}

} // namespace

class TestTraceSteps : public QObject
{
    Q_OBJECT

private slots:
    void stepSequences_data();
    void stepSequences();
    void stepLimitSummarisesWhereStepsPileUp();
    void keptStepsBoundOnlyWhatIsShown();
    void cancelFlagStopsTheAttempt();
    void scanTriesStartsInTurn_data();
    void scanTriesStartsInTurn();
};

void TestTraceSteps::stepSequences_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("expected");

    // The third iteration starts at 2 and fails on the b. The number in giveback2 is the count of
    // iterations kept, and the position goes back to the end of the second.
    QTest::newRow("greedy loop gives one back") << "a+b"
                                                << "aab" << 0
                                                << "iter1(+)@0 char(a)@0 iter2(+)@1 char(a)@1 iter3(+)@2 "
                                                   "fail(a)@2 *giveback2(+)@2 char(b)@2 success@3";
    // Alternatives count from 1. The second one starts over at 0, although the first had already
    // matched its a.
    QTest::newRow("alternation backtracks to its second alternative")
        << "ab|ac"
        << "ac" << 0 << "alt1(ab)@0 char(a)@0 fail(b)@1 *alt2(ac)@0 char(a)@0 char(c)@1 success@2";
    // The second iteration carries the "*", since it is taken only after b has failed at 1; the
    // greedy row has no star on its iterations.
    QTest::newRow("lazy loop takes one more only when what follows fails")
        << "a+?b"
        << "aab" << 0 << "iter1(+?)@0 char(a)@0 fail(b)@1 *iter2(+?)@1 char(a)@1 char(b)@2 success@3";
    // Entering shows just the opening "(?=", while the verdict shows the whole construct. The body
    // reaches 2, yet held reports 0 and the next a is matched there.
    QTest::newRow("lookahead held, position back at its start")
        << "(?=ab)a"
        << "ab" << 0 << "enter((?=)@0 char(a)@0 char(b)@1 held((?=ab))@0 char(a)@0 success@1";
    // The body's failure leads straight to held without a "*": it decides the assertion and is not
    // counted as a backtrack.
    QTest::newRow("negative lookahead holds when its body fails")
        << "(?!b)a"
        << "a" << 0 << "enter((?!)@0 fail(b)@0 held((?!b))@0 char(a)@0 success@1";
    QTest::newRow("negative lookahead fails when its body matches")
        << "(?!a)"
        << "a" << 0 << "enter((?!)@0 char(a)@0 failed((?!a))@0 nomatch@0";
    // The group takes all three letters, so after the a at 0 the reference needs three more where
    // two are left. The attempt ends there: no giveback2 follows, since the choices inside the
    // lookahead are gone once it has held. The last step shows the capture cleared.
    QTest::newRow("lookahead keeps its captures, drops its choices")
        << "(?=(a+))a\\1"
        << "aaa" << 0
        << "enter((?=)@0 enter(()@0 iter1(+)@0 char(a)@0 iter2(+)@1 char(a)@1 iter3(+)@2 char(a)@2 "
           "iter4(+)@3 fail(a)@3 *giveback3(+)@3 leave())@3[0-3] held((?=(a+)))@0 char(a)@0 reffail(\\1)@1 "
           "nomatch@0[-]";
    QTest::newRow("back-reference matches the group's text")
        << "(a)\\1"
        << "aa" << 0 << "enter(()@0 char(a)@0 leave())@1[0-1] ref(\\1)@1 success@2";
    // Going back to the second alternative crosses the group's end, so its capture 0-1 is taken
    // away in that same step.
    QTest::newRow("failed back-reference undoes the capture")
        << "(a|b)\\1"
        << "ab" << 0
        << "enter(()@0 alt1(a)@0 char(a)@0 leave())@1[0-1] reffail(\\1)@1 *alt2(b)@0[-] fail(b)@0 nomatch@0";
    // The reference comes before its group, succeeds without moving from 0, and the group then
    // captures as usual.
    QTest::newRow("back-reference to a group not yet set matches empty")
        << "\\1(a)"
        << "a" << 0 << "ref(\\1)@0 enter(()@0 char(a)@0 leave())@1[0-1] success@1";
    // The second iteration goes through b and leaves group 1 alone. No brackets appear after the
    // first "[0-1]", which shows that the capture survives both the new iterations and the final
    // give-back.
    QTest::newRow("capture kept from an earlier iteration")
        << "(?:(a)|b)+"
        << "ab" << 0
        << "iter1(+)@0 enter((?:)@0 alt1((a))@0 enter(()@0 char(a)@0 leave())@1[0-1] leave())@1 "
           "iter2(+)@1 enter((?:)@1 alt1((a))@1 enter(()@1 fail(a)@1 *alt2(b)@1 char(b)@1 leave())@2 "
           "iter3(+)@2 enter((?:)@2 alt1((a))@2 enter(()@2 fail(a)@2 *alt2(b)@2 fail(b)@2 *giveback2(+)@2 "
           "success@2";
    // Here a? settles for zero iterations, so the group captures the empty range 0-0. The outer
    // loop refuses an iteration that consumed nothing, drops to zero iterations and thereby undoes
    // that capture.
    QTest::newRow("empty iteration ends the loop")
        << "(a?)*b"
        << "b" << 0
        << "iter1(*)@0 enter(()@0 iter1(?)@0 fail(a)@0 *giveback0(?)@0 leave())@0[0-0] empty(*)@0 "
           "*giveback0(*)@0[-] char(b)@0 success@1";
    // The minimum of 2 means that c is not tried between the first and second iteration, and iter2
    // has no "*" because it is not a fallback.
    QTest::newRow("class under a lazy counted quantifier")
        << "[ab]{2,3}?c"
        << "abc" << 0 << "iter1({2,3}?)@0 char([ab])@0 iter2({2,3}?)@1 char([ab])@1 char(c)@2 success@3";
    // The character before the start still counts: the boundary at 2 holds because of the space at
    // 1.
    QTest::newRow("anchors and boundaries from a later start")
        << "\\b\\w$"
        << "a b" << 2 << "held(\\b)@2 char(\\w)@2 held($)@3 success@3";
    // Starting at 1 does not make 1 the beginning of the text, so ^ fails.
    QTest::newRow("no match at this start") << "^a"
                                            << "ba" << 1 << "failed(^)@1 nomatch@1";
}

void TestTraceSteps::stepSequences()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(QString, expected);
    const Tracing::Trace trace = Tracing::traceAt(program(pattern), text, start);
    QCOMPARE(steps(trace), expected);
    // These cases are small enough for the default options to keep all their steps. The count of
    // backtracks below relies on that too, as it is taken from the kept steps.
    QCOMPARE(trace.totalSteps, qint64(trace.steps.size()));
    // The list cannot be empty here: the expected texts are not empty, and a failed QCOMPARE above
    // has already returned.
    const bool matched = trace.steps.back().action == TraceAction::Success;
    QCOMPARE(trace.outcome, matched ? Tracing::TraceOutcome::Match : Tracing::TraceOutcome::NoMatch);
    QCOMPARE(trace.backtracks,
             qint64(std::count_if(trace.steps.begin(), trace.steps.end(),
                                  [](const Tracing::TraceStep& s) { return s.backtrack; })));
}

void TestTraceSteps::stepLimitSummarisesWhereStepsPileUp()
{
    // Nested loops over the same character before a failing $: every split of the a's between
    // the two loops is tried.
    const QString pattern = QStringLiteral("(a+)+$");
    // The first number is the bound on kept steps, the second the limit on steps taken, as the
    // checks on size and total below show.
    const Tracing::TraceOptions options{1000, 200000};
    // The b at the end keeps $ from holding. Thirty letters can be split into non-empty runs in
    // 2^29 ways, far beyond 200000 steps, so the limit is sure to be reached.
    const Tracing::Trace trace = Tracing::traceAt(program(pattern), QString(30, u'a') + u'b', 0, options);
    QCOMPARE(trace.outcome, Tracing::TraceOutcome::StepLimit);
    QCOMPARE(trace.totalSteps, options.stepLimit);
    QCOMPARE(qint64(trace.steps.size()), options.keptSteps);
    // More than 20000 backtracks, so that the shares checked below rest on a large count.
    QVERIFY(trace.backtracks > options.stepLimit / 10);

    // Every give-back of one loop leads to a give-back of the other: the two quantifiers share
    // the backtracks about evenly, and nothing else backtracks.
    const Tracing::SourceRange inner{2, 3};
    const Tracing::SourceRange outer{4, 5};
    // A negative index would mean that no token stands out; it must be ruled out before it is used
    // as a subscript.
    const int busiest = trace.busiestToken();
    QVERIFY(busiest >= 0);
    const Tracing::SourceRange busiestRange = trace.program->tokens()[std::size_t(busiest)];
    QVERIFY2(busiestRange == inner || busiestRange == outer,
             qPrintable(pattern.mid(busiestRange.from, busiestRange.to - busiestRange.from)));
    qint64 quantifiers = 0;
    // tokenBacktracks runs parallel to the program's tokens: the same index names the construct
    // and its count.
    for (std::size_t token = 0; token < trace.tokenBacktracks.size(); ++token) {
        const Tracing::SourceRange range = trace.program->tokens()[token];
        if (range == inner || range == outer) {
            // More than 40 percent for each of the two leaves room for a slightly uneven split.
            QVERIFY(trace.tokenBacktracks[token] > trace.backtracks * 2 / 5);
            quantifiers += trace.tokenBacktracks[token];
        }
    }
    QCOMPARE(quantifiers, trace.backtracks);
}

void TestTraceSteps::keptStepsBoundOnlyWhatIsShown()
{
    // Matching "abcd" takes a, fails on c at 1, then takes bcd and leaves d* empty, so there is a
    // backtrack and three captures to compare.
    const auto p = program(QStringLiteral("(a|ab)(c|bcd)(d*)"));
    const QString text = QStringLiteral("abcd");
    const Tracing::Trace whole = Tracing::traceAt(p, text, 0);
    const Tracing::Trace bounded = Tracing::traceAt(p, text, 0, {5, 1000});
    QCOMPARE(bounded.outcome, whole.outcome);
    QCOMPARE(bounded.matchEnd, whole.matchEnd);
    QCOMPARE(bounded.matchCaptures, whole.matchCaptures);
    QCOMPARE(bounded.totalSteps, whole.totalSteps);
    QCOMPARE(bounded.backtracks, whole.backtracks);
    QCOMPARE(bounded.steps.size(), std::size_t(5));
    // Without more than five steps in the full run, the bound would cut nothing and the comparison
    // would prove little.
    QVERIFY(whole.steps.size() > 5);
    // The kept steps must be the first five of the full run, with their captures intact, not a
    // sample or the last five.
    for (std::size_t i = 0; i < bounded.steps.size(); ++i) {
        QCOMPARE(bounded.steps[i].action, whole.steps[i].action);
        QCOMPARE(bounded.steps[i].position, whole.steps[i].position);
        QCOMPARE(bounded.captures(bounded.steps[i]).size(), whole.captures(whole.steps[i]).size());
        QVERIFY(std::ranges::equal(bounded.captures(bounded.steps[i]), whole.captures(whole.steps[i])));
    }
}

void TestTraceSteps::cancelFlagStopsTheAttempt()
{
    RunControl control;
    // The flag is raised before the attempt starts, which makes the outcome independent of thread
    // timing.
    control.cancel = true;
    const Tracing::Trace trace =
        Tracing::traceAt(program(QStringLiteral("(a+)+$")), QString(30, u'a') + u'b', 0, {}, &control);
    QCOMPARE(trace.outcome, Tracing::TraceOutcome::Cancelled);
    // The bound is loose on purpose of the flag being looked at now and then: what matters is
    // stopping far short of the 200000 steps that this pattern passes above.
    QVERIFY(trace.totalSteps < 5000);
}

void TestTraceSteps::scanTriesStartsInTurn_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("start"); // of the match; -1 for none
    QTest::addColumn<int>("startsTried");

    QTest::newRow("first start that matches") << "b+"
                                              << "aabb" << 0 << 2 << 3;
    // The scan begins at 2, so the matching letters at 0 and 1 are not looked at; starts 2 and 3
    // make two.
    QTest::newRow("from a later position") << "a"
                                           << "aaba" << 2 << 3 << 2;
    // The end of the text is a start too: 0, 1 and 2 for a text of two characters.
    QTest::newRow("empty match at the end") << "$"
                                            << "ab" << 0 << 2 << 3;
    QTest::newRow("no start matches") << "c"
                                      << "ab" << 0 << -1 << 3;
    QTest::newRow("ignore-case letter") << "K"
                                        << "ak" << 0 << 1 << 2;
}

void TestTraceSteps::scanTriesStartsInTurn()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, start);
    QFETCH(int, startsTried);
    // Case is ignored for all rows, though only the last one depends on it.
    const Tracing::ScanTrace scan = Tracing::traceScan(program(pattern, true), text, from);
    QCOMPARE(scan.startsTried, startsTried);
    QCOMPARE(scan.trace.outcome, start < 0 ? Tracing::TraceOutcome::NoMatch : Tracing::TraceOutcome::Match);
    // After a failed scan the trace is that of the last start tried, which is the end of the text.
    QCOMPARE(scan.trace.start, start < 0 ? text.size() : start);
    // The scan's total includes the starts that failed before the one whose trace is returned.
    QVERIFY(scan.totalSteps >= scan.trace.totalSteps);
}

// Runs without a GUI application object. The moc output is included below because the Q_OBJECT
// class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestTraceSteps)
#include "tst_trace_steps.moc"
