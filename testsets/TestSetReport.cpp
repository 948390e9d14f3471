/*
 * Walks cases and results in step by index and turns a finished run into plain text, without
 * running anything itself.
 */
#include "TestSetReport.h"

QString failingCasesReport(const QList<TestCase>& cases, const TestSetResults& results)
{
    QString report;
    if (!results.failure.ok() && !results.cases.isEmpty()) {
        report += results.cases.front().reason + QLatin1Char('\n');
    } else {
        for (qsizetype k = 0; k < results.cases.size() && k < cases.size(); ++k) {
            const CaseResult& result = results.cases[k];
            if (result.verdict == CaseVerdict::Pass || result.verdict == CaseVerdict::KnownWeakness)
                continue;
            // The last three texts go into one arg() call, so a "%4" inside a case's text is not
            // taken for a placeholder.
            report += QStringLiteral("第%1个用例 %2（%3）：%4\n")
                          .arg(k + 1)
                          .arg(verdictText(result.verdict), QuotedText(cases[k].text), result.reason);
        }
    }
    return report + testSummaryCaption(results) + QLatin1Char('\n');
}
