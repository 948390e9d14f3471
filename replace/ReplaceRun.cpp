/*
 * Runs one substitution and turns the runner's state afterwards into the text and header to show.
 */
#include "ReplaceRun.h"

#include <QCoreApplication>

ReplaceOutcome replaceRun(RegexRunner& runner, const ReplaceInputs& inputs)
{
    const QString title = QCoreApplication::translate("ReplaceRun", "替换结果");
    runner.Create(inputs.pattern, inputs.options.ignoreCase, inputs.options.multiline, inputs.options.global);
    ReplaceOutcome out;
    out.result = runner.Replace(inputs.text, inputs.replacement);
    // Read after Replace, so one check covers a rejected pattern and a stopped run.
    const RegexStatus failure = runner.LastFailure();
    out.header = failureCaption(title, failure).value_or(RunCaption{title, false});
    if (!failure.ok())
        out.result.clear();
    return out;
}
