#include "SearchPage.h"

#include "AppGlobals.h"
#include "BoxText.h"
#include "FitColumnWidths.h"
#include "MainWindow.h"
#include "SearchRun.h"

void RunSearch(MainWindow& window)
{
    RegexRunner runner(Globals().EngineFactory);
    if (!Globals().ReadyFlag)
        return;

    const SearchInputs inputs{BoxText(window.表达式), window.忽略大小写->isChecked(),
                              window.匹配多行->isChecked(), window.全局匹配->isChecked(),
                              BoxText(window.搜索文本)};
    const SearchOutcome outcome = SearchRun(runner, inputs, *window.searchResultModel);

    const QColor colour = QColor::fromRgb(outcome.colour);
    if (outcome.colour == SearchOutcome::Red) {
        window.标签3->setText(outcome.caption);
        window.标签3->setTextColor(colour);
    } else {
        window.标签3->setTextColor(colour);
        window.标签3->setText(outcome.caption);
    }
    if (outcome.fitColumnWidths)
        FitColumnWidths(window.搜索结果);
    // The runner goes here; the list keeps the collection it shares with it.
}
