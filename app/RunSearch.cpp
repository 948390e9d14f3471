#include "RunSearch.h"

#include "AppGlobals.h"
#include "EditBox.h"
#include "FitColumnWidths.h"
#include "ReportList.h"
#include "RunOutcome.h"
#include "SearchPage.h"
#include "SearchRun.h"

void RunSearch(SearchPage& page, const MatchOptions& options)
{
    RegexRunner runner(Globals().EngineFactory);
    if (!Globals().ReadyFlag)
        return;

    const SearchInputs inputs{page.expressionBox()->text(), options, page.subjectBox()->text()};
    // The former matches go before the run, so that two collections are never held at once.
    page.subjectBox()->clearMatchHighlights();
    const SearchOutcome outcome = SearchRun(runner, inputs, *page.resultModel());
    showRunCaption(page.resultCaption(), outcome.caption);
    if (outcome.fitColumnWidths)
        FitColumnWidths(page.resultList());
    showRunMarks(page.expressionBox(), page.subjectBox(), runner.LastFailure(), runner.Matches());
    // The runner goes here; the list keeps the collection it shares with it.
}
