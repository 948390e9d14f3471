/*
 * Drives the main window by typing, clicking and pressing labels, then checks which matches a run
 * highlights, what gets painted and how a rejected expression is marked. A test fills the boxes
 * quietly, starts a run by typing, by clicking an option or by pressing 标签19, and reads the
 * outcome back from the EditBox. The ranges show what the run found, the marks show what falls
 * inside the viewport, and pixel counts on a grabbed image show that the colours were really
 * drawn. Row selection links the two sides: row n of 搜索结果 selects match n in the text box. The
 * window lives in `bench`, which is built anew before and dropped after each test function or data
 * row.
 */
#include "WorkbenchFixture.h"

#include "MatchCollection.h"
#include "RegexRunner.h"
#include "StandInEngines.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>

Q_DECLARE_METATYPE(RegexEngineFactory)

using Ranges = QList<QPair<int, int>>;

namespace {

// Pixels of exactly `colour` inside `rect` of an image.
int pixelsOf(const QImage& image, const QRect& rect, QRgb colour)
{
    int n = 0;
    // Clipping keeps pixel() inside the image. A rectangle wholly outside gives an empty
    // intersection, whose bottom is less than its top, so the loops do not run and the count is 0.
    const QRect r = rect.intersected(image.rect());
    // QRect's right and bottom are inclusive, hence <=. The mask drops the alpha byte, so
    // 0xFFRRGGBB and 0x00RRGGBB count as the same colour.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

// Pixels of a bright red, which neither the dark red text nor the highlights have.
int reddishPixels(const QImage& image, const QRect& rect)
{
    int n = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The limits leave room for antialiasing: a red half blended with white, about (255,
            // 128, 128), still counts, while a dark red such as (128, 0, 0) does not.
            n += c.red() > 200 && c.green() < 140 && c.blue() < 140;
        }
    return n;
}

// Grabs the viewport and not the whole box, so that the image has the same origin as the
// rectangles from matchMarks() and errorMarkRect().
QImage viewportImage(EditBox* box)
{
    return box->viewport()->grab().toImage();
}

// What the engine itself says of an expression.
RegexStatus engineVerdict(const QString& pattern)
{
    RegexRunner runner;
    runner.Create(pattern, true, false, true);
    // The subject is a throwaway; the tests use this verdict for expressions that are rejected
    // whatever the text is.
    runner.Execute(QStringLiteral("x"));
    return runner.LastFailure();
}

} // namespace

class HighlightTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Workbench> bench;

    // Valid only between init() and cleanup(), since it dereferences `bench`.
    MainWindow& w() { return bench->w(); }

    // The search page current, 自动预览 ticked, a text written and an expression typed.
    void search(const QString& text, const QString& pattern)
    {
        w().pageTabs().setCurrentIndex(0);
        // The old expression goes first and the new one is typed last, so the run that the typing
        // starts already sees the new text. Callers compare results straight after this returns.
        bench->setQuietly(editBox(w(), "表达式"), QString());
        bench->setQuietly(editBox(w(), "搜索文本"), text);
        Workbench::type(editBox(w(), "表达式"), pattern);
    }

    void replace(const QString& text, const QString& pattern, const QString& replacement)
    {
        // Same order as search(), on the second page: the replacement and the text must be in
        // place before the typing starts the run.
        w().pageTabs().setCurrentIndex(1);
        bench->setQuietly(editBox(w(), "匹配表达式"), QString());
        bench->setQuietly(editBox(w(), "替换表达式"), replacement);
        bench->setQuietly(editBox(w(), "替换文本"), text);
        Workbench::type(editBox(w(), "匹配表达式"), pattern);
    }

    // Clicks a row of 搜索结果 as the user does, with keyboard modifiers.
    void clickRow(int row, Qt::KeyboardModifiers modifiers = {})
    {
        ReportList* list = reportList(w(), "搜索结果");
        // Scrolling has to come before visualRect(), which answers in viewport coordinates for the
        // current scroll position. The rectangle of a row out of view would lie outside the
        // viewport and the click would miss it.
        list->scrollTo(list->model()->index(row, 1));
        const QRect cell = list->visualRect(list->model()->index(row, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, cell.center());
    }

private slots:
    void init()
    {
        bench = std::make_unique<Workbench>();
        QVERIFY(bench->exposed());
        // Qt Test calls init() before each data row too. The options are set explicitly because
        // the expected ranges depend on them: with 全局匹配 unticked, \d+ on "ab12cd345" gives one
        // range and not two.
        checkBox(w(), "忽略大小写")->setChecked(true);
        checkBox(w(), "匹配多行")->setChecked(false);
        checkBox(w(), "全局匹配")->setChecked(true);
        checkBox(w(), "自动预览")->setChecked(true);
    }

    void cleanup() { bench.reset(); }

    void searchRun_highlightsItsMatches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("global");
        QTest::addColumn<Ranges>("ranges");

        // Ranges are start and end positions with the end exclusive: in "ab12cd345" the digits 12
        // stand at 2 and 3, giving {2, 4}, and 345 at 6 to 8, giving {6, 9}.
        QTest::newRow("two matches") << "ab12cd345"
                                     << "\\d+" << true << Ranges{{2, 4}, {6, 9}};
        QTest::newRow("not global: the first only") << "ab12cd345"
                                                    << "\\d+" << false << Ranges{{2, 4}};
        QTest::newRow("adjacent matches") << "aaaa"
                                          << "a" << true << Ranges{{0, 1}, {1, 2}, {2, 3}, {3, 4}};
        // x* matches nothing at 0, at 1 and also at 2, the end of the text, so two characters give
        // three empty ranges.
        QTest::newRow("zero-length matches") << "ab"
                                             << "x*" << true << Ranges{{0, 0}, {1, 1}, {2, 2}};
        // The line break is one position: b is at 1, the break at 2 and c at 3. This one range is
        // painted as two marks, one on each line, both carrying match index 0.
        QTest::newRow("across lines") << "ab\ncd\n"
                                      << "b\\nc" << true << Ranges{{1, 4}};
    }

    void searchRun_highlightsItsMatches()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(bool, global);
        QFETCH(Ranges, ranges);

        checkBox(w(), "全局匹配")->setChecked(global);
        search(text, pattern);
        QCOMPARE(editBox(w(), "搜索文本")->highlightedRanges(), ranges);

        // Every match is painted once per line it covers, the empty ones as thin bars.
        EditBox* box = editBox(w(), "搜索文本");
        const QList<EditBox::MatchMark> marks = box->matchMarks(box->viewport()->rect());
        // A set, because a match over several lines yields several marks with the same index. Its
        // final size equals the number of ranges only when no match was left unpainted.
        QSet<int> painted;
        for (const EditBox::MatchMark& mark : marks) {
            painted.insert(mark.match);
            const auto [start, end] = ranges.at(mark.match);
            QCOMPARE(mark.empty, start == end);
            QVERIFY(mark.empty ? mark.rect.width() <= 2 : mark.rect.width() > 2);
            // The mark stands over the text of its match.
            const int under = box->cursorForPosition(mark.rect.center().toPoint()).position();
            // cursorForPosition() returns the nearest gap between characters, so the centre of a
            // mark may resolve to either side. For {2, 4} the positions 2 to 5 pass.
            QVERIFY2(
                under >= start && under <= end + 1,
                qPrintable(QStringLiteral("match %1 painted over position %2").arg(mark.match).arg(under)));
        }
        QCOMPARE(painted.size(), ranges.size());
    }

    void searchRun_replacesTheFormerHighlight_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<RegexEngineFactory>("factory");

        QTest::newRow("no match") << "q" << defaultEngineFactory();
        QTest::newRow("rejected expression") << "a(" << defaultEngineFactory();
        QTest::newRow("budget stop") << "\\d" << budgetStopFactory();
        QTest::newRow("engine not made") << "\\d" << missingEngineFactory();
    }

    void searchRun_replacesTheFormerHighlight()
    {
        QFETCH(QString, pattern);
        QFETCH(RegexEngineFactory, factory);

        search(QStringLiteral("a1b2"), QStringLiteral("\\d"));
        QCOMPARE(editBox(w(), "搜索文本")->highlightedRanges(), (Ranges{{1, 2}, {3, 4}}));
        // A new run with matches replaces them.
        bench->setQuietly(editBox(w(), "搜索文本"), QStringLiteral("12 3"));
        Workbench::press(formLabel(w(), "标签19"));
        // With \d the digits of "12 3" are separate matches at 0, 1 and 3; adjacent ones are not
        // merged.
        QCOMPARE(editBox(w(), "搜索文本")->highlightedRanges(), (Ranges{{0, 1}, {1, 2}, {3, 4}}));

        // The factory is swapped after two good runs, so there is a highlight to remove. In the
        // budget stop and engine not made rows \d would match "12 3", so an empty result there
        // comes from the engine and not from the expression.
        globals().EngineFactory = factory;
        bench->setQuietly(editBox(w(), "表达式"), pattern);
        Workbench::press(formLabel(w(), "标签19"));
        QVERIFY(editBox(w(), "搜索文本")->highlightedRanges().isEmpty());
        QVERIFY(editBox(w(), "搜索文本")->matchMarks(editBox(w(), "搜索文本")->viewport()->rect()).isEmpty());
    }

    void replaceRun_highlightsTheReplacedMatches()
    {
        replace(QStringLiteral("a1b22"), QStringLiteral("\\d+"), QStringLiteral("#"));
        QCOMPARE(editBox(w(), "替换结果")->toPlainText(), QStringLiteral("a#b#"));
        // The ranges refer to the source text, not to the result: in "a1b22" the matches are {1,
        // 2} and {3, 5}, although each became a single # in "a#b#".
        QCOMPARE(editBox(w(), "替换文本")->highlightedRanges(), (Ranges{{1, 2}, {3, 5}}));
        QVERIFY(editBox(w(), "搜索文本")->highlightedRanges().isEmpty());

        // 自动预览 is ticked, so the click alone starts a new run, and the second range goes.
        Workbench::click(checkBox(w(), "全局匹配"));
        QCOMPARE(editBox(w(), "替换文本")->highlightedRanges(), (Ranges{{1, 2}}));

        Workbench::type(editBox(w(), "匹配表达式"), QStringLiteral("("));
        QVERIFY(editBox(w(), "替换文本")->highlightedRanges().isEmpty());
    }

    // The two colours alternate, and nothing outside the marks has either of them.
    void highlight_isPainted()
    {
        search(QStringLiteral("xx aaaa bbbb yy"), QStringLiteral("a+|b+"));
        EditBox* box = editBox(w(), "搜索文本");
        const QList<EditBox::MatchMark> marks = box->matchMarks(box->viewport()->rect());
        QCOMPARE(marks.size(), 2);
        const QImage image = viewportImage(box);
        // The colour follows the match index: aaaa is match 0 and takes MatchColour, bbbb is match
        // 1 and takes OtherMatchColour.
        QVERIFY(pixelsOf(image, marks[0].rect.toAlignedRect(), EditBox::MatchColour) > 0);
        QVERIFY(pixelsOf(image, marks[1].rect.toAlignedRect(), EditBox::OtherMatchColour) > 0);
        QCOMPARE(pixelsOf(image, marks[1].rect.toAlignedRect(), EditBox::MatchColour), 0);

        // "xx" has neither a nor b, so this run finds nothing and the whole viewport must be free
        // of the colour.
        bench->setQuietly(box, QStringLiteral("xx"));
        Workbench::press(formLabel(w(), "标签19"));
        QCOMPARE(pixelsOf(viewportImage(box), box->viewport()->rect(), EditBox::MatchColour), 0);
    }

    // With many lines only the visible matches are painted, and at the right places after a
    // scroll to the end.
    void manyMatches_onlyVisibleOnesArePainted()
    {
        QString text;
        for (int i = 0; i < 50000; ++i)
            text += QStringLiteral("line %1 has ab and ab\n").arg(i);
        search(text, QStringLiteral("ab"));
        EditBox* box = editBox(w(), "搜索文本");
        // Two matches on each of 50000 lines. All of them are kept as ranges, with indexes 0 to
        // 99999, while the marks asked for below cover the viewport alone.
        QCOMPARE(box->highlightedRanges().size(), 100000);

        box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
        QApplication::processEvents();
        const QList<EditBox::MatchMark> marks = box->matchMarks(box->viewport()->rect());
        QVERIFY(!marks.isEmpty());
        // Each line holds two matches, so this bound allows for just under 100 visible lines.
        QVERIFY(marks.size() < 200);
        QCOMPARE(marks.last().match, 99999);
        const auto matches = box->matchHighlights();
        for (const EditBox::MatchMark& mark : marks) {
            const int under = box->cursorForPosition(mark.rect.center().toPoint()).position();
            QVERIFY(under >= matches->start(mark.match) && under <= matches->end(mark.match));
        }
    }

    // With 自动预览 unticked the highlight stays with the text of the run: edits that shorten
    // the text leave no mark past its end.
    void editsAfterTheRun_neverPaintPastTheEnd()
    {
        search(QStringLiteral("first line ab\nsecond ab\nthird ab"), QStringLiteral("ab"));
        EditBox* box = editBox(w(), "搜索文本");
        QCOMPARE(box->highlightedRanges().size(), 3);
        // Must come before the text changes; otherwise the change would start a run and replace
        // the ranges this test wants to keep.
        checkBox(w(), "自动预览")->setChecked(false);
        box->setPlainText(QStringLiteral("first"));
        QCOMPARE(box->highlightedRanges().size(), 3);
        // The stored ranges start at 11, 21 and 30, all beyond the 5 characters of "first", so
        // there is nothing to paint although the ranges are still held.
        QVERIFY(box->matchMarks(box->viewport()->rect()).isEmpty());
        box->clear();
        QVERIFY(box->matchMarks(box->viewport()->rect()).isEmpty());
        QVERIFY(!viewportImage(box).isNull());

        // A selected row whose match lies past the new end selects up to the end.
        reportList(w(), "搜索结果")->setFocus();
        box->setPlainText(QStringLiteral("first line a"));
        clickRow(2);
        // Row 2 stands for the range {30, 32}. Both ends are clamped to the new length, 12, which
        // leaves an empty selection at the end of the text.
        QCOMPARE(box->textCursor().selectionStart(), 12);
        QCOMPARE(box->textCursor().selectionEnd(), 12);
    }

    void rowSelection_selectsTheMatchKeepingTheFocus()
    {
        QString text = QStringLiteral("abc #one#\n");
        // The filler has no #, so it adds no matches; it pushes matches 1 and 2 far below the
        // first screen so that selecting them has to scroll.
        for (int i = 0; i < 400; ++i)
            text += QStringLiteral("filler line %1\n").arg(i);
        text += QStringLiteral("end #two# and #three#");
        search(text, QStringLiteral("#\\w+#"));
        ReportList* list = reportList(w(), "搜索结果");
        EditBox* box = editBox(w(), "搜索文本");
        QCOMPARE(list->model()->rowCount(), 3);
        QCOMPARE(box->verticalScrollBar()->value(), 0);

        list->setFocus();
        // A widget has focus only while its window is active, so the later focus checks would mean
        // nothing without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&w()));
        QTRY_VERIFY(list->hasFocus());

        // A row far down: selected and scrolled into view.
        const auto matches = box->matchHighlights();
        clickRow(1);
        QCOMPARE(box->textCursor().selectionStart(), matches->start(1));
        QCOMPARE(box->textCursor().selectionEnd(), matches->end(1));
        QVERIFY(box->verticalScrollBar()->value() > 0);
        QVERIFY(box->viewport()->rect().contains(box->cursorRect()));
        QVERIFY(list->hasFocus());

        // Several rows selected: the last one clicked.
        clickRow(0);
        // Control adds row 2 to the selection and keeps row 0. The text box follows the row
        // clicked last, not the first selected one.
        clickRow(2, Qt::ControlModifier);
        QCOMPARE(list->selectionModel()->selectedRows().size(), 2);
        QCOMPARE(box->textCursor().selectedText(), QStringLiteral("#three#"));
        QVERIFY(box->viewport()->rect().contains(box->cursorRect()));

        // The keyboard moves the current row too.
        QTest::keyClick(list->viewport(), Qt::Key_Up);
        // The current row was 2, so Up moves it to row 1, which is #two#.
        QCOMPARE(box->textCursor().selectedText(), QStringLiteral("#two#"));
        QVERIFY(list->hasFocus());

        clickRow(0);
        QCOMPARE(box->textCursor().selectedText(), QStringLiteral("#one#"));
        QCOMPARE(box->verticalScrollBar()->value(), 0);
        QVERIFY(list->hasFocus());
    }

    void rejectedExpression_isMarkedWhereTheEngineSays_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("valid");

        QTest::newRow("search: unclosed group") << 0 << "ab(c"
                                                << "ab(c)";
        QTest::newRow("search: nothing to repeat") << 0 << "a**b"
                                                   << "a*b";
        QTest::newRow("search: unclosed class") << 0 << "x[a-"
                                                << "x[a-]";
        QTest::newRow("replace: unclosed group") << 1 << "(a|b"
                                                 << "(a|b)";
        QTest::newRow("replace: bad range") << 1 << "[z-a]"
                                            << "[a-z]";
    }

    void rejectedExpression_isMarkedWhereTheEngineSays()
    {
        QFETCH(int, page);
        QFETCH(QString, pattern);
        QFETCH(QString, valid);

        // The expected position comes from a separate run of the engine, so none is written into
        // the data. It must be 0 or more, because errorPosition() uses -1 for no mark.
        const RegexStatus verdict = engineVerdict(pattern);
        QCOMPARE(verdict.kind, RegexFailure::Syntax);
        QVERIFY(verdict.position >= 0);

        EditBox* box = page == 0 ? editBox(w(), "表达式") : editBox(w(), "匹配表达式");
        if (page == 0)
            search(QStringLiteral("abc"), pattern);
        else
            replace(QStringLiteral("abc"), pattern, QStringLiteral("-"));
        QCOMPARE(box->errorPosition(), verdict.position);
        QVERIFY(box->toolTip().contains(verdict.message));

        // The wavy line lies under the character at that position, in red.
        const QRectF mark = box->errorMarkRect();
        QVERIFY(!mark.isEmpty());
        QTextCursor at(box->document());
        // An error can be reported at the end of the expression, where no character stands. The
        // clamp keeps the cursor inside the document; for "ab(c" the last allowed position is 4.
        at.setPosition(std::min<int>(verdict.position, pattern.size()));
        QVERIFY(std::abs(mark.left() - box->cursorRect(at).left()) <= 2);
        QVERIFY(mark.top() >= box->cursorRect(at).center().y());
        // The rectangle is grown by one pixel on each side to catch a stroke that spills over its
        // edge.
        QVERIFY(reddishPixels(viewportImage(box), mark.toAlignedRect().adjusted(-1, -1, 1, 1)) > 0);

        // Made valid, the mark and the tooltip go.
        bench->setQuietly(box, QString());
        Workbench::type(box, valid);
        QCOMPARE(box->errorPosition(), -1);
        QVERIFY(box->toolTip().isEmpty());
        QVERIFY(box->errorMarkRect().isEmpty());
    }

    // The other page's box is not marked, and a rejection followed by a valid run from the
    // label clears the mark too.
    void errorMark_belongsToItsPage()
    {
        search(QStringLiteral("abc"), QStringLiteral("a)"));
        QVERIFY(editBox(w(), "表达式")->errorPosition() >= 0);
        QCOMPARE(editBox(w(), "匹配表达式")->errorPosition(), -1);

        // With the preview off, replacing the expression starts no run, so it is the press on the
        // label that has to clear the mark.
        checkBox(w(), "自动预览")->setChecked(false);
        editBox(w(), "表达式")->setPlainText(QStringLiteral("a"));
        Workbench::press(formLabel(w(), "标签19"));
        QCOMPARE(editBox(w(), "表达式")->errorPosition(), -1);
    }

    // Highlights, row selection and error marks never change a document.
    void highlighting_neverTouchesTheDocuments()
    {
        w().pageTabs().setCurrentIndex(0);
        bench->setQuietly(editBox(w(), "搜索文本"), QString());
        // Typed and not set, so that the document has undo steps; their number is compared at the
        // end to show that highlighting added or removed none.
        Workbench::type(editBox(w(), "搜索文本"), QStringLiteral("a1 b22 c333"));
        bench->setQuietly(editBox(w(), "表达式"), QStringLiteral("\\d+"));
        EditBox* text = editBox(w(), "搜索文本");
        EditBox* pattern = editBox(w(), "表达式");
        text->document()->setModified(false);
        pattern->document()->setModified(false);
        const int textUndoSteps = text->document()->availableUndoSteps();
        QVERIFY(textUndoSteps > 0);

        // The spies start after the setup, so they count only what the run, the selection and the
        // painting do. contentsChange also reports formatting applied to the document, which
        // textChanged alone might not make clear.
        QSignalSpy textChanged(text, &QPlainTextEdit::textChanged);
        QSignalSpy textContents(text->document(), &QTextDocument::contentsChange);
        QSignalSpy patternChanged(pattern, &QPlainTextEdit::textChanged);

        Workbench::press(formLabel(w(), "标签19"));
        QCOMPARE(text->highlightedRanges().size(), 3);
        reportList(w(), "搜索结果")->setFocus();
        clickRow(1);
        QCOMPARE(text->textCursor().selectedText(), QStringLiteral("22"));
        // repaint() paints at once, so the painting of the highlight falls within the watched
        // span.
        text->viewport()->repaint();

        bench->setQuietly(pattern, QStringLiteral("(\\d"));
        // The new expression was the test's own edit, so its modified flag and its signals are
        // cleared before the rejected run is watched.
        pattern->document()->setModified(false);
        patternChanged.clear();
        Workbench::press(formLabel(w(), "标签19"));
        QVERIFY(pattern->errorPosition() >= 0);
        pattern->viewport()->repaint();

        QCOMPARE(textChanged.size(), 0);
        QCOMPARE(textContents.size(), 0);
        QCOMPARE(patternChanged.size(), 0);
        QCOMPARE(text->document()->availableUndoSteps(), textUndoSteps);
        QVERIFY(!text->document()->isRedoAvailable());
        QVERIFY(!text->document()->isModified());
        QVERIFY(!pattern->document()->isUndoAvailable());
        QVERIFY(!pattern->document()->isModified());
    }
};

// Generates main() with a QApplication, which widgets need. The moc include has to follow the
// class, because a Q_OBJECT class defined in a .cpp file needs its generated code in the same
// unit.
QTEST_MAIN(HighlightTest)
#include "tst_highlight.moc"
