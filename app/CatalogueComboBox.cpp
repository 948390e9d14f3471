#include "CatalogueComboBox.h"

#include <QAbstractItemView>
#include <QScrollBar>

#include <algorithm>

CatalogueComboBox::CatalogueComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(30);
}

void CatalogueComboBox::showPopup()
{
    // As wide as the longest title, so that none is cut in the middle.
    QAbstractItemView* list = view();
    int widest = MinimumPopupWidth;
    if (model()->rowCount() > 0) {
        widest = std::max(widest, list->sizeHintForColumn(modelColumn()) + 2 * list->frameWidth());
        if (count() > maxVisibleItems())
            widest += list->verticalScrollBar()->sizeHint().width();
    }
    list->setMinimumWidth(widest);
    QComboBox::showPopup();
    QWidget* popup = view()->window();
    if (popup && popup != window() && popup->height() < MinimumPopupHeight) {
        const QRect below = popup->geometry();
        // A list opened above the box grows upward, one opened below it grows downward.
        const bool above = below.bottom() < mapToGlobal(QPoint(0, 0)).y();
        QRect r = below;
        r.setHeight(MinimumPopupHeight);
        if (above)
            r.moveBottom(below.bottom());
        popup->setGeometry(r);
    }
}
