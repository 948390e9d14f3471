#include "EventWiring.h"

#include "FitColumnWidths.h"
#include "MainWindow.h"
#include "OptionsBar.h"
#include "PageTabs.h"
#include "ReplacePage.h"
#include "RunReplace.h"
#include "RunSearch.h"
#include "SearchPage.h"
#include "SearchResultModel.h"
#include "ViewOptions.h"

namespace {

void runSearch(MainWindow& w)
{
    RunSearch(w.searchPage(), w.optionsBar().matchOptions());
}

void runReplace(MainWindow& w)
{
    RunReplace(w.replacePage(), w.optionsBar().matchOptions());
}

} // namespace

void AutoPreviewDispatch(MainWindow& w)
{
    if (!w.optionsBar().autoPreview())
        return;
    if (w.pageTabs().currentIndex() == 0)
        runSearch(w);
    else
        runReplace(w);
}

void wireMainWindowEvents(MainWindow& w)
{
    QObject::connect(&w.optionsBar(), &OptionsBar::optionClicked, &w, [&w] { AutoPreviewDispatch(w); });

    // The options-bar rule: the bar and its components are hidden on the syntax page.
    QObject::connect(&w.pageTabs(), &QTabWidget::currentChanged, &w,
                     [&w](int page) { w.optionsBar().setVisible(page != 2); });

    // The text-changed rules run the preview whatever page is current; the run labels run
    // whether or not 自动预览 is ticked.
    QObject::connect(&w.searchPage(), &SearchPage::inputChanged, &w, [&w] {
        if (w.optionsBar().autoPreview())
            runSearch(w);
    });
    QObject::connect(&w.replacePage(), &ReplacePage::inputChanged, &w, [&w] {
        if (w.optionsBar().autoPreview())
            runReplace(w);
    });
    QObject::connect(&w.searchPage(), &SearchPage::runRequested, &w, [&w] { runSearch(w); });
    // The widths fitted to the cells' texts at the former font no longer fit them.
    QObject::connect(&w.viewOptions(), &ViewOptions::zoomChanged, &w, [&w] {
        if (w.searchPage().resultModel()->rowCount() > 0)
            FitColumnWidths(w.searchPage().resultList());
    });
    QObject::connect(&w.searchPage(), &SearchPage::lineModeChanged, &w, [&w] {
        if (w.optionsBar().autoPreview())
            runSearch(w);
    });
    QObject::connect(&w.replacePage(), &ReplacePage::runRequested, &w, [&w] { runReplace(w); });
}
