#include "RunReplace.h"

#include "AppGlobals.h"
#include "BoxText.h"
#include "EditBox.h"
#include "ReplacePage.h"
#include "ReplaceRun.h"
#include "RunOutcome.h"

void RunReplace(ReplacePage& page, const MatchOptions& options)
{
    if (!globals().ReadyFlag)
        return;

    // Shared with the boxes, not copied (see RunSearch).
    const ReplaceInputs inputs{page.expressionBox()->text(), options, page.subjectBox()->text(),
                               page.replacementBox()->text()};
    ReplacePage* target = &page;
    // The former matches no longer fit a text being edited.
    page.subjectBox()->clearMatchHighlights();
    page.runs()->start(
        [inputs, factory = globals().EngineFactory, target](RunControl& control) -> std::function<void()> {
            auto runner = std::make_shared<RegexRunner>(factory);
            runner->SetRunControl(&control);
            auto outcome = std::make_shared<const ReplaceOutcome>(replaceRun(*runner, inputs));
            runner->SetRunControl(nullptr);
            // The page owns the runs, whose results go with it: the page outlives the result.
            return [runner, outcome, target] {
                target->subjectBox()->clearMatchHighlights();
                setBoxText(target->resultBox(), outcome->result);
                showRunCaption(target->resultCaption(), outcome->header);
                showRunMarks(target->expressionBox(), target->subjectBox(), runner->LastFailure(),
                             runner->ReplacedMatches());
            };
        });
}
