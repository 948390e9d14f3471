/*
 * Runs an expression over a list of cases and turns what it finds into verdicts. runTestCases()
 * joins the texts, has the engine search each as its own range, then goes through the cases in
 * order: outcomeOf() reads the first match of the range and judge() compares it with the
 * expectation and any recorded weakness. When no matches object comes back, every case fails with
 * the same reason. Counts and captions are worked out from the finished results, without another
 * run.
 */
#include "TestSetRun.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The last fallback also serves the failure that runTestCases() sets with an empty message.
QString failureReason(const RegexStatus& failure)
{
    if (const std::optional<QString> described = describeFailure(failure))
        return *described;
    return failure.message.isEmpty() ? QCoreApplication::translate("TestSetRun", "正则引擎出错")
                                     : failure.message;
}

QString recordedText(const RecordedWeakness& weakness)
{
    if (!weakness.found)
        return QCoreApplication::translate("TestSetRun", "没有匹配");
    return QCoreApplication::translate("TestSetRun", "匹配到%1").arg(QuotedText(*weakness.found));
}

QString outcomeText(const CaseOutcome& outcome)
{
    return outcome.matched
               ? QCoreApplication::translate("TestSetRun", "匹配到%1").arg(QuotedText(outcome.match))
               : QCoreApplication::translate("TestSetRun", "没有匹配");
}

CaseOutcome outcomeOf(const RangeMatches& found, int range)
{
    CaseOutcome outcome;
    // The untouched outcome is the answer for a text in which nothing was found.
    if (found.matchCountOf(range) == 0)
        return outcome;
    const MatchCollection& matches = *found.matches;
    const int i = found.firstMatch[static_cast<std::size_t>(range)];
    outcome.matched = true;
    outcome.match = matches.text(i);
    // Groups count from 1, as the whole match is already in outcome.match. A group that took no
    // part is kept apart from one that matched empty text: (a)|(b) on "b" gives nullopt, then "b".
    for (int g = 1; g <= matches.groupCount(); ++g) {
        outcome.subMatches.append(matches.participated(i, g) ? std::optional<QString>(matches.text(i, g))
                                                             : std::nullopt);
    }
    return outcome;
}

CaseResult judge(const TestCase& testCase, const CaseOutcome& outcome)
{
    CaseResult result;
    result.outcome = outcome;
    const QString mismatch = testCase.mismatch(outcome);
    result.met = mismatch.isEmpty();
    if (!testCase.weakness) {
        result.verdict = mismatch.isEmpty() ? CaseVerdict::Pass : CaseVerdict::Fail;
        result.reason = mismatch;
        return result;
    }
    const RecordedWeakness& weakness = *testCase.weakness;
    // Take a case that expects "abc" with a recorded weakness of finding "ab". Finding "ab" again
    // is KnownWeakness; finding "abc" is WeaknessChanged although the case is now met; finding "a"
    // is WeaknessChanged and not met.
    if (weakness.sameAs(outcome)) {
        result.verdict = CaseVerdict::KnownWeakness;
        result.reason = mismatch;
    } else if (mismatch.isEmpty()) {
        result.verdict = CaseVerdict::WeaknessChanged;
        result.reason = QCoreApplication::translate("TestSetRun", "已知弱点不再出现：记录的是%1，现在通过")
                            .arg(recordedText(weakness));
    } else {
        result.verdict = CaseVerdict::WeaknessChanged;
        // Both texts are filled in by one arg() call, so a "%2" within the recorded text stays as
        // it is.
        result.reason = QCoreApplication::translate("TestSetRun", "已知弱点的表现变了：记录的是%1，实际%2")
                            .arg(recordedText(weakness), outcomeText(outcome));
    }
    return result;
}

} // namespace

int TestSetResults::passed() const
{
    // Counts met rather than the Pass verdict: a case whose weakness has gone counts as passed
    // here, while allAsExpected() still turns it down until the record is updated.
    return static_cast<int>(
        std::count_if(cases.begin(), cases.end(), [](const CaseResult& r) { return r.met; }));
}

int TestSetResults::knownWeaknesses() const
{
    return static_cast<int>(std::count_if(cases.begin(), cases.end(), [](const CaseResult& r) {
        return r.verdict == CaseVerdict::KnownWeakness;
    }));
}

bool TestSetResults::allAsExpected() const
{
    // all_of() is true for an empty list, so without the failure check a failed run of no cases
    // would count as expected.
    return failure.ok() && std::all_of(cases.begin(), cases.end(), [](const CaseResult& r) {
               return r.verdict == CaseVerdict::Pass || r.verdict == CaseVerdict::KnownWeakness;
           });
}

TestSetResults runTestCases(const QList<TestCase>& cases, const QString& expression,
                            const MatchOptions& options, const RegexEngineFactory& factory,
                            RunControl* control)
{
    TestSetResults results;
    // The texts one after another in one subject, each a range of its own: one search and one
    // work budget for the whole set, however many cases it has.
    QString subject;
    std::vector<SubjectRange> ranges;
    ranges.reserve(static_cast<std::size_t>(cases.size()));
    for (const TestCase& testCase : cases) {
        // The end is exclusive: "ab", "" and "cde" give 0–2, 2–2 and 2–5. An empty text gets a
        // range too, which keeps range k and case k together.
        const auto start = static_cast<std::int32_t>(subject.size());
        subject += testCase.text;
        ranges.push_back({start, static_cast<std::int32_t>(subject.size())});
    }

    // An empty factory and one that returns null end alike, in the failure set below.
    const std::unique_ptr<RegexEngine> engine = factory ? factory() : nullptr;
    RangeMatches found;
    if (engine) {
        engine->setIgnoreCase(options.ignoreCase);
        engine->setMultiline(options.multiline);
        // The set's own global option is not passed on, since outcomeOf() reads no more than the
        // first match of each range.
        engine->setGlobal(false);
        engine->setPattern(expression);
        engine->setRunControl(control);
        found = engine->executeRanges(subject, ranges);
        // The control is the caller's, so the engine holds it only for the search.
        engine->setRunControl(nullptr);
        results.failure = engine->lastStatus();
    } else {
        results.failure = {RegexFailure::Engine, -1,
                           QCoreApplication::translate("TestSetRun", "无法创建正则引擎")};
    }
    // A missing matches object must not go with an ok status, or callers that look at failure
    // would take the run for a good one.
    if (!found.matches && results.failure.ok())
        results.failure = {RegexFailure::Engine, -1, {}};

    for (int k = 0; k < cases.size(); ++k) {
        if (!found.matches) {
            results.cases.append({CaseVerdict::Fail, {}, false, failureReason(results.failure)});
            continue;
        }
        results.cases.append(judge(cases[k], outcomeOf(found, k)));
    }
    return results;
}

TestSetResults runTestSet(const TestSet& set, const RegexEngineFactory& factory)
{
    return runTestCases(set.cases, set.expression, set.options, factory);
}

QString testSummaryCaption(const TestSetResults& results)
{
    if (results.cases.isEmpty())
        return QCoreApplication::translate("TestSetRun", "测试：没有测试用例");
    //: Shown in a label: keep it short
    QString caption = QCoreApplication::translate("TestSetRun", "测试：%1/%2 通过")
                          .arg(results.passed())
                          .arg(results.cases.size());
    // The second part appears only when there is something to count: 13 cases, 12 of them met and
    // one failing as recorded, give "测试：12/13 通过，1 项为已知弱点".
    if (const int known = results.knownWeaknesses())
        caption = QCoreApplication::translate("TestSetRun", "%1，%2 项为已知弱点")
                      .arg(caption, QString::number(known));
    return caption;
}

QString verdictText(CaseVerdict verdict)
{
    // Fail leaves the switch and shares the final return, which also covers a value outside the
    // enumeration. With no default label, a compiler can warn about a new verdict that has no
    // text.
    switch (verdict) {
    case CaseVerdict::Pass:
        return QCoreApplication::translate("TestSetRun", "通过");
    case CaseVerdict::Fail:
        break;
    case CaseVerdict::KnownWeakness:
        return QCoreApplication::translate("TestSetRun", "已知弱点");
    case CaseVerdict::WeaknessChanged:
        return QCoreApplication::translate("TestSetRun", "弱点有变");
    }
    return QCoreApplication::translate("TestSetRun", "未通过");
}
