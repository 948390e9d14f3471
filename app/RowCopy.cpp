#include "RowCopy.h"

#include "ReportList.h"
#include "RowText.h"
#include "SearchPage.h"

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

void CopyAllRows(const SearchPage& page)
{
    putOnClipboard(allRowsText(*page.resultModel()));
}

void CopySelectedRows(const SearchPage& page)
{
    QList<int> rows;
    if (QItemSelectionModel* selection = page.resultList()->selectionModel()) {
        // Whole rows or single cells alike: a row is selected when any of its cells is.
        for (const QItemSelectionRange& range : selection->selection()) {
            for (int r = range.top(); r <= range.bottom(); ++r)
                rows.append(r);
        }
    }
    putOnClipboard(rowsText(*page.resultModel(), rows));
}
