#include "ColumnFit.h"

#include "SearchResultModel.h"

#include <QStringEncoder>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

qsizetype Gb18030Length(QStringView text)
{
    qsizetype ascii = 0;
    const qsizetype n = text.size();
    while (ascii < n && text[ascii].unicode() < 0x80)
        ++ascii;
    if (ascii == n)
        return n;
    // The encoder keeps no state between calls (Stateless), so one per thread serves all.
    thread_local QStringEncoder encoder("GB18030", QStringConverter::Flag::Stateless);
    thread_local std::vector<char> buffer;
    const QStringView rest = text.mid(ascii);
    buffer.resize(static_cast<std::size_t>(encoder.requiredSpace(rest.size())));
    const char* end = encoder.appendToBuffer(buffer.data(), rest);
    return ascii + static_cast<qsizetype>(end - buffer.data());
}

bool Gb18030LongerThan(QStringView text, qsizetype bytes)
{
    // Every UTF-16 unit takes one to four bytes.
    if (text.size() > bytes)
        return true;
    if (text.size() * 4 <= bytes)
        return false;
    return Gb18030Length(text) > bytes;
}

namespace {

// The text of a cell, read through the model; the result list lends views of its subject.
class CellReader
{
public:
    explicit CellReader(const QAbstractItemModel& model)
        : m_model(model), m_search(qobject_cast<const SearchResultModel*>(&model))
    {
    }

    bool longerThan(int row, int column, qsizetype bytes)
    {
        if (m_search && column > 0) {
            return Gb18030LongerThan(m_search->cellView(row, column), bytes);
        }
        if (m_search) {
            // "(i)" is ASCII: its length is its byte length.
            return m_search->cellLength(row, column) > bytes;
        }
        const QString text = m_model.data(m_model.index(row, column)).toString();
        return Gb18030LongerThan(text, bytes);
    }

    qsizetype length(int row, int column)
    {
        if (m_search && column > 0)
            return Gb18030Length(m_search->cellView(row, column));
        if (m_search)
            return m_search->cellLength(row, column);
        return Gb18030Length(m_model.data(m_model.index(row, column)).toString());
    }

private:
    const QAbstractItemModel& m_model;
    const SearchResultModel* m_search;
};

} // namespace

QList<ColumnWidthCode> DecideColumnWidths(const QAbstractItemModel& model)
{
    QList<ColumnWidthCode> codes;
    if (model.rowCount() <= 0)
        return codes;
    CellReader cells(model);
    const int columns = model.columnCount();
    codes.fill(ColumnWidthCode::FitHeader, columns);
    for (int k = 0; k < columns; ++k) {
        const qsizetype titleBytes = Gb18030Length(model.headerData(k, Qt::Horizontal).toString());
        const int rows = model.rowCount();
        for (int r = 0; r < rows; ++r) {
            if (cells.longerThan(r, k, titleBytes)) {
                codes[k] = ColumnWidthCode::FitContent;
                break;
            }
        }
    }
    return codes;
}

QList<int> LongestCellRows(const QAbstractItemModel& model, int column, int howMany)
{
    QList<int> result;
    if (howMany <= 0 || column < 0 || column >= model.columnCount())
        return result;
    CellReader cells(model);
    // A small min-heap of (length, row): the shortest of the kept ones is dropped first.
    std::vector<std::pair<qsizetype, int>> kept;
    kept.reserve(static_cast<std::size_t>(howMany) + 1);
    const auto longerFirst = std::greater<std::pair<qsizetype, int>>();
    const int rows = model.rowCount();
    for (int r = 0; r < rows; ++r) {
        const qsizetype length = cells.length(r, column);
        if (static_cast<int>(kept.size()) == howMany && length <= kept.front().first)
            continue;
        kept.emplace_back(length, r);
        std::push_heap(kept.begin(), kept.end(), longerFirst);
        if (static_cast<int>(kept.size()) > howMany) {
            std::pop_heap(kept.begin(), kept.end(), longerFirst);
            kept.pop_back();
        }
    }
    std::sort_heap(kept.begin(), kept.end(), longerFirst);
    for (const auto& entry : kept)
        result.append(entry.second);
    return result;
}
