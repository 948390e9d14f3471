#include "ReferenceAids.h"

#include "AppGlobals.h"
#include "CatalogueComboBox.h"
#include "ClassicCatalogueView.h"
#include "EditBox.h"
#include "MainWindow.h"
#include "OptionsBar.h"
#include "ReplacePage.h"
#include "SearchPage.h"

void connectReferenceAids(MainWindow& window)
{
    // Only these three boxes become the target; the focus on any other component, the subject
    // texts included, leaves the target as it was.
    const ReplacePage& replace = window.replacePage();
    for (EditBox* box :
         {window.searchPage().expressionBox(), replace.expressionBox(), replace.replacementBox()})
        QObject::connect(box, &EditBox::gotFocus, &window, [box] { globals().InsertTarget = box; });
    connectCatalogueChoice(window.optionsBar().catalogue());
}
