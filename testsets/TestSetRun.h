#pragma once

#include "RegexEngine.h"
#include "TestSet.h"

#include <QList>
#include <QString>

// The verdict on one case after a run of the expression.
enum class CaseVerdict
{
    Pass,            // the expectation is met
    Fail,            // it is not
    KnownWeakness,   // a recorded weak point, failing exactly as recorded
    WeaknessChanged, // a recorded weak point that now passes or fails another way
};

struct CaseResult
{
    CaseVerdict verdict = CaseVerdict::Fail;
    CaseOutcome outcome;
    bool met = false; // the expectation is met (a weak point that no longer fails meets it)
    // Why the case does not pass, in the window's words (for a weak point also how it was
    // recorded to fail when that changed); empty for a pass.
    QString reason;
};

struct TestSetResults
{
    QList<CaseResult> cases; // one per case, in order
    // Why the expression gave no answer at all (rejected, out of its work budget); every case
    // then fails with this reason.
    RegexStatus failure;

    int passed() const; // cases whose expectation is met
    int knownWeaknesses() const;
    // Every case passes, except recorded weak points, which fail exactly as recorded.
    bool allAsExpected() const;
};

// Runs `expression` with `options` on the text of every case, each text a subject of its own,
// under one work budget for all of them, and judges each case by its first match. Global does
// not change a verdict: only the first match is judged. A run on a worker thread shares
// `control` with its starter (RegexEngine::setRunControl).
TestSetResults runTestCases(const QList<TestCase>& cases, const QString& expression,
                            const MatchOptions& options,
                            const RegexEngineFactory& factory = defaultEngineFactory(),
                            RunControl* control = nullptr);

// The set's own expression and options.
TestSetResults runTestSet(const TestSet& set, const RegexEngineFactory& factory = defaultEngineFactory());

// The caption that sums a run up: "测试：12/13 通过", with the number of recorded weak points
// that failed as recorded ("测试：6/10 通过，4 项为已知弱点"); "测试：没有测试用例" for none.
QString testSummaryCaption(const TestSetResults& results);

// "通过", "未通过", "已知弱点", "弱点有变".
QString verdictText(CaseVerdict verdict);
