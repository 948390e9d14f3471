#pragma once

#include "WheelNotches.h"

#include <QStyledItemDelegate>
#include <QTableView>

// A report-style list: grid lines, no row header, rows of one fixed height, several rows
// selectable at once with the highlight of a selected row painted on its first cell only, the
// selection visible without the focus, column headers that react to clicks like buttons with
// nothing bound to them. A font larger than the row height (a zoomed list) makes the rows as
// high as the font needs. Rows have one uniform height, so a model of millions of rows costs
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

    // The highlight of a selected row's first cell, the same with and without the focus.
    QColor selectionColor() const { return m_selectionColor; }
    QColor selectionTextColor() const { return m_selectionTextColor; }

signals:
    // Ctrl and the wheel: `steps` notches up (positive, larger) or down (negative, smaller).
    void zoomRequested(int steps);

protected:
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void applyRowHeight();

    int m_itemRowHeight = 0;
    WheelNotches m_wheelNotches; // Ctrl+wheel turns, gathered into zoom steps
    QColor m_selectionColor;
    QColor m_selectionTextColor;
};

// Paints the selection highlight of a row on its first cell only. The list's own palette has a
// transparent highlight, so the style's row panel paints none; this delegate gives the first
// cell the list's selection colours.
class FirstCellSelectionDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
