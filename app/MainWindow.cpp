#include "MainWindow.h"

#include "AppGlobals.h"
#include "ClassicCatalogueView.h"
#include "DebuggerWindow.h"
#include "DebuggerWiring.h"
#include "EventWiring.h"
#include "ExplanationWindow.h"
#include "ExplanationWiring.h"
#include "FileCommands.h"
#include "OptionsBar.h"
#include "PageTabs.h"
#include "ReferenceAids.h"
#include "ReplacePage.h"
#include "ReportList.h"
#include "SearchPage.h"
#include "SettingsBinding.h"
#include "SymbolBar.h"
#include "SyntaxPage.h"
#include "SyntaxReferenceView.h"
#include "TestSetWindow.h"
#include "TestSetWiring.h"
#include "TutorialLinks.h"
#include "ViewOptions.h"
#include "WindowFit.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

struct MainWindow::Parts
{
    SymbolBar* symbolBar = nullptr;
    OptionsBar* optionsBar = nullptr;
    PageTabs* tabs = nullptr;
    SearchPage* searchPage = nullptr;
    ReplacePage* replacePage = nullptr;
    SyntaxPage* syntaxPage = nullptr;
    WindowPlacement* placement = nullptr;
    ViewOptions* viewOptions = nullptr;
    ExplanationWindow* explanation = nullptr;
    TestSetWindow* testSet = nullptr;
    DebuggerWindow* debugger = nullptr;

    // The rectangles of FormGeometry outside the box sections, with their components; the three
    // page frames share one rectangle (the layout keeps them equal, so reading any gives it).
    std::vector<RectBinding> rectBindings() const
    {
        std::vector<RectBinding> bindings = symbolBar->rectBindings();
        for (const RectBinding& b : optionsBar->rectBindings())
            bindings.push_back(b);
        bindings.push_back({&FormGeometry::选择夹, tabs});
        for (QWidget* page : {static_cast<QWidget*>(searchPage), static_cast<QWidget*>(replacePage),
                              static_cast<QWidget*>(syntaxPage)})
            bindings.push_back({&FormGeometry::pageFrame, page});
        for (const RectBinding& b : syntaxPage->rectBindings())
            bindings.push_back(b);
        return bindings;
    }
};

MainWindow::MainWindow(QWidget* parent) : QWidget(parent), m_parts(std::make_unique<Parts>())
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(tr("Tarsel正则调试器"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    buildForm();
    m_parts->placement = new WindowPlacement(*this);
    placement().setFrame(placement().centredFrame(DesignFrameSize));
    setMinimumSize(minimumClientSize());
    // The order matters: the form exists before anything is connected to it, and the
    // created handling comes last.
    wireMainWindowEvents(*this);
    wireFileCommands(*this);
    connectReferenceAids(*this);
    wireExplanation(*this);
    wireTestSets(*this);
    wireDebugger(*this);
    useDesktopOpenerForTutorials();
    onCreated();
}

MainWindow::~MainWindow()
{
    // The components go while the window still knows its parts: a handler that a component's
    // destruction might set off reaches the other parts through the window.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void MainWindow::buildForm()
{
    Parts& p = *m_parts;
    p.symbolBar = new SymbolBar(this);
    p.optionsBar = new OptionsBar(this);
    p.tabs = new PageTabs(this);
    p.tabs->setObjectName(QStringLiteral("选择夹"));
    p.searchPage = new SearchPage(p.tabs);
    p.replacePage = new ReplacePage(p.tabs);
    p.syntaxPage = new SyntaxPage(p.tabs);
    p.tabs->setPageFrames({p.searchPage, p.replacePage, p.syntaxPage},
                          {tr("正则搜索"), tr("正则替换"), tr("正则语法")});
    p.tabs->setCurrentIndex(1);
    // The options bar lies over the tab strip, to the right of the page tabs.
    p.optionsBar->raise();
    applyFormGeometry(designFormGeometry());
    p.optionsBar->fitOptionTexts();

    p.viewOptions = new ViewOptions(this);
    for (EditBox* box : editBoxes())
        p.viewOptions->addEditBox(box);
    p.viewOptions->addResultList(p.searchPage->resultList(), p.searchPage->resultCells());

    p.explanation = new ExplanationWindow(this);
    p.testSet = new TestSetWindow(this);
    p.debugger = new DebuggerWindow(this);

    for (SplitterBar* bar : splitterBars())
        connect(bar, &SplitterBar::dragged, this,
                [this, bar](int oldTop, int newTop) { onSplitterDragged(bar, oldTop, newTop); });
}

SymbolBar& MainWindow::symbolBar() const
{
    return *m_parts->symbolBar;
}

OptionsBar& MainWindow::optionsBar() const
{
    return *m_parts->optionsBar;
}

PageTabs& MainWindow::pageTabs() const
{
    return *m_parts->tabs;
}

SearchPage& MainWindow::searchPage() const
{
    return *m_parts->searchPage;
}

ReplacePage& MainWindow::replacePage() const
{
    return *m_parts->replacePage;
}

SyntaxPage& MainWindow::syntaxPage() const
{
    return *m_parts->syntaxPage;
}

ExplanationWindow& MainWindow::explanationWindow() const
{
    return *m_parts->explanation;
}

TestSetWindow& MainWindow::testSetWindow() const
{
    return *m_parts->testSet;
}

DebuggerWindow& MainWindow::debuggerWindow() const
{
    return *m_parts->debugger;
}

WindowPlacement& MainWindow::placement() const
{
    return *m_parts->placement;
}

QList<SplitterBar*> MainWindow::splitterBars() const
{
    return searchPage().splitterBars() + replacePage().splitterBars();
}

QList<EditBox*> MainWindow::editBoxes() const
{
    return {searchPage().subjectBox(),     searchPage().expressionBox(),   replacePage().subjectBox(),
            replacePage().expressionBox(), replacePage().replacementBox(), replacePage().resultBox()};
}

ViewOptions& MainWindow::viewOptions() const
{
    return *m_parts->viewOptions;
}

FormGeometry MainWindow::readFormGeometry() const
{
    FormGeometry g;
    readRects(m_parts->rectBindings(), g);
    g.searchPage = searchPage().sectionGeometry();
    g.replacePage = replacePage().sectionGeometry();
    return g;
}

void MainWindow::applyFormGeometry(const FormGeometry& g)
{
    applyRects(m_parts->rectBindings(), g);
    searchPage().setSectionGeometry(g.searchPage);
    replacePage().setSectionGeometry(g.replacePage);
}

void MainWindow::LayoutMainWindow()
{
    applyFormGeometry(computeMainLayout(readFormGeometry(), width(), height(), pageTabs().tabHeaderHeight()));
}

void MainWindow::layoutKeepingBoxesOpen()
{
    const int w = width();
    const int h = height();
    const int t = pageTabs().tabHeaderHeight();
    FormGeometry g = computeMainLayout(readFormGeometry(), w, h, t);
    const bool searchMoved = keepBoxesOpen(g.searchPage, g.pageFrame.height, boxLineHeight());
    const bool replaceMoved = keepBoxesOpen(g.replacePage, g.pageFrame.height, boxLineHeight());
    if (searchMoved || replaceMoved)
        g = computeMainLayout(g, w, h, t);
    applyFormGeometry(g);
}

void MainWindow::onSplitterDragged(SplitterBar* bar, int /*oldTop*/, int newTop)
{
    bar->setTop(newTop);
    layoutKeepingBoxesOpen();
}

void MainWindow::onCreated()
{
    LoadSettings(*this);
    keepPlacementUsable();
    BuildSyntaxReference(*this);
    BuildClassicCatalogue(*this);
    // The syntax list takes the row height of the result list.
    syntaxPage().syntaxList()->setItemRowHeight(searchPage().resultList()->itemRowHeight());
    globals().ReadyFlag = true;
}

QSize MainWindow::minimumClientSize() const
{
    const FormGeometry design = designFormGeometry();
    const int pageTop = design.符框.height + pageTabs().tabHeaderHeight() + 4;
    // The page's layout keeps 10 below its last box.
    return {design.框4.left + design.框4.width,
            pageTop + design.replacePage.back().box.top + boxLineHeight() + 10};
}

int MainWindow::boxLineHeight() const
{
    const EditBox* box = replacePage().resultBox();
    return box->fontMetrics().lineSpacing() + 2 * box->frameWidth() +
           2 * int(box->document()->documentMargin());
}

void MainWindow::keepPlacementUsable()
{
    // A maximised or minimised window ignores the stored rectangle and keeps the design placement
    // for the normal state.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))
        return;
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect primaryArea = primary ? primary->availableGeometry() : QRect(0, 0, 1024, 768);
    // The stored values as they were read, before the minimum size could round them up.
    const QRect stored = placement().requestedFrame();
    const QRect usable = usableFrame(stored, areas, primaryArea, DesignFrameSize, minimumSize());
    if (usable != stored)
        placement().setFrame(usable);
}

void MainWindow::onAboutToBeDestroyed()
{
    if (m_saved)
        return;
    m_saved = true;
    SaveSettings(*this);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    onAboutToBeDestroyed();
    // A run in progress is given up: its worker ends at the engine's next reading of its flag,
    // and nothing of it is shown.
    searchPage().runs()->giveUp();
    replacePage().runs()->giveUp();
    event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Esc stops a run in progress; with none (or once it is stopping) it closes the window.
        bool stopped = false;
        for (BackgroundRun* runs : {searchPage().runs(), replacePage().runs()}) {
            if (runs->running() && !runs->stopping()) {
                runs->stop();
                stopped = true;
            }
        }
        if (!stopped)
            close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutKeepingBoxesOpen();
}
