#pragma once

#include "ExpressionAnalysis.h"

#include <QAbstractItemModel>

#include <memory>

namespace Explain {

// The explanation tree for a tree view: one row per construct, the construct in column 0 and
// what it matches in column 1. Texts are made only for the rows a view asks for.
class ExplanationModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Column
    {
        SourceColumn,
        DescriptionColumn,
        ColumnCount
    };
    // The construct's place in the expression as QPoint(begin, end), end exclusive.
    static constexpr int SourceRangeRole = Qt::UserRole + 1;

    explicit ExplanationModel(QObject* parent = nullptr);

    // Shows `analysis` in place of what was shown (a reset: views keep nothing of the old tree).
    void setAnalysis(std::shared_ptr<const ExpressionAnalysis> analysis);
    const std::shared_ptr<const ExpressionAnalysis>& analysis() const { return m_analysis; }

    // The row of explanation line `line`; invalid for -1 or a line that is not there.
    QModelIndex indexOfLine(int line, int column = SourceColumn) const;
    // The explanation line of a row; -1 for an invalid index.
    int lineOf(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const std::vector<int>& childLines(const QModelIndex& parent) const;

    std::shared_ptr<const ExpressionAnalysis> m_analysis;
};

} // namespace Explain
