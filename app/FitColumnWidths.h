#pragma once

#include <QList>

class QTableView;
class ResultFollower;

// Sizes every column of a report-style list to its widest cell when some cell of the column
// is longer (in GB18030 bytes) than the column's title, and to its header text otherwise; a
// column sized to its header is never narrower than its widest cell, which may be drawn wider
// than the title with no more bytes. Every cell counts, however long the list. A list without
// rows keeps its widths.
void FitColumnWidths(QTableView* list);

// FitColumnWidths with the advances of the texts of one column already measured in the list's
// font (advances[row], e.g. QFontMetricsF::horizontalAdvance of each text): the view is asked
// for the cell sizes of that column only on the rows whose text is about the widest, which
// gives the same widths at a fraction of the cost. Rows whose width a plain advance may not
// tell (several lines, spaces at an end) or whose advance is negative (unknown) are always
// asked.
void FitColumnWidths(QTableView* list, int measuredColumn, const QList<qreal>& advances);

// FitColumnWidths for the search page's result list, with the sums of its cells that `followed`
// made while the run went on, where they are those of the list's matches in the list's font.
void FitColumnWidths(QTableView* list, const ResultFollower& followed);
