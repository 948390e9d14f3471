#include "ReferenceAids.h"

#include "AppGlobals.h"
#include "ClassicCatalogueView.h"
#include "MainWindow.h"

void ConnectReferenceAids(MainWindow& window)
{
    // Only these three boxes become the target; the focus on any other component, the subject
    // texts included, leaves the target as it was.
    for (EditBox* box : {window.表达式, window.匹配表达式, window.替换表达式}) {
        QObject::connect(box, &EditBox::gotFocus, &window, [box] { Globals().InsertTarget = box; });
    }
    ConnectCatalogueChoice(window.经典正则组);
}
