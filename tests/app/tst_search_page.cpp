#include "WorkbenchFixture.h"

#include "StandInEngines.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>

Q_DECLARE_METATYPE(RegexEngineFactory)

namespace {

const QString NoMatch = QStringLiteral("搜索结果 - 完全没有匹配项目");
const QString Sub1 = QStringLiteral("子匹配文本 (1)");
const QString Sub2 = QStringLiteral("子匹配文本 (2)");
const QStringList TwoColumns{QStringLiteral("序号"), QStringLiteral("匹配文本")};
const QColor Black(0x00, 0x00, 0x00);
const QColor Red(0xFF, 0x00, 0x00);

} // namespace

class SearchPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Workbench> bench;

    MainWindow& w() { return bench->w(); }

    // The search page current, 自动预览 ticked, a text and an expression typed key by key.
    void typeSearch(const QString& text, const QString& pattern)
    {
        w().pageTabs().setCurrentIndex(0);
        QVERIFY(checkBox(w(), "自动预览")->isChecked());
        bench->setQuietly(editBox(w(), "搜索文本"), QString());
        bench->setQuietly(editBox(w(), "表达式"), QString());
        Workbench::type(editBox(w(), "搜索文本"), text);
        Workbench::type(editBox(w(), "表达式"), pattern);
    }

private slots:
    void init()
    {
        bench = std::make_unique<Workbench>();
        QVERIFY(bench->exposed());
    }

    void cleanup() { bench.reset(); }

    void typing_rebuildsTheTable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("cells");

        QTest::newRow("one match without groups")
            << "xabbbc"
            << "ab+" << QStringLiteral("搜索结果 - 匹配数量:1,子匹配数量:0") << TwoColumns
            << QStringList{"(1)|abbb"};
        QTest::newRow("two groups, three matches")
            << "a@x.com bb@yy.com ccc@zzz.com"
            << "(\\w+)@(\\w+)\\.com" << QStringLiteral("搜索结果 - 匹配数量:3,子匹配数量:2")
            << (TwoColumns + QStringList{Sub1, Sub2})
            << QStringList{"(1)|a@x.com|a|x", "(2)|bb@yy.com|bb|yy", "(3)|ccc@zzz.com|ccc|zzz"};
        QTest::newRow("group that took no part")
            << "ab axb"
            << "a(x)?(b)" << QStringLiteral("搜索结果 - 匹配数量:2,子匹配数量:2")
            << (TwoColumns + QStringList{Sub1, Sub2}) << QStringList{"(1)|ab||b", "(2)|axb|x|b"};
        QTest::newRow("no match") << "abc"
                                  << "(q)" << NoMatch << TwoColumns << QStringList{};
    }

    void typing_rebuildsTheTable()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(QString, caption);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, cells);

        typeSearch(text, pattern);
        QCOMPARE(formLabel(w(), "标签3")->text(), caption);
        QCOMPARE(formLabel(w(), "标签3")->textColor(), cells.isEmpty() ? Red : Black);
        QCOMPARE(bench->titles(), columns);
        QCOMPARE(bench->rows(), cells);
    }

    // Keys typed into a large text whose kept copy a shown result holds: the edits wait beside it
    // instead of copying it, and each run searches the text as typed and gives the box its text
    // back whole.
    void typingIntoALargeTextSharedWithTheResult()
    {
        w().pageTabs().setCurrentIndex(0);
        EditBox* text = editBox(w(), "搜索文本");
        const QString start = QStringLiteral("ab\n").repeated(750000);
        bench->setQuietly(text, start);
        bench->setQuietly(editBox(w(), "表达式"), QStringLiteral("x"));
        text->moveCursor(QTextCursor::Start);
        Workbench::type(text, QStringLiteral("x"));
        QCOMPARE(w().searchPage().resultModel()->rowCount(), 1);
        QCOMPARE(text->pendingEdits(), 0);

        checkBox(w(), "自动预览")->setChecked(false);
        text->moveCursor(QTextCursor::End);
        QTest::keyClicks(text, QStringLiteral("x"));
        QCOMPARE(text->pendingEdits(), 1);
        checkBox(w(), "自动预览")->setChecked(true);
        Workbench::type(text, QStringLiteral("x"));
        QCOMPARE(w().searchPage().resultModel()->rowCount(), 3);
        QCOMPARE(text->pendingEdits(), 0);
        QVERIFY(text->text() == QStringLiteral("x") + start + QStringLiteral("xx"));
    }

    // After a run with four groups, a failure of each kind empties the list down to columns
    // 0 and 1, names what happened in red and leaves the widths as they were.
    void failures_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<RegexEngineFactory>("factory");
        QTest::addColumn<QString>("captionStart");

        QTest::newRow("rejected expression")
            << "(\\w" << defaultEngineFactory() << QStringLiteral("搜索结果 - 表达式错误：");
        QTest::newRow("budget stop") << "(\\w)" << budgetStopFactory()
                                     << QStringLiteral("搜索结果 - 匹配超时：表达式过于复杂");
        QTest::newRow("engine cannot be made") << "(\\w)" << missingEngineFactory() << NoMatch;
        QTest::newRow("no match") << "(q)" << defaultEngineFactory() << NoMatch;
    }

    void failures()
    {
        QFETCH(QString, pattern);
        QFETCH(RegexEngineFactory, factory);
        QFETCH(QString, captionStart);

        typeSearch("abcd abcd", "(a)(b)(c)(d)");
        QCOMPARE(w().searchPage().resultModel()->columnCount(), 6);
        QHeaderView* header = reportList(w(), "搜索结果")->horizontalHeader();
        header->resizeSection(0, 77);
        header->resizeSection(1, 133);

        globals().EngineFactory = factory;
        bench->setQuietly(editBox(w(), "表达式"), pattern);
        Workbench::press(formLabel(w(), "标签19"));

        QVERIFY2(formLabel(w(), "标签3")->text().startsWith(captionStart),
                 qPrintable(formLabel(w(), "标签3")->text()));
        QCOMPARE(formLabel(w(), "标签3")->textColor(), Red);
        QCOMPARE(bench->titles(), TwoColumns);
        QCOMPARE(w().searchPage().resultModel()->rowCount(), 0);
        QCOMPARE(header->sectionSize(0), 77);
        QCOMPARE(header->sectionSize(1), 133);
    }

    // A caption that, centred, would run under the labels over the header's left end is moved
    // clear of them; one too long for the rest of the header is cut with an ellipsis and is
    // whole in the tooltip; a short one stays centred on the whole header.
    void headerCaption_clearOfItsLabels()
    {
        typeSearch(QStringLiteral("abc"), QStringLiteral("(?<x"));
        FormLabel* header = formLabel(w(), "标签3");
        const QString caption = header->text();
        QVERIFY2(caption.startsWith(QStringLiteral("搜索结果 - 表达式错误：")), qPrintable(caption));
        const int labelsRight = formLabel(w(), "标签19")->geometry().right() + 1 - header->x();
        QCOMPARE(header->coveredLeft(), labelsRight);
        const int advance = header->fontMetrics().horizontalAdvance(caption);
        QVERIFY2((header->width() - advance) / 2 < labelsRight, "the caption would not run under the labels");
        QVERIFY(header->captionRect().left() >= labelsRight);
        QCOMPARE(header->shownCaption(), caption);
        QCOMPARE(header->captionToolTip(), QString());

        const QString tooLong = caption.repeated(3);
        header->setText(tooLong);
        QVERIFY(header->captionRect().left() >= labelsRight);
        QVERIFY(header->captionRect().right() < header->width());
        QVERIFY2(header->shownCaption().endsWith(QStringLiteral("…")), qPrintable(header->shownCaption()));
        QVERIFY(header->shownCaption().startsWith(QStringLiteral("搜索结果 - ")));
        QCOMPARE(header->captionToolTip(), tooLong);

        bench->setQuietly(editBox(w(), "表达式"), QString());
        Workbench::type(editBox(w(), "表达式"), QStringLiteral("(a)"));
        QCOMPARE(header->text(), QStringLiteral("搜索结果 - 匹配数量:1,子匹配数量:1"));
        QCOMPARE(header->captionRect().center().x(), header->rect().adjusted(1, 1, -1, -1).center().x());
        QCOMPARE(header->shownCaption(), header->text());
        QCOMPARE(header->captionToolTip(), QString());
    }

    void twoGroupsAfterFour()
    {
        typeSearch("abcd", "(a)(b)(c)(d)");
        QCOMPARE(bench->titles(), (TwoColumns + QStringList{Sub1, Sub2, QStringLiteral("子匹配文本 (3)"),
                                                            QStringLiteral("子匹配文本 (4)")}));
        bench->setQuietly(editBox(w(), "表达式"), QString());
        Workbench::type(editBox(w(), "表达式"), "(c)(d)");
        QCOMPARE(bench->titles(), (TwoColumns + QStringList{Sub1, Sub2}));
        QCOMPARE(bench->rows(), QStringList{"(1)|cd|c|d"});
    }

    void firstRun_removesTheDesignColumn()
    {
        w().pageTabs().setCurrentIndex(0);
        QCOMPARE(bench->titles(), (TwoColumns + QStringList{QStringLiteral("子匹配文本")}));
        bench->setQuietly(editBox(w(), "搜索文本"), "ab");
        bench->setQuietly(editBox(w(), "表达式"), "(a)");
        Workbench::press(formLabel(w(), "标签19"));
        QCOMPARE(bench->titles(), (TwoColumns + QStringList{Sub1}));
        QCOMPARE(w().searchPage().resultModel()->columnTitle(1), QStringLiteral("匹配文本"));
    }

    // Every cell shows whole, however its column is sized: a column sized to its header has
    // cells no longer than its title in bytes, which may still be drawn wider ("(10)" under
    // "序号", eight W under "匹配文本"); on a long list the widest cell may be neither on the
    // screen nor among the longest in bytes. The column is exactly as wide as its widest cell.
    void widestCellShowsWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("widestRow");

        QTest::newRow("(10) under 序号, same bytes: header") << "a a a a a a a a a a"
                                                             << "a" << 0 << 9;
        QTest::newRow("8 bytes under 匹配文本: header") << "WWWWWWWW x"
                                                        << "\\S+" << 1 << 0;
        QTest::newRow("9 bytes under 匹配文本: content") << "WWWWWWWWW x"
                                                         << "\\S+" << 1 << 0;
        QTest::newRow("14 bytes under 子匹配文本 (1): header")
            << QString(14, QLatin1Char('W')) << "(\\w+)" << 2 << 0;
        QTest::newRow("1,499 rows of 12 i, then 10 W: content")
            << QStringLiteral("iiiiiiiiiiii ").repeated(1499) + QString(10, QLatin1Char('W')) << "\\w+" << 1
            << 1499;
        QTest::newRow("1,499 rows of 8 i, then 8 W: header")
            << QStringLiteral("iiiiiiii ").repeated(1499) + QString(8, QLatin1Char('W')) << "\\w+" << 1
            << 1499;
        QTest::newRow("far down a list of 3,000: content")
            << QStringLiteral("abcdefghi ").repeated(2500) + QString(60, QLatin1Char('W')) + " " +
                   QStringLiteral("abcdefghi ").repeated(499)
            << "\\w+" << 1 << 2500;
        // Summed while the run goes on, beyond the first block the engine publishes.
        QTest::newRow("far down a list of 20,000: content")
            << QStringLiteral("abcdefghi ").repeated(15000) + QString(60, QLatin1Char('W')) + " " +
                   QStringLiteral("abcdefghi ").repeated(4999)
            << "\\w+" << 1 << 15000;
    }

    void widestCellShowsWhole()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(int, column);
        QFETCH(int, widestRow);

        w().pageTabs().setCurrentIndex(0);
        bench->setQuietly(editBox(w(), "搜索文本"), text);
        bench->setQuietly(editBox(w(), "表达式"), pattern);
        Workbench::press(formLabel(w(), "标签19"));
        QTableView* list = reportList(w(), "搜索结果");
        QVERIFY(list->model()->rowCount() > widestRow);

        // What the cell needs to show whole, as the view sizes a cell with its grid line.
        const int cellWidth = list->sizeHintForIndex(list->model()->index(widestRow, column)).width() + 1;
        QVERIFY2(cellWidth > list->horizontalHeader()->sectionSizeHint(column),
                 "the test cell must be drawn wider than the title");
        QCOMPARE(list->columnWidth(column), cellWidth);
    }

    // Row copying through the label "复制" and the platform clipboard: cells joined by ";", rows
    // by CR LF, a line break inside a match kept as it is, nothing to copy giving the empty text.
    void copyAllRows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("clipboard");

        QTest::newRow("two rows with two groups")
            << "ab@cd x@y"
            << "(\\w+)@(\\w*)" << QStringLiteral("(1);ab@cd;ab;cd\r\n(2);x@y;x;y");
        QTest::newRow("last sub-match empty ends in a semicolon")
            << "a@ b@c"
            << "(\\w)@(\\w?)" << QStringLiteral("(1);a@;a;\r\n(2);b@c;b;c");
        QTest::newRow("match spanning lines") << "a1\n2b"
                                              << "a[\\s\\S]*b" << QStringLiteral("(1);a1\n2b");
        QTest::newRow("empty list puts the empty text") << "abc"
                                                        << "q" << QString();
    }

    void copyAllRows()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(QString, clipboard);

        typeSearch(text, pattern);
        QGuiApplication::clipboard()->setText("old");
        Workbench::press(formLabel(w(), "标签13"));
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    }

    void copySelectedRows_inListOrder()
    {
        typeSearch("1 2 3 4 5", "\\d");
        QTableView* list = reportList(w(), "搜索结果");
        const auto rowCentre = [list](int row) {
            return list->visualRect(list->model()->index(row, 1)).center();
        };
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(3));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCentre(0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCentre(2));
        Workbench::press(formLabel(w(), "标签12"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("(1);1\r\n(3);3\r\n(4);4"));
    }

    void copySelectedRows_noneSelected_putsTheEmptyText()
    {
        typeSearch("1 2", "\\d");
        reportList(w(), "搜索结果")->clearSelection();
        QGuiApplication::clipboard()->setText("old");
        Workbench::press(formLabel(w(), "标签12"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }
};

QTEST_MAIN(SearchPageTest)
#include "tst_search_page.moc"
