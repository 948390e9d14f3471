#include "SearchPage.h"

#include "AppGlobals.h"
#include "BoxText.h"
#include "FitColumnWidths.h"
#include "MainWindow.h"
#include "RunOutcome.h"
#include "SearchRun.h"

#include <QTextCursor>

#include <algorithm>

void RunSearch(MainWindow& window)
{
    RegexRunner runner(Globals().EngineFactory);
    if (!Globals().ReadyFlag)
        return;

    const MatchOptions options{window.忽略大小写->isChecked(), window.匹配多行->isChecked(),
                               window.全局匹配->isChecked()};
    const SearchInputs inputs{BoxText(window.表达式), options, BoxText(window.搜索文本)};
    // The former matches go before the run, so that two collections are never held at once.
    window.搜索文本->clearMatchHighlights();
    const SearchOutcome outcome = SearchRun(runner, inputs, *window.searchResultModel);

    showRunCaption(window.标签3, outcome.caption);
    if (outcome.fitColumnWidths)
        FitColumnWidths(window.搜索结果);
    showRunMarks(window.表达式, window.搜索文本, runner.LastFailure(), runner.Matches());
    // The runner goes here; the list keeps the collection it shares with it.
}

void ShowMatchOfRow(MainWindow& window, int row)
{
    const std::shared_ptr<const MatchCollection> matches = window.searchResultModel->matches();
    if (!matches || row < 0 || row >= matches->count())
        return;
    EditBox* box = window.搜索文本;
    const int textEnd = box->document()->characterCount() - 1;
    const int start = std::clamp(matches->start(row), 0, textEnd);
    const int end = std::clamp(matches->end(row), start, textEnd);
    // The end is brought into view first and then the start, so a match longer than the box
    // shows from its beginning.
    QTextCursor cursor(box->document());
    cursor.setPosition(end);
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
    cursor.setPosition(start, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
}
