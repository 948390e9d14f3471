#include "FitColumnWidths.h"

#include "ColumnFit.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace {

// Beyond this many rows the width of a content-sized column is measured on a sample: the
// rows on the screen and the rows of the longest texts of the column, which the view's own
// sizing (the first thousand rows) could miss.
constexpr int SampledAbove = 1000;
constexpr int LongestSampled = 16;

QList<int> visibleRows(const QTableView* list)
{
    QList<int> rows;
    const QHeaderView* vertical = list->verticalHeader();
    int first = vertical->visualIndexAt(0);
    int last = vertical->visualIndexAt(list->viewport()->height());
    const int count = list->model()->rowCount();
    if (first < 0)
        first = 0;
    if (last < 0 || !list->isVisible())
        last = std::min(count - 1, first + 50); // not laid out yet: the rows a page would show
    for (int visual = first; visual <= last; ++visual) {
        const int row = vertical->logicalIndex(visual);
        if (row >= 0 && !vertical->isSectionHidden(row))
            rows.append(row);
    }
    return rows;
}

void fitToContent(QTableView* list, int column)
{
    QAbstractItemModel* model = list->model();
    if (model->rowCount() <= SampledAbove) {
        list->resizeColumnToContents(column);
        return;
    }
    // As resizeColumnToContents measures a cell (with the grid line), on the sample only.
    const int grid = list->showGrid() ? 1 : 0;
    int width = 0;
    const auto measure = [&](int row) {
        width = std::max(width, list->sizeHintForIndex(model->index(row, column)).width() + grid);
    };
    for (int row : visibleRows(list))
        measure(row);
    for (int row : longestCellRows(*model, column, LongestSampled))
        measure(row);
    QHeaderView* header = list->horizontalHeader();
    if (!header->isHidden())
        width = std::max(width, header->sectionSizeHint(column));
    header->resizeSection(column, width);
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
    for (int row = 0; row < rows; ++row) {
        if (vertical->isSectionHidden(row))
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

void fitToHeader(QTableView* list, int column)
{
    QHeaderView* header = list->horizontalHeader();
    header->resizeSection(column, header->sectionSizeHint(column));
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
            list->model()->rowCount() <= SampledAbove)
            fitToMeasuredContent(list, k, advances);
        else if (codes[k] == ColumnWidthCode::FitContent)
            fitToContent(list, k);
        else
            fitToHeader(list, k);
    }
}
