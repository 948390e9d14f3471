#pragma once

#include "SearchResultModel.h"

#include <QList>
#include <QString>

// The line of one row of the result list: its cell texts in column order, each after a ";"
// when something has been built already (so empty leading cells add nothing and an empty
// cell after a non-empty one still adds its ";"). Cells are taken as they are: a ";" or a
// line break inside a cell is neither quoted nor escaped.
QString RowText(const SearchResultModel& list, int row);

// The lines of every row, joined by CR LF, with no line break after the last; the empty
// text for a list without rows.
QString allRowsText(const SearchResultModel& list);

// The lines of the given rows in list order (ascending, whatever order they come in; a row
// given twice is copied once), joined by CR LF; the empty text when none is given.
QString rowsText(const SearchResultModel& list, QList<int> rows);
