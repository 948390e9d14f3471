/*
 * Connects opening, saving and exporting to window shortcuts and context menus. Paths and notices
 * go through the hooks in globals(), and an empty path ends a command silently, whether the user
 * cancelled or no hook is set. Opening and saving depend on the current page tab. Saving writes at
 * once and reports its own failure, while an export is handed to the page's exporter, whose
 * finished signal brings the outcome back here.
 */
#include "FileCommands.h"

#include "AppGlobals.h"
#include "BoxFileOpener.h"
#include "EditBox.h"
#include "MainWindow.h"
#include "PageTabs.h"
#include "ReplacePage.h"
#include "ReportList.h"
#include "ResultExport.h"
#include "SearchPage.h"
#include "SearchResultModel.h"
#include "TextFileSave.h"
#include "ViewOptions.h"

#include <QAction>
#include <QCoreApplication>

namespace {

// These values are compared with the page tabs' currentIndex(), so they must follow the order of
// the tabs. An index without a name here, such as 2, makes open, save and Ctrl+E do nothing.
enum Page
{
    SearchPageIndex = 0,
    ReplacePageIndex = 1
};

// Without a FileNotice hook the message is dropped.
void tell(MainWindow& window, const QString& message)
{
    if (globals().FileNotice)
        globals().FileNotice(&window, message);
}

QString chooseOpen(MainWindow& window, const QString& title)
{
    const auto& choose = globals().ChooseOpenPath;
    return choose ? choose(&window, title,
                           QCoreApplication::translate("FileCommands",
                                                       "文本文件 (*.txt *.log *.csv *.tsv);;所有文件 (*)"))
                  : QString();
}

QString chooseSave(MainWindow& window, const QString& title, const QString& filter)
{
    const auto& choose = globals().ChooseSavePath;
    return choose ? choose(&window, title, filter) : QString();
}

// Adding the action to the window makes its shortcut work without any menu. It is returned so that
// the same action can also be put in the context menus.
QAction* addWindowAction(MainWindow& window, const QString& text, const QKeySequence& key)
{
    auto* action = new QAction(text, &window);
    action->setShortcut(key);
    window.addAction(action);
    return action;
}

} // namespace

void openFileIntoCurrentPage(MainWindow& window)
{
    const int page = window.pageTabs().currentIndex();
    BoxFileOpener* opener = page == SearchPageIndex    ? window.searchPage().fileOpener()
                            : page == ReplacePageIndex ? window.replacePage().fileOpener()
                                                       : nullptr;
    // Checked before the path is asked for, so a page that takes no file never brings up the
    // chooser.
    if (!opener)
        return;
    const QString path = chooseOpen(window, QCoreApplication::translate("FileCommands", "打开文本文件"));
    if (!path.isEmpty())
        opener->open(path);
}

void saveReplaceResult(MainWindow& window)
{
    if (window.pageTabs().currentIndex() != ReplacePageIndex)
        return;
    const QString path =
        chooseSave(window, QCoreApplication::translate("FileCommands", "保存替换结果"),
                   QCoreApplication::translate("FileCommands", "文本文件 (*.txt);;所有文件 (*)"));
    if (path.isEmpty())
        return;
    // The result is written with the encoding and line ends that the replace page's opener
    // reports; the user is not asked for either.
    const BoxFileOpener& source = *window.replacePage().fileOpener();
    QString text = window.replacePage().resultBox()->text();
    // Changes the local copy, not the box. "a\nb" with 3 characters becomes "a\r\nb" with 4.
    if (source.crlfLineEnds())
        text.replace(u'\n', QStringLiteral("\r\n"));
    const FileWriteResult result = saveTextFile(path, text, source.encoding());
    if (!result.ok())
        tell(window, describeSaveFailure(path, result));
}

void exportSearchResults(MainWindow& window)
{
    SearchPage& page = window.searchPage();
    // This copy of the shared pointer keeps the collection alive while the path is being chosen,
    // so the export writes the matches present when the command began, even if the model is given
    // others meanwhile.
    const std::shared_ptr<const MatchCollection> matches = page.resultModel()->matches();
    if (!matches) {
        tell(window,
             QCoreApplication::translate("FileCommands", "搜索结果里还没有匹配项目，没有可以导出的内容。"));
        return;
    }
    const QString path =
        chooseSave(window, QCoreApplication::translate("FileCommands", "导出结果"), exportFileFilter());
    // The format is derived from the path finally chosen, so it can't be settled before the
    // chooser returns.
    if (!path.isEmpty())
        page.exporter()->start(path, matches, exportFormatForPath(path));
}

void wireFileCommands(MainWindow& window)
{
    MainWindow* w = &window;
    QAction* open =
        addWindowAction(window, QCoreApplication::translate("FileCommands", "打开文件…"), QKeySequence::Open);
    QAction* save = addWindowAction(window, QCoreApplication::translate("FileCommands", "保存替换结果…"),
                                    QKeySequence::Save);
    QAction* exportRows = addWindowAction(window, QCoreApplication::translate("FileCommands", "导出结果…"),
                                          QKeySequence(Qt::CTRL | Qt::Key_E));
    QObject::connect(open, &QAction::triggered, w, [w] { openFileIntoCurrentPage(*w); });
    QObject::connect(save, &QAction::triggered, w, [w] { saveReplaceResult(*w); });
    // Ctrl+E belongs to the search page; the table's menu works wherever it is shown.
    QObject::connect(exportRows, &QAction::triggered, w, [w] {
        if (w->pageTabs().currentIndex() == SearchPageIndex)
            exportSearchResults(*w);
    });
    // A second action without a shortcut or a page check: Ctrl+E stays with exportRows and its
    // test of the current page.
    auto* menuExport = new QAction(QCoreApplication::translate("FileCommands", "导出结果…"), w);
    QObject::connect(menuExport, &QAction::triggered, w, [w] { exportSearchResults(*w); });

    ReportList* table = window.searchPage().resultList();
    // Under this policy Qt builds the table's menu from its own actions, in the order they are
    // added below.
    table->setContextMenuPolicy(Qt::ActionsContextMenu);
    table->addAction(menuExport);
    table->addAction(window.viewOptions().invisibleCharactersAction());
    QAction* lineMode = window.searchPage().lineModeAction();
    table->addAction(lineMode);

    QAction* invisible = window.viewOptions().invisibleCharactersAction();
    for (EditBox* box : window.editBoxes()) {
        // The two subject boxes are recognised by address; they get the open action, since it
        // loads a file into the current page.
        const bool takesFiles =
            box == window.searchPage().subjectBox() || box == window.replacePage().subjectBox();
        box->setContextActions(takesFiles ? QList<QAction*>{open, invisible} : QList<QAction*>{invisible});
    }
    // Runs after the loop so that the longer list for the search subject, and the save action for
    // the result box, are the last ones set.
    window.searchPage().subjectBox()->setContextActions({open, invisible, lineMode});
    window.replacePage().resultBox()->setContextActions({save, invisible});

    // Connected once here rather than at each export, so repeated exports don't repeat the notice.
    // An empty `failure` means success, which is not announced.
    QObject::connect(window.searchPage().exporter(), &ResultExporter::finished, w,
                     [w](const QString&, const QString& failure) {
                         if (!failure.isEmpty())
                             tell(*w, failure);
                     });
}
