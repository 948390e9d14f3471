/*
 * Presents the lines of an analysis as a two-column tree. Each index carries its line number as
 * internal id, and children, parents and rows are read from the analysis through it, so the model
 * keeps no nodes of its own. Ids mean something only for the analysis they were made from, which
 * is why a new one has to come in through a model reset.
 */
#include "ExplanationModel.h"

#include "ExplanationText.h"

#include <QPoint>

namespace Explain {

namespace {

// childLines() returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<int> NoLines;

} // namespace

ExplanationModel::ExplanationModel(QObject* parent) : QAbstractItemModel(parent) {}

void ExplanationModel::setAnalysis(std::shared_ptr<const ExpressionAnalysis> analysis)
{
    beginResetModel();
    m_analysis = std::move(analysis);
    endResetModel();
}

const std::vector<int>& ExplanationModel::childLines(const QModelIndex& parent) const
{
    if (!m_analysis)
        return NoLines;
    // The invalid index stands for the invisible root, whose children are the top lines.
    if (!parent.isValid())
        return m_analysis->topLines();
    if (parent.column() != SourceColumn)
        return NoLines; // only the first column has children, as views expect
    return m_analysis->lines()[std::size_t(parent.internalId())].children;
}

QModelIndex ExplanationModel::index(int row, int column, const QModelIndex& parent) const
{
    const std::vector<int>& lines = childLines(parent);
    if (row < 0 || std::size_t(row) >= lines.size() || column < 0 || column >= ColumnCount)
        return {};
    return createIndex(row, column, quintptr(lines[std::size_t(row)]));
}

QModelIndex ExplanationModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || !m_analysis)
        return {};
    const int parentLine = m_analysis->lines()[std::size_t(child.internalId())].parent;
    if (parentLine < 0)
        return {};
    // The row here is the parent's place among its own siblings, not the child's. The column is
    // the source column because childLines() gives children to no other.
    return createIndex(m_analysis->lines()[std::size_t(parentLine)].row, SourceColumn, quintptr(parentLine));
}

int ExplanationModel::rowCount(const QModelIndex& parent) const
{
    return static_cast<int>(childLines(parent).size());
}

int ExplanationModel::columnCount(const QModelIndex&) const
{
    return ColumnCount;
}

QVariant ExplanationModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_analysis)
        return {};
    const int line = int(index.internalId());
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == SourceColumn ? lineSource(*m_analysis, line)
                                              : lineDescription(*m_analysis, line);
    case Qt::ToolTipRole:
        return lineText(*m_analysis, line);
    case SourceRangeRole: {
        const ExplanationLine& l = m_analysis->lines()[std::size_t(line)];
        return QPoint(l.begin, l.end);
    }
    default:
        return {};
    }
}

QVariant ExplanationModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case SourceColumn:
        //: Column title: the construct as the expression writes it
        return tr("写法");
    case DescriptionColumn:
        //: Column title: what the construct matches
        return tr("说明");
    default:
        return {};
    }
}

QModelIndex ExplanationModel::indexOfLine(int line, int column) const
{
    if (!m_analysis || line < 0 || std::size_t(line) >= m_analysis->lines().size() || column < 0 ||
        column >= ColumnCount)
        return {};
    // Row and id must be what index() gives for the same line, or views would take the two for
    // different items.
    return createIndex(m_analysis->lines()[std::size_t(line)].row, column, quintptr(line));
}

int ExplanationModel::lineOf(const QModelIndex& index) const
{
    // An index of another model, such as a proxy, carries an id with another meaning, so it is
    // turned away.
    return index.isValid() && index.model() == this ? int(index.internalId()) : -1;
}

} // namespace Explain
