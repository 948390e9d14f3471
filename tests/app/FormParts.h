#pragma once

// The form's components as a user names them: found by their objectName below a window (the
// window's own code never looks a component up by name), whichever part of the window owns
// them. A name that the form does not have stops the test program, naming it.

#include "CatalogueComboBox.h"
#include "EditBox.h"
#include "FormLabels.h"
#include "MainWindow.h"
#include "OptionsBar.h"
#include "PageTabs.h"
#include "ReplacePage.h"
#include "ReportList.h"
#include "SearchPage.h"
#include "SearchResultModel.h"
#include "SplitterBar.h"
#include "SymbolBar.h"
#include "SymbolButton.h"
#include "SyntaxPage.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QStandardItemModel>

template <class T> T* formPart(const QWidget& form, const char* name)
{
    T* found = form.findChild<T*>(QString::fromUtf8(name));
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// Waits, through the pages' signals, until the runs of both pages have ended and shown their
// results; false when one has not after four minutes (a run that never ends). A replacement
// over 50 MB takes over half a minute under the sanitizers, and more while the machine is busy.
inline bool waitForRuns(const MainWindow& window)
{
    for (BackgroundRun* runs : {window.searchPage().runs(), window.replacePage().runs()}) {
        while (runs->running()) {
            QSignalSpy finished(runs, &BackgroundRun::finished);
            if (!finished.wait(240000))
                return false;
        }
    }
    return true;
}

inline EditBox* editBox(const QWidget& form, const char* name)
{
    return formPart<EditBox>(form, name);
}

inline FormLabel* formLabel(const QWidget& form, const char* name)
{
    return formPart<FormLabel>(form, name);
}

inline QCheckBox* checkBox(const QWidget& form, const char* name)
{
    return formPart<QCheckBox>(form, name);
}

inline SplitterBar* splitterBar(const QWidget& form, const char* name)
{
    return formPart<SplitterBar>(form, name);
}

inline ReportList* reportList(const QWidget& form, const char* name)
{
    return formPart<ReportList>(form, name);
}

inline HyperlinkBox* hyperlinkBox(const QWidget& form, const char* name)
{
    return formPart<HyperlinkBox>(form, name);
}

inline CatalogueComboBox* catalogueBox(const QWidget& form)
{
    return formPart<CatalogueComboBox>(form, "经典正则组");
}

inline SymbolButton* symbolTemplate(const QWidget& form)
{
    return formPart<SymbolButton>(form, "符_");
}
