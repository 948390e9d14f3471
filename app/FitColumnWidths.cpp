#include "FitColumnWidths.h"

#include "ColumnFit.h"
#include "SearchResultModel.h"
#include "TextAdvances.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

// Up to this many rows the view's own sizing measures every cell of a column (its
// resizeContentsPrecision); beyond, each cell's width is summed from the advances of its
// characters, and only the cells that sum cannot tell, or that may be the widest, are measured.
constexpr int MeasuredUpTo = 1000;

// The width of the widest cell of a column, as the view sizes a cell (with the grid line).
int widestCell(QTableView* list, int column)
{
    QAbstractItemModel* model = list->model();
    const int rows = model->rowCount();
    if (rows <= MeasuredUpTo)
        return static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(column);

    const auto* results = qobject_cast<const SearchResultModel*>(model);
    TextAdvances& advances = TextAdvances::of(list->font());
    const QHeaderView* vertical = list->verticalHeader();
    const int grid = list->showGrid() ? 1 : 0;
    const auto measured = [&](int row) {
        return list->sizeHintForIndex(model->index(row, column)).width() + grid;
    };
    // The result list's cells are read straight from the subject and its numbers written into a
    // small buffer; the cells of other lists are read through data().
    QString made;
    char16_t number[16];
    const auto estimate = [&](int row) {
        if (results && column > 0)
            return advances.oneLine(results->cellView(row, column));
        if (results) {
            // "(" + row number + ")", written backwards into a buffer of its own.
            char16_t* end = number + std::size(number);
            char16_t* at = end;
            *--at = u')';
            for (int n = row + 1; n > 0; n /= 10)
                *--at = static_cast<char16_t>(u'0' + n % 10);
            *--at = u'(';
            return advances.oneLine(QStringView(at, end));
        }
        const QModelIndex index = model->index(row, column);
        if (index.data(Qt::FontRole).isValid())
            return TextAdvances::Width{}; // drawn in a font of its own
        made = index.data(Qt::DisplayRole).toString();
        return advances.oneLine(made);
    };

    // First pass: the cells a sum cannot tell are measured; the others keep the largest width
    // their text may have.
    constexpr float Measured = -1;
    std::vector<float> upper(static_cast<std::size_t>(rows), Measured);
    int widest = 0;
    int topRow = -1;
    TextAdvances::Width top;
    const bool someHidden = vertical->hiddenSectionCount() > 0;
    for (int row = 0; row < rows; ++row) {
        if (someHidden && vertical->isSectionHidden(row))
            continue;
        const TextAdvances::Width w = estimate(row);
        if (!w.known) {
            widest = std::max(widest, measured(row));
            continue;
        }
        upper[row] = static_cast<float>(w.estimate + w.slack);
        if (topRow < 0 || upper[row] > upper[topRow]) {
            topRow = row;
            top = w;
        }
    }
    if (topRow < 0)
        return widest;

    // The cell that may be the widest is measured; what the view adds to a text's width
    // (margins, grid) is taken from it against the least width its text may have, so that it
    // is never taken too small. Then only cells that could still be wider are measured.
    const int topWidth = measured(topRow);
    widest = std::max(widest, topWidth);
    const int added = topWidth - static_cast<int>(std::ceil(top.estimate - top.slack));
    for (int row = 0; row < rows; ++row) {
        if (row == topRow || upper[row] == Measured)
            continue;
        if (static_cast<int>(std::ceil(upper[row])) + added > widest)
            widest = std::max(widest, measured(row));
    }
    return widest;
}

void fitToContent(QTableView* list, int column)
{
    // As resizeColumnToContents sizes a column: its widest cell, and its header when shown.
    int width = widestCell(list, column);
    QHeaderView* header = list->horizontalHeader();
    if (!header->isHidden())
        width = std::max(width, header->sectionSizeHint(column));
    header->resizeSection(column, width);
}

// A column sized to its header is still as wide as its widest cell: its cells are no longer
// than the title in bytes, but may be drawn wider ("(10)" under "序号", "abcd" under a title of
// two Chinese characters), and a cell the rule means to show whole is never cut.
void fitToHeader(QTableView* list, int column)
{
    QHeaderView* header = list->horizontalHeader();
    header->resizeSection(column, std::max(header->sectionSizeHint(column), widestCell(list, column)));
}

// The widest cell of a column whose text advances are known: a cell's size is its text's
// natural width plus the same margins on every row, so only rows whose advance comes within a
// little of the largest can hold the widest cell; those are measured by the view itself.
void fitToMeasuredContent(QTableView* list, int column, const QList<qreal>& advances)
{
    constexpr qreal Slack = 2.0;
    QAbstractItemModel* model = list->model();
    const int rows = model->rowCount();
    qreal widest = 0;
    for (int row = 0; row < rows && row < advances.size(); ++row)
        widest = std::max(widest, advances[row]);
    const auto plainLine = [](const QString& text) {
        if (text.isEmpty())
            return true;
        if (text.front().isSpace() || text.back().isSpace())
            return false;
        return !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')) &&
               !text.contains(QChar::LineSeparator) && !text.contains(QChar::ParagraphSeparator);
    };
    const int grid = list->showGrid() ? 1 : 0;
    int width = 0;
    const QHeaderView* vertical = list->verticalHeader();
    const bool someHidden = vertical->hiddenSectionCount() > 0;
    for (int row = 0; row < rows; ++row) {
        if (someHidden && vertical->isSectionHidden(row))
            continue;
        const QModelIndex index = model->index(row, column);
        const bool known =
            row < advances.size() && advances[row] >= 0 && plainLine(index.data(Qt::DisplayRole).toString());
        if (known && advances[row] < widest - Slack)
            continue;
        width = std::max(width, list->sizeHintForIndex(index).width() + grid);
    }
    QHeaderView* header = list->horizontalHeader();
    if (!header->isHidden())
        width = std::max(width, header->sectionSizeHint(column));
    header->resizeSection(column, width);
}

} // namespace

void FitColumnWidths(QTableView* list)
{
    FitColumnWidths(list, -1, {});
}

void FitColumnWidths(QTableView* list, int measuredColumn, const QList<qreal>& advances)
{
    if (!list || !list->model())
        return;
    const QList<ColumnWidthCode> codes = decideColumnWidths(*list->model());
    for (int k = 0; k < codes.size(); ++k) {
        if (codes[k] == ColumnWidthCode::FitContent && k == measuredColumn &&
            list->model()->rowCount() <= MeasuredUpTo)
            fitToMeasuredContent(list, k, advances);
        else if (codes[k] == ColumnWidthCode::FitContent)
            fitToContent(list, k);
        else
            fitToHeader(list, k);
    }
}
