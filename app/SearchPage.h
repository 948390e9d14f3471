#pragma once

#include "BackgroundRun.h"
#include "BoxSections.h"
#include "EditBox.h"
#include "ReportList.h"

#include <QFrame>

class BoxFileOpener;
class QAction;
class ResultCellDelegate;
class ResultExporter;
class SearchResultModel;

// The page "正则搜索", the frame 框1: the text to search, the expression and the result list,
// each with its header, labels and bar. The page does its own box actions ("清空", "粘贴",
// "复制" above the boxes, "复制" and "复选" of the result rows) and shows in 搜索文本 the match
// of the current row of 搜索结果 while it is selected; the search itself is RunSearch's, which the
// window runs on the page's requests.
class SearchPage : public BoxSectionPage<SearchPage>
{
    Q_OBJECT

public:
    explicit SearchPage(QWidget* parent = nullptr);

    EditBox* subjectBox() const { return 搜索文本; }
    // The header of the text box.
    FormLabel* subjectHeader() const { return 标签2; }
    // The header of the expression box.
    FormLabel* expressionHeader() const { return 标签1; }
    EditBox* expressionBox() const { return 表达式; }
    FormLabel* resultCaption() const { return 标签3; }
    // The page's runs, on a worker thread; the newest one wins.
    BackgroundRun* runs() const { return m_runs; }
    // The "停止" label at the right end of the result header, shown while a long run goes on.
    FormLabel* stopLabel() const { return m_stopLabel; }
    // At the right end of the result header while a row of 搜索结果 is current and selected: where
    // its match lies ("第2项：第2行第5列，起12，长3"), the same in whole words as its tooltip.
    FormLabel* matchDetailsLabel() const { return m_detailsLabel; }
    ReportList* resultList() const { return 搜索结果; }
    SearchResultModel* resultModel() const { return m_resultModel; }
    // The cells of 搜索结果: match details in their tooltips, invisible characters on request.
    ResultCellDelegate* resultCells() const { return m_resultCells; }
    // Opens files into 搜索文本 (also those dropped on it).
    BoxFileOpener* fileOpener() const { return m_fileOpener; }
    // Exports the rows of 搜索结果 to files.
    ResultExporter* exporter() const { return m_exporter; }
    QList<SplitterBar*> splitterBars() const { return {分隔条_搜索1, 分隔条_搜索2}; }

    // Selects in 搜索文本 the match of row `row` of 搜索结果 and scrolls it into view, leaving the
    // focus where it is. Nothing for a row outside the list; a match that lies past the end of a
    // text edited since the run is cut at the end.
    void showMatchOfRow(int row);

    // The per-line mode: each line of 搜索文本 is searched as a text of its own, the rows say
    // their line, and the box marks the lines that matched and those that did not. Toggled by
    // the "逐行" label at the right end of the text's header and by lineModeAction() (Ctrl+L).
    bool lineMode() const { return m_lineMode; }
    void setLineMode(bool on);
    QAction* lineModeAction() const { return m_lineModeAction; }
    FormLabel* lineModeLabel() const { return m_lineModeLabel; }

signals:
    // The per-line mode was switched on or off.
    void lineModeChanged(bool on);
    // The text of 搜索文本 or 表达式 has changed.
    void inputChanged();
    // "搜索" was pressed.
    void runRequested();

private:
    friend class BoxSectionPage<SearchPage>;
    static const std::array<BoxSection<SearchPage>, 3>& sections();
    void onPageAction(LabelAction action);
    void showMatchOfCurrentRow();
    void showDetailsOfCurrentRow();

    FormLabel* 标签2 = nullptr;  // header "要搜索的文本"
    FormLabel* 标签23 = nullptr; // "清空" 搜索文本
    FormLabel* 标签10 = nullptr; // "粘贴" 搜索文本
    FormLabel* 标签11 = nullptr; // "复制" 搜索文本
    EditBox* 搜索文本 = nullptr;
    SplitterBar* 分隔条_搜索1 = nullptr;
    FormLabel* 标签1 = nullptr;  // header "正则表达式"
    FormLabel* 标签22 = nullptr; // "清空" 表达式
    FormLabel* 标签8 = nullptr;  // "粘贴" 表达式
    FormLabel* 标签9 = nullptr;  // "复制" 表达式
    EditBox* 表达式 = nullptr;
    SplitterBar* 分隔条_搜索2 = nullptr;
    FormLabel* 标签3 = nullptr;  // header "搜索结果", also the search's count caption
    FormLabel* 标签13 = nullptr; // "复制" all result rows
    FormLabel* 标签12 = nullptr; // "复选" selected result rows
    FormLabel* 标签19 = nullptr; // "搜索" run label
    ReportList* 搜索结果 = nullptr;
    SearchResultModel* m_resultModel = nullptr;
    ResultCellDelegate* m_resultCells = nullptr;
    BackgroundRun* m_runs = nullptr;
    BoxFileOpener* m_fileOpener = nullptr;
    ResultExporter* m_exporter = nullptr;
    FormLabel* m_stopLabel = nullptr;
    FormLabel* m_lineModeLabel = nullptr;
    FormLabel* m_detailsLabel = nullptr;
    QAction* m_lineModeAction = nullptr;
    bool m_lineMode = false;
};
