#include "ReplacePage.h"

#include "AppGlobals.h"
#include "BoxText.h"
#include "MainWindow.h"
#include "RejectionMark.h"
#include "ReplaceRun.h"

void RunReplace(MainWindow& window)
{
    RegexRunner runner(Globals().EngineFactory);
    if (!Globals().ReadyFlag)
        return;

    const ReplaceInputs inputs{BoxText(window.匹配表达式),   window.忽略大小写->isChecked(),
                               window.匹配多行->isChecked(), window.全局匹配->isChecked(),
                               BoxText(window.替换文本),     BoxText(window.替换表达式)};
    // The former matches go before the run, so that two collections are never held at once.
    window.替换文本->clearMatchHighlights();
    const ReplaceOutcome outcome = ReplaceRun(runner, inputs);
    SetBoxText(window.替换结果, outcome.result);
    window.标签7->setTextColor(QColor::fromRgb(outcome.colour));
    window.标签7->setText(outcome.header);
    ShowRejection(window.匹配表达式, runner.LastFailure());
    if (runner.LastFailure().ok())
        window.替换文本->setMatchHighlights(runner.ReplacedMatches());
}
