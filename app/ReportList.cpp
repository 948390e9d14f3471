/*
 * Sets up a table that shows a selected row by its first cell. The constructor saves the palette's
 * selection colours and then makes the palette's highlight transparent; the delegate finds the
 * list through its parent and puts the saved colours back for column 0. Row height is worked out
 * again whenever the font or the configured height changes.
 */
#include "ReportList.h"

#include <QEvent>
#include <QHeaderView>
#include <QWheelEvent>

#include <algorithm>

ReportList::ReportList(QWidget* parent) : QTableView(parent)
{
    setShowGrid(true);
    setWordWrap(false);
    setSortingEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(new FirstCellSelectionDelegate(this));

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Without this the style's own minimum could hold rows higher than the height asked for.
    verticalHeader()->setMinimumSectionSize(1);

    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setSortIndicatorShown(false);
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A click on a header selects nothing: the headers are bound to no action.
    disconnect(header, &QHeaderView::sectionPressed, this, nullptr);
    disconnect(header, &QHeaderView::sectionEntered, this, nullptr);

    QPalette p = palette();
    // Has to be read before the loop below, which overwrites the highlight; afterwards only
    // transparent would be saved.
    m_selectionColor = p.color(QPalette::Active, QPalette::Highlight);
    m_selectionTextColor = p.color(QPalette::Active, QPalette::HighlightedText);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, QColor(0xFF, 0xFF, 0xFF));
        p.setColor(group, QPalette::Highlight, Qt::transparent);
    }
    setPalette(p);
    applyRowHeight();
}

void ReportList::setItemRowHeight(int height)
{
    m_itemRowHeight = height;
    applyRowHeight();
}

void ReportList::setTextColor(const QColor& color)
{
    // Starts from the current palette, so the transparent highlight set by the constructor
    // survives.
    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Text, color);
    setPalette(p);
}

void ReportList::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyRowHeight();
}

void ReportList::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QTableView::wheelEvent(event);
        return;
    }
    // A small turn may not complete a step; then nothing is emitted.
    const int steps = m_wheelNotches.add(event);
    if (steps != 0)
        emit zoomRequested(steps);
    // Accepted even without a step, so that a partial Ctrl turn does not go on to a parent and
    // scroll it.
    event->accept();
}

void ReportList::applyRowHeight()
{
    // Without an image list a row is as high as a line of text with a little room; with one, no
    // lower than that either, so that a larger font is not cut.
    const int fontRow = fontMetrics().height() + 4;
    // With a font 15 high, fontRow is 19: a configured height of 16 gives rows of 19, one of 24
    // gives 24, and 0 gives 19.
    verticalHeader()->setDefaultSectionSize(m_itemRowHeight > 0 ? std::max(m_itemRowHeight, fontRow)
                                                                : fontRow);
}

void FirstCellSelectionDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() != 0) {
        // Clearing the selected state also keeps the text in its normal colour; clearing the focus
        // state drops the focus frame on these cells.
        option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        return;
    }
    // Under a parent that is no ReportList the first cell keeps the palette it came with.
    if (const auto* list = qobject_cast<const ReportList*>(parent())) {
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            option->palette.setColor(group, QPalette::Highlight, list->selectionColor());
            option->palette.setColor(group, QPalette::HighlightedText, list->selectionTextColor());
        }
    }
}
