#include "RowCopy.h"

#include "MainWindow.h"
#include "RowText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>

namespace {

void putOnClipboard(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

} // namespace

void CopyAllRows(MainWindow& window)
{
    putOnClipboard(AllRowsText(*window.searchResultModel));
}

void CopySelectedRows(MainWindow& window)
{
    QList<int> rows;
    if (QItemSelectionModel* selection = window.搜索结果->selectionModel()) {
        // Whole rows or single cells alike: a row is selected when any of its cells is.
        for (const QItemSelectionRange& range : selection->selection()) {
            for (int r = range.top(); r <= range.bottom(); ++r)
                rows.append(r);
        }
    }
    putOnClipboard(RowsText(*window.searchResultModel, rows));
}
