#include "MainWindow.h"

#include "AppGlobals.h"
#include "ClassicCatalogueView.h"
#include "EventWiring.h"
#include "ReferenceAids.h"
#include "SearchResultModel.h"
#include "SettingsBinding.h"
#include "SyntaxReferenceView.h"
#include "TutorialLinks.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

template <typename T, typename... Args>
T* named(const char* name, Args&&... args)
{
    T* widget = new T(std::forward<Args>(args)...);
    widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

QRect toQRect(const LayoutRect& r)
{
    // A size that the arithmetic drove below zero shows as nothing.
    return {r.left, r.top, std::max(0, r.width), std::max(0, r.height)};
}

LayoutRect toLayoutRect(const QRect& r)
{
    return {r.left(), r.top(), r.width(), r.height()};
}

// Each rectangle of the layout with the component it belongs to.
std::vector<std::pair<LayoutRect FormGeometry::*, QWidget*>> geometryBindings(const MainWindow& w)
{
    using G = FormGeometry;
    return {
        {&G::符框, w.符框},
        {&G::选择夹, w.选择夹},
        {&G::框1, w.框1},
        {&G::框2, w.框2},
        {&G::框3, w.框3},
        {&G::标签2, w.标签2},
        {&G::搜索文本, w.搜索文本},
        {&G::分隔条_搜索1, w.分隔条_搜索1},
        {&G::标签1, w.标签1},
        {&G::标签22, w.标签22},
        {&G::标签8, w.标签8},
        {&G::标签9, w.标签9},
        {&G::表达式, w.表达式},
        {&G::分隔条_搜索2, w.分隔条_搜索2},
        {&G::标签3, w.标签3},
        {&G::标签13, w.标签13},
        {&G::标签12, w.标签12},
        {&G::标签19, w.标签19},
        {&G::搜索结果, w.搜索结果},
        {&G::标签5, w.标签5},
        {&G::替换文本, w.替换文本},
        {&G::分隔条_替换1, w.分隔条_替换1},
        {&G::标签6, w.标签6},
        {&G::标签25, w.标签25},
        {&G::标签14, w.标签14},
        {&G::标签15, w.标签15},
        {&G::匹配表达式, w.匹配表达式},
        {&G::分隔条_替换2, w.分隔条_替换2},
        {&G::标签4, w.标签4},
        {&G::标签24, w.标签24},
        {&G::标签16, w.标签16},
        {&G::标签17, w.标签17},
        {&G::替换表达式, w.替换表达式},
        {&G::分隔条_替换3, w.分隔条_替换3},
        {&G::标签7, w.标签7},
        {&G::标签18, w.标签18},
        {&G::标签26, w.标签26},
        {&G::替换结果, w.替换结果},
        {&G::语法, w.语法},
        {&G::超级链接框1, w.超级链接框1},
        {&G::超级链接框2, w.超级链接框2},
        {&G::超级链接框3, w.超级链接框3},
    };
}

QFrame* containerFrame(const char* name, QWidget* parent)
{
    auto* frame = named<QFrame>(name, parent);
    frame->setFrameShape(QFrame::NoFrame);
    return frame;
}

FormLabel* header(const char* name, const QString& text, QWidget* parent)
{
    return named<FormLabel>(name, FormLabel::Kind::Header, text, parent);
}

// Action and run labels are made after their header label, so they lie above it.
FormLabel* action(const char* name, const QString& text, QWidget* parent, int left, int top)
{
    auto* label = named<FormLabel>(name, FormLabel::Kind::Action, text, parent);
    label->setGeometry(left, top, 64, 24);
    return label;
}

FormLabel* run(const char* name, const QString& text, QWidget* parent, int left, int top)
{
    auto* label = named<FormLabel>(name, FormLabel::Kind::Run, text, parent);
    label->setGeometry(left, top, 64, 24);
    return label;
}

QCheckBox* optionBox(const char* name, QWidget* parent, const QRect& rect, bool ticked)
{
    auto* box = named<QCheckBox>(name, QString::fromUtf8(name), parent);
    box->setGeometry(rect);
    box->setChecked(ticked);
    return box;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Tarsel正则调试器"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    buildForm();
    SetWindowFrameGeometry(*this, CentredFrame(*this, DesignFrameSize));
    // The order matters: the form exists before anything is connected to it, and the
    // created handling comes last.
    WireMainWindowEvents(*this);
    ConnectReferenceAids(*this);
    ConnectTutorialLinks(*this);
    onCreated();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildForm()
{
    buildBars();
    选择夹 = named<PageTabs>("选择夹", this);
    框1 = containerFrame("框1", 选择夹);
    框2 = containerFrame("框2", 选择夹);
    框3 = containerFrame("框3", 选择夹);
    buildSearchPage();
    buildReplacePage();
    buildSyntaxPage();
    选择夹->setPageFrames({框1, 框2, 框3}, {QStringLiteral("正则搜索"), QStringLiteral("正则替换"),
                                           QStringLiteral("正则语法")});
    选择夹->setCurrentIndex(1);
    // The options bar lies over the tab strip, to the right of the page tabs.
    框4->raise();
    placeDesignGeometry();

    for (SplitterBar* bar : splitterBars())
        connect(bar, &SplitterBar::dragged, this,
                [this, bar](int oldTop, int newTop) { onSplitterDragged(bar, oldTop, newTop); });
}

void MainWindow::buildBars()
{
    符框 = containerFrame("符框", this);
    符_ = named<SymbolButton>("符_", QStringLiteral("_"), 符框);
    符_->setGeometry(5, 5, 20, 20);
    符_->hide();

    框4 = containerFrame("框4", this);
    框4->setGeometry(184, 32, 488, 20);
    经典正则组 = named<CatalogueComboBox>("经典正则组", 框4);
    经典正则组->setGeometry(0, 0, 160, 20);
    经典正则组->setEditText(QStringLiteral("经典正则表达式"));
    忽略大小写 = optionBox("忽略大小写", 框4, {166, 0, 80, 20}, true);
    匹配多行 = optionBox("匹配多行", 框4, {255, 0, 72, 20}, false);
    全局匹配 = optionBox("全局匹配", 框4, {336, 0, 73, 20}, true);
    自动预览 = optionBox("自动预览", 框4, {419, 0, 73, 20}, true);
}

void MainWindow::buildSearchPage()
{
    QWidget* f = 框1;
    标签2 = header("标签2", QStringLiteral("要搜索的文本"), f);
    标签23 = action("标签23", QStringLiteral("清空"), f, 8, 8);
    标签10 = action("标签10", QStringLiteral("粘贴"), f, 71, 8);
    标签11 = action("标签11", QStringLiteral("复制"), f, 134, 8);
    搜索文本 = named<EditBox>("搜索文本", f);
    分隔条_搜索1 = named<SplitterBar>("分隔条_搜索1", f);

    标签1 = header("标签1", QStringLiteral("正则表达式"), f);
    标签22 = action("标签22", QStringLiteral("清空"), f, 8, 148);
    标签8 = action("标签8", QStringLiteral("粘贴"), f, 71, 148);
    标签9 = action("标签9", QStringLiteral("复制"), f, 134, 148);
    表达式 = named<EditBox>("表达式", f);
    分隔条_搜索2 = named<SplitterBar>("分隔条_搜索2", f);

    标签3 = header("标签3", QStringLiteral("搜索结果"), f);
    标签13 = action("标签13", QStringLiteral("复制"), f, 8, 237);
    标签12 = action("标签12", QStringLiteral("复选"), f, 71, 237);
    标签19 = run("标签19", QStringLiteral("搜索"), f, 134, 237);

    搜索结果 = named<ReportList>("搜索结果", f);
    搜索结果->setFrameStyle(QFrame::Box | QFrame::Plain);
    搜索结果->setTextColor(QColor(0x80, 0x00, 0x00));
    searchResultModel = new SearchResultModel(搜索结果);
    搜索结果->setModel(searchResultModel);
    搜索结果->setItemRowHeight(20);
    const int widths[] = {50, 100, 150};
    for (int c = 0; c < 3; ++c)
        搜索结果->horizontalHeader()->resizeSection(c, widths[c]);
}

void MainWindow::buildReplacePage()
{
    QWidget* f = 框2;
    标签5 = header("标签5", QStringLiteral("要替换的文本"), f);
    标签27 = action("标签27", QStringLiteral("清空"), f, 8, 8);
    标签20 = action("标签20", QStringLiteral("粘贴"), f, 71, 8);
    标签21 = action("标签21", QStringLiteral("复制"), f, 134, 8);
    替换文本 = named<EditBox>("替换文本", f);
    分隔条_替换1 = named<SplitterBar>("分隔条_替换1", f);

    标签6 = header("标签6", QStringLiteral("匹配表达式"), f);
    标签25 = action("标签25", QStringLiteral("清空"), f, 8, 148);
    标签14 = action("标签14", QStringLiteral("粘贴"), f, 71, 148);
    标签15 = action("标签15", QStringLiteral("复制"), f, 134, 148);
    匹配表达式 = named<EditBox>("匹配表达式", f);
    分隔条_替换2 = named<SplitterBar>("分隔条_替换2", f);

    标签4 = header("标签4", QStringLiteral("替换表达式"), f);
    标签24 = action("标签24", QStringLiteral("清空"), f, 8, 237);
    标签16 = action("标签16", QStringLiteral("粘贴"), f, 71, 237);
    标签17 = action("标签17", QStringLiteral("复制"), f, 134, 237);
    替换表达式 = named<EditBox>("替换表达式", f);
    分隔条_替换3 = named<SplitterBar>("分隔条_替换3", f);

    标签7 = header("标签7", QStringLiteral("替换结果"), f);
    标签18 = action("标签18", QStringLiteral("复制"), f, 8, 326);
    标签26 = run("标签26", QStringLiteral("替换"), f, 71, 326);
    替换结果 = named<EditBox>("替换结果", f);
    替换结果->setReadOnlyBox(true);
}

void MainWindow::buildSyntaxPage()
{
    QWidget* f = 框3;
    语法 = named<ReportList>("语法", f);
    语法->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    语法->setTextColor(QColor(0x00, 0x00, 0x00));
    syntaxModel = new QStandardItemModel(0, 2, 语法);
    syntaxModel->setHorizontalHeaderLabels({QStringLiteral("符"), QStringLiteral("注释")});
    语法->setModel(syntaxModel);
    语法->horizontalHeader()->resizeSection(0, 50);
    语法->horizontalHeader()->resizeSection(1, 50);

    超级链接框1 = named<HyperlinkBox>(
        "超级链接框1", QStringLiteral("Tarsel正则调试器 %1 - 检查更新").arg(QStringLiteral(TARSEL_VERSION)), f);
    超级链接框1->setAddress(QStringLiteral(TARSEL_UPDATE_URL));
    超级链接框2 = named<HyperlinkBox>("超级链接框2", QStringLiteral("入门：正则表达式30分钟入门教程"), f);
    超级链接框3 = named<HyperlinkBox>("超级链接框3", QStringLiteral("进阶：揭开正则表达式的神秘面纱"), f);
}

void MainWindow::placeDesignGeometry()
{
    applyFormGeometry(DesignFormGeometry());
}

QList<SplitterBar*> MainWindow::splitterBars() const
{
    return {分隔条_搜索1, 分隔条_搜索2, 分隔条_替换1, 分隔条_替换2, 分隔条_替换3};
}

FormGeometry MainWindow::readFormGeometry() const
{
    FormGeometry g;
    for (const auto& [rect, widget] : geometryBindings(*this))
        g.*rect = toLayoutRect(widget->geometry());
    return g;
}

void MainWindow::applyFormGeometry(const FormGeometry& g)
{
    for (const auto& [rect, widget] : geometryBindings(*this))
        widget->setGeometry(toQRect(g.*rect));
}

void MainWindow::LayoutMainWindow()
{
    applyFormGeometry(ComputeMainLayout(readFormGeometry(), width(), height(), 选择夹->tabHeaderHeight()));
}

void MainWindow::onSplitterDragged(SplitterBar* bar, int /*oldTop*/, int newTop)
{
    bar->setTop(newTop);
    LayoutMainWindow();
}

void MainWindow::onCreated()
{
    LoadSettings(*this);
    BuildSyntaxReference(*this);
    BuildClassicCatalogue(*this);
    // The syntax list takes the row height of the result list.
    语法->setItemRowHeight(搜索结果->itemRowHeight());
    Globals().ReadyFlag = true;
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
    event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutMainWindow();
}
