#include "SearchResultModel.h"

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
    : QAbstractTableModel(parent),
      m_titles{QStringLiteral("序号"), QStringLiteral("匹配文本"), QStringLiteral("子匹配文本")}
{
}

int SearchResultModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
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
    for (int k = static_cast<int>(m_titles.size()) - 1; k >= first && k >= 0; --k)
        deleteColumn(k);
}

void SearchResultModel::deleteAllRows()
{
    if (m_rows == 0 && !m_matches)
        return;
    beginResetModel();
    m_rows = 0;
    m_matches.reset();
    endResetModel();
}

void SearchResultModel::appendColumn(const QString& title)
{
    const int n = static_cast<int>(m_titles.size());
    beginInsertColumns({}, n, n);
    m_titles.append(title);
    endInsertColumns();
}

void SearchResultModel::setColumnTitle(int column, const QString& title)
{
    if (column < 0 || column >= m_titles.size() || m_titles[column] == title)
        return;
    m_titles[column] = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QString SearchResultModel::columnTitle(int column) const
{
    return m_titles.value(column);
}

void SearchResultModel::setMatches(std::shared_ptr<const MatchCollection> matches)
{
    beginResetModel();
    m_matches = std::move(matches);
    m_rows = m_matches ? m_matches->count() : 0;
    endResetModel();
}

bool SearchResultModel::hasCell(int row, int column) const
{
    return m_matches && row >= 0 && row < m_rows && column >= 0 && column < m_titles.size();
}

QStringView SearchResultModel::cellView(int row, int column) const
{
    if (!hasCell(row, column) || column == 0 || column - 1 > m_matches->groupCount())
        return {};
    return m_matches->view(row, column - 1);
}

QString SearchResultModel::cellText(int row, int column) const
{
    if (!hasCell(row, column))
        return {};
    if (column == 0)
        return QLatin1Char('(') + QString::number(row + 1) + QLatin1Char(')');
    return cellView(row, column).toString();
}

void SearchResultModel::appendCellText(QString& out, int row, int column) const
{
    if (!hasCell(row, column))
        return;
    if (column == 0) {
        out += QLatin1Char('(');
        out += QString::number(row + 1);
        out += QLatin1Char(')');
        return;
    }
    out += cellView(row, column);
}

qsizetype SearchResultModel::cellLength(int row, int column) const
{
    if (!hasCell(row, column))
        return 0;
    if (column == 0)
        return decimalDigits(row + 1) + 2;
    return cellView(row, column).size();
}
