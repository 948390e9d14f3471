#pragma once

class MainWindow;

// The search run of the search page: rebuilds 搜索结果 from 表达式, the three options and
// 搜索文本, writes the caption of 标签3 and fits the column widths. Does nothing until
// ReadyFlag is raised.
void RunSearch(MainWindow& window);
