#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QStringView>

// Width codes of a report-style list's columns.
enum class ColumnWidthCode : int
{
    FitContent = -1, // fit the widest cell
    FitHeader = -2,  // fit the header text
};

// Length of a text in bytes of GB18030 (byte-identical to GBK for every GBK character): an
// ASCII character counts 1, a Chinese character 2, a character outside GBK 4.
qsizetype gb18030Length(QStringView text);

// Whether the GB18030 length of `text` is greater than `bytes`, deciding from the UTF-16
// length alone where that is enough.
bool gb18030LongerThan(QStringView text, qsizetype bytes);

// The decision of FitColumnWidths for a list's model: one code per column, FitContent when
// some cell of the column is longer (in GB18030 bytes, strictly) than the column's title,
// FitHeader otherwise. A column's scan stops at its first longer cell. Empty when the model
// has no rows: then no width changes.
QList<ColumnWidthCode> decideColumnWidths(const QAbstractItemModel& model);

// The rows of the `howMany` longest cells of a column (GB18030 bytes, longest first), for
// measuring a long list's column on a sample that cannot miss its widest texts.
QList<int> longestCellRows(const QAbstractItemModel& model, int column, int howMany);
