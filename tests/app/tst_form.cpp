// The main window's form: every component by its name, kind, place and design text, the looks
// of each kind, the defaults a new user sees, and the Esc key.

#include "AppGlobals.h"
#include "FormParts.h"
#include "TutorialWriter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <cstdlib>

namespace {

// The kind of a component as the form names it.
QString kindOf(const QWidget* w)
{
    // The order of the casts decides the answer. Labels, edit boxes and report lists are frames
    // too by inheritance in Qt, so the plain frame test has to stay last; moved up, it would name
    // nearly every component a container frame.
    if (auto* label = qobject_cast<const FormLabel*>(w)) {
        // The switch has no default: a label whose kind is none of these three drops out of it and
        // goes on through the casts below.
        switch (label->kind()) {
        case FormLabel::Kind::Header:
            return QStringLiteral("header label");
        case FormLabel::Kind::Action:
            return QStringLiteral("action label");
        case FormLabel::Kind::Run:
            return QStringLiteral("run label");
        }
    }
    // Read-only is asked of the live box, so the same class yields two kinds. A box that changes
    // this setting also changes the kind the table has to name.
    if (auto* box = qobject_cast<const EditBox*>(w))
        return box->isReadOnly() ? QStringLiteral("read-only edit box") : QStringLiteral("edit box");
    if (qobject_cast<const HyperlinkBox*>(w))
        return QStringLiteral("hyperlink box");
    if (qobject_cast<const QCheckBox*>(w))
        return QStringLiteral("check box");
    if (qobject_cast<const QComboBox*>(w))
        return QStringLiteral("combo box");
    if (qobject_cast<const SplitterBar*>(w))
        return QStringLiteral("splitter bar");
    if (qobject_cast<const ReportList*>(w))
        return QStringLiteral("report list");
    if (qobject_cast<const SymbolButton*>(w))
        return QStringLiteral("flat button");
    if (qobject_cast<const QTabWidget*>(w))
        return QStringLiteral("tabbed container");
    if (qobject_cast<const QFrame*>(w))
        return QStringLiteral("container frame");
    // A widget of no listed kind gives its class name, so a failed comparison in component() shows
    // what was really found.
    return QString::fromLatin1(w->metaObject()->className());
}

// The text a component shows in the form.
QString designText(const QWidget* w)
{
    // Hyperlink boxes get their text here too, which is how their captions in the table are
    // checked.
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* box = qobject_cast<const QPlainTextEdit*>(w))
        return box->toPlainText();
    if (auto* check = qobject_cast<const QCheckBox*>(w))
        return check->text();
    if (auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentText();
    // A list has no single text, so its column titles stand for it: three columns titled 序号, 匹配文本
    // and 子匹配文本 give "序号|匹配文本|子匹配文本". A missing, extra or reordered column changes the string.
    if (auto* list = qobject_cast<const QTableView*>(w)) {
        QStringList titles;
        for (int c = 0; c < list->model()->columnCount(); ++c)
            titles << list->model()->headerData(c, Qt::Horizontal).toString();
        return titles.join(QLatin1Char('|'));
    }
    // Frames, bars, the tabbed container and the flat button end here. An empty and a null QString
    // compare equal, so the "" in their rows matches.
    return {};
}

// Takes the addresses that the desktop would open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // One entry for each opened address, in order, so a test can check both how often and what was
    // opened.
    QList<QUrl> urls;

public slots:
    // QDesktopServices calls this by the name "open", so it has to remain a slot taking one QUrl;
    // renaming it means changing the string in hyperlinkBoxes() as well.
    void open(const QUrl& url) { urls << url; }
};

} // namespace

// Each test builds a window of its own, so no component state passes from one test to the next.
// What is shared is the process-wide state: globals() with its notice hooks and INI path, the
// desktop opener and the URL handlers. A test that replaces one of these puts it back before it
// ends.
class FormTest : public QObject
{
    Q_OBJECT

private slots:
    // Pressing the tutorial links writes the documents; nothing is handed to the desktop.
    void initTestCase()
    {
        // The replacement reports success, so a pressed link takes the path of a document that was
        // opened. hyperlinkBoxes() switches to a failing opener for a while and then sets this
        // behaviour again.
        setDesktopOpener([](const QString&) { return true; });
    }
    // Qt Test runs this before each test function and before each data row. A failed check returns
    // from a test at once, skipping its own cleanup, so the path is cleared here as well.
    void init() { globals().IniPath.clear(); }

    void component_data();
    void component();
    void labelLooks_data();
    void labelLooks();
    void editBoxSettings();
    void editBoxKeepsItsTextUntilItChanges();
    void reportListSettings();
    void comboBoxSettings();
    void tabsAndBars();
    void hyperlinkBoxes();
    void symbolButtonTemplateCopies();
    void defaultsOfANewUser();
    void windowOpensCentredAtDesignFrameSize();
    void escClosesWindow_data();
    void escClosesWindow();
    void enterStaysInEditableBox();
    void openDropDownTakesEscFirst();
    void pressedOnLeftButtonOnly();
    void headerClickSelectsNothing();
};

// Feeds component(): each row becomes a test run of its own, reported under the component's name,
// so one misplaced component does not hide the others.
void FormTest::component_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");

    struct Row
    {
        const char* name;
        const char* kind;
        const char* container;
        // Relative to the container, not to the window, because component() compares it with
        // geometry().
        QRect rect;
        const char* text;
    };
    // The places interlock. In 框1 the text box starts at 31 and is 105 tall, so it ends at 136,
    // where the 12-pixel bar starts; the next header follows at 148. Neighbouring action labels
    // share one pixel column: 8 + 64 = 72, while the next starts at 71. Changing one height
    // therefore means moving everything below it in the same frame.
    const Row rows[] = {
        {"符框", "container frame", "MainWindow", {0, 0, 679, 30}, ""},
        {"框4", "container frame", "MainWindow", {184, 32, 488, 20}, ""},
        {"选择夹", "tabbed container", "MainWindow", {0, 30, 679, 538}, ""},
        {"框1", "container frame", "选择夹", {1, 24, 679, 514}, ""},
        {"框2", "container frame", "选择夹", {1, 24, 679, 514}, ""},
        {"框3", "container frame", "选择夹", {1, 24, 679, 514}, ""},
        {"符_", "flat button", "符框", {5, 5, 20, 20}, ""},
        {"经典正则组", "combo box", "框4", {0, 0, 160, 20}, "经典正则表达式"},
        {"忽略大小写", "check box", "框4", {166, 0, 80, 20}, "忽略大小写"},
        {"匹配多行", "check box", "框4", {255, 0, 72, 20}, "匹配多行"},
        {"全局匹配", "check box", "框4", {336, 0, 73, 20}, "全局匹配"},
        {"自动预览", "check box", "框4", {419, 0, 73, 20}, "自动预览"},
        {"标签2", "header label", "框1", {8, 8, 659, 24}, "要搜索的文本"},
        {"标签23", "action label", "框1", {8, 8, 64, 24}, "清空"},
        {"标签10", "action label", "框1", {71, 8, 64, 24}, "粘贴"},
        {"标签11", "action label", "框1", {134, 8, 64, 24}, "复制"},
        {"搜索文本", "edit box", "框1", {8, 31, 659, 105}, ""},
        {"分隔条_搜索1", "splitter bar", "框1", {8, 136, 648, 12}, ""},
        {"标签1", "header label", "框1", {8, 148, 659, 24}, "正则表达式"},
        {"标签22", "action label", "框1", {8, 148, 64, 24}, "清空"},
        {"标签8", "action label", "框1", {71, 148, 64, 24}, "粘贴"},
        {"标签9", "action label", "框1", {134, 148, 64, 24}, "复制"},
        {"表达式", "edit box", "框1", {8, 171, 659, 54}, ""},
        {"分隔条_搜索2", "splitter bar", "框1", {8, 225, 648, 12}, ""},
        {"标签3", "header label", "框1", {8, 237, 659, 24}, "搜索结果"},
        {"标签13", "action label", "框1", {8, 237, 64, 24}, "复制"},
        {"标签12", "action label", "框1", {71, 237, 64, 24}, "复选"},
        {"标签19", "run label", "框1", {134, 237, 64, 24}, "搜索"},
        {"搜索结果", "report list", "框1", {8, 260, 659, 246}, "序号|匹配文本|子匹配文本"},
        {"标签5", "header label", "框2", {8, 8, 659, 24}, "要替换的文本"},
        {"标签27", "action label", "框2", {8, 8, 64, 24}, "清空"},
        {"标签20", "action label", "框2", {71, 8, 64, 24}, "粘贴"},
        {"标签21", "action label", "框2", {134, 8, 64, 24}, "复制"},
        {"替换文本", "edit box", "框2", {8, 31, 659, 105}, ""},
        {"分隔条_替换1", "splitter bar", "框2", {8, 136, 648, 12}, ""},
        {"标签6", "header label", "框2", {8, 148, 659, 24}, "匹配表达式"},
        {"标签25", "action label", "框2", {8, 148, 64, 24}, "清空"},
        {"标签14", "action label", "框2", {71, 148, 64, 24}, "粘贴"},
        {"标签15", "action label", "框2", {134, 148, 64, 24}, "复制"},
        {"匹配表达式", "edit box", "框2", {8, 171, 659, 54}, ""},
        {"分隔条_替换2", "splitter bar", "框2", {8, 225, 648, 12}, ""},
        {"标签4", "header label", "框2", {8, 237, 659, 24}, "替换表达式"},
        {"标签24", "action label", "框2", {8, 237, 64, 24}, "清空"},
        {"标签16", "action label", "框2", {71, 237, 64, 24}, "粘贴"},
        {"标签17", "action label", "框2", {134, 237, 64, 24}, "复制"},
        {"替换表达式", "edit box", "框2", {8, 260, 659, 54}, ""},
        {"分隔条_替换3", "splitter bar", "框2", {8, 314, 648, 12}, ""},
        {"标签7", "header label", "框2", {8, 326, 659, 24}, "替换结果"},
        {"标签18", "action label", "框2", {8, 326, 64, 24}, "复制"},
        {"标签26", "run label", "框2", {71, 326, 64, 24}, "替换"},
        {"替换结果", "read-only edit box", "框2", {8, 349, 659, 155}, ""},
        {"语法", "report list", "框3", {8, 9, 664, 465}, "符|注释"},
        {"超级链接框1",
         "hyperlink box",
         "框3",
         {4, 482, 264, 24},
         "Tarsel正则调试器 " TARSEL_VERSION " - 检查更新"},
        {"超级链接框2", "hyperlink box", "框3", {287, 481, 184, 24}, "入门：正则表达式30分钟入门教程"},
        {"超级链接框3", "hyperlink box", "框3", {482, 480, 184, 24}, "进阶：揭开正则表达式的神秘面纱"},
    };
    // The values have to be streamed in the order in which the columns were added. The literals
    // are UTF-8, hence fromUtf8 for every text that may hold Chinese characters.
    for (const Row& r : rows)
        QTest::newRow(r.name) << QString::fromUtf8(r.name) << QString::fromUtf8(r.kind)
                              << QString::fromUtf8(r.container) << r.rect << QString::fromUtf8(r.text);
}

// Found by its name, of its kind, in its container, at its design place before the first
// layout, with its design text.
void FormTest::component()
{
    // QFETCH finds a column by the variable's name and type, so both have to agree with
    // component_data().
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, container);
    QFETCH(QRect, rect);
    QFETCH(QString, text);

    MainWindow window;
    // The search goes through all levels of children, so finding the widget says nothing about
    // where it sits; the parent is compared separately below.
    auto* w = window.findChild<QWidget*>(name);
    // Stops the run before the null pointer is used and reports the name that was not found.
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(kindOf(w), kind);
    // For the three page frames this asks that the tabbed container itself is the parent.
    // QTabWidget::addTab would put them into its inner stack widget, and this check would then
    // fail.
    QCOMPARE(w->parentWidget()->objectName(), container);
    QCOMPARE(w->geometry(), rect);
    QCOMPARE(designText(w), text);
}

// Two labels stand for each of the three kinds, taken from both the search and the replace page.
void FormTest::labelLooks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("textColor");
    QTest::addColumn<QList<QColor>>("gradient");
    QTest::addColumn<bool>("handCursor");

    // The QRgb constructor of QColor ignores the alpha byte, so these six-digit values are opaque
    // colours. The three entries are the gradient's stops from top to bottom.
    const QList<QColor> grey{QColor(QRgb(0xFFFFFF)), QColor(QRgb(0xECECEC)), QColor(QRgb(0xECECEC))};
    // The first two stops are equal, so a run label is plain blue in its upper part and fades to
    // white only towards the bottom.
    const QList<QColor> blue{QColor(QRgb(0x0000FF)), QColor(QRgb(0x0000FF)), QColor(QRgb(0xFFFFFF))};
    QTest::newRow("header 标签3") << QStringLiteral("标签3") << QColor(QRgb(0x000000)) << grey << false;
    QTest::newRow("header 标签7") << QStringLiteral("标签7") << QColor(QRgb(0x000000)) << grey << false;
    QTest::newRow("action 标签23") << QStringLiteral("标签23") << QColor(QRgb(0x0000FF)) << grey << true;
    QTest::newRow("action 标签12") << QStringLiteral("标签12") << QColor(QRgb(0x0000FF)) << grey << true;
    QTest::newRow("run 标签19") << QStringLiteral("标签19") << QColor(QRgb(0xFFFF00)) << blue << true;
    QTest::newRow("run 标签26") << QStringLiteral("标签26") << QColor(QRgb(0xFFFF00)) << blue << true;
}

// Checks each look twice: first as the label reports it, then as pixels of the painted label, so a
// colour that is stored but not drawn is noticed.
void FormTest::labelLooks()
{
    QFETCH(QString, name);
    QFETCH(QColor, textColor);
    QFETCH(QList<QColor>, gradient);
    QFETCH(bool, handCursor);

    MainWindow window;
    auto* label = window.findChild<FormLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->textColor(), textColor);
    QCOMPARE(label->gradientColors(), gradient);
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QCOMPARE(label->cursor().shape(), handCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);

    // What is painted: the gradient's first colour at the top, its last at the bottom, the
    // border around it.
    const QImage image = label->grab().toImage();
    // A sampled row lies slightly inside the gradient and need not hit its end colour exactly, so
    // each channel may be off by 12. The limit has to stay below 19, the distance between the grey
    // gradient's ends (255 and 236), or top and bottom could no longer be told apart.
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12 &&
               std::abs(a.blue() - b.blue()) <= 12;
    };
    // Row 1 and the third column from the right lie inside the border and beside the centred
    // caption, so neither of them is sampled instead of the gradient.
    QVERIFY(near(image.pixelColor(image.width() - 3, 1), gradient.first()));
    QVERIFY(near(image.pixelColor(image.width() - 3, image.height() - 2), gradient.last()));
    // The leftmost column has to differ from the gradient's last colour, which shows that a border
    // is drawn there.
    QVERIFY(!near(image.pixelColor(0, image.height() / 2), gradient.last()));

    // The caption colour can be written, as the search run does with its count caption.
    label->setTextColor(Qt::red);
    QCOMPARE(label->textColor(), QColor(Qt::red));
}

void FormTest::editBoxSettings()
{
    MainWindow window;
    const QList<EditBox*> boxes{editBox(window, "搜索文本"),   editBox(window, "表达式"),
                                editBox(window, "替换文本"),   editBox(window, "匹配表达式"),
                                editBox(window, "替换表达式"), editBox(window, "替换结果")};
    for (EditBox* box : boxes) {
        const QString name = box->objectName();
        // The message carries the box's name, as all six boxes pass through the same lines.
        QVERIFY2(box->lineWrapMode() == QPlainTextEdit::WidgetWidth, qPrintable(name));
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(box->palette().color(QPalette::Active, QPalette::Text), QColor(QRgb(0x800000)));
        QCOMPARE(box->palette().color(QPalette::Active, QPalette::Base), QColor(QRgb(0xFFFFFF)));
        // Qt paints a widget in a window without focus from the Inactive group. Equal colours in
        // both groups keep a selection looking the same there.
        QCOMPARE(box->palette().color(QPalette::Inactive, QPalette::Highlight),
                 box->palette().color(QPalette::Active, QPalette::Highlight));
        // Zero means no limit in QPlainTextEdit. Any other value would drop blocks from the top of
        // a long text.
        QCOMPARE(box->maximumBlockCount(), 0);
        QCOMPARE(box->frameShape(), QFrame::Box);
        // 替换结果 is the one box that has to be read-only; for the other five the right side is
        // false.
        QCOMPARE(box->isReadOnly(), box == editBox(window, "替换结果"));
    }

    // Long lines wrap at the box's width: no horizontal scrolling ever appears.
    window.show();
    // Wrapping depends on the real width of the viewport, so the window has to be on screen before
    // lines are counted.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.pageTabs().setCurrentIndex(0);
    editBox(window, "搜索文本")
        ->setPlainText(QString(2000, QLatin1Char('x')) + QStringLiteral(" ") + QString(3000, QChar(0x4E2D)));
    // 2000 letters, one space and 3000 Chinese characters make 5001: wrapping adds no characters
    // to the text.
    QCOMPARE(editBox(window, "搜索文本")->toPlainText().size(), 5001);
    // The text has no line break and is a single block, so more than ten lines can only come from
    // wrapping. The run of 2000 letters offers no word boundary and has to be broken inside.
    QVERIFY(editBox(window, "搜索文本")->document()->lineCount() > 10);
    QCOMPARE(editBox(window, "搜索文本")->horizontalScrollBar()->maximum(), 0);

    // The selection stays visible when another component has the focus.
    editBox(window, "表达式")->setPlainText(QStringLiteral("MMMMMMMMMMMMMMMMMMMM"));
    editBox(window, "表达式")->selectAll();
    editBox(window, "搜索文本")->setFocus();
    QTRY_VERIFY(!editBox(window, "表达式")->hasFocus());
    // Grabbing the viewport leaves out the frame and the scroll bar, so the coordinates below
    // start at the text area.
    const QImage shot = editBox(window, "表达式")->viewport()->grab().toImage();
    const QColor highlight =
        editBox(window, "表达式")->palette().color(QPalette::Active, QPalette::Highlight);
    int highlighted = 0;
    // Row 8 runs through the first line of text. Only pixels of exactly the highlight colour
    // count; those covered by the letters do not, so the test asks for more than 20 rather than
    // for a full width.
    for (int x = 0; x < shot.width(); ++x)
        highlighted += shot.pixelColor(x, 8) == highlight ? 1 : 0;
    QVERIFY2(highlighted > 20, qPrintable(QString::number(highlighted)));

    // The read-only box takes no typing but selects with the keyboard.
    window.pageTabs().setCurrentIndex(1);
    // Writing from code still works on a read-only box; only the typed "xyz" below has to be
    // ignored.
    editBox(window, "替换结果")->setPlainText(QStringLiteral("abc"));
    editBox(window, "替换结果")->setFocus();
    QTest::keyClicks(editBox(window, "替换结果"), QStringLiteral("xyz"));
    QCOMPARE(editBox(window, "替换结果")->toPlainText(), QStringLiteral("abc"));
    QTest::keyClick(editBox(window, "替换结果"), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(editBox(window, "替换结果")->textCursor().selectedText(), QStringLiteral("abc"));
}

// A run reads a box it did not change at no cost, and never reads a text the box no longer holds:
// neither after typing nor after a write from code.
void FormTest::editBoxKeepsItsTextUntilItChanges()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.pageTabs().setCurrentIndex(0);
    EditBox* box = editBox(window, "搜索文本");
    box->setPlainText(QStringLiteral("first\nline"));
    // Holding this copy keeps its buffer alive, so the sharing check below compares against the
    // very string of the first read.
    const QString read = box->text();
    QCOMPARE(read, QStringLiteral("first\nline"));
    // Equal contents would not be enough: sharing the buffer proves that the second read did not
    // build the string again.
    QVERIFY(box->text().isSharedWith(read));

    // What a text-changed rule reads is the new text already.
    QString readByRule;
    // The rule reads the box while textChanged is still being delivered. A box that dropped its
    // kept text only after its listeners had run would return the old text here.
    connect(box, &QPlainTextEdit::textChanged, &window, [&] { readByRule = box->text(); });
    // setPlainText leaves the cursor at the start, so it is moved to the end first; otherwise the
    // "s" would land before "first".
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("s"));
    QCOMPARE(readByRule, QStringLiteral("first\nlines"));
    QCOMPARE(box->text(), QStringLiteral("first\nlines"));
    box->setPlainText(QStringLiteral("second"));
    QCOMPARE(readByRule, QStringLiteral("second"));
    QCOMPARE(box->text(), QStringLiteral("second"));
}

void FormTest::reportListSettings()
{
    MainWindow window;
    auto* results = reportList(window, "搜索结果");
    auto* syntax = reportList(window, "语法");
    // Settings common to both lists are checked here; what differs between them follows after the
    // loop.
    for (ReportList* list : {results, syntax}) {
        QVERIFY(list->showGrid());
        QVERIFY(list->verticalHeader()->isHidden());
        QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(list->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        // The header accepts clicks, yet sorting is off, so a click must not reorder the rows.
        // headerClickSelectsNothing() covers the selection side of such a click.
        QVERIFY(list->horizontalHeader()->sectionsClickable());
        QVERIFY(!list->isSortingEnabled());
        QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
        // The created handling has given the syntax list the result list's row height.
        QCOMPARE(list->itemRowHeight(), 20);
        QCOMPARE(list->verticalHeader()->defaultSectionSize(), 20);
        // An opaque colour is needed for the pixel comparison in headerClickSelectsNothing(): a
        // translucent one would mix with the white below it.
        QVERIFY(list->selectionColor().alpha() == 255);
    }

    QVERIFY(qobject_cast<SearchResultModel*>(results->model()));
    // The page and the list have to share one model object, or results put into the page's model
    // would not appear in the list.
    QCOMPARE(results->model(), window.searchPage().resultModel());
    QCOMPARE(results->palette().color(QPalette::Text), QColor(QRgb(0x800000)));
    QCOMPARE(results->frameShape(), QFrame::Box);
    QCOMPARE(results->horizontalHeader()->sectionSize(0), 50);
    QCOMPARE(results->horizontalHeader()->sectionSize(1), 100);
    QCOMPARE(results->horizontalHeader()->sectionSize(2), 150);

    QCOMPARE(syntax->model(), window.syntaxPage().syntaxModel());
    QCOMPARE(syntax->palette().color(QPalette::Text), QColor(QRgb(0x000000)));
    QCOMPARE(syntax->frameShadow(), QFrame::Sunken);
    QCOMPARE(syntax->model()->columnCount(), 2);
}

void FormTest::comboBoxSettings()
{
    MainWindow window;
    CatalogueComboBox* combo = catalogueBox(window);
    QVERIFY(combo->isEditable());
    // With another policy an editable combo box would store the typed text as a new item on Enter.
    QCOMPARE(combo->insertPolicy(), QComboBox::NoInsert);
    QCOMPARE(combo->currentText(), QStringLiteral("经典正则表达式"));

    // Typing and Enter never add an item.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The count is taken from the box itself, so the check holds for a catalogue of any size.
    const int items = combo->count();
    combo->lineEdit()->setFocus();
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("abc"));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QCOMPARE(combo->count(), items);

    // The open list is at least 160 pixels tall, also with a single item.
    combo->clear();
    combo->addItem(QStringLiteral("one"));
    // Clearing the box and adding an item changes the text in its edit field, so the caption is
    // put back before the list opens.
    combo->setEditText(QStringLiteral("经典正则表达式"));
    combo->showPopup();
    QTRY_VERIFY(combo->view()->isVisible());
    // The view sits inside a popup window of its own; the minimum applies to that window, not to
    // the view alone.
    QVERIFY(combo->view()->window()->height() >= CatalogueComboBox::MinimumPopupHeight);
    QVERIFY(combo->view()->window()->width() >= CatalogueComboBox::MinimumPopupWidth);
    combo->hidePopup();

    // The open list is as wide as its longest title: no title is cut.
    const QString longest = QStringLiteral("匹配包含数字和大小写字母的英文单词，以及更多的说明文字");
    combo->addItem(longest);
    combo->showPopup();
    QTRY_VERIFY(combo->view()->isVisible());
    QAbstractItemView* list = combo->view();
    // Index 1 is the long title, since "one" is still item 0. Its row has to be wide enough for
    // the text, and the next check asks the same of the visible area, as a wide row in a narrow
    // list would still be cut.
    QVERIFY(list->visualRect(combo->model()->index(1, 0)).width() >=
            list->fontMetrics().horizontalAdvance(longest));
    QVERIFY(list->viewport()->width() >= list->fontMetrics().horizontalAdvance(longest));
    combo->hidePopup();
}

void FormTest::tabsAndBars()
{
    MainWindow window;
    PageTabs* tabs = &window.pageTabs();
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("正则搜索"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("正则替换"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("正则语法"));
    // The strip is 20 pixels tall unless the font needs more: a font height of 17 gives 20, one of
    // 24 gives 24.
    QCOMPARE(tabs->tabHeaderHeight(), std::max(20, tabs->tabBar()->fontMetrics().height()));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(tabs->tabBar()->height(), tabs->tabHeaderHeight());
    // The tabs end left of the options bar lying over the strip.
    const QRect lastTab = tabs->tabBar()->tabRect(2).translated(tabs->tabBar()->pos() + tabs->pos());
    // tabRect is relative to the tab bar, so the bar's and the container's positions were added to
    // get window coordinates, the same ones in which the options bar's x is given.
    QVERIFY2(lastTab.right() < window.optionsBar().x(), qPrintable(QString::number(lastTab.right())));
    // The options bar lies above the tabbed container.
    QCOMPARE(window.childAt(window.optionsBar().geometry().center()),
             window.optionsBar().childAt(window.optionsBar().rect().center()));

    // Only the current page's frame is shown.
    for (int page = 0; page < 3; ++page) {
        // isVisible() is true only inside a shown window, so this loop depends on the show()
        // above.
        tabs->setCurrentIndex(page);
        QCOMPARE(window.searchPage().isVisible(), page == 0);
        QCOMPARE(window.replacePage().isVisible(), page == 1);
        QCOMPARE(window.syntaxPage().isVisible(), page == 2);
    }

    for (SplitterBar* bar : window.splitterBars()) {
        QCOMPARE(bar->height(), 12);
        QCOMPARE(bar->cursor().shape(), Qt::SizeVerCursor);
    }
}

void FormTest::hyperlinkBoxes()
{
    MainWindow window;
    QCOMPARE(hyperlinkBox(window, "超级链接框1")->address(), QStringLiteral(TARSEL_UPDATE_URL));
    // The two tutorial links carry no address. Pressing them goes through the tutorial writer and
    // the desktop opener instead, as the end of this test shows.
    QVERIFY(hyperlinkBox(window, "超级链接框2")->address().isEmpty());
    QVERIFY(hyperlinkBox(window, "超级链接框3")->address().isEmpty());
    for (HyperlinkBox* link : {hyperlinkBox(window, "超级链接框1"), hyperlinkBox(window, "超级链接框2"),
                               hyperlinkBox(window, "超级链接框3")}) {
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(link->font().underline());
    }

    // A left press opens the address; without an address it only raises pressed().
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.pageTabs().setCurrentIndex(2);
    UrlCatcher catcher;
    // Only addresses with this made-up scheme reach the catcher; every other scheme keeps its
    // usual handling.
    QDesktopServices::setUrlHandler(QStringLiteral("tarsel-test"), &catcher, "open");
    HyperlinkBox* link = hyperlinkBox(window, "超级链接框1");
    QSignalSpy pressed(link, &HyperlinkBox::pressed);
    link->setAddress(QStringLiteral("tarsel-test://updates"));
    QTest::mouseClick(link, Qt::RightButton);
    QCOMPARE(catcher.urls.size(), 0);
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("tarsel-test://updates"))});
    // Without an address the link tells about the program: its version and where its settings
    // and tutorials are kept.
    QStringList about;
    // The hook captures the local list by reference, so it has to be replaced again before this
    // function returns; the same holds for FileNotice further down.
    globals().AboutNotice = [&about](QWidget*, const QString& text) { about << text; };
    globals().IniPath = QStringLiteral("/somewhere/Tarsel正则调试器.ini");
    link->setAddress(QString());
    QTest::mouseClick(link, Qt::LeftButton);
    // Still one address: the press without an address opened nothing.
    QCOMPARE(catcher.urls.size(), 1);
    // Two left clicks, one with and one without an address. The right click does not count.
    QCOMPARE(pressed.size(), 2);
    QCOMPARE(about.size(), 1);
    QVERIFY(about.front().contains(QStringLiteral(TARSEL_VERSION)));
    QVERIFY(about.front().contains(QStringLiteral("/somewhere/Tarsel正则调试器.ini")));
    QVERIFY(about.front().contains(tutorialDirectory(QCoreApplication::applicationDirPath())));
    globals().AboutNotice = showAboutBox;
    globals().IniPath.clear();

    // A tutorial that no program can open: the user is told where it was written.
    QStringList notices;
    globals().FileNotice = [&notices](QWidget*, const QString& message) { notices << message; };
    setDesktopOpener([](const QString&) { return false; });
    QTest::mouseClick(hyperlinkBox(window, "超级链接框2"), Qt::LeftButton);
    const QString page = tutorialDirectory(QCoreApplication::applicationDirPath()) +
                         QStringLiteral("/正则表达式30分钟入门教程.html");
    // Exactly one notice, built from the full path of the written page, so the user can find the
    // file by hand.
    QCOMPARE(notices, QStringList{tutorialNotOpenedMessage(page)});
    QVERIFY(notices.front().contains(page));
    // The second press checks the opposite case, where a working opener adds no notice, and leaves
    // the opener as initTestCase() set it for the tests that follow.
    setDesktopOpener([](const QString&) { return true; });
    QTest::mouseClick(hyperlinkBox(window, "超级链接框2"), Qt::LeftButton);
    QCOMPARE(notices.size(), 1);
    globals().FileNotice = showFileNotice;
    // The catcher is a local object and ends with this function, so its scheme is released first.
    QDesktopServices::unsetUrlHandler(QStringLiteral("tarsel-test"));
}

void FormTest::symbolButtonTemplateCopies()
{
    MainWindow window;
    SymbolButton* tmpl = symbolTemplate(window);
    // The template itself is never shown; it serves as the pattern for copySymbolButton().
    QVERIFY(tmpl->isHidden());
    QVERIFY(tmpl->isFlat());

    SymbolButton* copy = copySymbolButton(*tmpl);
    // The symbol bar is the copy's parent and owns it, so the test does not delete it.
    QCOMPARE(copy->parentWidget(), &window.symbolBar());
    // A copy starts at the template's own place and hidden, as the next check shows. Whoever makes
    // one has to move and show it, or the copies would lie on top of each other.
    QCOMPARE(copy->geometry(), QRect(5, 5, 20, 20));
    QVERIFY(copy->isHidden());
    QVERIFY(copy->isFlat());
    QCOMPARE(copy->font(), tmpl->font());
    QVERIFY(copy != tmpl);

    // Six pixels a character: a button of 6 x n + 5 pixels shows its n characters whole.
    const QFontMetrics metrics(copy->font());
    // "(pattern)" has 9 characters: its button is 6 x 9 + 5 = 59 pixels wide, and 2 are taken off,
    // leaving 57 for the text. "[^m-z]" gets 39 pixels and the two characters of "\\b" get 15.
    for (const QString& symbol :
         {QStringLiteral("(pattern)"), QStringLiteral("[^m-z]"), QStringLiteral("\\b")})
        QVERIFY2(metrics.horizontalAdvance(symbol) <= 6 * symbol.size() + 5 - 2, qPrintable(symbol));
}

void FormTest::defaultsOfANewUser()
{
    MainWindow window;
    // Index 1 is the replace page, 正则替换.
    QCOMPARE(window.pageTabs().currentIndex(), 1);
    // The window is not shown in this test, so isVisible() would be false for everything.
    // isVisibleTo() asks whether the bar would appear once the window does.
    QVERIFY(window.optionsBar().isVisibleTo(&window));
    QVERIFY(checkBox(window, "忽略大小写")->isChecked());
    QVERIFY(!checkBox(window, "匹配多行")->isChecked());
    QVERIFY(checkBox(window, "全局匹配")->isChecked());
    QVERIFY(checkBox(window, "自动预览")->isChecked());
    QCOMPARE(catalogueBox(window)->currentText(), QStringLiteral("经典正则表达式"));
    for (EditBox* box :
         {editBox(window, "搜索文本"), editBox(window, "表达式"), editBox(window, "替换文本"),
          editBox(window, "匹配表达式"), editBox(window, "替换表达式"), editBox(window, "替换结果")})
        QVERIFY2(box->toPlainText().isEmpty(), qPrintable(box->objectName()));
    QCOMPARE(reportList(window, "搜索结果")->model()->rowCount(), 0);
    QCOMPARE(reportList(window, "搜索结果")->model()->columnCount(), 3);
    QCOMPARE(window.windowTitle(), QStringLiteral("Tarsel正则调试器"));
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
}

void FormTest::windowOpensCentredAtDesignFrameSize()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The frame is added by the window system and may come after the window is exposed, so its
    // size is waited for.
    QTRY_COMPARE(window.frameGeometry().size(), QSize(684, 600));
    // The available area leaves out space taken by task bars and may not start at zero, hence
    // left() and top() in the sum. An area of 1920 x 1040 at 0,0 puts the window at (618, 220).
    const QRect area = window.screen()->availableGeometry();
    QCOMPARE(window.frameGeometry().topLeft(),
             QPoint(area.left() + (area.width() - 684) / 2, area.top() + (area.height() - 600) / 2));
}

// Each row names a widget and a page on which it can be seen, because a widget on a hidden page
// cannot take the focus. The option box and the combo box lie on the options bar, outside the
// pages.
void FormTest::escClosesWindow_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("page");
    QTest::newRow("search text box") << QStringLiteral("搜索文本") << 0;
    QTest::newRow("expression box") << QStringLiteral("表达式") << 0;
    QTest::newRow("read-only result box") << QStringLiteral("替换结果") << 1;
    QTest::newRow("result list") << QStringLiteral("搜索结果") << 0;
    QTest::newRow("option check box") << QStringLiteral("匹配多行") << 1;
    QTest::newRow("catalogue combo box") << QStringLiteral("经典正则组") << 1;
}

void FormTest::escClosesWindow()
{
    QFETCH(QString, focus);
    QFETCH(int, page);

    MainWindow window;
    window.show();
    // Keyboard focus needs an active window; being exposed is not enough.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.pageTabs().setCurrentIndex(page);
    auto* target = window.findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocusPolicy(Qt::StrongFocus);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    // The key goes to the widget that really holds the focus, which is where a user's key press
    // would arrive, even if the target passes its focus on to another widget.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // The window is given time to close, as this may take a turn of the event loop.
    QTRY_VERIFY(!window.isVisible());
}

void FormTest::enterStaysInEditableBox()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.pageTabs().setCurrentIndex(0);
    editBox(window, "表达式")->setFocus();
    QTest::keyClicks(editBox(window, "表达式"), QStringLiteral("a"));
    QTest::keyClick(editBox(window, "表达式"), Qt::Key_Return);
    QTest::keyClicks(editBox(window, "表达式"), QStringLiteral("b"));
    // Enter put a line break between the two letters and did not act as a command of the window.
    QCOMPARE(editBox(window, "表达式")->toPlainText(), QStringLiteral("a\nb"));
    // Tab moves the focus instead of inserting a tab.
    QTest::keyClick(editBox(window, "表达式"), Qt::Key_Tab);
    QCOMPARE(editBox(window, "表达式")->toPlainText(), QStringLiteral("a\nb"));
    QVERIFY(window.isVisible());
}

void FormTest::openDropDownTakesEscFirst()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // A QComboBox without items opens no list, so the wait below would fail on an empty catalogue.
    if (catalogueBox(window)->count() == 0)
        catalogueBox(window)->addItem(QStringLiteral("one"));
    catalogueBox(window)->showPopup();
    QTRY_VERIFY(catalogueBox(window)->view()->isVisible());
    // While the list is open it receives the keys, so Esc is sent to the view and not to the combo
    // box.
    QTest::keyClick(catalogueBox(window)->view(), Qt::Key_Escape);
    QTRY_VERIFY(!catalogueBox(window)->view()->isVisible());
    // This Esc closed the list only. With the list closed, the same key closes the window, as
    // escClosesWindow() shows for this box.
    QVERIFY(window.isVisible());
}

void FormTest::pressedOnLeftButtonOnly()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.pageTabs().setCurrentIndex(0);
    // Press and release are sent separately so that the moment of the signal can be checked, not
    // just its number.
    QSignalSpy run(formLabel(window, "标签19"), &FormLabel::pressed);
    QTest::mousePress(formLabel(window, "标签19"), Qt::RightButton);
    QTest::mouseRelease(formLabel(window, "标签19"), Qt::RightButton);
    QCOMPARE(run.size(), 0);
    QTest::mousePress(formLabel(window, "标签19"), Qt::LeftButton);
    QCOMPARE(run.size(), 1); // on the press, before any release
    QTest::mouseRelease(formLabel(window, "标签19"), Qt::LeftButton);
    // The release adds no second signal, so one click starts one run.
    QCOMPARE(run.size(), 1);

    window.pageTabs().setCurrentIndex(2);
    QSignalSpy link(hyperlinkBox(window, "超级链接框2"), &HyperlinkBox::pressed);
    QTest::mouseClick(hyperlinkBox(window, "超级链接框2"), Qt::RightButton);
    QCOMPARE(link.size(), 0);
    QTest::mousePress(hyperlinkBox(window, "超级链接框2"), Qt::LeftButton);
    QCOMPARE(link.size(), 1);
    QTest::mouseRelease(hyperlinkBox(window, "超级链接框2"), Qt::LeftButton);
}

void FormTest::headerClickSelectsNothing()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.pageTabs().setCurrentIndex(2);
    auto* model = window.syntaxPage().syntaxModel();
    // The list's own rows are replaced by two known ones, so the row numbers and cell texts below
    // are fixed.
    model->removeRows(0, model->rowCount());
    // The model takes ownership of the items, so they are not deleted here.
    model->appendRow({new QStandardItem(QStringLiteral("a")), new QStandardItem(QStringLiteral("b"))});
    model->appendRow({new QStandardItem(QStringLiteral("c")), new QStandardItem(QStringLiteral("d"))});
    QHeaderView* header = reportList(window, "语法")->horizontalHeader();
    // The check below compares with this count instead of zero, so it holds whether or not a row
    // was selected at the start.
    const int before = reportList(window, "语法")->selectionModel()->selectedIndexes().size();
    // The click lands five pixels inside the second column's title, away from the column border,
    // where a press would start a resize.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionPosition(1) + 5, 5));
    QCOMPARE(reportList(window, "语法")->selectionModel()->selectedIndexes().size(), before);

    // Rows are selected whole, several at once.
    reportList(window, "语法")->selectRow(0);
    // Select without Clear adds row 1 to the selection and keeps row 0; Rows widens the single
    // index to the whole row.
    reportList(window, "语法")
        ->selectionModel()
        ->select(model->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(reportList(window, "语法")->selectionModel()->selectedRows().size(), 2);

    // The highlight of a selected row covers its first cell only.
    reportList(window, "语法")->clearFocus();
    const QImage image = reportList(window, "语法")->viewport()->grab().toImage();
    const QRect first = reportList(window, "语法")->visualRect(model->index(0, 0));
    const QRect second = reportList(window, "语法")->visualRect(model->index(0, 1));
    const QColor highlight = reportList(window, "语法")->selectionColor();
    // Three pixels in from the right edge the sample misses both the grid line and the short text
    // at the left of the cell.
    QCOMPARE(image.pixelColor(first.right() - 3, first.center().y()), highlight);
    // The second column may reach beyond the visible area. With a right edge at 700 and an image
    // 640 wide, min(700, 639) - 3 gives 636, still inside the image.
    const int x = std::min(second.right(), image.width() - 1) - 3;
    // Row 0 is selected as a whole, yet its second cell stays white: the selection covers the row,
    // the painted highlight does not.
    QCOMPARE(image.pixelColor(x, second.center().y()), QColor(Qt::white));
}

// Widgets need a QApplication, which this main function creates before it runs the tests. The moc
// include is needed because classes with Q_OBJECT are defined in this source file and not in a
// header.
QTEST_MAIN(FormTest)
#include "tst_form.moc"
