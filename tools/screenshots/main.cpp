// Renders the main window offscreen (in English with --lang en) and writes one PNG per page, at the design
// size and maximised on a 1280 x 1024 screen, and more of the search page at the design size: its matches
// highlighted with a result row selected, a rejected expression marked, a search that lasts with
// its progress in the header and after it was stopped, and a GBK file opened into 搜索文本, as it
// opens and with invisible characters shown:
//   <folder>/page<N>-design.png, <folder>/page<N>-maximised.png   (N = 0, 1, 2)
//   <folder>/search-highlight.png, <folder>/search-error.png
//   <folder>/search-progress.png, <folder>/search-stopped.png
//   <folder>/files-gbk-open.png, <folder>/files-invisible.png
// and the catalogue's e-mail expression explained: coloured with the bracket beside the caret
// and its partner marked, a hover text over its first class, and the explanation window beside
// the main window:
//   <folder>/explain-colours.png, <folder>/explain-hover.png, <folder>/explain-window.png
// and the per-line mode over a list of dates, and a test set with a failing case beside the
// main window:
//   <folder>/lines-mode.png, <folder>/testset-window.png
// and the step debugger on a greedy match that backtracks, just after it gave a character back:
//   <folder>/debugger-window.png

#include "BoxFileOpener.h"
#include "DebuggerWindow.h"
#include "EditBox.h"
#include "ExplanationWindow.h"
#include "ExpressionAssist.h"
#include "Language.h"
#include "MainWindow.h"
#include "OptionsBar.h"
#include "PageTabs.h"
#include "ReportList.h"
#include "SearchPage.h"
#include "SearchResultModel.h"
#include "TestSetModel.h"
#include "TestSetWindow.h"
#include "ViewOptions.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHelpEvent>
#include <QPainter>
#include <QPixmap>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <cstring>

namespace {

bool writePages(MainWindow& window, const QDir& folder, const QString& suffix)
{
    bool ok = true;
    for (int page = 0; page < window.pageTabs().count(); ++page) {
        window.pageTabs().setCurrentIndex(page);
        QApplication::processEvents();
        const QString path = folder.filePath(QStringLiteral("page%1-%2.png").arg(page).arg(suffix));
        if (!window.grab().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ok = false;
        } else {
            std::printf("%s %dx%d\n", qPrintable(path), window.width(), window.height());
        }
    }
    return ok;
}

bool writeWindow(MainWindow& window, const QDir& folder, const QString& name)
{
    QApplication::processEvents();
    const QString path = folder.filePath(name);
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(path), window.width(), window.height());
    return true;
}

// The search page after a run with 自动预览 ticked: matches highlighted in 搜索文本, the second
// result row selected; then an expression the engine rejects, marked where it fails.
bool writeSearchPictures(MainWindow& window, const QDir& folder)
{
    window.pageTabs().setCurrentIndex(0);
    window.optionsBar().autoPreviewBox()->setChecked(true);
    window.searchPage().subjectBox()->setPlainText(
        QStringLiteral("联系人: alice@example.com, bob@mail.com\n"
                       "备用: carol@corp.com；无效: dave@, @nobody.com\n"
                       "2024-06-11 retry ok@host.com after timeout\n"
                       "aaaa: adjacent matches a a"));
    window.searchPage().expressionBox()->setPlainText(QStringLiteral("(\\w+)@(\\w+)\\.com|a"));
    window.searchPage().runs()->waitUntilShown();
    const QModelIndex second = window.searchPage().resultModel()->index(1, 0);
    window.searchPage().resultList()->selectionModel()->setCurrentIndex(
        second, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    window.searchPage().resultList()->setFocus();
    bool ok = writeWindow(window, folder, QStringLiteral("search-highlight.png"));

    window.searchPage().expressionBox()->setPlainText(QStringLiteral("(\\w+)@([z-a]+)\\.com"));
    window.searchPage().runs()->waitUntilShown();
    window.searchPage().expressionBox()->setFocus();
    ok = writeWindow(window, folder, QStringLiteral("search-error.png")) && ok;
    return ok;
}

// A search that lasts: a thousand quick matches, then a start where a nested loop backtracks.
// Its progress shows in the header with the 停止 label, which then stops it.
bool writeProgressPicture(MainWindow& window, const QDir& folder)
{
    window.pageTabs().setCurrentIndex(0);
    window.optionsBar().autoPreviewBox()->setChecked(true);
    // Short lines: one long line would cost the text box seconds of layout.
    window.searchPage().subjectBox()->setPlainText(
        QStringLiteral("y") + QStringLiteral("a").repeated(1000) + QStringLiteral("\n") +
        QString(QStringLiteral("x").repeated(60) + u'\n').repeated(100));
    window.searchPage().expressionBox()->setPlainText(QStringLiteral("a|(x+x+)+y"));
    QElapsedTimer waited;
    waited.start();
    while (!window.searchPage().stopLabel()->isVisible() && waited.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    bool ok = writeWindow(window, folder, QStringLiteral("search-progress.png"));
    window.searchPage().runs()->stop();
    window.searchPage().runs()->waitUntilShown();
    ok = writeWindow(window, folder, QStringLiteral("search-stopped.png")) && ok;
    return ok;
}

// A log in GBK with CR LF, tabs, trailing blanks and a no-break space, opened into 搜索文本 as
// Ctrl+O opens it; then the same with invisible characters shown.
bool writeFilePictures(MainWindow& window, const QDir& folder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("服务日志.txt"));
    {
        QFile file(path);
        QStringEncoder gbk("GB18030");
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(gbk.encode(QStringLiteral("2024-06-11\t登录成功\t用户=张三  \r\n"
                                                 "2024-06-11\t上传失败\t原因=磁盘已满\r\n"
                                                 "2024-06-12\t退出\u00a0\t用户=李四\r\n"))) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    window.pageTabs().setCurrentIndex(0);
    window.optionsBar().autoPreviewBox()->setChecked(true);
    window.searchPage().expressionBox()->setPlainText(QStringLiteral("\\t(\\S+)\\t"));
    BoxFileOpener* opener = window.searchPage().fileOpener();
    QEventLoop loop;
    QObject::connect(opener, &BoxFileOpener::opened, &loop, &QEventLoop::quit);
    QObject::connect(opener, &BoxFileOpener::refused, &loop, &QEventLoop::quit);
    opener->open(path);
    loop.exec();
    window.searchPage().runs()->waitUntilShown();
    bool ok = writeWindow(window, folder, QStringLiteral("files-gbk-open.png"));
    window.viewOptions().setShowInvisibleCharacters(true);
    ok = writeWindow(window, folder, QStringLiteral("files-invisible.png")) && ok;
    window.viewOptions().setShowInvisibleCharacters(false);
    return ok;
}

bool savePicture(const QPixmap& picture, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    if (!picture.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(path), picture.width(), picture.height());
    return true;
}

// The main window with the visible top-level windows `others` (a tooltip, a tool window) drawn
// where they stand relative to it, on a canvas that holds them all.
QPixmap composed(MainWindow& window, const QList<QWidget*>& others)
{
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    QRect canvas(QPoint(0, 0), window.size());
    for (QWidget* other : others)
        canvas |= QRect(other->mapToGlobal(QPoint(0, 0)) - origin, other->size());
    QPixmap picture(canvas.size());
    picture.fill(QColor(0x6B7B8C));
    QPainter painter(&picture);
    painter.drawPixmap(-canvas.topLeft(), window.grab());
    for (QWidget* other : others)
        painter.drawPixmap(other->mapToGlobal(QPoint(0, 0)) - origin - canvas.topLeft(), other->grab());
    return picture;
}

QWidget* visibleToolTip()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->inherits("QTipLabel"))
            return top;
    }
    return nullptr;
}

// The catalogue's e-mail expression over a few addresses: its colours with the caret after its
// first "(" (the bracket and its partner marked), a hover text over its first class, and the
// explanation window beside the main window.
bool writeExplanationPictures(MainWindow& window, const QDir& folder)
{
    window.pageTabs().setCurrentIndex(0);
    window.optionsBar().autoPreviewBox()->setChecked(true);
    window.searchPage().subjectBox()->setPlainText(
        QStringLiteral("联系人: alice@example.com, bob.li@mail.example.cn\n无效: dave@, @nobody.com"));
    EditBox* expression = window.searchPage().expressionBox();
    expression->setPlainText(QStringLiteral("\\w+([-+.]\\w+)*@\\w+([-.]\\w+)*\\.\\w+([-.]\\w+)*"));
    window.searchPage().runs()->waitUntilShown();
    expression->setFocus();
    QTextCursor caret = expression->textCursor();
    caret.setPosition(4);
    expression->setTextCursor(caret);
    bool ok = writeWindow(window, folder, QStringLiteral("explain-colours.png"));

    QTextCursor at(expression->document());
    at.setPosition(5);
    const QPoint point = expression->cursorRect(at).center();
    QHelpEvent help(QEvent::ToolTip, point, expression->viewport()->mapToGlobal(point));
    QApplication::sendEvent(expression->viewport(), &help);
    QApplication::processEvents();
    QWidget* tip = visibleToolTip();
    if (!tip)
        std::fprintf(stderr, "no hover text shown\n");
    ok = tip && savePicture(composed(window, {tip}), folder, QStringLiteral("explain-hover.png")) && ok;
    if (tip)
        tip->hide();

    // Room on the right of the main window for the explanation window to open beside it.
    window.move(8, window.y());
    QApplication::processEvents();
    window.explanationWindow().setWanted(true);
    QApplication::processEvents();
    ok = savePicture(composed(window, {&window.explanationWindow()}), folder,
                     QStringLiteral("explain-window.png")) &&
         ok;
    window.explanationWindow().setWanted(false);
    return ok;
}

// Dates one per line searched line by line, and the test set of the same expression with one
// case it fails, its window beside the main window.
bool writeTestSetPictures(MainWindow& window, const QDir& folder)
{
    window.pageTabs().setCurrentIndex(0);
    window.optionsBar().autoPreviewBox()->setChecked(true);
    SearchPage& page = window.searchPage();
    page.subjectBox()->setPlainText(
        QStringLiteral("2024-01-31\n2024-1-31\n1999-12-01\n日期：2024-02-29\n2023-13-01"));
    page.expressionBox()->setPlainText(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    page.setLineMode(true);
    page.runs()->waitUntilShown();
    bool ok = writeWindow(window, folder, QStringLiteral("lines-mode.png"));

    auto testCase = [](const QString& text, TestCase::Expect expect, const QString& note) {
        TestCase c;
        c.text = text;
        c.expect = expect;
        c.note = note;
        return c;
    };
    TestCase whole =
        testCase(QStringLiteral("2024-01-31"), TestCase::Expect::Match, QStringLiteral("年月日"));
    whole.match = QStringLiteral("2024-01-31");
    window.testSetWindow().setTestSet(
        {QStringLiteral("日期"),
         {},
         {},
         {whole, testCase(QStringLiteral("1999-12-01"), TestCase::Expect::Match, {}),
          testCase(QStringLiteral("2024-1-31"), TestCase::Expect::NoMatch, QStringLiteral("月份要两位")),
          testCase(QStringLiteral("2023-13-01"), TestCase::Expect::NoMatch, QStringLiteral("没有13月")),
          testCase(QStringLiteral("日期：2024-02-29"), TestCase::Expect::NoMatch,
                   QStringLiteral("前面有别的字"))}});
    window.testSetWindow().runs()->waitUntilShown();
    window.move(8, window.y());
    QApplication::processEvents();
    window.testSetWindow().setWanted(true);
    QApplication::processEvents();
    ok = savePicture(composed(window, {&window.testSetWindow()}), folder,
                     QStringLiteral("testset-window.png")) &&
         ok;
    window.testSetWindow().setWanted(false);
    page.setLineMode(false);
    return ok;
}

// The greedy <(.+)> over two tags: .+ runs to the text's end and gives back until ">" fits.
bool writeDebuggerPicture(MainWindow& window, const QDir& folder)
{
    window.pageTabs().setCurrentIndex(0);
    SearchPage& page = window.searchPage();
    page.subjectBox()->setPlainText(QStringLiteral("<a> 和 <b>"));
    page.expressionBox()->setPlainText(QStringLiteral("<(.+)>"));
    page.runs()->waitUntilShown();
    DebuggerWindow& debugger = window.debuggerWindow();
    debugger.debug(page.expressionBox()->text(), window.optionsBar().matchOptions(),
                   page.subjectBox()->text(), 0);
    debugger.runs()->waitUntilShown();
    // The second backtrack gives one character back; the step after it closes the group on it.
    debugger.nextBacktrack();
    debugger.nextBacktrack();
    debugger.stepForward();
    window.move(8, window.y());
    QApplication::processEvents();
    debugger.setWanted(true);
    QApplication::processEvents();
    const bool ok = savePicture(composed(window, {&debugger}), folder, QStringLiteral("debugger-window.png"));
    debugger.setWanted(false);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    // --lang en: the same pictures of the English window.
    const bool english = argc == 4 && std::strcmp(argv[1], "--lang") == 0 && std::strcmp(argv[2], "en") == 0;
    if (argc != 2 && !english) {
        std::fprintf(stderr, "usage: %s [--lang en] <folder>\n", argv[0]);
        return 2;
    }
    const char* folderName = argv[argc - 1];

    // One offscreen screen of 1280 x 1024 at 96 dpi.
    QTemporaryDir configDir;
    const QString config = configDir.filePath(QStringLiteral("screen.json"));
    {
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        QTextStream(&file) << R"({"screens":[{"name":"screen","x":0,"y":0,"width":1280,"height":1024,)"
                              R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})";
    }
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());

    QApplication app(argc, argv);
    if (english && !installLanguage(app, Language::English)) {
        std::fprintf(stderr, "the English translation is not in the program\n");
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(folderName));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot make %s\n", folderName);
        return 1;
    }

    // The mouse rests outside the window, so no component shows its hover look.
    QCursor::setPos(1279, 1023);

    bool ok = true;
    {
        MainWindow window;
        window.show();
        QApplication::processEvents();
        ok = writePages(window, folder, QStringLiteral("design")) && ok;
        ok = writeSearchPictures(window, folder) && ok;
        ok = writeProgressPicture(window, folder) && ok;
        ok = writeFilePictures(window, folder) && ok;
        ok = writeExplanationPictures(window, folder) && ok;
        ok = writeTestSetPictures(window, folder) && ok;
        ok = writeDebuggerPicture(window, folder) && ok;
        window.close();
    }
    {
        MainWindow window;
        window.showMaximized();
        QApplication::processEvents();
        ok = writePages(window, folder, QStringLiteral("maximised")) && ok;
        window.close();
    }
    return ok ? 0 : 1;
}
