#include "FitColumnWidths.h"

#include "ColumnFit.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace {

// Beyond this many rows the width of a content-sized column is measured on a sample: the
// rows the view's own sizing looks at (the visible ones first) and the rows of the longest
// texts of the column.
constexpr int kSampledAbove = 1000;
constexpr int kLongestSampled = 16;

void fitToContent(QTableView* list, int column)
{
    QAbstractItemModel* model = list->model();
    if (model->rowCount() <= kSampledAbove) {
        list->resizeColumnToContents(column);
        return;
    }
    // Public on the base class; the table's own override samples the visible rows first.
    int width = static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(column);
    const int grid = list->showGrid() ? 1 : 0;
    for (int row : LongestCellRows(*model, column, kLongestSampled))
        width = std::max(width, list->sizeHintForIndex(model->index(row, column)).width() + grid);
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
