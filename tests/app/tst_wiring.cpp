/*
 * Presses, clicks and types in the real main window and checks which box, label or page responds.
 * Each test gets its own Workbench from init(), fills the boxes through setQuietly so that nothing
 * runs yet, performs one action and looks at the outcome. Whether a page ran is read from marks:
 * markPages() writes "mark" where each page shows its result, and searchRan() and replaceRan()
 * tell whether a run has overwritten it. The marks therefore have to be written after the inputs
 * and before the action. Page index 0 is the search, 1 the replacement and 2 the syntax page.
 */
#include "WorkbenchFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

class WiringTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Workbench> bench;

    // Usable only between init() and cleanup(), while bench holds a window.
    MainWindow& w() { return bench->w(); }

    template <typename T> T* child(const QString& name)
    {
        // The search goes through all descendants and matches both type and object name, so a
        // component of another type gives null too. The warning names what was looked for, which a
        // failed check on the pointer alone would not.
        T* found = w().findChild<T*>(name);
        if (!found)
            qWarning("no component named %s", qPrintable(name));
        return found;
    }

    // Search page inputs that give one match, written without running anything.
    void prepareSearch(const QString& text = "abc", const QString& pattern = "b")
    {
        // The defaults give one match and no submatch, the counts that the tests expect in the
        // text of 标签3.
        bench->setQuietly(editBox(w(), "搜索文本"), text);
        bench->setQuietly(editBox(w(), "表达式"), pattern);
    }

    void prepareReplace(const QString& text = "foo", const QString& pattern = "o",
                        const QString& replacement = "0")
    {
        // With the defaults both letters o are replaced, so the result is "f00".
        bench->setQuietly(editBox(w(), "替换文本"), text);
        bench->setQuietly(editBox(w(), "匹配表达式"), pattern);
        bench->setQuietly(editBox(w(), "替换表达式"), replacement);
    }

    // Marks that show whether a search or a replacement ran since.
    void markPages()
    {
        // No run writes this word itself, so any result, even one without matches, differs from
        // it.
        formLabel(w(), "标签3")->setText("mark");
        editBox(w(), "替换结果")->setPlainText("mark");
    }
    // Both wait for the runs to show their results first.
    bool searchRan()
    {
        // Compares with the mark only, so after one run it stays true until the label is marked
        // again.
        return bench->waitForRuns() && formLabel(w(), "标签3")->text() != QStringLiteral("mark");
    }
    bool replaceRan()
    {
        return bench->waitForRuns() && editBox(w(), "替换结果")->toPlainText() != QStringLiteral("mark");
    }

private slots:
    // Qt Test calls this before each test function and each data row, so no row sees boxes or
    // ticks left by another. If the check fails, the test function itself is skipped.
    void init()
    {
        bench = std::make_unique<Workbench>();
        QVERIFY(bench->exposed());
    }

    // Destroys the window before the next init(). Without this the assignment there would build
    // the new Workbench while the old one still existed.
    void cleanup() { bench.reset(); }

    // Every clear, paste and copy label acts on its own box.
    void boxActions_data()
    {
        // The label numbers follow no rule that could be computed from the box, so each row spells
        // them out. 替换结果 has no row; its copy label is tested in copyOfTheResultBox().
        QTest::addColumn<QString>("clearLabel");
        QTest::addColumn<QString>("pasteLabel");
        QTest::addColumn<QString>("copyLabel");
        QTest::addColumn<QString>("box");

        QTest::newRow("搜索文本") << "标签23"
                                  << "标签10"
                                  << "标签11"
                                  << "搜索文本";
        QTest::newRow("表达式") << "标签22"
                                << "标签8"
                                << "标签9"
                                << "表达式";
        QTest::newRow("替换文本") << "标签27"
                                  << "标签20"
                                  << "标签21"
                                  << "替换文本";
        QTest::newRow("匹配表达式") << "标签25"
                                    << "标签14"
                                    << "标签15"
                                    << "匹配表达式";
        QTest::newRow("替换表达式") << "标签24"
                                    << "标签16"
                                    << "标签17"
                                    << "替换表达式";
    }

    void boxActions()
    {
        QFETCH(QString, clearLabel);
        QFETCH(QString, pasteLabel);
        QFETCH(QString, copyLabel);
        QFETCH(QString, box);

        EditBox* edit = child<EditBox>(box);
        QVERIFY(edit);
        // Two lines, so that a copy or an undo that lost the line break would show.
        bench->setQuietly(edit, "line one\nline two");
        QClipboard* clipboard = QGuiApplication::clipboard();

        Workbench::press(child<QWidget>(copyLabel));
        QCOMPARE(clipboard->text(), QStringLiteral("line one\nline two"));

        clipboard->setText("pasted 中文");
        Workbench::press(child<QWidget>(pasteLabel));
        QCOMPARE(edit->toPlainText(), QStringLiteral("pasted 中文"));

        Workbench::press(child<QWidget>(clearLabel));
        QCOMPARE(edit->toPlainText(), QString());
        // Clearing must not work as a cut: the clipboard keeps what it held.
        QCOMPARE(clipboard->text(), QStringLiteral("pasted 中文"));

        // Each is one step that Ctrl+Z takes back, and Ctrl+Y does again.
        edit->setFocus();
        // The undo history is now the first text, the paste, then the clearing. The first Ctrl+Z
        // brings back the pasted text and the second the two lines. A paste recorded as a removal
        // and an insertion would stop at an empty box on the second.
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->toPlainText(), QStringLiteral("pasted 中文"));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->toPlainText(), QStringLiteral("line one\nline two"));
        QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(edit->toPlainText(), QStringLiteral("pasted 中文"));
    }

    void copyOfTheResultBox()
    {
        editBox(w(), "替换结果")->setPlainText("result text");
        Workbench::press(formLabel(w(), "标签18"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("result text"));
    }

    void paste_noTextOnTheClipboard_emptiesTheBox_data()
    {
        QTest::addColumn<bool>("otherData");
        QTest::newRow("clipboard empty") << false;
        QTest::newRow("clipboard holds other data only") << true;
    }

    void paste_noTextOnTheClipboard_emptiesTheBox()
    {
        QFETCH(bool, otherData);
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (otherData) {
            // The clipboard takes ownership of the data, so it is not deleted here.
            auto* data = new QMimeData;
            // A type that is not text, so the clipboard is not empty and yet has no text to offer.
            data->setData("application/x-tarsel-test", "not text");
            clipboard->setMimeData(data);
        } else {
            clipboard->clear();
        }
        // The box needs content first, or a paste that did nothing would pass as well.
        bench->setQuietly(editBox(w(), "表达式"), "something");
        Workbench::press(formLabel(w(), "标签8"));
        QCOMPARE(editBox(w(), "表达式")->toPlainText(), QString());
    }

    void clear_withAutoPreview_runsTheSearchOnTheEmptyText()
    {
        w().pageTabs().setCurrentIndex(0);
        prepareSearch();
        // A first run puts a count of 1 in the label, so the later text can only come from a run
        // that the clearing started.
        Workbench::press(formLabel(w(), "标签19"));
        QCOMPARE(formLabel(w(), "标签3")->text(), QStringLiteral("搜索结果 - 匹配数量:1,子匹配数量:0"));
        Workbench::press(formLabel(w(), "标签23"));
        QCOMPARE(editBox(w(), "搜索文本")->toPlainText(), QString());
        // The pattern "b" is still there and finds nothing in the empty text.
        QCOMPARE(formLabel(w(), "标签3")->text(), QStringLiteral("搜索结果 - 完全没有匹配项目"));
    }

    // A write to a box is one change: one run, not one per step of the write.
    void clearAndPaste_runOnce()
    {
        int runs = 0;
        // Wraps the default factory to count how often an engine is asked for, and takes that as
        // the number of runs. The engine handed out is the ordinary one, so the runs themselves
        // are unchanged.
        globals().EngineFactory = [&runs] {
            ++runs;
            return defaultEngineFactory()();
        };
        w().pageTabs().setCurrentIndex(0);
        prepareSearch("abc\ndef", "b");
        // Several lines replace several lines, so a write done piece by piece would raise the
        // count by more than one.
        QGuiApplication::clipboard()->setText("x\ny\nz");
        Workbench::press(formLabel(w(), "标签10"));
        QCOMPARE(runs, 1);
        Workbench::press(formLabel(w(), "标签23"));
        QCOMPARE(runs, 2);
        // This clears 匹配表达式, a box of the replacement, while the search page is current; it too
        // may add only one run.
        Workbench::press(formLabel(w(), "标签25"));
        QCOMPARE(runs, 3);
    }

    void clear_withoutAutoPreview_runsNothing()
    {
        w().pageTabs().setCurrentIndex(0);
        prepareSearch();
        // The box starts out ticked, so one click turns auto preview off. The check below it
        // guards that assumption.
        Workbench::click(checkBox(w(), "自动预览"));
        QVERIFY(!checkBox(w(), "自动预览")->isChecked());
        markPages();
        Workbench::press(formLabel(w(), "标签23"));
        QCOMPARE(editBox(w(), "搜索文本")->toPlainText(), QString());
        QVERIFY(!searchRan());
        QVERIFY(!replaceRan());
    }

    // The text-changed rules follow the box, not the page.
    void textChanged_runsTheBoxesPage_whateverPageIsCurrent_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("search");

        // Three pages by five boxes make 15 rows. The last column is true for the two search boxes
        // and false for the three replacement boxes, whatever the page.
        for (int page : {0, 1, 2}) {
            for (const char* box : {"搜索文本", "表达式"})
                QTest::addRow("page %d, %s", page, box) << page << QString::fromUtf8(box) << true;
            for (const char* box : {"替换文本", "匹配表达式", "替换表达式"})
                QTest::addRow("page %d, %s", page, box) << page << QString::fromUtf8(box) << false;
        }
    }

    void textChanged_runsTheBoxesPage_whateverPageIsCurrent()
    {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(bool, search);

        // Both pages get valid inputs, so that either could run and only the box typed into
        // decides.
        prepareSearch();
        prepareReplace();
        w().pageTabs().setCurrentIndex(page);
        markPages();
        Workbench::type(child<EditBox>(box), "x");
        QCOMPARE(searchRan(), search);
        // Exactly one of the two runs is expected, so running both fails as surely as running
        // none.
        QCOMPARE(replaceRan(), !search);
    }

    void optionClicked_onReplacePage_rerunsTheReplacementNotTheSearch()
    {
        w().pageTabs().setCurrentIndex(1);
        prepareSearch();
        // Without multi-line matching ^ matches only at the start of the text, so "b" on the
        // second line stays. With it ticked the same inputs give "a\nX", which shows that the
        // replacement ran again with the new option.
        prepareReplace("a\nb", "^b", "X");
        Workbench::press(formLabel(w(), "标签26"));
        QCOMPARE(editBox(w(), "替换结果")->toPlainText(), QStringLiteral("a\nb"));
        // Only the search label needs a mark; the replacement is judged by its text.
        formLabel(w(), "标签3")->setText("mark");
        QVERIFY(!checkBox(w(), "匹配多行")->isChecked());
        Workbench::click(checkBox(w(), "匹配多行"));
        QVERIFY(checkBox(w(), "匹配多行")->isChecked());
        QCOMPARE(editBox(w(), "替换结果")->toPlainText(), QStringLiteral("a\nX"));
        QVERIFY(!searchRan());
    }

    void optionClicked_onSearchPage_rerunsTheSearch()
    {
        w().pageTabs().setCurrentIndex(0);
        // Case is ignored at first, so "b" finds the "B" in "aB". Unticking the option leaves no
        // match, and the label changes only if the search runs again.
        prepareSearch("aB", "b");
        prepareReplace();
        Workbench::press(formLabel(w(), "标签19"));
        QCOMPARE(w().searchPage().resultModel()->rowCount(), 1);
        markPages();
        Workbench::click(checkBox(w(), "忽略大小写"));
        QVERIFY(!checkBox(w(), "忽略大小写")->isChecked());
        QCOMPARE(formLabel(w(), "标签3")->text(), QStringLiteral("搜索结果 - 完全没有匹配项目"));
        QVERIFY(!replaceRan());
    }

    void autoPreview_untickRunsNothing_tickRunsTheCurrentPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("search page") << 0;
        QTest::newRow("replace page") << 1;
    }

    void autoPreview_untickRunsNothing_tickRunsTheCurrentPage()
    {
        QFETCH(int, page);
        w().pageTabs().setCurrentIndex(page);
        prepareSearch();
        prepareReplace();
        // Written once for both clicks: the first click must leave the marks alone, so they still
        // serve for the second.
        markPages();
        Workbench::click(checkBox(w(), "自动预览"));
        QVERIFY(!checkBox(w(), "自动预览")->isChecked());
        QVERIFY(!searchRan());
        QVERIFY(!replaceRan());

        Workbench::click(checkBox(w(), "自动预览"));
        QVERIFY(checkBox(w(), "自动预览")->isChecked());
        QCOMPARE(searchRan(), page == 0);
        QCOMPARE(replaceRan(), page != 0);
    }

    // Writing the ticked state from code is no click: nothing runs.
    void tickedStateWrittenByCode_runsNothing()
    {
        prepareSearch();
        prepareReplace();
        markPages();
        checkBox(w(), "全局匹配")->setChecked(false);
        checkBox(w(), "自动预览")->setChecked(false);
        // By a click this step would run the current page, so it is the one that catches a rule
        // tied to the state and not to the click.
        checkBox(w(), "自动预览")->setChecked(true);
        QVERIFY(!searchRan());
        QVERIFY(!replaceRan());
    }

    void optionsBar_hiddenOnTheSyntaxPageOnly()
    {
        // The syntax page is entered and left twice, towards a different page each time, so the
        // bar has to come back on both of the others.
        w().pageTabs().setCurrentIndex(2);
        QVERIFY(w().optionsBar().isHidden());
        w().pageTabs().setCurrentIndex(0);
        QVERIFY(!w().optionsBar().isHidden());
        w().pageTabs().setCurrentIndex(2);
        QVERIFY(w().optionsBar().isHidden());
        w().pageTabs().setCurrentIndex(1);
        QVERIFY(!w().optionsBar().isHidden());
        // isHidden() reports only the bar's own setting; isVisible() also needs its parents to be
        // shown.
        QVERIFY(w().optionsBar().isVisible());
    }

    void runLabels_runWithoutAutoPreview()
    {
        prepareSearch();
        prepareReplace();
        Workbench::click(checkBox(w(), "自动预览"));
        QVERIFY(!checkBox(w(), "自动预览")->isChecked());
        markPages();
        Workbench::press(formLabel(w(), "标签19"));
        QCOMPARE(formLabel(w(), "标签3")->text(), QStringLiteral("搜索结果 - 匹配数量:1,子匹配数量:0"));
        // Checked before the replacement label is pressed, while its box still holds the mark.
        QVERIFY(!replaceRan());
        Workbench::press(formLabel(w(), "标签26"));
        QCOMPARE(editBox(w(), "替换结果")->toPlainText(), QStringLiteral("f00"));
    }

    // Labels act when the left button goes down; the release does nothing, nor does another button.
    void labels_actOnLeftButtonDown()
    {
        prepareSearch();
        markPages();
        // Press and release are sent apart, so that the effect of each can be checked alone.
        QTest::mousePress(formLabel(w(), "标签19"), Qt::RightButton, {},
                          formLabel(w(), "标签19")->rect().center());
        QTest::mouseRelease(formLabel(w(), "标签19"), Qt::RightButton, {},
                            formLabel(w(), "标签19")->rect().center());
        QTest::mousePress(formLabel(w(), "标签19"), Qt::MiddleButton, {},
                          formLabel(w(), "标签19")->rect().center());
        QTest::mouseRelease(formLabel(w(), "标签19"), Qt::MiddleButton, {},
                            formLabel(w(), "标签19")->rect().center());
        QVERIFY(!searchRan());
        QTest::mousePress(formLabel(w(), "标签19"), Qt::LeftButton, {},
                          formLabel(w(), "标签19")->rect().center());
        QVERIFY(searchRan());
        // The press has overwritten the mark, so it is written again before the release is judged.
        formLabel(w(), "标签3")->setText("mark");
        QTest::mouseRelease(formLabel(w(), "标签19"), Qt::LeftButton, {},
                            formLabel(w(), "标签19")->rect().center());
        QVERIFY(!searchRan());
    }

    void nothingRunsBeforeReadyFlag()
    {
        globals().ReadyFlag = false;
        w().pageTabs().setCurrentIndex(0);
        editBox(w(), "替换结果")->setPlainText("kept");
        // Taken while nothing has been entered, to compare with after all the input below.
        const QStringList designTitles = bench->titles();
        QCOMPARE(designTitles.size(), 3);

        Workbench::type(editBox(w(), "搜索文本"), "abc");
        Workbench::type(editBox(w(), "表达式"), "(b)");
        Workbench::press(formLabel(w(), "标签19"));
        // Clicked again further down on the replacement page. The two clicks cancel out, so the
        // option ends as it began, and an option click is tried on both pages.
        Workbench::click(checkBox(w(), "全局匹配"));
        Workbench::type(editBox(w(), "替换文本"), "foo");
        Workbench::type(editBox(w(), "匹配表达式"), "o");
        Workbench::press(formLabel(w(), "标签26"));
        w().pageTabs().setCurrentIndex(1);
        Workbench::click(checkBox(w(), "全局匹配"));

        QCOMPARE(bench->titles(), designTitles);
        QCOMPARE(w().searchPage().resultModel()->rowCount(), 0);
        // The label's text before any run, without the counts that a run adds.
        QCOMPARE(formLabel(w(), "标签3")->text(), QStringLiteral("搜索结果"));
        QCOMPARE(editBox(w(), "替换结果")->toPlainText(), QStringLiteral("kept"));

        // The boxes still hold "abc" and "(b)", so the same press now gives one row. This shows
        // that the flag alone held the runs back and not some missing input.
        globals().ReadyFlag = true;
        Workbench::press(formLabel(w(), "标签19"));
        QCOMPARE(w().searchPage().resultModel()->rowCount(), 1);
    }
};

// Widgets and the clipboard need a full QApplication, which this macro creates.
QTEST_MAIN(WiringTest)
#include "tst_wiring.moc"
