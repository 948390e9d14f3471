/*
 * Serves a match collection as a table without storing cell texts: column 0 is made from the row
 * number, the later columns are views of the subject. showResult swaps in a result, of which views
 * first see one piece and get more through canFetchMore and fetchMore, while the cell functions
 * accept every row at once. To size columns, cellLongerThan tries to decide from the UTF-16 length
 * and otherwise asks cellBytes, which avoids encoding where a lazily made bitmap shows the text to
 * be ASCII.
 */
#include "SearchResultModel.h"

#include "ColumnFit.h"

#include <algorithm>
#include <cstring>

namespace {

// Digits of a positive number, without making its text.
qsizetype decimalDigits(int n)
{
    qsizetype digits = 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

} // namespace

SearchResultModel::SearchResultModel(QObject* parent)
    : QAbstractTableModel(parent), m_titles{tr("序号"), tr("匹配文本"), tr("子匹配文本")},
      //: Column 0 of a per-line run after the row's number: the line the match is in.
      m_lineLabel(tr("第%1行"))
{
}

int SearchResultModel::rowCount(const QModelIndex& parent) const
{
    // Counts the rows handed to views so far, which may be fewer than the matches. The table is
    // flat, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_shownRows;
}

bool SearchResultModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_shownRows < m_rows;
}

void SearchResultModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    const int more = std::min(ShownPiece, m_rows - m_shownRows);
    // The last row is inclusive: with 100 rows shown and 50 more, rows 100 to 149 are announced.
    // The guard above ensures at least one.
    beginInsertRows({}, m_shownRows, m_shownRows + more - 1);
    m_shownRows += more;
    endInsertRows();
}

int SearchResultModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_titles.size());
}

QVariant SearchResultModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return cellText(index.row(), index.column());
}

QVariant SearchResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return columnTitle(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void SearchResultModel::deleteColumn(int column)
{
    if (column < 0 || column >= m_titles.size())
        return;
    beginRemoveColumns({}, column, column);
    m_titles.removeAt(column);
    endRemoveColumns();
}

void SearchResultModel::deleteColumnsFrom(int first)
{
    // Goes from the last column down, so a removal does not shift the indexes still to be removed.
    for (int k = static_cast<int>(m_titles.size()) - 1; k >= first && k >= 0; --k)
        deleteColumn(k);
}

void SearchResultModel::deleteAllRows()
{
    // A result without matches has no rows but still holds its collection, so both are tested
    // before the reset is skipped.
    if (m_rows == 0 && !m_matches)
        return;
    beginResetModel();
    m_rows = 0;
    m_shownRows = 0;
    m_matches.reset();
    m_lineFirstRows.reset();
    m_nonAsciiBlocks = {};
    m_blocksMade = false;
    endResetModel();
}

QString SearchResultModel::columnTitle(int column) const
{
    return m_titles.value(column);
}

void SearchResultModel::showResult(std::shared_ptr<const MatchCollection> matches,
                                   const QStringList& laterTitles,
                                   std::shared_ptr<const std::vector<int>> lineFirstRows)
{
    beginResetModel();
    // Keeps the first two titles and replaces the rest; the minimum stops resize from adding empty
    // titles when columns have been deleted.
    m_titles.resize(std::min<qsizetype>(m_titles.size(), 2));
    m_titles += laterTitles;
    m_matches = std::move(matches);
    // The per-line mode depends on this pointer alone, so it is dropped when there are no matches.
    m_lineFirstRows = m_matches ? std::move(lineFirstRows) : nullptr;
    m_rows = m_matches ? m_matches->count() : 0;
    m_shownRows = std::min(m_rows, ShownPiece);
    // The bitmap describes the previous subject and has to go with it, or isAsciiSpan would answer
    // for the wrong text.
    m_nonAsciiBlocks = {};
    m_blocksMade = false;
    endResetModel();
}

bool SearchResultModel::hasCell(int row, int column) const
{
    // Checked against m_rows, not m_shownRows: rows that no view has fetched yet can be read too.
    return m_matches && row >= 0 && row < m_rows && column >= 0 && column < m_titles.size();
}

QStringView SearchResultModel::cellView(int row, int column) const
{
    // Column k shows group k - 1; a column past the last group is empty.
    if (!hasCell(row, column) || column == 0 || column - 1 > m_matches->groupCount())
        return {};
    return m_matches->view(row, column - 1);
}

QString SearchResultModel::cellText(int row, int column) const
{
    if (!hasCell(row, column))
        return {};
    if (column == 0)
        return shownNumberCell(row);
    return cellView(row, column).toString();
}

int SearchResultModel::lineOfRow(int row) const
{
    if (!m_lineFirstRows || row < 0 || row >= m_rows)
        return -1;
    const std::vector<int>& first = *m_lineFirstRows;
    // The last line whose first row is at or before `row` (lines without rows share it).
    const auto after = std::upper_bound(first.begin(), first.end(), row);
    return static_cast<int>(after - first.begin()) - 1;
}

void SearchResultModel::appendNumberCell(QString& out, int row) const
{
    // The wording is fixed here, while shownNumberCell uses the translated label. cellLength
    // counts exactly this form, so the two must change together.
    out += QLatin1Char('(');
    out += QString::number(row + 1);
    out += QLatin1Char(')');
    if (m_lineFirstRows) {
        out += QStringLiteral(" 第");
        out += QString::number(lineOfRow(row) + 1);
        out += u'行';
    }
}

QString SearchResultModel::shownNumberCell(int row) const
{
    QString number = QLatin1Char('(') + QString::number(row + 1) + QLatin1Char(')');
    if (m_lineFirstRows)
        number += QLatin1Char(' ') + m_lineLabel.arg(lineOfRow(row) + 1);
    return number;
}

void SearchResultModel::appendCellText(QString& out, int row, int column) const
{
    if (!hasCell(row, column))
        return;
    if (column == 0) {
        appendNumberCell(out, row);
        return;
    }
    out += cellView(row, column);
}

qsizetype SearchResultModel::cellLength(int row, int column) const
{
    if (!hasCell(row, column))
        return 0;
    if (column == 0) {
        // "(i)", and " 第n行" in the per-line mode.
        const qsizetype number = decimalDigits(row + 1) + 2;
        // The three are the space and the two characters around the line number: "(10) 第12行" is 4
        // + 3 + 2 = 9 units.
        return m_lineFirstRows ? number + 3 + decimalDigits(lineOfRow(row) + 1) : number;
    }
    return cellView(row, column).size();
}

bool SearchResultModel::isAsciiSpan(int start, int end) const
{
    // Callers check hasCell first, as the subject is read through m_matches without a test.
    if (start >= end)
        return true;
    constexpr int Block = 64;
    // Made once per result, at the first question, with one bit for each block of 64 units. Later
    // calls only look up bits.
    if (!m_blocksMade) {
        const QString& subject = m_matches->subject();
        const auto* units = reinterpret_cast<const char16_t*>(subject.constData());
        const qsizetype n = subject.size();
        const qsizetype blocks = (n + Block - 1) / Block;
        // Rounded up twice: 5000 units make 79 blocks, whose bits fill 2 words.
        m_nonAsciiBlocks.assign(static_cast<std::size_t>((blocks + 63) / 64), 0);
        for (qsizetype b = 0; b < blocks; ++b) {
            const qsizetype first = b * Block;
            const qsizetype last = std::min(n, first + Block);
            bool ascii = true;
            qsizetype i = first;
            for (; i + 4 <= last; i += 4) {
                std::uint64_t word;
                std::memcpy(&word, units + i, sizeof word);
                // The mask covers bits 7 to 15 of each of four units, so a non-zero result means
                // that one of them is 0x80 or above.
                if (word & 0xFF80FF80FF80FF80u) {
                    ascii = false;
                    break;
                }
            }
            // Tests the up to three units left over at the end of the subject; it does not run
            // once the block is known to be non-ASCII.
            for (; ascii && i < last; ++i)
                ascii = units[i] < 0x80;
            if (!ascii)
                m_nonAsciiBlocks[static_cast<std::size_t>(b / 64)] |= std::uint64_t(1) << (b % 64);
        }
        m_blocksMade = true;
    }
    // `end` is exclusive, hence the - 1: a span 0 to 64 touches block 0 only, 60 to 70 blocks 0
    // and 1. False may come from a neighbour in the same block, so it means "not known to be
    // ASCII" and the caller must count.
    for (int b = start / Block; b <= (end - 1) / Block; ++b) {
        if (m_nonAsciiBlocks[static_cast<std::size_t>(b / 64)] & (std::uint64_t(1) << (b % 64)))
            return false;
    }
    return true;
}

qsizetype SearchResultModel::cellBytes(int row, int column) const
{
    if (!hasCell(row, column))
        return 0;
    if (column == 0) {
        // As shown, which in the per-line mode depends on the language; non-ASCII takes two bytes.
        if (!m_lineFirstRows)
            return cellLength(row, 0);
        const QString shown = shownNumberCell(row);
        qsizetype bytes = 0;
        for (const QChar c : shown)
            bytes += c.unicode() < 0x80 ? 1 : 2;
        return bytes;
    }
    const int group = column - 1;
    if (group > m_matches->groupCount() || !m_matches->participated(row, group))
        return 0;
    const int start = m_matches->start(row, group);
    const int end = m_matches->end(row, group);
    // An ASCII unit is one byte, so the length is already the answer.
    if (isAsciiSpan(start, end))
        return end - start;
    return gb18030Length(m_matches->view(row, group));
}

bool SearchResultModel::cellLongerThan(int row, int column, qsizetype bytes) const
{
    // A missing cell counts as zero bytes, which exceeds only a negative limit.
    if (!hasCell(row, column))
        return 0 > bytes;
    if (column == 0)
        return cellBytes(row, 0) > bytes;
    const int group = column - 1;
    if (group > m_matches->groupCount() || !m_matches->participated(row, group))
        return 0 > bytes;
    const qsizetype units = m_matches->end(row, group) - m_matches->start(row, group);
    // Every unit takes one to four bytes.
    if (units > bytes)
        return true;
    // With a limit of 8, 9 units are longer and 2 units cannot be; only 3 to 8 units need their
    // bytes counted.
    if (units * 4 <= bytes)
        return false;
    return cellBytes(row, column) > bytes;
}
