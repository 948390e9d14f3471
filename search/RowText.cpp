/*
 * Turns rows of the result list into plain text, one line per row. The functions at the end choose
 * the rows, and joinRows walks them twice: once to add up an estimate for a single reservation,
 * then to append each row's cells straight to the one output string.
 */
#include "RowText.h"

#include <algorithm>

namespace {

void appendRowText(QString& out, const SearchResultModel& list, int row)
{
    // "Built so far" is this row's text: track it by its start in `out`.
    const qsizetype rowStart = out.size();
    const int columns = list.columnCount();
    for (int k = 0; k < columns; ++k) {
        // Cells "(1)", "", "b" give "(1);;b", while "", "a" give just "a".
        if (out.size() > rowStart) {
            out += QLatin1Char(';');
        }
        list.appendCellText(out, row, k);
    }
}

// An upper bound: one unit per cell for its ";" and two for the line break, though the first of
// each is not written.
qsizetype rowLengthEstimate(const SearchResultModel& list, int row)
{
    qsizetype length = 0;
    const int columns = list.columnCount();
    for (int k = 0; k < columns; ++k)
        length += list.cellLength(row, k) + 1;
    return length + 2;
}

template <typename Rows> QString joinRows(const SearchResultModel& list, const Rows& rows)
{
    qsizetype total = 0;
    for (int r : rows)
        total += rowLengthEstimate(list, r);
    QString out;
    out.reserve(total);
    for (int r : rows) {
        // A line break goes before a line only when something has been built already.
        if (!out.isEmpty())
            out += QStringLiteral("\r\n");
        appendRowText(out, list, r);
    }
    return out;
}

// 0, 1, ..., n - 1 without a list of its own.
struct RowRange
{
    // Must not be negative: a loop over the range ends only when r equals n.
    int n;
    struct Iterator
    {
        int r;
        int operator*() const { return r; }
        Iterator& operator++()
        {
            ++r;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return r != other.r; }
    };
    Iterator begin() const { return {0}; }
    Iterator end() const { return {n}; }
};

} // namespace

QString RowText(const SearchResultModel& list, int row)
{
    QString out;
    appendRowText(out, list, row);
    return out;
}

QString allRowsText(const SearchResultModel& list)
{
    return joinRows(list, RowRange{list.matchRows()});
}

QString rowsText(const SearchResultModel& list, QList<int> rows)
{
    // unique drops only neighbours that are equal, so the sort comes first: 5, 2, 5 becomes 2, 5.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return joinRows(list, rows);
}
