#pragma once

#include "BackgroundRun.h"
#include "BoxSections.h"
#include "EditBox.h"

#include <QFrame>

class BoxFileOpener;

// The page "正则替换", the frame 框2: the text to rewrite, the expression, the replacement and
// the read-only result, each with its header, labels and bar. The page does its own box actions;
// the substitution is RunReplace's, which the window runs on the page's requests.
class ReplacePage : public BoxSectionPage<ReplacePage>
{
    Q_OBJECT

public:
    explicit ReplacePage(QWidget* parent = nullptr);

    EditBox* subjectBox() const { return 替换文本; }
    // The header of the expression box.
    FormLabel* expressionHeader() const { return 标签6; }
    EditBox* expressionBox() const { return 匹配表达式; }
    EditBox* replacementBox() const { return 替换表达式; }
    EditBox* resultBox() const { return 替换结果; }
    FormLabel* resultCaption() const { return 标签7; }
    // The page's runs, on a worker thread; the newest one wins.
    BackgroundRun* runs() const { return m_runs; }
    // Opens files into 替换文本 (also those dropped on it); 替换结果 is saved in the encoding of
    // the file it opened last.
    BoxFileOpener* fileOpener() const { return m_fileOpener; }
    // The "停止" label at the right end of the result header, shown while a long run goes on.
    FormLabel* stopLabel() const { return m_stopLabel; }
    QList<SplitterBar*> splitterBars() const { return {分隔条_替换1, 分隔条_替换2, 分隔条_替换3}; }

signals:
    // The text of 替换文本, 匹配表达式 or 替换表达式 has changed.
    void inputChanged();
    // "替换" was pressed.
    void runRequested();

private:
    friend class BoxSectionPage<ReplacePage>;
    static const std::array<BoxSection<ReplacePage>, 4>& sections();

    FormLabel* 标签5 = nullptr;  // header "要替换的文本"
    FormLabel* 标签27 = nullptr; // "清空" 替换文本
    FormLabel* 标签20 = nullptr; // "粘贴" 替换文本
    FormLabel* 标签21 = nullptr; // "复制" 替换文本
    EditBox* 替换文本 = nullptr;
    SplitterBar* 分隔条_替换1 = nullptr;
    FormLabel* 标签6 = nullptr;  // header "匹配表达式"
    FormLabel* 标签25 = nullptr; // "清空" 匹配表达式
    FormLabel* 标签14 = nullptr; // "粘贴" 匹配表达式
    FormLabel* 标签15 = nullptr; // "复制" 匹配表达式
    EditBox* 匹配表达式 = nullptr;
    SplitterBar* 分隔条_替换2 = nullptr;
    FormLabel* 标签4 = nullptr;  // header "替换表达式"
    FormLabel* 标签24 = nullptr; // "清空" 替换表达式
    FormLabel* 标签16 = nullptr; // "粘贴" 替换表达式
    FormLabel* 标签17 = nullptr; // "复制" 替换表达式
    EditBox* 替换表达式 = nullptr;
    SplitterBar* 分隔条_替换3 = nullptr;
    FormLabel* 标签7 = nullptr;  // header "替换结果", also the substitution's caption
    FormLabel* 标签18 = nullptr; // "复制" 替换结果
    FormLabel* 标签26 = nullptr; // "替换" run label
    EditBox* 替换结果 = nullptr; // read-only
    BackgroundRun* m_runs = nullptr;
    BoxFileOpener* m_fileOpener = nullptr;
    FormLabel* m_stopLabel = nullptr;
};
