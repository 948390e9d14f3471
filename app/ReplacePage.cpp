#include "ReplacePage.h"

#include "AppGlobals.h"
#include "BoxText.h"
#include "MainWindow.h"
#include "ReplaceRun.h"
#include "RunOutcome.h"

void RunReplace(MainWindow& window)
{
    RegexRunner runner(Globals().EngineFactory);
    if (!Globals().ReadyFlag)
        return;

    const MatchOptions options{window.忽略大小写->isChecked(), window.匹配多行->isChecked(),
                               window.全局匹配->isChecked()};
    const ReplaceInputs inputs{BoxText(window.匹配表达式), options, BoxText(window.替换文本),
                               BoxText(window.替换表达式)};
    // The former matches go before the run, so that two collections are never held at once.
    window.替换文本->clearMatchHighlights();
    const ReplaceOutcome outcome = ReplaceRun(runner, inputs);
    SetBoxText(window.替换结果, outcome.result);
    showRunCaption(window.标签7, outcome.header);
    showRunMarks(window.匹配表达式, window.替换文本, runner.LastFailure(), runner.ReplacedMatches());
}
