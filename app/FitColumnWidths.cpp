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
    const MatchCollection* matches = results ? results->matches().get() : nullptr;
    const int group = column - 1;
    const bool groupCell = matches && group >= 0 && group <= matches->groupCount();
    const QChar* subject = matches ? matches->subject().constData() : nullptr;
    const auto estimate = [&](int row) {
        if (groupCell) {
            const int start = matches->start(row, group);
            return advances.oneLine(
                start < 0 ? QStringView() : QStringView(subject + start, matches->end(row, group) - start));
        }
        if (results && column > 0)
            return TextAdvances::Width{true, 0, 0}; // a column past the groups: empty cells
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

    // First pass: the cells a sum cannot tell are measured. Of the others, the one whose text
    // has the greatest least width is the top; a cell is kept as a candidate only while its
    // text's largest width could still round above the top's least width, since only such a
    // cell may be drawn wider than the top (see the second pass). The cells are offered in runs
    // of rows that sum alike: one row, or every row number of one digit count.
    struct Candidate
    {
        int first;
        int last;
        double most;
    };
    std::vector<Candidate> candidates;
    int widest = 0;
    int topRow = -1;
    double topLeast = 0;
    double topLeastRounded = 0;
    const auto offer = [&](int first, int last, const TextAdvances::Width& w) {
        if (!w.known) {
            for (int row = first; row <= last; ++row)
                widest = std::max(widest, measured(row));
            return;
        }
        const double least = w.estimate - w.slack;
        const double most = w.estimate + w.slack;
        if (topRow < 0 || least > topLeast) {
            topRow = first;
            topLeast = least;
            topLeastRounded = std::ceil(least);
        }
        // ceil(most) > topLeastRounded, an integer, exactly when most is.
        if (most > topLeastRounded)
            candidates.push_back({first, last, most});
    };
    const bool someHidden = vertical->hiddenSectionCount() > 0;
    if (results && column == 0 && !someHidden && advances.digitsAlike(u'(', u')')) {
        // Row numbers of one digit count all sum alike: one estimate per count.
        for (int first = 0; first < rows;) {
            qint64 next = 10; // the least number with more digits than first + 1
            while (next <= first + 1)
                next *= 10;
            const int last = static_cast<int>(std::min<qint64>(rows, next - 1) - 1);
            offer(first, last, estimate(first));
            first = last + 1;
        }
    } else {
        for (int row = 0; row < rows; ++row) {
            if (!someHidden || !vertical->isSectionHidden(row))
                offer(row, row, estimate(row));
        }
    }
    if (topRow < 0)
        return widest;

    // The top cell is measured; what the view adds to a text's width (margins, grid) is the
    // same on every row and is taken from it against its text's least width, so that it is never
    // taken too small. A candidate is measured only where its text's largest width plus that
    // could still be wider than the widest so far; a cell dropped in the first pass rounds to no
    // more than the top's least width, so it never could.
    const int topWidth = measured(topRow);
    widest = std::max(widest, topWidth);
    const int added = topWidth - static_cast<int>(topLeastRounded);
    for (const Candidate& candidate : candidates) {
        const int most = static_cast<int>(std::ceil(candidate.most)) + added;
        for (int row = candidate.first; row <= candidate.last && most > widest; ++row) {
            if (row != topRow)
                widest = std::max(widest, measured(row));
        }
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
    if (!list || !list->model() || list->model()->rowCount() <= 0)
        return;
    // Under a shown header both fits give a column the larger of its title's width and its
    // widest cell's, so the rule's decision, which reads every cell, is made only where it
    // changes a width: without a header, and for the column whose advances are given.
    const bool headerShown = !list->horizontalHeader()->isHidden();
    const bool advancesUsed = measuredColumn >= 0 && list->model()->rowCount() <= MeasuredUpTo;
    if (headerShown && !advancesUsed) {
        for (int k = 0; k < list->model()->columnCount(); ++k)
            fitToHeader(list, k);
        return;
    }
    const QList<ColumnWidthCode> codes = decideColumnWidths(*list->model());
    for (int k = 0; k < codes.size(); ++k) {
        if (codes[k] == ColumnWidthCode::FitContent && k == measuredColumn && advancesUsed)
            fitToMeasuredContent(list, k, advances);
        else if (codes[k] == ColumnWidthCode::FitContent)
            fitToContent(list, k);
        else
            fitToHeader(list, k);
    }
}
