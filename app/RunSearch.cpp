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
    page.subjectBox()->setLineMarks(nullptr);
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

    // The texts are shared with the boxes, not copied. The text searched is made whole on the
    // worker from the box's kept text and the edits waiting beside it (EditBox::textSnapshot),
    // and offered back to the box with the result.
    const SearchInputs inputs{page.expressionBox()->text(), options, QString()};
    const BoxTextSnapshot subject = page.subjectBox()->textSnapshot();
    const QPointer<EditBox> box(page.subjectBox());
    SearchPage* target = &page;
    // The former matches no longer fit a text that was edited since. Over the same text they stay
    // until the run's result replaces them, as the rows of the list do: a key typed into
    // 表达式 then repaints nothing of 搜索文本 while the engine runs.
    if (!page.subjectBox()->highlightsFitText()) {
        page.subjectBox()->clearMatchHighlights();
        page.subjectBox()->setLineMarks(nullptr);
    }
    if (page.lineMode()) {
        page.runs()->start([inputs, subject, box, factory = globals().EngineFactory,
                            target](RunControl& control) -> std::function<void()> {
            SearchInputs whole = inputs;
            whole.text = wholeText(subject, box);
            auto search = std::make_shared<const LineSearch>(executeLineSearch(whole, factory, &control));
            return [search, target] { showLineSearch(*target, search); };
        });
        return;
    }
    // The cells of the result list are summed for its column widths while the engine runs.
    const QFont font = page.resultList()->font();
    auto followed = std::make_shared<ResultFollower>(TextAdvances::of(font).snapshot(), font.key());
    page.runs()->start([inputs, subject, box, factory = globals().EngineFactory, target, followed,
                        runs = page.runs()](RunControl& control) -> std::function<void()> {
        SearchInputs whole = inputs;
        whole.text = wholeText(subject, box);
        followed->setSubject(whole.text);
        auto runner = std::make_shared<RegexRunner>(factory);
        runner->SetRunControl(&control);
        control.feed = &followed->feed();
        runs->startAlongside([followed] { followed->follow(); });
        executeSearch(*runner, whole);
        // A search that never began (the expression did not compile) has not closed the feed.
        followed->feed().close(0, false);
        control.feed = nullptr;
        // The control goes with the worker's job; the runner's engine does not run again.
        runner->SetRunControl(nullptr);
        // The page owns the runs, whose results go with it: the page outlives the result.
        return [runner, target, followed] { showSearch(*target, *runner, *followed); };
    });
}
