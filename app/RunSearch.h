#pragma once

#include "MatchOptions.h"

class SearchPage;

// The search run of the search page: rebuilds 搜索结果 from 表达式, the options and 搜索文本,
// writes the caption of 标签3 and fits the column widths. Does nothing until ReadyFlag is
// raised. The matches of the run are highlighted in 搜索文本 (none after no match, a rejected
// expression or a budget stop); a rejected expression is marked in 表达式 at the engine's
// position, with its description as the box's tooltip. The engine runs on the page's worker
// (SearchPage::runs): a newer run gives this one up, and the page shows the result in one step
// once the run has ended; a run stopped through its flag says so in the caption.
void RunSearch(SearchPage& page, const MatchOptions& options);
