#include "RunReplace.h"

#include "AppGlobals.h"
#include "BoxDocument.h"
#include "BoxText.h"
#include "EditBox.h"
#include "ReplacePage.h"
#include "ReplaceRun.h"
#include "RunOutcome.h"

#include <QTextDocument>

void RunReplace(ReplacePage& page, const MatchOptions& options)
{
    if (!globals().ReadyFlag)
        return;

    // Shared with the boxes, not copied; the text made whole on the worker (see RunSearch).
    const ReplaceInputs inputs{page.expressionBox()->text(), options, QString(),
                               page.replacementBox()->text()};
    const BoxTextSnapshot subject = page.subjectBox()->textSnapshot();
    const QPointer<EditBox> box(page.subjectBox());
    ReplacePage* target = &page;
    const BoxDocumentSetup resultSetup = BoxDocumentSetup::of(page.resultBox()->document());
    // The former matches no longer fit a text being edited.
    page.subjectBox()->clearMatchHighlights();
    page.runs()->start([inputs, subject, box, factory = globals().EngineFactory, target,
                        resultSetup](RunControl& control) -> std::function<void()> {
        ReplaceInputs whole = inputs;
        whole.text = wholeText(subject, box);
        auto runner = std::make_shared<RegexRunner>(factory);
        runner->SetRunControl(&control);
        auto outcome = std::make_shared<const ReplaceOutcome>(replaceRun(*runner, whole));
        runner->SetRunControl(nullptr);
        // A large result goes into 替换结果 through a document built here; a build the flag
        // stopped leaves the text to go in as any other.
        auto built = std::make_shared<BuiltBoxDocument>();
        if (outcome->result.size() >= BuildAwayFromUnits)
            *built = buildBoxDocument(outcome->result, resultSetup, control.cancel);
        // The page owns the runs, whose results go with it: the page outlives the result.
        return [runner, outcome, built, target] {
            target->subjectBox()->clearMatchHighlights();
            if (built->document)
                disposeOfDocument(target->resultBox()->adoptDocument(std::move(*built)));
            else
                setBoxText(target->resultBox(), outcome->result);
            showRunCaption(target->resultCaption(), outcome->header);
            showRunMarks(target->expressionBox(), target->subjectBox(), runner->LastFailure(),
                         runner->ReplacedMatches());
        };
    });
}
