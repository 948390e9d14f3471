#pragma once

#include "LineSearch.h"
#include "MatchOptions.h"
#include "RegexRunner.h"
#include "SearchResultModel.h"

#include <QString>

// What the search page reads from its boxes and the option check boxes.
struct SearchInputs
{
    QString pattern;
    MatchOptions options;
    QString text;
};

// What the page shows above the list after a run, and whether the run ends by fitting the
// column widths (only a run with matches does).
struct SearchOutcome
{
    RunCaption caption;
    bool fitColumnWidths = false;
};

// One search run on the list's model with a runner the caller made (and destroys after the
// run): the sub-match columns of the previous run are deleted from the last down to column 2,
// every row is deleted, the runner is configured and executed, and on success the list shows
// one row per match, from the runner's collection, which the model then shares, with one
// column "子匹配文本 (j)" per sub-match. Columns 0 and 1 are never touched.
SearchOutcome searchRun(RegexRunner& runner, const SearchInputs& inputs, SearchResultModel& list);

// The two halves of searchRun, for a run whose engine works on another thread than the list's.
// executeSearch configures and executes the runner and touches no list; showSearch then rebuilds
// the list from the runner in one step, a single reset of the list that gives it the run's
// sub-match columns and rows in place of the former ones, and says what the page shows above it.
void executeSearch(RegexRunner& runner, const SearchInputs& inputs);
SearchOutcome showSearch(const RegexRunner& runner, SearchResultModel& list);

// The per-line mode: every line of the text a subject of its own (LineSearch). The list shows
// the matches as an ordinary run does, each numbered with its line, and the caption also counts
// the lines that matched: "搜索结果 - 逐行:匹配行数:5/8,匹配数量:7,子匹配数量:2".
LineSearch executeLineSearch(const SearchInputs& inputs, const RegexEngineFactory& factory,
                             RunControl* control = nullptr);
SearchOutcome showLineSearch(const LineSearch& search, SearchResultModel& list);

// "子匹配文本 (j)", the title of the column of sub-match j (from 1).
QString subMatchColumnTitle(int j);
