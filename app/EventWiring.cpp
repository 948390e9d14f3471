#include "EventWiring.h"

#include "BoxActions.h"
#include "MainWindow.h"
#include "ReplacePage.h"
#include "RowCopy.h"
#include "SearchPage.h"

#include <QItemSelectionModel>

namespace {

void searchTextChanged(MainWindow& w)
{
    if (w.自动预览->isChecked())
        RunSearch(w);
}

void replaceTextChanged(MainWindow& w)
{
    if (w.自动预览->isChecked())
        RunReplace(w);
}

// The current row of 搜索结果 (the last one clicked) shows its match in 搜索文本 while it is
// selected.
void resultRowRule(MainWindow& w)
{
    const QItemSelectionModel* selection = w.搜索结果->selectionModel();
    const QModelIndex current = selection->currentIndex();
    if (current.isValid() && selection->isSelected(current))
        ShowMatchOfRow(w, current.row());
}

void optionsBarRule(MainWindow& w, int page)
{
    w.框4->setVisible(page != 2);
}

void onPressed(FormLabel* label, MainWindow& w, void (*action)(MainWindow&))
{
    QObject::connect(label, &FormLabel::pressed, &w, [&w, action] { action(w); });
}

void onPressed(FormLabel* label, MainWindow& w, void (*action)(QPlainTextEdit*), EditBox* box)
{
    QObject::connect(label, &FormLabel::pressed, &w, [action, box] { action(box); });
}

} // namespace

void AutoPreviewDispatch(MainWindow& w)
{
    if (!w.自动预览->isChecked())
        return;
    if (w.选择夹->currentIndex() == 0)
        RunSearch(w);
    else
        RunReplace(w);
}

void WireMainWindowEvents(MainWindow& w)
{
    // clicked is raised by the user's clicks only, not by writes of the ticked state.
    for (QCheckBox* option : {w.忽略大小写, w.匹配多行, w.全局匹配, w.自动预览})
        QObject::connect(option, &QCheckBox::clicked, &w, [&w] { AutoPreviewDispatch(w); });

    QObject::connect(w.选择夹, &QTabWidget::currentChanged, &w,
                     [&w](int page) { optionsBarRule(w, page); });

    for (EditBox* box : {w.搜索文本, w.表达式})
        QObject::connect(box, &QPlainTextEdit::textChanged, &w, [&w] { searchTextChanged(w); });
    for (EditBox* box : {w.替换文本, w.匹配表达式, w.替换表达式})
        QObject::connect(box, &QPlainTextEdit::textChanged, &w, [&w] { replaceTextChanged(w); });

    QItemSelectionModel* resultSelection = w.搜索结果->selectionModel();
    QObject::connect(resultSelection, &QItemSelectionModel::currentChanged, &w, [&w] { resultRowRule(w); });
    QObject::connect(resultSelection, &QItemSelectionModel::selectionChanged, &w, [&w] { resultRowRule(w); });

    onPressed(w.标签19, w, RunSearch);
    onPressed(w.标签26, w, RunReplace);
    onPressed(w.标签13, w, CopyAllRows);
    onPressed(w.标签12, w, CopySelectedRows);

    onPressed(w.标签23, w, ClearBox, w.搜索文本);
    onPressed(w.标签10, w, PasteIntoBox, w.搜索文本);
    onPressed(w.标签11, w, CopyBox, w.搜索文本);
    onPressed(w.标签22, w, ClearBox, w.表达式);
    onPressed(w.标签8, w, PasteIntoBox, w.表达式);
    onPressed(w.标签9, w, CopyBox, w.表达式);
    onPressed(w.标签27, w, ClearBox, w.替换文本);
    onPressed(w.标签20, w, PasteIntoBox, w.替换文本);
    onPressed(w.标签21, w, CopyBox, w.替换文本);
    onPressed(w.标签25, w, ClearBox, w.匹配表达式);
    onPressed(w.标签14, w, PasteIntoBox, w.匹配表达式);
    onPressed(w.标签15, w, CopyBox, w.匹配表达式);
    onPressed(w.标签24, w, ClearBox, w.替换表达式);
    onPressed(w.标签16, w, PasteIntoBox, w.替换表达式);
    onPressed(w.标签17, w, CopyBox, w.替换表达式);
    onPressed(w.标签18, w, CopyBox, w.替换结果);
}
