#include "RunSearch.h"

#include "AppGlobals.h"
#include "EditBox.h"
#include "FitColumnWidths.h"
#include "ReportList.h"
#include "ResultFollower.h"
#include "RunOutcome.h"
#include "SearchPage.h"
#include "SearchRun.h"
#include "TextAdvances.h"

#include <QTableView>

namespace {

// The interface thread's half of a run: everything the page shows of it, in one step.
void showSearch(SearchPage& page, const RegexRunner& runner, const ResultFollower& followed)
{
    page.subjectBox()->clearMatchHighlights();
    const SearchOutcome outcome = showSearch(runner, *page.resultModel());
    showRunCaption(page.resultCaption(), outcome.caption);
    if (outcome.fitColumnWidths)
        FitColumnWidths(page.resultList(), followed);
    showRunMarks(page.expressionBox(), page.subjectBox(), runner.LastFailure(), runner.Matches());
}

// The same for a run of the per-line mode, which also marks the lines in 搜索文本.
void showLineSearch(SearchPage& page, const std::shared_ptr<const LineSearch>& search)
{
    page.subjectBox()->clearMatchHighlights();
    const SearchOutcome outcome = showLineSearch(*search, *page.resultModel());
    showRunCaption(page.resultCaption(), outcome.caption);
    if (outcome.fitColumnWidths)
        FitColumnWidths(page.resultList());
    showRunMarks(page.expressionBox(), page.subjectBox(), search->status(), search->matches());
    page.subjectBox()->setLineMarks(search->ok() ? search : nullptr);
}

} // namespace

void RunSearch(SearchPage& page, const MatchOptions& options)
{
    if (!globals().ReadyFlag)
        return;

    // The texts are shared with the boxes, not copied: an edit while the run goes on detaches
    // the box's text, and the run keeps the one it started with.
    const SearchInputs inputs{page.expressionBox()->text(), options, page.subjectBox()->text()};
    SearchPage* target = &page;
    // The former matches no longer fit a text being edited.
    page.subjectBox()->clearMatchHighlights();
    page.subjectBox()->setLineMarks(nullptr);
    if (page.lineMode()) {
        page.runs()->start([inputs, factory = globals().EngineFactory,
                            target](RunControl& control) -> std::function<void()> {
            auto search = std::make_shared<const LineSearch>(executeLineSearch(inputs, factory, &control));
            return [search, target] { showLineSearch(*target, search); };
        });
        return;
    }
    // The cells of the result list are summed for its column widths while the engine runs.
    const QFont font = page.resultList()->font();
    auto followed =
        std::make_shared<ResultFollower>(TextAdvances::of(font).snapshot(), font.key(), inputs.text);
    page.runs()->start([inputs, factory = globals().EngineFactory, target, followed,
                        runs = page.runs()](RunControl& control) -> std::function<void()> {
        auto runner = std::make_shared<RegexRunner>(factory);
        runner->SetRunControl(&control);
        control.feed = &followed->feed();
        runs->startAlongside([followed] { followed->follow(); });
        executeSearch(*runner, inputs);
        // A search that never began (the expression did not compile) has not closed the feed.
        followed->feed().close(0, false);
        control.feed = nullptr;
        // The control goes with the worker's job; the runner's engine does not run again.
        runner->SetRunControl(nullptr);
        // The page owns the runs, whose results go with it: the page outlives the result.
        return [runner, target, followed] { showSearch(*target, *runner, *followed); };
    });
}
