// Provisional model: the search change completes it.
#include "SearchResultModel.h"

SearchResultModel::SearchResultModel(QObject* parent)
    : QAbstractTableModel(parent),
      m_titles{QStringLiteral("序号"), QStringLiteral("匹配文本"), QStringLiteral("子匹配文本")}
{
}

int SearchResultModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }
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
void SearchResultModel::deleteColumnsFrom(int first)
{
    const int n = static_cast<int>(m_titles.size());
    if (first >= n)
        return;
    beginRemoveColumns({}, first, n - 1);
    m_titles.resize(first);
    endRemoveColumns();
}
void SearchResultModel::deleteAllRows()
{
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
    if (column < 0 || column >= m_titles.size())
        return;
    m_titles[column] = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}
QString SearchResultModel::columnTitle(int column) const { return m_titles.value(column); }
void SearchResultModel::setMatches(std::shared_ptr<const MatchCollection> matches)
{
    beginResetModel();
    m_matches = std::move(matches);
    m_rows = m_matches ? m_matches->count() : 0;
    endResetModel();
}
QString SearchResultModel::cellText(int row, int column) const
{
    if (!m_matches || row < 0 || row >= m_rows)
        return {};
    if (column == 0)
        return QStringLiteral("(%1)").arg(row + 1);
    if (column == 1)
        return m_matches->text(row);
    if (column - 1 <= m_matches->groupCount())
        return m_matches->text(row, column - 1);
    return {};
}
