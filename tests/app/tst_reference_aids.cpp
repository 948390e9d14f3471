// The syntax list, the symbol bar and the catalogue in the real window: what they hold after
// start-up and what clicking and choosing put into the expression boxes.
#include "AppGlobals.h"
#include "FitColumnWidths.h"
#include "FormParts.h"
#include "InsertIntoTarget.h"
#include "ReferenceTexts.h"
#include "SyntaxReferenceView.h"
#include "TextSplit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <memory>

// Drives a real MainWindow, made anew for each test, with clicks and keys, and checks what symbol
// buttons and catalogue items put into the expression boxes. The tests share the lists and the
// InsertTarget in globals(), which init() empties before the window is built. InsertTarget is the
// box an insertion goes to: it follows the focus among the expression boxes and stays when the
// focus moves elsewhere. A typical test focuses an expression box, clicks a button or an item,
// then reads text, caret and focus. Button tags count from 1, list rows and entries from 0.
class ReferenceAidsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> w;

    // The symbol buttons in the order of their entries; the template has none.
    QList<SymbolButton*> symbolButtons() const
    {
        QList<SymbolButton*> buttons;
        // Direct children only, so that no button nested deeper in the bar is counted.
        for (SymbolButton* b : w->symbolBar().findChildren<SymbolButton*>(Qt::FindDirectChildrenOnly)) {
            if (b->entry() > 0)
                buttons.append(b);
        }
        // Afterwards position i holds entry i + 1, provided the entries run without gaps; button()
        // and the tests that pair buttons with SyntaxEntries rely on it.
        std::sort(buttons.begin(), buttons.end(),
                  [](SymbolButton* a, SymbolButton* b) { return a->entry() < b->entry(); });
        return buttons;
    }

    // Tag 19 reads position 18. A tag out of range gives a null pointer, not an assertion.
    SymbolButton* button(int tag) const { return symbolButtons().value(tag - 1); }

    // The whole title must match; an unknown one gives -1.
    int itemIndex(const QString& title) const { return catalogueBox(*w)->findText(title); }

    // Opens the combo box's list and clicks item `row`, as the user does.
    void clickListItem(int row)
    {
        QComboBox* combo = catalogueBox(*w);
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        // A failed check here leaves only this helper: the calling test is marked as failed but
        // runs on.
        QTRY_VERIFY(list->isVisible());
        const QModelIndex index = combo->model()->index(row, 0);
        // Items far down, such as the last of the 37, lie outside the visible part and could not
        // be clicked there.
        list->scrollTo(index);
        QTest::qWait(QApplication::doubleClickInterval() / 4);
        // visualRect() is in viewport coordinates, so the click goes to the viewport and not to
        // the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        QTRY_VERIFY(!list->isVisible());
    }

    // Leaves the anchor at from and the caret at to: 1 and 2 in "abc" select the "b", while equal
    // values set a bare caret. setPlainText() also drops the undo history, so a later undo cannot
    // reach behind this text.
    static void focusAndSelect(QPlainTextEdit* box, const QString& text, int from, int to)
    {
        box->setPlainText(text);
        box->setFocus(Qt::MouseFocusReason);
        QTextCursor c = box->textCursor();
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        box->setTextCursor(c);
    }

private slots:
    void init()
    {
        // The globals outlive the window. Emptied first, they can hold only what this window's
        // start-up puts in, and no box of an earlier test remains the target.
        globals().SyntaxEntries.clear();
        globals().ClassicEntries.clear();
        globals().InsertTarget.clear();
        w = std::make_unique<MainWindow>();
        w->show();
        w->activateWindow();
        // Widgets have the keyboard focus only in an active window, and most tests depend on it.
        // If this check fails, the test function is not run.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // The form's page may have been restored from settings: start every test on the search page.
        w->pageTabs().setCurrentIndex(0);
    }

    void cleanup() { w.reset(); }

    void syntaxListHas31RowsInTableOrder()
    {
        // The expected rows come from parsing the same table text, which therefore must yield at
        // least 31 pairs.
        const QList<TablePair> lines = parseTableText(SyntaxTableText());
        QCOMPARE(w->syntaxPage().syntaxModel()->rowCount(), 31);
        QCOMPARE(globals().SyntaxEntries.size(), 31);
        for (int r = 0; r < 31; ++r) {
            QCOMPARE(w->syntaxPage().syntaxModel()->item(r, 0)->text(), lines.at(r).first);
            QCOMPARE(w->syntaxPage().syntaxModel()->item(r, 1)->text(), lines.at(r).second);
            QCOMPARE(globals().SyntaxEntries.at(r).symbol, lines.at(r).first);
            QCOMPARE(globals().SyntaxEntries.at(r).description, lines.at(r).second);
        }
        // A fixed value beside the comparisons above, which take both sides from the table and
        // would not notice a change in the table itself.
        QCOMPARE(w->syntaxPage().syntaxModel()->item(7, 0)->text(), QStringLiteral("(pattern)"));
    }

    void syntaxColumnsFittedAsTheViewMeasuresEveryCell()
    {
        // Start-up fits the list from the explanations' measured advances; the view's own
        // measuring of every cell must come to the same widths.
        const int symbolWidth = reportList(*w, "语法")->columnWidth(0);
        // Both widths must be read before the call below, which sets them anew.
        const int explanationWidth = reportList(*w, "语法")->columnWidth(1);
        FitColumnWidths(reportList(*w, "语法"));
        QCOMPARE(reportList(*w, "语法")->columnWidth(0), symbolWidth);
        QCOMPARE(reportList(*w, "语法")->columnWidth(1), explanationWidth);
    }

    // The explanations take the width the symbols leave, at any window size, and every row has
    // its whole explanation as tooltip.
    void explanationsFillTheListAndHaveTooltips()
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The list has to be on the shown page, or the resizing below would not reach its layout.
        w->pageTabs().setCurrentIndex(2);
        ReportList* list = reportList(*w, "语法");
        for (const int width : {700, 1400}) {
            w->resize(width, w->height());
            // Left edge plus width of the last column equals the viewport's width: no gap is left
            // and nothing is scrolled off. It is retried because the layout may follow the resize
            // with a delay.
            QTRY_COMPARE(list->columnViewportPosition(1) + list->columnWidth(1), list->viewport()->width());
        }
        QStandardItemModel* model = w->syntaxPage().syntaxModel();
        for (int r = 0; r < model->rowCount(); ++r) {
            const QString description = model->item(r, 1)->text();
            const QString tip = model->index(r, 1).data(Qt::ToolTipRole).toString();
            // A description with characters special to HTML stands escaped in the tip; one without
            // them reads the same either way.
            QVERIFY2(tip.contains(description.toHtmlEscaped()) || tip.contains(description), qPrintable(tip));
            QCOMPARE(model->index(r, 0).data(Qt::ToolTipRole).toString(), tip);
        }
    }

    void tooltipTablesAsWideAsTheirText()
    {
        const QList<SymbolButton*> buttons = symbolButtons();
        QCOMPARE(buttons.size(), 31);
        // The font tips are drawn in, which may differ from the button's own.
        const QFontMetrics metrics(QToolTip::font());
        for (int i = 0; i < buttons.size(); ++i) {
            const QString description = globals().SyntaxEntries.at(i).description;
            // An advance of 120 gives a table 121 wide; from 399 on the width stays at 400.
            const int width = std::min(metrics.horizontalAdvance(description) + 1, 400);
            QVERIFY2(buttons.at(i)->toolTip().startsWith(QStringLiteral("<table width=\"%1\"").arg(width)),
                     qPrintable(buttons.at(i)->toolTip().left(40)));
        }
    }

    void symbolButtonsSideBySideFrom5To670()
    {
        const QList<SymbolButton*> buttons = symbolButtons();
        QCOMPARE(buttons.size(), 31);
        // The left edge the next button must have; adding each width in turn rules out gaps and
        // overlaps.
        int x = 5;
        for (int i = 0; i < buttons.size(); ++i) {
            SymbolButton* b = buttons.at(i);
            QCOMPARE(b->entry(), i + 1);
            QCOMPARE(b->text(), globals().SyntaxEntries.at(i).symbol);
            QCOMPARE(b->geometry().left(), x);
            QCOMPARE(b->geometry().top(), 5);
            QCOMPARE(b->height(), 20);
            QVERIFY(b->isVisible());
            QVERIFY(!b->toolTip().isEmpty());
            x += b->width();
        }
        // Starting from 5, the 31 widths add up to 665.
        QCOMPARE(x, 670);
        // The sum would also come out right with the pixels shared out differently, so a narrow, a
        // middle and a wide button are checked singly.
        QCOMPARE(button(1)->width(), 11);  // "\"
        QCOMPARE(button(19)->width(), 17); // "\d"
        QCOMPARE(button(8)->width(), 59);  // "(pattern)"
        // isHidden() tells that the template itself was hidden, not merely that a parent is out of
        // sight.
        QVERIFY(symbolTemplate(*w)->isHidden());
    }

    void tooltipShowsWholeTextWrappedAt400()
    {
        // Tag 3 belongs to entry 2 of the list.
        SymbolButton* dollar = button(3);
        const QString description = globals().SyntaxEntries.at(2).description;
        QVERIFY(dollar->toolTip().contains(description.toHtmlEscaped()));
        QToolTip::showText(dollar->mapToGlobal(QPoint(2, 2)), dollar->toolTip(), dollar);
        QLabel* tip = nullptr;
        // Qt makes the tip's label itself, so it is found by object name. The condition sets tip
        // while it searches, first among the application's children, then among the visible
        // top-level widgets, and is repeated until one turns up or the time runs out.
        QTRY_VERIFY((tip = qApp->findChild<QLabel*>(QStringLiteral("qtooltip_label"))) || [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == QStringLiteral("qtooltip_label") && top->isVisible())
                    tip = qobject_cast<QLabel*>(top);
            return tip != nullptr;
        }());
        const int lineHeight = QFontMetrics(QToolTip::font()).height();
        // The table is 400 wide and the label adds its margins, hence 20 to spare; the lower bound
        // shows that the text really filled the width.
        QVERIFY2(tip->width() <= 420, qPrintable(QString::number(tip->width())));
        QVERIFY2(tip->width() >= 380, qPrintable(QString::number(tip->width())));
        QVERIFY(tip->height() >= 3 * lineHeight); // a long text wraps onto several lines
        QToolTip::hideText();
    }

    void symbolReplacesSelection_caretAfterIt_focusInBox()
    {
        focusAndSelect(editBox(*w, "表达式"), QStringLiteral("abc"), 1, 2);
        QSignalSpy changed(editBox(*w, "表达式"), &QPlainTextEdit::textChanged);
        editBox(*w, "搜索文本")->setFocus(); // the target stays 表达式
        QTest::mouseClick(button(19), Qt::LeftButton);
        QCOMPARE(editBox(*w, "表达式")->toPlainText(), QStringLiteral("a\\dc"));
        // The selection began at 1 and "\d" has two characters, so the caret stands at 3, before
        // the "c".
        QCOMPARE(editBox(*w, "表达式")->textCursor().position(), 3);
        QVERIFY(!editBox(*w, "表达式")->textCursor().hasSelection());
        QVERIFY(editBox(*w, "表达式")->hasFocus());
        // How many signals one insertion gives is left open.
        QVERIFY(changed.count() >= 1);
    }

    void symbolButtonsInsertTheirCaption_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("(pattern) as it stands") << 8 << QStringLiteral("(pattern)");
        // Backslash and letter go in as two characters, not as a line break.
        QTest::newRow("newline \\n") << 22 << QStringLiteral("\\n");
        QTest::newRow("octal \\n") << 31 << QStringLiteral("\\n");
        QTest::newRow("\\num") << 30 << QStringLiteral("\\num");
    }

    void symbolButtonsInsertTheirCaption()
    {
        QFETCH(int, tag);
        QFETCH(QString, inserted);
        // A bare caret behind the "x", so the caption is appended and replaces nothing.
        focusAndSelect(editBox(*w, "表达式"), QStringLiteral("x"), 1, 1);
        QTest::mouseClick(button(tag), Qt::LeftButton);
        QCOMPARE(editBox(*w, "表达式")->toPlainText(), QStringLiteral("x") + inserted);
    }

    void theTwoNewlineButtonsDifferInTheirTips()
    {
        QCOMPARE(button(22)->text(), button(31)->text());
        QVERIFY(button(22)->toolTip() != button(31)->toolTip());
        // A click writes the entry's explanation to the tip again, unchanged.
        const QString tip = button(31)->toolTip();
        QTest::mouseClick(button(31), Qt::LeftButton);
        QCOMPARE(button(31)->toolTip(), tip);
    }

    void nothingHappensBeforeAnExpressionBoxHadTheFocus()
    {
        // init() cleared the target and this box never becomes one, so the clicks below have
        // nowhere to insert.
        editBox(*w, "搜索文本")->setFocus();
        QTest::mouseClick(button(19), Qt::LeftButton);
        clickListItem(itemIndex(QStringLiteral("匹配IP地址")));
        for (QPlainTextEdit* box :
             {editBox(*w, "表达式"), editBox(*w, "匹配表达式"), editBox(*w, "替换表达式")})
            QVERIFY(box->toPlainText().isEmpty());
        QVERIFY(editBox(*w, "搜索文本")->toPlainText().isEmpty());
        // The choice itself still counts: the field shows the title although nothing was inserted.
        QCOMPARE(catalogueBox(*w)->currentText(), QStringLiteral("匹配IP地址"));
        QVERIFY(!editBox(*w, "表达式")->hasFocus());
    }

    void insertsIntoReplaceBoxWhileSyntaxPageIsShown()
    {
        w->pageTabs().setCurrentIndex(1);
        // A text edit receives its mouse events through its viewport.
        QTest::mouseClick(editBox(*w, "匹配表达式")->viewport(), Qt::LeftButton);
        QVERIFY(editBox(*w, "匹配表达式")->hasFocus());
        w->pageTabs().setCurrentIndex(2);
        QTest::mouseClick(button(5), Qt::LeftButton); // "+"
        QCOMPARE(editBox(*w, "匹配表达式")->toPlainText(), QStringLiteral("+"));
        // The insertion does not bring the replace page to the front, yet the focus goes to the
        // box that took the text.
        QCOMPARE(w->pageTabs().currentIndex(), 2);
        QCOMPARE(QApplication::focusWidget(), editBox(*w, "匹配表达式"));
        QVERIFY(editBox(*w, "表达式")->toPlainText().isEmpty());
    }

    void subjectTextDoesNotBecomeTheTarget()
    {
        QTest::mouseClick(editBox(*w, "表达式")->viewport(), Qt::LeftButton);
        QTest::mouseClick(editBox(*w, "搜索文本")->viewport(), Qt::LeftButton);
        QVERIFY(editBox(*w, "搜索文本")->hasFocus());
        QTest::mouseClick(button(2), Qt::LeftButton); // "^"
        QCOMPARE(editBox(*w, "表达式")->toPlainText(), QStringLiteral("^"));
        QVERIFY(editBox(*w, "搜索文本")->toPlainText().isEmpty());
        // Inserting takes the focus back from the subject text to the target.
        QVERIFY(editBox(*w, "表达式")->hasFocus());
    }

    void catalogueHas37ItemsAndShowsItsTitle()
    {
        QComboBox* combo = catalogueBox(*w);
        QCOMPARE(combo->count(), 37);
        QCOMPARE(globals().ClassicEntries.size(), 37);
        QCOMPARE(combo->itemText(0), QStringLiteral("*** 网页 ***"));
        QCOMPARE(combo->itemText(36), QStringLiteral("匹配非正浮点数(负浮点数 + 0)"));
        for (int k = 0; k < combo->count(); ++k) {
            // An item without data also reads as 0 here.
            QCOMPARE(combo->itemData(k).toInt(), 0);
            QCOMPARE(combo->itemText(k), globals().ClassicEntries.at(k).title);
        }
        // No item is chosen; the caption is merely text in the combo box's edit field.
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->currentText(), QStringLiteral("经典正则表达式"));
    }

    void choosingAnItemInsertsItsPattern_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("IP address") << "匹配IP地址"
                                    << "\\d+\\.\\d+\\.\\d+\\.\\d+";
        // The space after the "$" is part of the pattern and must not be trimmed on the way into
        // the box.
        QTest::newRow("negative integer keeps its trailing space") << "匹配负整数"
                                                                   << "^-[1-9]\\d*$ ";
        QTest::newRow("last item") << "匹配非正浮点数(负浮点数 + 0)"
                                   << "^(-([1-9]\\d*\\.\\d*|0\\.\\d*[1-9]\\d*))|0?\\.0+|0$";
    }

    void choosingAnItemInsertsItsPattern()
    {
        QFETCH(QString, title);
        QFETCH(QString, pattern);
        QTest::mouseClick(editBox(*w, "表达式")->viewport(), Qt::LeftButton);
        clickListItem(itemIndex(title));
        QCOMPARE(editBox(*w, "表达式")->toPlainText(), pattern);
        // The box was empty before, so the caret behind the insertion is at the end of the text.
        QCOMPARE(editBox(*w, "表达式")->textCursor().position(), pattern.size());
        QVERIFY(editBox(*w, "表达式")->hasFocus());
        QCOMPARE(catalogueBox(*w)->currentText(), title);
    }

    void keyboardInTheList_onlyEnterChooses()
    {
        focusAndSelect(editBox(*w, "表达式"), QStringLiteral("x"), 1, 1);
        QComboBox* combo = catalogueBox(*w);
        // Setting the index from code must not insert either: the box is still expected to hold
        // only "x" further down.
        combo->setCurrentIndex(itemIndex(QStringLiteral("匹配IP地址")));
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        QTRY_VERIFY(list->isVisible());
        // Two steps down from the IP address lead to the item whose title is checked after Return.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(editBox(*w, "表达式")->toPlainText(),
                 QStringLiteral("x")); // moving the highlight inserts nothing
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(combo->currentText(), QStringLiteral("匹配图片引用地址"));
        QCOMPARE(editBox(*w, "表达式")->toPlainText(),
                 QStringLiteral("x\\<img.*src *= *['\"]*(\\S+)[\"'].*\\>"));
    }

    void textFieldOfTheComboInsertsNothing()
    {
        focusAndSelect(editBox(*w, "表达式"), QStringLiteral("x"), 1, 1);
        QComboBox* combo = catalogueBox(*w);
        combo->setFocus();
        combo->lineEdit()->setText(QStringLiteral("匹配IP地址"));
        // Return on an item's title, and below it the loss of focus, are two moments at which
        // typed text could be mistaken for a choice.
        QTest::keyClick(combo, Qt::Key_Return);
        combo->lineEdit()->setText(QStringLiteral("匹配正整数"));
        editBox(*w, "搜索文本")->setFocus(); // the focus leaves a text field that holds an item's title
        QCOMPARE(editBox(*w, "表达式")->toPlainText(), QStringLiteral("x"));
    }

    // A heading acts as an entry with an empty pattern: the selected "b" is replaced by nothing,
    // and the caret stays at 1, where the selection began.
    void headingRemovesTheSelectionAndInsertsNothing()
    {
        focusAndSelect(editBox(*w, "表达式"), QStringLiteral("abc"), 1, 2);
        editBox(*w, "搜索文本")->setFocus();
        clickListItem(itemIndex(QStringLiteral("*** 数字 ***")));
        QCOMPARE(editBox(*w, "表达式")->toPlainText(), QStringLiteral("ac"));
        QCOMPARE(editBox(*w, "表达式")->textCursor().position(), 1);
        QVERIFY(editBox(*w, "表达式")->hasFocus());
        QCOMPARE(catalogueBox(*w)->currentText(), QStringLiteral("*** 数字 ***"));
    }

    // Each insertion is one step of the box's undo history, also right after another one.
    void eachInsertionIsOneUndoStep()
    {
        QPlainTextEdit box;
        box.setPlainText(QStringLiteral("abc"));
        QTextCursor c = box.textCursor();
        c.setPosition(1);
        c.setPosition(2, QTextCursor::KeepAnchor);
        box.setTextCursor(c);
        // Set directly, as this box belongs to no window. It dies with the test, and init() clears
        // the target before the next one.
        globals().InsertTarget = &box;
        InsertIntoTarget(QStringLiteral("\\d"));
        InsertIntoTarget(QStringLiteral("+"));
        // With no selection, an empty text changes nothing and must not leave an undo step behind.
        InsertIntoTarget(QString());
        QCOMPARE(box.toPlainText(), QStringLiteral("a\\d+c"));
        // Takes back only the "+". A text document can merge adjoining insertions into one step,
        // which would make "\d" vanish as well.
        box.undo();
        QCOMPARE(box.toPlainText(), QStringLiteral("a\\dc"));
        box.undo();
        QCOMPARE(box.toPlainText(), QStringLiteral("abc"));
        // Two insertions, two undos: a third step could only come from the empty text.
        QVERIFY(!box.document()->isUndoAvailable());
    }

    void ctrlZTakesAnInsertionBack()
    {
        focusAndSelect(editBox(*w, "表达式"), QStringLiteral("abc"), 1, 2);
        QTest::mouseClick(button(19), Qt::LeftButton);
        clickListItem(itemIndex(QStringLiteral("匹配IP地址")));
        // The pattern lands at the caret the first insertion left, between "\d" and "c".
        QCOMPARE(editBox(*w, "表达式")->toPlainText(), QStringLiteral("a\\d\\d+\\.\\d+\\.\\d+\\.\\d+c"));
        QTest::keyClick(editBox(*w, "表达式"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editBox(*w, "表达式")->toPlainText(), QStringLiteral("a\\dc"));
        // The second undo removes "\d" and restores the "b" it had replaced, in a single step.
        QTest::keyClick(editBox(*w, "表达式"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editBox(*w, "表达式")->toPlainText(), QStringLiteral("abc"));
    }

    void insertionRerunsTheShownPagesPreview()
    {
        checkBox(*w, "自动预览")->setChecked(true);
        checkBox(*w, "全局匹配")->setChecked(true);
        editBox(*w, "搜索文本")->setPlainText(QStringLiteral("a1b2"));
        QTest::mouseClick(editBox(*w, "表达式")->viewport(), Qt::LeftButton);
        QTest::mouseClick(button(19), Qt::LeftButton); // "\d"
        // The preview's result arrives only when its run has ended, so the rows must not be
        // counted earlier.
        QVERIFY(waitForRuns(*w));
        // "\d" finds the 1 and the 2 of "a1b2"; without 全局匹配 the count could not show a search of
        // the whole text.
        QCOMPARE(w->searchPage().resultModel()->rowCount(), 2);

        w->pageTabs().setCurrentIndex(1);
        editBox(*w, "替换文本")->setPlainText(QStringLiteral("a1b2"));
        editBox(*w, "替换表达式")->setPlainText(QStringLiteral("#"));
        // Moves the target to the replace page's box, so the same button now changes that page's
        // expression.
        QTest::mouseClick(editBox(*w, "匹配表达式")->viewport(), Qt::LeftButton);
        QTest::mouseClick(button(19), Qt::LeftButton);
        QVERIFY(waitForRuns(*w));
        // Each of the two digits became "#", so the run used the inserted expression.
        QCOMPARE(editBox(*w, "替换结果")->toPlainText(), QStringLiteral("a#b#"));
    }
};

QTEST_MAIN(ReferenceAidsTest)
#include "tst_reference_aids.moc"
