#pragma once

#include <QStyledItemDelegate>
#include <QTableView>

// A report-style list: grid lines, no row header, rows of one fixed height, several rows
// selectable at once with the highlight of a selected row painted on its first cell only, the
// selection visible without the focus, column headers that react to clicks like buttons with
// nothing bound to them. Rows have one uniform height, so a model of millions of rows costs
// no per-row storage in the view.
class ReportList : public QTableView
{
    Q_OBJECT

public:
    explicit ReportList(QWidget* parent = nullptr);

    // The row height, as an item image list of one 1 x h image gives it; 0 means no image
    // list: rows take the height of the font.
    int itemRowHeight() const { return m_itemRowHeight; }
    void setItemRowHeight(int height);

    void setTextColor(const QColor& color);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyRowHeight();

    int m_itemRowHeight = 0;
};

// Paints the selection highlight of a row on its first cell only.
class FirstCellSelectionDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
