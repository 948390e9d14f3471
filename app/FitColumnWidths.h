#pragma once

class QTableView;

// Sizes every column of a report-style list to its widest cell when some cell of the column
// is longer (in GB18030 bytes) than the column's title, and to its header text otherwise.
// A list without rows keeps its widths.
void FitColumnWidths(QTableView* list);
