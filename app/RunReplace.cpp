#include "RunReplace.h"

#include "AppGlobals.h"
#include "BoxText.h"
#include "EditBox.h"
#include "ReplacePage.h"
#include "ReplaceRun.h"
#include "RunOutcome.h"

void RunReplace(ReplacePage& page, const MatchOptions& options)
{
    RegexRunner runner(Globals().EngineFactory);
    if (!Globals().ReadyFlag)
        return;

    const ReplaceInputs inputs{page.expressionBox()->text(), options, page.subjectBox()->text(),
                               page.replacementBox()->text()};
    // The former matches go before the run, so that two collections are never held at once.
    page.subjectBox()->clearMatchHighlights();
    const ReplaceOutcome outcome = ReplaceRun(runner, inputs);
    SetBoxText(page.resultBox(), outcome.result);
    showRunCaption(page.resultCaption(), outcome.header);
    showRunMarks(page.expressionBox(), page.subjectBox(), runner.LastFailure(), runner.ReplacedMatches());
}
