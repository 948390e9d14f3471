// LayoutMainWindow: its arithmetic over plain rectangles, the window applying it on every size
// change and after a splitter drag, and the window placement that the settings store.

#include "AppGlobals.h"
#include "FormParts.h"
#include "MainLayout.h"
#include "ReferenceTexts.h"
#include "TextSplit.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <functional>
#include <map>

namespace {

// The rectangle of one component in a FormGeometry.
using Field = std::function<LayoutRect&(FormGeometry&)>;

// The components of one box section of an input page, as the form stacks them: the header, the
// labels lying over it, the box, the bar below it (none below a page's last box).
struct SectionNames
{
    const char* header;
    QStringList labels;
    const char* box;
    // Null in a page's last section, for which addPage then registers no bar name.
    const char* bar;
};

// The rectangles of FormGeometry by component name, for the expectations of the table.
const std::map<QString, Field>& fields()
{
    // Built once, on the first call, and handed out by reference from then on. The entries hold no
    // geometry of their own: each is an accessor that picks one rectangle out of whatever
    // FormGeometry it is given, so the same map serves for reading results and for writing bar
    // tops.
    static const std::map<QString, Field> map = [] {
        using G = FormGeometry;
        const auto plain = [](LayoutRect G::*rect) {
            return Field([rect](G& g) -> LayoutRect& { return g.*rect; });
        };
        // The three page frames share the single pageFrame rectangle, so expectations for 框1, 框2
        // and 框3 read the same value.
        std::map<QString, Field> m{
            {QStringLiteral("符框"), plain(&G::符框)},
            {QStringLiteral("选择夹"), plain(&G::选择夹)},
            {QStringLiteral("框1"), plain(&G::pageFrame)},
            {QStringLiteral("框2"), plain(&G::pageFrame)},
            {QStringLiteral("框3"), plain(&G::pageFrame)},
            {QStringLiteral("语法"), plain(&G::语法)},
            {QStringLiteral("超级链接框1"), plain(&G::超级链接框1)},
            {QStringLiteral("超级链接框2"), plain(&G::超级链接框2)},
            {QStringLiteral("超级链接框3"), plain(&G::超级链接框3)},
        };
        // Registers the names of one page's sections. A section's place in the list is its index
        // in the page's vector, so both must have the same order and length; operator[] does not
        // check it. The stored accessors outlive this loop and therefore capture page, i and k by
        // value.
        const auto addPage = [&m](std::vector<BoxSectionGeometry> G::*page,
                                  const QList<SectionNames>& sections) {
            for (int i = 0; i < sections.size(); ++i) {
                const SectionNames& s = sections[i];
                m[QString::fromUtf8(s.header)] = [page, i](G& g) -> LayoutRect& {
                    return (g.*page)[i].header;
                };
                for (int k = 0; k < s.labels.size(); ++k)
                    m[s.labels[k]] = [page, i, k](G& g) -> LayoutRect& { return (g.*page)[i].labels[k]; };
                m[QString::fromUtf8(s.box)] = [page, i](G& g) -> LayoutRect& { return (g.*page)[i].box; };
                // A section without a bar has no splitter to dereference, so it gets no accessor.
                if (s.bar)
                    m[QString::fromUtf8(s.bar)] = [page, i](G& g) -> LayoutRect& {
                        return *(g.*page)[i].splitter;
                    };
            }
        };
        addPage(&G::searchPage, {{"标签2", {"标签23", "标签10", "标签11"}, "搜索文本", "分隔条_搜索1"},
                                 {"标签1", {"标签22", "标签8", "标签9"}, "表达式", "分隔条_搜索2"},
                                 {"标签3", {"标签13", "标签12", "标签19"}, "搜索结果", nullptr}});
        addPage(&G::replacePage, {{"标签5", {"标签27", "标签20", "标签21"}, "替换文本", "分隔条_替换1"},
                                  {"标签6", {"标签25", "标签14", "标签15"}, "匹配表达式", "分隔条_替换2"},
                                  {"标签4", {"标签24", "标签16", "标签17"}, "替换表达式", "分隔条_替换3"},
                                  {"标签7", {"标签18", "标签26"}, "替换结果", nullptr}});
        return m;
    }();
    return map;
}

// Takes the geometry by value because a Field wants a mutable reference; this way a const geometry
// can be read too. The rectangle is copied out before the local copy goes. An unknown name makes
// at() throw.
LayoutRect rectOf(FormGeometry g, const QString& name)
{
    return fields().at(name)(g);
}

// "name=left,top,width,height" with "*" for a value not checked.
void checkExpectation(const FormGeometry& g, const QString& expectation)
{
    // For example "标签1=8,148,*,24" splits into the name and four values, of which the width is
    // skipped. A failing QVERIFY2 leaves just this helper, so the caller has to ask
    // QTest::currentTestFailed() before it goes on.
    const QStringList parts = expectation.split(QLatin1Char('='));
    QVERIFY2(parts.size() == 2, qPrintable(expectation));
    // Looked up before rectOf is called, so a misspelt name fails with its text instead of an
    // exception from at().
    const auto field = fields().find(parts[0]);
    QVERIFY2(field != fields().end(), qPrintable(parts[0]));
    const LayoutRect r = rectOf(g, parts[0]);
    // Same order as the four values in the expectation, since the loop compares them by index.
    const int actual[] = {r.left, r.top, r.width, r.height};
    const QStringList wanted = parts[1].split(QLatin1Char(','));
    QVERIFY2(wanted.size() == 4, qPrintable(expectation));
    for (int i = 0; i < 4; ++i) {
        if (wanted[i] == QLatin1String("*"))
            continue;
        const QString message = QStringLiteral("%1: got %2,%3,%4,%5")
                                    .arg(expectation)
                                    .arg(r.left)
                                    .arg(r.top)
                                    .arg(r.width)
                                    .arg(r.height);
        QVERIFY2(actual[i] == wanted[i].toInt(), qPrintable(message));
    }
}

// The common width of every box, header label and bar.
const QStringList commonWidthComponents{
    QStringLiteral("搜索文本"),     QStringLiteral("表达式"),       QStringLiteral("搜索结果"),
    QStringLiteral("标签1"),        QStringLiteral("标签2"),        QStringLiteral("标签3"),
    QStringLiteral("标签4"),        QStringLiteral("标签5"),        QStringLiteral("标签6"),
    QStringLiteral("标签7"),        QStringLiteral("替换文本"),     QStringLiteral("匹配表达式"),
    QStringLiteral("替换表达式"),   QStringLiteral("替换结果"),     QStringLiteral("语法"),
    QStringLiteral("分隔条_替换3"), QStringLiteral("分隔条_替换2"), QStringLiteral("分隔条_替换1"),
    QStringLiteral("分隔条_搜索2"), QStringLiteral("分隔条_搜索1")};

// The client size whose page frame is the form's 679 x 514.
constexpr int FormClientWidth = 681;
// 568 = 30 above the tabs + 24 from the tabs' top to the page frame (a tab header of 20 and 4
// more) + 514. The width 681 is 679 and one pixel on each side.
constexpr int FormClientHeight = 568;

// The geometry of every component of the form, by name.
std::map<QString, QRect> snapshot(const QWidget& window)
{
    // These two are not part of FormGeometry, so fields() lacks them; they are added so that
    // comparing two snapshots covers them as well.
    QStringList names{QStringLiteral("框4"), QStringLiteral("经典正则组")};
    for (const auto& field : fields())
        names << field.first;
    std::map<QString, QRect> result;
    // Each name must be the object name of a widget in the window, because the result of findChild
    // is dereferenced unchecked. The rectangles are relative to each widget's parent, as those of
    // FormGeometry are.
    for (const QString& name : names)
        result[name] = window.findChild<QWidget*>(name)->geometry();
    return result;
}

} // namespace

// The first tests work on FormGeometry values alone, the later ones drive a real MainWindow. Where
// both exist, the window tests take their expected rectangles from computeMainLayout, so an error
// in the arithmetic has to be caught by the table of numbers in arithmetic_data. Slots ending in
// _data fill the rows of the test they are named after.
class LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test and each data row, so a path left in the shared globals
    // does not carry over.
    void init() { globals().IniPath.clear(); }

    void arithmetic_data();
    void arithmetic();
    void symbolButtonWidth_data();
    void symbolButtonWidth();
    void shippedSymbolButtonsEndAt670();
    void minimisedThenRestoredGivesTheSameRectangles();
    void windowAppliesLayoutOnShowAndResize();
    void splitterHandlingMovesBarAndLaysOut();
    void boxesKeepALineAtAnyBarAndSize();
    void keepBoxesOpen_data();
    void keepBoxesOpen();
    void placementRoundTrip_data();
    void placementRoundTrip();
    void placementAppliedBeforeShowIsTheFrame();
    void maximisedPlacementKeepsNormalRectangle();
};

// Each row gives a client size, a tab header height and the five bar tops, then the rectangles
// that must follow. All numbers are in the coordinates of the component's parent, so the boxes of
// both pages start again at 8,31.
void LayoutTest::arithmetic_data()
{
    QTest::addColumn<int>("clientWidth");
    QTest::addColumn<int>("clientHeight");
    QTest::addColumn<int>("tabHeight");
    QTest::addColumn<QList<int>>("barTops"); // 搜索1, 搜索2, 替换1, 替换2, 替换3
    QTest::addColumn<int>("commonWidth");
    QTest::addColumn<QStringList>("expected");

    const QList<int> formBars{136, 225, 136, 225, 314};

    // The rules behind the numbers: a header starts 12 below the bar above it (136 + 12 = 148),
    // its box 23 lower (171), and the box ends at its own bar (225 - 171 = 54). The last box ends
    // 10 above the page's bottom: 514 - 10 - 260 = 244. The links sit 24 above the bottom (490),
    // and 语法 fills the space from 9 down to them. The common width is the client width less 18.
    QTest::newRow("form values") << FormClientWidth << FormClientHeight << 20 << formBars << 663
                                 << QStringList{"符框=0,0,681,30",
                                                "选择夹=0,30,681,538",
                                                "框1=1,24,679,514",
                                                "框2=1,24,679,514",
                                                "框3=1,24,679,514",
                                                "标签2=8,8,*,24",
                                                "搜索文本=8,31,*,105",
                                                "标签1=8,148,*,24",
                                                "标签22=8,148,64,24",
                                                "标签8=71,148,64,24",
                                                "标签9=134,148,64,24",
                                                "表达式=8,171,*,54",
                                                "标签3=8,237,*,24",
                                                "标签13=8,237,64,24",
                                                "标签12=71,237,64,24",
                                                "标签19=134,237,64,24",
                                                "搜索结果=8,260,*,244",
                                                "替换文本=8,31,*,105",
                                                "标签6=8,148,*,24",
                                                "标签25=8,148,64,24",
                                                "匹配表达式=8,171,*,54",
                                                "标签4=8,237,*,24",
                                                "标签24=8,237,64,24",
                                                "替换表达式=8,260,*,54",
                                                "标签7=8,326,*,24",
                                                "标签18=8,326,64,24",
                                                "标签26=71,326,64,24",
                                                "替换结果=8,349,*,155",
                                                "语法=8,9,*,481",
                                                "超级链接框1=4,490,264,24",
                                                "超级链接框2=287,490,184,24",
                                                "超级链接框3=482,490,184,24",
                                                "分隔条_搜索1=8,136,*,12"};

    // The second bar stays at 225, so the box between the bars shrinks to 225 - 211 = 14. The
    // arithmetic does not push bars to keep a box open; that is the work of keepBoxesOpen. The
    // replace page is unaffected.
    QTest::newRow("search bar 1 dragged down 40")
        << FormClientWidth << FormClientHeight << 20 << QList<int>{176, 225, 136, 225, 314} << 663
        << QStringList{"搜索文本=8,31,*,145", "标签1=8,188,*,24",     "标签22=8,188,64,24",
                       "标签8=71,188,64,24",  "标签9=134,188,64,24",  "表达式=8,211,*,14",
                       "标签3=8,237,*,24",    "搜索结果=8,260,*,244", "替换文本=8,31,*,105"};

    // Everything below the bar moves up by 30 and the last box gains those 30, since its bottom is
    // tied to the page: 504 - 230 = 274.
    QTest::newRow("search bar 2 dragged up 30")
        << FormClientWidth << FormClientHeight << 20 << QList<int>{136, 195, 136, 225, 314} << 663
        << QStringList{"表达式=8,171,*,24",   "标签3=8,207,*,24",     "标签13=8,207,64,24",
                       "标签12=71,207,64,24", "标签19=134,207,64,24", "搜索结果=8,230,*,274"};

    QTest::newRow("replace bars moved")
        << FormClientWidth << FormClientHeight << 20 << QList<int>{136, 225, 100, 300, 400} << 663
        << QStringList{"替换文本=8,31,*,69",     "标签6=8,112,*,24", "标签15=134,112,64,24",
                       "匹配表达式=8,135,*,165", "标签4=8,312,*,24", "标签17=134,312,64,24",
                       "替换表达式=8,335,*,65",  "标签7=8,412,*,24", "标签26=71,412,64,24",
                       "替换结果=8,435,*,69"};

    // Extra height goes to the last box of each page and to 语法: the page is 994 - 54 = 940 high,
    // so 搜索结果 gets 930 - 260 = 670. Boxes above a bar keep their height, and labels and links keep
    // their width.
    QTest::newRow("maximised 1280 x 994")
        << 1280 << 994 << 20 << formBars << 1262
        << QStringList{"选择夹=0,30,1280,964",       "框1=1,24,1278,940",    "搜索结果=8,260,*,670",
                       "替换结果=8,349,*,581",       "语法=8,9,*,907",       "超级链接框1=4,916,264,24",
                       "超级链接框3=482,916,184,24", "标签19=134,237,64,24", "标签26=71,326,64,24"};

    // Six pixels more tab header move the page frame down by 6 and take 6 from its height, and
    // with it from the last box: 498 - 260 = 238.
    QTest::newRow("taller tab header") << FormClientWidth << FormClientHeight << 26 << formBars << 663
                                       << QStringList{"框1=1,30,679,508", "框3=1,30,679,508",
                                                      "搜索结果=8,260,*,238", "超级链接框2=287,484,184,24"};

    // Sizes are expected to go negative rather than be cut at zero: the page is 0 - 54 = -54 high,
    // and 搜索结果 is -54 - 10 - 260 = -324. The boxes above the bars keep their heights.
    QTest::newRow("minimised: zero client size")
        << 0 << 0 << 20 << formBars << -18
        << QStringList{"符框=0,0,0,30",         "选择夹=0,30,0,-30",     "框1=1,24,-2,-54",
                       "搜索结果=8,260,*,-324", "替换结果=8,349,*,-413", "超级链接框3=482,-78,184,24",
                       "语法=8,9,*,-87",        "搜索文本=8,31,*,105"};

    // A bar above its box gives a negative height, 20 - 31 = -11, and the next section still
    // follows the bar: 20 + 12 = 32.
    QTest::newRow("bar dragged above the box it bounds")
        << FormClientWidth << FormClientHeight << 20 << QList<int>{20, 225, 136, 225, 250} << 663
        << QStringList{"搜索文本=8,31,*,-11",    "标签1=8,32,*,24",  "表达式=8,55,*,170",
                       "替换表达式=8,260,*,-10", "标签7=8,262,*,24", "替换结果=8,285,*,219"};
}

// Puts the row's bar tops into the design geometry, runs the layout once and compares by name. The
// bar tops must be written before the run, because every section below a bar is placed from them.
void LayoutTest::arithmetic()
{
    QFETCH(int, clientWidth);
    QFETCH(int, clientHeight);
    QFETCH(int, tabHeight);
    QFETCH(QList<int>, barTops);
    QFETCH(int, commonWidth);
    QFETCH(QStringList, expected);

    FormGeometry g = designFormGeometry();
    const QStringList bars{QStringLiteral("分隔条_搜索1"), QStringLiteral("分隔条_搜索2"),
                           QStringLiteral("分隔条_替换1"), QStringLiteral("分隔条_替换2"),
                           QStringLiteral("分隔条_替换3")};
    for (int i = 0; i < bars.size(); ++i)
        fields().at(bars[i])(g).top = barTops[i];

    const FormGeometry out = computeMainLayout(g, clientWidth, clientHeight, tabHeight);
    for (const QString& e : expected) {
        checkExpectation(out, e);
        // The check inside checkExpectation returns from that function alone; without this the
        // loop would run on and report further failures after the first.
        if (QTest::currentTestFailed())
            return;
    }
    for (const QString& name : commonWidthComponents)
        QVERIFY2(rectOf(out, name).width == commonWidth, qPrintable(name));

    // The bars themselves are inputs: the layout never moves them.
    for (int i = 0; i < bars.size(); ++i)
        QCOMPARE(rectOf(out, bars[i]).top, barTops[i]);
    // A second run on its own output changes nothing.
    QVERIFY(computeMainLayout(out, clientWidth, clientHeight, tabHeight) == out);
}

// The widths follow 5 + 6 for each byte: "(pattern)" has 9 bytes, 5 + 54 = 59, and the empty
// symbol keeps the bare 5.
void LayoutTest::symbolButtonWidth_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<int>("width");
    QTest::newRow("one character") << "\\" << 11;
    QTest::newRow("two characters") << "\\d" << 17;
    QTest::newRow("(pattern)") << "(pattern)" << 59;
    QTest::newRow("empty symbol") << "" << 5;
    // Counting characters instead of bytes would give 11 here.
    QTest::newRow("Chinese character counts two bytes") << "中" << 17;
    // Written as UTF-8 bytes; the QString holds it as two UTF-16 units. Four bytes give 5 + 24 =
    // 29, where counting units would give 17.
    QTest::newRow("character beyond GBK counts four bytes") << QString::fromUtf8("\xF0\x9F\x98\x80") << 29;
}

void LayoutTest::symbolButtonWidth()
{
    QFETCH(QString, symbol);
    QFETCH(int, width);
    // The leading :: selects the free function, which the test slot of the same name hides inside
    // the class.
    QCOMPARE(::symbolButtonWidth(symbol), width);
}

// Lays the buttons side by side without gaps: x starts at the first button's left edge and grows
// by each symbol's width, so it ends as the right edge of the last. A change to the table, the
// starting edge or the width rule moves this sum.
void LayoutTest::shippedSymbolButtonsEndAt670()
{
    int x = SymbolBarFirstLeft;
    for (const TablePair& row : parseTableText(SyntaxTableText()))
        x += ::symbolButtonWidth(row.first);
    QCOMPARE(x, 670);
}

// The layout runs on its own previous output, so nothing may be lost while the size is zero. This
// works because the bar tops pass through unchanged and the other rectangles are derived again:
// 搜索结果 goes from 526 - 10 - 260 = 256 to -324 and back.
void LayoutTest::minimisedThenRestoredGivesTheSameRectangles()
{
    const FormGeometry normal = computeMainLayout(designFormGeometry(), 700, 580, 20);
    const FormGeometry minimised = computeMainLayout(normal, 0, 0, 20);
    // Makes sure the zero size really changed something; otherwise the comparison below would
    // prove little.
    QVERIFY(!(minimised == normal));
    QVERIFY(computeMainLayout(minimised, 700, 580, 20) == normal);
}

// Compares the widgets with the arithmetic at the opening size, a larger one and the smallest
// allowed. The expectation starts from the design geometry each time, so the test also requires
// the bars to stay at their design tops throughout, the minimum size included.
void LayoutTest::windowAppliesLayoutOnShowAndResize()
{
    MainWindow window;
    // Taken from the real tab widget, because the header's height depends on style and font and
    // need not be the 20 of the table.
    const int T = window.pageTabs().tabHeaderHeight();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const QSize client : {window.size(), QSize(1000, 900), window.minimumClientSize()}) {
        window.resize(client);
        // Waits, because the platform may apply a new size later than resize() returns.
        QTRY_COMPARE(window.size(), client);
        const FormGeometry expected =
            computeMainLayout(designFormGeometry(), client.width(), client.height(), T);
        const std::map<QString, QRect> actual = snapshot(window);
        for (const auto& field : fields()) {
            const QString& name = field.first;
            const LayoutRect r = rectOf(expected, name);
            QVERIFY2(actual.at(name) == QRect(r.left, r.top, r.width, r.height), qPrintable(name));
        }
        // The tab strip's pages share the frames' rectangle, the options bar stays put.
        QCOMPARE(window.optionsBar().geometry(), QRect(184, 32, 488, 20));
        QCOMPARE(formLabel(window, "标签23")->geometry(), QRect(8, 8, 64, 24));
    }
}

// Covers the path from mouse events on a bar to the laid out page, where keeping boxes open comes
// on top of the plain arithmetic.
void LayoutTest::splitterHandlingMovesBarAndLaysOut()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.pageTabs().setCurrentIndex(0);
    const QRect results = reportList(window, "搜索结果")->geometry();

    // Dragged down by 40 with the mouse: the bar takes its new top and the layout runs; the box
    // below keeps a line of text, so the next bar moves down with it.
    SplitterBar* bar = splitterBar(window, "分隔条_搜索1");
    // Positions are relative to the bar, whose middle is at 6 of its 12 pixels. Going from 6 to 46
    // is a drag of 40: 136 + 40 = 176.
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(20, 6));
    QTest::mouseMove(bar, QPoint(20, 46));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(20, 46));
    QCOMPARE(bar->top(), 176);
    QCOMPARE(editBox(window, "搜索文本")->height(), 145);
    QCOMPARE(formLabel(window, "标签1")->y(), 188);
    QCOMPARE(formLabel(window, "标签22")->y(), 188);
    QCOMPARE(editBox(window, "表达式")->geometry().top(), 211);
    // With the second bar left at 225 this box would be 14 high, as in the table's row for the
    // same drag. The window opens it to one line and puts the second bar at its end.
    QCOMPARE(editBox(window, "表达式")->height(), window.boxLineHeight());
    QCOMPARE(splitterBar(window, "分隔条_搜索2")->top(), 211 + window.boxLineHeight());
    // The page's bottom fixes the lower edge of the list, so the room for the pushed bar comes off
    // its top.
    QCOMPARE(reportList(window, "搜索结果")->geometry().bottom(), results.bottom());
    QVERIFY(reportList(window, "搜索结果")->geometry().top() > results.top());

    // Esc during a drag cancels it and leaves the window open.
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(20, 6));
    QTest::mouseMove(bar, QPoint(20, 30));
    // Sent to the native window rather than to the bar, so the key takes the normal route through
    // the window's event handling.
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(20, 30));
    QVERIFY(window.isVisible());
    // Had the release still counted, the bar would stand 24 lower, at 200.
    QCOMPARE(bar->top(), 176);
}

void LayoutTest::boxesKeepALineAtAnyBarAndSize()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const std::map<QString, QRect> before = snapshot(window);
    const QSize size = window.size();

    // A bar dragged above its box stops where the box keeps a line, one dragged to the page's
    // bottom where the boxes below keep theirs; the box comes back when the bar does.
    window.onSplitterDragged(splitterBar(window, "分隔条_替换3"), 314, 250);
    QCOMPARE(editBox(window, "替换表达式")->height(), window.boxLineHeight());
    window.onSplitterDragged(splitterBar(window, "分隔条_替换1"), 136, 2000);
    for (const char* name : {"替换文本", "匹配表达式", "替换表达式", "替换结果"})
        QVERIFY2(editBox(window, name)->height() >= window.boxLineHeight(), name);
    // The bars are put back from top to bottom because an upper bar pushes the ones below it:
    // 分隔条_替换3 asked for 314 while 分隔条_替换2 still stood low would be moved down again. The bars need
    // not stand where the middle argument says, as the 2000 and 0 show. At the end 314 - 260 gives
    // the 54 below.
    window.onSplitterDragged(splitterBar(window, "分隔条_替换1"), 2000, 136);
    window.onSplitterDragged(splitterBar(window, "分隔条_替换2"), 0, 225);
    window.onSplitterDragged(splitterBar(window, "分隔条_替换3"), 250, 314);
    QCOMPARE(editBox(window, "替换表达式")->height(), 54);

    // A window asked to be very small keeps its minimum size, at which the last box of the
    // replace page still shows a line; then the old size again: everything back in its place.
    window.resize(60, 40);
    QTRY_COMPARE(window.size(), window.minimumClientSize());
    // One line of text plus the box's frame above and below it, worked out here from the box
    // itself instead of boxLineHeight().
    QVERIFY(editBox(window, "替换结果")->height() >=
            editBox(window, "替换结果")->fontMetrics().lineSpacing() +
                2 * editBox(window, "替换结果")->frameWidth());
    // The panel holding the check box must still fit at the smallest width.
    QVERIFY(checkBox(window, "自动预览")->parentWidget()->geometry().right() < window.width());
    window.resize(size);
    QTRY_COMPARE(window.size(), size);
    const std::map<QString, QRect> after = snapshot(window);
    for (const auto& [name, rect] : before)
        QVERIFY2(after.at(name) == rect, qPrintable(name));
}

// Bars of the search page (design tops 136 and 225) moved so that every box keeps 24 pixels;
// the page of the design is 514 high.
void LayoutTest::keepBoxesOpen_data()
{
    QTest::addColumn<int>("pageHeight");
    QTest::addColumn<QList<int>>("tops");
    QTest::addColumn<QList<int>>("kept");
    // What keepBoxesOpen returns: whether it changed a bar's top.
    QTest::addColumn<bool>("moved");
    QTest::newRow("design tops stay") << 514 << QList<int>{136, 225} << QList<int>{136, 225} << false;
    // The first box starts at 31: 31 + 24.
    QTest::newRow("first bar above its box") << 514 << QList<int>{20, 225} << QList<int>{55, 225} << true;
    // The second header at 148, its box at 171: 171 + 24.
    QTest::newRow("second bar onto its header")
        << 514 << QList<int>{136, 150} << QList<int>{136, 195} << true;
    // The first bar at 200 puts the second header at 212 and its box at 235, so the second bar
    // needs 235 + 24 = 259.
    QTest::newRow("first bar pushes the second")
        << 514 << QList<int>{200, 225} << QList<int>{200, 259} << true;
    // Below the second bar: its 12, the last header less one, 24 and 10: 514 - 69.
    QTest::newRow("second bar at the bottom") << 514 << QList<int>{136, 900} << QList<int>{136, 445} << true;
    // The second bar is held at 445 by the page's bottom. The first must leave 12, 23 and 24 above
    // that for the middle section: 445 - 59 = 386.
    QTest::newRow("first bar at the bottom") << 514 << QList<int>{900, 225} << QList<int>{386, 445} << true;
    // The bottom would allow the second bar no lower than 100 - 69 = 31, while the boxes above
    // need it at 55 + 59 = 114 or below. Both cannot hold, so the limit from below is dropped: the
    // first bar still goes to 55 and the second stays at 300.
    QTest::newRow("a page too small for every box: only the boxes above the bars kept")
        << 100 << QList<int>{20, 300} << QList<int>{55, 300} << true;
    // -54 is the page height at a zero client size. Moving the bars up here would lose their
    // places for when the window is restored.
    QTest::newRow("minimised: nothing pushed up")
        << -54 << QList<int>{136, 225} << QList<int>{136, 225} << false;
}

void LayoutTest::keepBoxesOpen()
{
    QFETCH(int, pageHeight);
    QFETCH(QList<int>, tops);
    QFETCH(QList<int>, kept);
    QFETCH(bool, moved);
    std::vector<BoxSectionGeometry> sections = designFormGeometry().searchPage;
    sections[0].splitter->top = tops[0];
    sections[1].splitter->top = tops[1];
    // The sections must fit the new bar tops before keepBoxesOpen sees them, so a whole geometry
    // with this search page is laid out first. Adding 54 turns the page height into the client
    // height that yields it: 514 + 54 = 568, and -54 gives 0.
    sections = computeMainLayout(
                   [&] {
                       FormGeometry g = designFormGeometry();
                       g.searchPage = sections;
                       return g;
                   }(),
                   FormClientWidth, pageHeight + 54, 20)
                   .searchPage;
    // Changes the bar tops in place, with 24 as the least box height; the two lines below read the
    // result from the same vector.
    QCOMPARE(::keepBoxesOpen(sections, pageHeight, 24), moved);
    QCOMPARE(sections[0].splitter->top, kept[0]);
    QCOMPARE(sections[1].splitter->top, kept[1]);
}

void LayoutTest::placementRoundTrip_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::newRow("design size, off centre") << QRect(40, 30, 684, 600);
    QTest::newRow("larger") << QRect(10, 20, 900, 700);
    // This frame and the next must come back as they were, neither moved nor cut to fit the
    // screen.
    QTest::newRow("partly off the screen, right") << QRect(600, 500, 700, 450);
    QTest::newRow("off the screen, left and above") << QRect(-3000, -40, 900, 700);
}

// A frame read when the window closes and set on the next window, before it is shown, reopens
// the window at exactly that frame, again and again, without creeping by the frame's margins.
void LayoutTest::placementRoundTrip()
{
    QFETCH(QRect, frame);
    // Carries the frame read from one window into the next, while the checks compare with the
    // original, so a drift of even one pixel in a single run shows.
    QRect stored = frame;
    for (int run = 0; run < 3; ++run) {
        MainWindow window;
        window.placement().setFrame(stored);
        window.placement().setState(WindowShowState::Normal);
        QCOMPARE(window.placement().frame(), stored); // before the window is shown
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(window.frameGeometry(), frame);
        stored = window.placement().frame();
        QCOMPARE(stored, frame);
        QCOMPARE(window.placement().state(), WindowShowState::Normal);
        window.close();
    }
}

void LayoutTest::placementAppliedBeforeShowIsTheFrame()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    // Where the platform draws a frame, the client area lies inside the design frame size.
    QCOMPARE(frame.size(), MainWindow::DesignFrameSize);
    QVERIFY(frame.contains(client));

    // Set while shown: the frame, not the client area, takes the rectangle.
    window.placement().setFrame(QRect(100, 80, 720, 640));
    // Had the rectangle gone to the client area, the frame would come out larger by its margins.
    QTRY_COMPARE(window.frameGeometry(), QRect(100, 80, 720, 640));
    // The margins, frame size less client size, must be the same as before the move; without a
    // drawn frame both sides are zero.
    QCOMPARE(window.frameGeometry().size() - window.size(), frame.size() - client.size());
}

void LayoutTest::maximisedPlacementKeepsNormalRectangle()
{
    MainWindow window;
    // Read before the state is set, since the frame of the maximised window is a different one;
    // the last check needs this rectangle.
    const QRect normal = window.frameGeometry();
    window.placement().setState(WindowShowState::Maximised);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.placement().state(), WindowShowState::Maximised);
    // Maximised, the layout fills the screen's available area.
    const QRect area = window.screen()->availableGeometry();
    QTRY_COMPARE(window.frameGeometry(), area);
    // The page lies inside the frame with one pixel on each side, as 679 does in the form's 681.
    QCOMPARE(window.searchPage().width(), window.width() - 2);

    window.placement().setState(WindowShowState::Normal);
    QTRY_COMPARE(window.placement().state(), WindowShowState::Normal);
    QTRY_COMPARE(window.frameGeometry(), normal);
}

// Supplies main(), with the application object the windows need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
