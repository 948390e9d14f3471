/*
 * Connects three actions to the debugger window: a key, an entry for the result table and an entry
 * for the text box's menu. Each ends in debugRow() or debugAtCaret(), which choose the text, the
 * start and the line marks, and debugFrom() then narrows these to one line if needed and starts
 * the trace. The expression and options are read at that moment, so they may differ from those
 * that produced the row.
 */
#include "DebuggerWiring.h"

#include "DebuggerWindow.h"
#include "EditBox.h"
#include "LineSearch.h"
#include "MainWindow.h"
#include "OptionsBar.h"
#include "PageTabs.h"
#include "ReportList.h"
#include "SearchPage.h"
#include "SearchResultModel.h"

#include <QAction>
#include <QCoreApplication>

namespace {

// Debugs from `start` in `text`, or, in the per-line mode, in the line of `text` that holds it.
void debugFrom(MainWindow& window, const QString& text, int start, const LineSearch* lines)
{
    QString subject = text;
    if (lines && lines->lineCount() > 0) {
        // For a line from 20 to 35, a start of 25 becomes 5 in the line's own text. A start beyond
        // the line's end, such as 36, is held at 15, the end of the subject.
        const SubjectRange line = lines->line(lines->lineAt(start));
        subject = text.mid(line.start, line.end - line.start);
        start = std::clamp(start - line.start, 0, int(subject.size()));
    }
    SearchPage& page = window.searchPage();
    DebuggerWindow& debugger = window.debuggerWindow();
    debugger.debug(page.expressionBox()->text(), window.optionsBar().matchOptions(), subject, start);
    debugger.setWanted(true);
}

void debugRow(MainWindow& window, int row)
{
    SearchPage& page = window.searchPage();
    // There may be no result yet, and the row is -1 when the table has no current item; both end
    // here quietly.
    const std::shared_ptr<const MatchCollection> matches = page.resultModel()->matches();
    if (!matches || row < 0 || row >= matches->count())
        return;
    // The text the run searched, which the box may no longer hold.
    const LineSearch* lines = page.lineMode() ? page.subjectBox()->lineMarks().get() : nullptr;
    debugFrom(window, matches->subject(), matches->start(row), lines);
}

void debugAtCaret(MainWindow& window)
{
    SearchPage& page = window.searchPage();
    const LineSearch* lines = page.lineMode() ? page.subjectBox()->lineMarks().get() : nullptr;
    const QString text = page.subjectBox()->text();
    // Marks of an older text cannot say where its lines are.
    if (lines && lines->lineCount() > 0 && lines->line(lines->lineCount() - 1).end != text.size())
        lines = nullptr;
    const EditBox* box = page.subjectBox();
    // The caret counts in the document, which may hold soft breaks that the text lacks, so it is
    // converted first. With a selection, debugging starts at its beginning.
    debugFrom(window, text, box->textPosition(box->textCursor().selectionStart()), lines);
}

} // namespace

void wireDebugger(MainWindow& window)
{
    // The lambdas below run long after this function has returned, so they copy this pointer. The
    // window is also their context object, which ends the connections with it.
    MainWindow* w = &window;
    SearchPage& page = window.searchPage();
    ReportList* table = page.resultList();

    auto* key = new QAction(QCoreApplication::translate("DebuggerWiring", "单步调试"), w);
    key->setObjectName(QStringLiteral("调试开关"));
    key->setShortcut(QKeySequence(Qt::Key_F5));
    page.addAction(key); // the key works while the search page is shown
    QObject::connect(key, &QAction::triggered, w, [w, table] {
        const QModelIndex current = table->currentIndex();
        // The row counts only while the table has the focus; a row left current there does not
        // take the key from someone typing in the text.
        if (table->hasFocus() && current.isValid())
            debugRow(*w, current.row());
        else
            debugAtCaret(*w);
    });

    auto* row = new QAction(QCoreApplication::translate("DebuggerWiring", "调试此匹配"), w);
    row->setObjectName(QCoreApplication::translate("DebuggerWiring", "调试此匹配"));
    QObject::connect(row, &QAction::triggered, w, [w, table] { debugRow(*w, table->currentIndex().row()); });
    table->addAction(row);

    auto* caret = new QAction(QCoreApplication::translate("DebuggerWiring", "从光标处调试"), w);
    caret->setObjectName(QCoreApplication::translate("DebuggerWiring", "从光标处调试"));
    QObject::connect(caret, &QAction::triggered, w, [w] { debugAtCaret(*w); });
    // The entry is added behind the actions the box already has, which are handed back along with
    // it.
    page.subjectBox()->setContextActions(page.subjectBox()->contextActions() << caret);
}
