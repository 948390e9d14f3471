#include "ColumnFit.h"

#include "SearchResultModel.h"

#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Length of the leading run of ASCII units, four units at a time.
qsizetype asciiPrefix(const char16_t* units, qsizetype n)
{
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        std::uint64_t word;
        std::memcpy(&word, units + i, sizeof word);
        if (word & 0xFF80FF80FF80FF80u)
            break;
    }
    while (i < n && units[i] < 0x80)
        ++i;
    return i;
}

// Bytes of one BMP character that is not a surrogate, as the encoder gives them; each is
// asked once and kept (as bytes + 1, 0 meaning not asked).
int unitBytes(char16_t unit)
{
    thread_local std::array<std::uint8_t, 0x10000> known{};
    std::uint8_t& kept = known[unit];
    if (kept == 0) {
        QStringEncoder encoder("GB18030", QStringConverter::Flag::Stateless);
        const QByteArray encoded = encoder.encode(QStringView(&unit, 1));
        kept = static_cast<std::uint8_t>(std::min<qsizetype>(encoded.size(), 250) + 1);
    }
    return kept - 1;
}

} // namespace

qsizetype gb18030Length(QStringView text)
{
    const qsizetype n = text.size();
    const char16_t* units = text.utf16();
    qsizetype i = asciiPrefix(units, n);
    qsizetype bytes = i;
    while (i < n) {
        const char16_t unit = units[i];
        if (unit < 0x80) {
            bytes += 1;
            ++i;
        } else if (QChar::isHighSurrogate(unit) && i + 1 < n && QChar::isLowSurrogate(units[i + 1])) {
            bytes += 4; // every character beyond the BMP takes four bytes
            i += 2;
        } else if (QChar::isSurrogate(unit)) {
            bytes += 1; // a surrogate without its pair becomes the one-byte substitute
            ++i;
        } else {
            bytes += unitBytes(unit);
            ++i;
        }
    }
    return bytes;
}

bool gb18030LongerThan(QStringView text, qsizetype bytes)
{
    // Every UTF-16 unit takes one to four bytes.
    if (text.size() > bytes)
        return true;
    if (text.size() * 4 <= bytes)
        return false;
    return gb18030Length(text) > bytes;
}

namespace {

// Reads cells for the decision. The result list is read straight from its collection (its
// cells are views of the subject, and its match numbers grow with the row), any other model
// through data().
class CellReader
{
public:
    explicit CellReader(const QAbstractItemModel& model) : m_model(model)
    {
        if (const auto* search = qobject_cast<const SearchResultModel*>(&model)) {
            m_search = search;
            m_matches = search->matches().get();
        }
    }

    // Every row, whether a view has been given it yet or not.
    int rows() const { return m_search ? m_search->matchRows() : m_model.rowCount(); }

    // Whether some cell of the column is longer than `bytes`.
    bool anyLongerThan(int column, qsizetype bytes) const
    {
        const int rows = this->rows();
        if (rows <= 0)
            return false;
        if (m_search && column == 0) {
            // "(i)", or "(i) 第n行" in the per-line mode, grows with i: the last row has the longest.
            return m_search->cellBytes(rows - 1, 0) > bytes;
        }
        if (m_matches) {
            const int group = column - 1;
            if (group > m_matches->groupCount())
                return false;
            for (int r = 0; r < rows; ++r) {
                if (m_search->cellLongerThan(r, column, bytes))
                    return true;
            }
            return false;
        }
        for (int r = 0; r < rows; ++r) {
            if (gb18030LongerThan(m_model.data(m_model.index(r, column)).toString(), bytes))
                return true;
        }
        return false;
    }

    // Rows of the `howMany` longest cells, longest first.
    QList<int> longest(int column, int howMany) const
    {
        const int rows = this->rows();
        QList<int> result;
        if (m_search && column == 0) {
            for (int r = rows - 1; r >= 0 && result.size() < howMany; --r)
                result.append(r);
            return result;
        }
        // A small min-heap of (length, row): the shortest of the kept ones goes first.
        std::vector<std::pair<qsizetype, int>> kept;
        kept.reserve(static_cast<std::size_t>(howMany) + 1);
        const auto longerFirst = std::greater<std::pair<qsizetype, int>>();
        const auto offer = [&](qsizetype length, int row) {
            if (static_cast<int>(kept.size()) == howMany && length <= kept.front().first)
                return;
            kept.emplace_back(length, row);
            std::push_heap(kept.begin(), kept.end(), longerFirst);
            if (static_cast<int>(kept.size()) > howMany) {
                std::pop_heap(kept.begin(), kept.end(), longerFirst);
                kept.pop_back();
            }
        };
        if (m_matches) {
            const int group = column - 1;
            if (group <= m_matches->groupCount()) {
                for (int r = 0; r < rows; ++r)
                    offer(m_search->cellBytes(r, column), r);
            }
        } else {
            for (int r = 0; r < rows; ++r)
                offer(gb18030Length(m_model.data(m_model.index(r, column)).toString()), r);
        }
        std::sort_heap(kept.begin(), kept.end(), longerFirst);
        for (const auto& entry : kept)
            result.append(entry.second);
        return result;
    }

private:
    const QAbstractItemModel& m_model;
    const SearchResultModel* m_search = nullptr;
    const MatchCollection* m_matches = nullptr;
};

} // namespace

QList<ColumnWidthCode> decideColumnWidths(const QAbstractItemModel& model)
{
    QList<ColumnWidthCode> codes;
    if (model.rowCount() <= 0)
        return codes;
    const CellReader cells(model);
    const int columns = model.columnCount();
    codes.fill(ColumnWidthCode::FitHeader, columns);
    for (int k = 0; k < columns; ++k) {
        const qsizetype titleBytes = gb18030Length(model.headerData(k, Qt::Horizontal).toString());
        if (cells.anyLongerThan(k, titleBytes))
            codes[k] = ColumnWidthCode::FitContent;
    }
    return codes;
}

QList<int> longestCellRows(const QAbstractItemModel& model, int column, int howMany)
{
    if (howMany <= 0 || column < 0 || column >= model.columnCount())
        return {};
    return CellReader(model).longest(column, howMany);
}
