#pragma once

#include "MatchCollection.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

// The rows of the result list, answered on demand from the match collection of the last
// search run: column 0 "(i)", column 1 the match text, column j + 1 the text of sub-match j.
// No per-row or per-cell object exists; a cell's text is made only when it is asked for.
// The column titles are kept as the list's own columns: the run deletes them before it runs
// and gives the new ones with its rows (showResult).
//
// A view is given the rows in pieces of ShownPiece as it scrolls to the end of those it has
// (canFetchMore / fetchMore): a view keeps an entry per row in its header, which for tens of
// millions of rows costs seconds and hundreds of megabytes. Every other reader, the cells, the
// copy of all rows and the column fit, reads all of the rows.
class SearchResultModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Starts with the design-time columns "序号", "匹配文本", "子匹配文本" and no rows.
    explicit SearchResultModel(QObject* parent = nullptr);

    static constexpr int ShownPiece = 1 << 20;

    // The rows given to views so far.
    int rowCount(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    // All rows, one per match, whether given to views yet or not.
    int matchRows() const { return m_rows; }
    // The index of any of the rows, given to views or not, for measuring its cells.
    QModelIndex cellIndex(int row, int column) const { return createIndex(row, column); }
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The list operations of the search run.
    void deleteColumn(int column);     // no effect outside 0..columnCount() - 1
    void deleteColumnsFrom(int first); // deletes columns n - 1 down to `first`, one by one
    void deleteAllRows();              // also lets go of the collection
    QString columnTitle(int column) const;

    std::shared_ptr<const MatchCollection> matches() const { return m_matches; }
    // A run's whole result in one step: one row per match of `matches` (none for null), and
    // `laterTitles` as the columns after column 1. The views see one reset, so they neither take
    // down the columns that stay nor forget their rows twice. The collection is shared with
    // whoever made it, not copied; a cell of a column past the last sub-match is empty.
    //
    // A run of the per-line mode also gives where each line's rows begin: the rows of line k
    // (from 0) are lineFirstRows[k] .. lineFirstRows[k + 1] - 1. Column 0 then reads
    // "(i) 第n行", n counted from 1.
    void showResult(std::shared_ptr<const MatchCollection> matches, const QStringList& laterTitles,
                    std::shared_ptr<const std::vector<int>> lineFirstRows = nullptr);
    // The line (from 0) of a row of a per-line run; -1 otherwise.
    int lineOfRow(int row) const;

    // The whole text of a cell as shown, however long (the view may show a shortened one); the
    // empty text outside the rows and columns.
    QString cellText(int row, int column) const;
    // Appends the text of a cell as copied to `out` without making a text of its own. It is the
    // shown text but for column 0 of a per-line run, which copies as "(i) 第n行" in every language.
    void appendCellText(QString& out, int row, int column) const;
    // Length of a cell's text in UTF-16 units, without making it.
    qsizetype cellLength(int row, int column) const;
    // The text of a cell as a view into the collection's subject; empty for column 0, whose
    // text is not held anywhere (use appendCellText or cellText for it).
    QStringView cellView(int row, int column) const;
    // Length of a cell's text in GB18030 bytes, and whether it is greater than `bytes`; a cell
    // that lies in a stretch of the subject without non-ASCII text is counted without reading it.
    qsizetype cellBytes(int row, int column) const;
    bool cellLongerThan(int row, int column, qsizetype bytes) const;

private:
    bool hasCell(int row, int column) const;
    bool isAsciiSpan(int start, int end) const;
    void appendNumberCell(QString& out, int row) const;
    QString shownNumberCell(int row) const;

    QStringList m_titles;
    QString m_lineLabel;
    std::shared_ptr<const MatchCollection> m_matches;
    std::shared_ptr<const std::vector<int>> m_lineFirstRows;
    int m_rows = 0;
    int m_shownRows = 0;
    // One bit per 64 units of the subject, set where a unit is not ASCII; made at first need.
    mutable std::vector<std::uint64_t> m_nonAsciiBlocks;
    mutable bool m_blocksMade = false;
};
