#include "FitColumnWidths.h"

#include "ColumnFit.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace {

// Beyond this many rows the width of a content-sized column is measured on a sample: the
// rows on the screen and the rows of the longest texts of the column, which the view's own
// sizing (the first thousand rows) could miss.
constexpr int kSampledAbove = 1000;
constexpr int kLongestSampled = 16;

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
        last = std::min(count - 1, first + 50);  // not laid out yet: the rows a page would show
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
    if (model->rowCount() <= kSampledAbove) {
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
    for (int row : LongestCellRows(*model, column, kLongestSampled))
        measure(row);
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
    if (!list || !list->model())
        return;
    const QList<ColumnWidthCode> codes = DecideColumnWidths(*list->model());
    for (int k = 0; k < codes.size(); ++k) {
        if (codes[k] == ColumnWidthCode::FitContent)
            fitToContent(list, k);
        else
            fitToHeader(list, k);
    }
}
