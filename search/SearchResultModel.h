#pragma once

#include "MatchCollection.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <memory>

// The rows of the result list, answered on demand from the match collection of the last
// search run: column 0 "(i)", column 1 the match text, column j + 1 the text of sub-match j.
// No per-row or per-cell object exists. The column titles are kept as the list's own
// columns, so the run can delete and append them as a report-style list allows.
class SearchResultModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Starts with the design-time columns "序号", "匹配文本", "子匹配文本" and no rows.
    explicit SearchResultModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The list operations of the search run.
    void deleteColumnsFrom(int first);          // delete columns first..n-1, the last first
    void deleteAllRows();
    void appendColumn(const QString& title);
    void setColumnTitle(int column, const QString& title);
    QString columnTitle(int column) const;
    // Shows every match of the collection as one row; the collection is shared, not copied.
    void setMatches(std::shared_ptr<const MatchCollection> matches);
    std::shared_ptr<const MatchCollection> matches() const { return m_matches; }

    // The whole text of a cell, however long (the view may show a shortened one).
    QString cellText(int row, int column) const;

private:
    QStringList m_titles;
    std::shared_ptr<const MatchCollection> m_matches;
    int m_rows = 0;
};
