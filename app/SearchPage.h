#pragma once

class MainWindow;

// The search run of the search page: rebuilds 搜索结果 from 表达式, the three options and
// 搜索文本, writes the caption of 标签3 and fits the column widths. Does nothing until
// ReadyFlag is raised. The matches of the run are highlighted in 搜索文本 (none after no
// match, a rejected expression or a budget stop); a rejected expression is marked in 表达式 at
// the engine's position, with its message as the box's tooltip.
void RunSearch(MainWindow& window);

// Selects in 搜索文本 the match of row `row` of 搜索结果 and scrolls it into view, leaving the
// focus where it is. Nothing for a row outside the list; a match that lies past the end of a
// text edited since the run is cut at the end.
void ShowMatchOfRow(MainWindow& window, int row);
