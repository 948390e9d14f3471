#include "CatalogueComboBox.h"

#include <QAbstractItemView>

CatalogueComboBox::CatalogueComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(30);
}

void CatalogueComboBox::showPopup()
{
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
