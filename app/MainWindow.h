#pragma once

#include "CatalogueComboBox.h"
#include "EditBox.h"
#include "FormLabels.h"
#include "MainLayout.h"
#include "PageTabs.h"
#include "ReportList.h"
#include "SplitterBar.h"
#include "SymbolButton.h"

#include <QCheckBox>
#include <QFrame>
#include <QWidget>

class QStandardItemModel;
class SearchResultModel;

// The main window. Its construction builds the form and ends with the created handling
// (restore the settings, build the syntax reference and the catalogue, raise ReadyFlag);
// every way of closing it passes once through the about-to-be-destroyed handling (save).
// The components carry the form's names as member names and objectNames; the window has no
// Qt layouts: LayoutMainWindow places the components on every size change and after every
// splitter drag.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // The window's frame size in the form; the window opens centred at this size.
    static constexpr QSize DesignFrameSize{684, 600};

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Places and sizes the components from the client size and the tops of the five bars.
    void LayoutMainWindow();

    // The splitter handling: the bar takes the new top, then the layout runs.
    void onSplitterDragged(SplitterBar* bar, int oldTop, int newTop);

    // Symbol bar and options bar, children of the window.
    QFrame* 符框 = nullptr;            // symbol bar
    SymbolButton* 符_ = nullptr;       // hidden template of the symbol buttons
    QFrame* 框4 = nullptr;             // options bar, over the strip right of the page tabs
    CatalogueComboBox* 经典正则组 = nullptr;
    QCheckBox* 忽略大小写 = nullptr;
    QCheckBox* 匹配多行 = nullptr;
    QCheckBox* 全局匹配 = nullptr;
    QCheckBox* 自动预览 = nullptr;

    // Pages: 0 "正则搜索", 1 "正则替换", 2 "正则语法", each shown through its frame.
    PageTabs* 选择夹 = nullptr;
    QFrame* 框1 = nullptr;             // search page frame
    QFrame* 框2 = nullptr;             // replace page frame
    QFrame* 框3 = nullptr;             // syntax page frame

    // Search page (框1).
    FormLabel* 标签2 = nullptr;        // header "要搜索的文本"
    FormLabel* 标签23 = nullptr;       // "清空" 搜索文本
    FormLabel* 标签10 = nullptr;       // "粘贴" 搜索文本
    FormLabel* 标签11 = nullptr;       // "复制" 搜索文本
    EditBox* 搜索文本 = nullptr;
    SplitterBar* 分隔条_搜索1 = nullptr;
    FormLabel* 标签1 = nullptr;        // header "正则表达式"
    FormLabel* 标签22 = nullptr;       // "清空" 表达式
    FormLabel* 标签8 = nullptr;        // "粘贴" 表达式
    FormLabel* 标签9 = nullptr;        // "复制" 表达式
    EditBox* 表达式 = nullptr;
    SplitterBar* 分隔条_搜索2 = nullptr;
    FormLabel* 标签3 = nullptr;        // header "搜索结果", also the search's count caption
    FormLabel* 标签13 = nullptr;       // "复制" all result rows
    FormLabel* 标签12 = nullptr;       // "复选" selected result rows
    FormLabel* 标签19 = nullptr;       // "搜索" run label
    ReportList* 搜索结果 = nullptr;    // model: searchResultModel

    // Replace page (框2).
    FormLabel* 标签5 = nullptr;        // header "要替换的文本"
    FormLabel* 标签27 = nullptr;       // "清空" 替换文本
    FormLabel* 标签20 = nullptr;       // "粘贴" 替换文本
    FormLabel* 标签21 = nullptr;       // "复制" 替换文本
    EditBox* 替换文本 = nullptr;
    SplitterBar* 分隔条_替换1 = nullptr;
    FormLabel* 标签6 = nullptr;        // header "匹配表达式"
    FormLabel* 标签25 = nullptr;       // "清空" 匹配表达式
    FormLabel* 标签14 = nullptr;       // "粘贴" 匹配表达式
    FormLabel* 标签15 = nullptr;       // "复制" 匹配表达式
    EditBox* 匹配表达式 = nullptr;
    SplitterBar* 分隔条_替换2 = nullptr;
    FormLabel* 标签4 = nullptr;        // header "替换表达式"
    FormLabel* 标签24 = nullptr;       // "清空" 替换表达式
    FormLabel* 标签16 = nullptr;       // "粘贴" 替换表达式
    FormLabel* 标签17 = nullptr;       // "复制" 替换表达式
    EditBox* 替换表达式 = nullptr;
    SplitterBar* 分隔条_替换3 = nullptr;
    FormLabel* 标签7 = nullptr;        // header "替换结果"
    FormLabel* 标签18 = nullptr;       // "复制" 替换结果
    FormLabel* 标签26 = nullptr;       // "替换" run label
    EditBox* 替换结果 = nullptr;       // read-only

    // Syntax page (框3).
    ReportList* 语法 = nullptr;        // model: syntaxModel, columns "符" and "注释"
    HyperlinkBox* 超级链接框1 = nullptr;  // version, opens the update address
    HyperlinkBox* 超级链接框2 = nullptr;  // beginner's tutorial
    HyperlinkBox* 超级链接框3 = nullptr;  // advanced tutorial

    // The models behind the two report-style lists.
    SearchResultModel* searchResultModel = nullptr;
    QStandardItemModel* syntaxModel = nullptr;

    // The five splitter bars in the settings' order.
    QList<SplitterBar*> splitterBars() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildForm();
    void buildBars();
    void buildSearchPage();
    void buildReplacePage();
    void buildSyntaxPage();
    void placeDesignGeometry();
    FormGeometry readFormGeometry() const;
    void applyFormGeometry(const FormGeometry& g);

    void onCreated();
    void onAboutToBeDestroyed();

    bool m_saved = false;
};
