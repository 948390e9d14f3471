#include "WorkbenchFixture.h"

#include "StandInEngines.h"

#include "BoxDocument.h"
#include "BoxText.h"
#include "SoftBreaks.h"

#include <QSignalSpy>

namespace {

const QColor Black(0x00, 0x00, 0x00);
const QColor Red(0xFF, 0x00, 0x00);

} // namespace

class ReplacePageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Workbench> bench;

    MainWindow& w() { return bench->w(); }

    // The replace page current, 自动预览 ticked, the three boxes typed key by key.
    void typeReplace(const QString& text, const QString& pattern, const QString& replacement)
    {
        w().pageTabs().setCurrentIndex(1);
        QVERIFY(checkBox(w(), "自动预览")->isChecked());
        for (EditBox* box :
             {editBox(w(), "替换文本"), editBox(w(), "匹配表达式"), editBox(w(), "替换表达式")})
            bench->setQuietly(box, QString());
        Workbench::type(editBox(w(), "替换文本"), text);
        Workbench::type(editBox(w(), "替换表达式"), replacement);
        Workbench::type(editBox(w(), "匹配表达式"), pattern);
    }

private slots:
    void init()
    {
        bench = std::make_unique<Workbench>();
        QVERIFY(bench->exposed());
    }

    void cleanup() { bench.reset(); }

    void typing_showsTheResult()
    {
        typeReplace("foo bar", "o", "0");
        QCOMPARE(editBox(w(), "替换结果")->toPlainText(), QStringLiteral("f00 bar"));
        QCOMPARE(formLabel(w(), "标签7")->text(), QStringLiteral("替换结果"));
        QCOMPARE(formLabel(w(), "标签7")->textColor(), Black);
    }

    // A result on one line of millions of units goes into 替换结果 in pieces, and reads back whole.
    void largeOneLineResultReadsBackWhole()
    {
        EditBox* result = editBox(w(), "替换结果");
        const int pairs = int(BuildAwayFromUnits / 2) + 10;
        w().pageTabs().setCurrentIndex(1);
        bench->setQuietly(editBox(w(), "匹配表达式"), QStringLiteral("b"));
        bench->setQuietly(editBox(w(), "替换表达式"), QStringLiteral("[$&]"));
        // As the window puts a text in (setPlainText would make one block of it and lay it out
        // word-wise, for minutes).
        QCheckBox* autoPreview = w().optionsBar().autoPreviewBox();
        const bool ticked = autoPreview->isChecked();
        autoPreview->setChecked(false);
        setBoxText(editBox(w(), "替换文本"), QStringLiteral("ab").repeated(pairs));
        autoPreview->setChecked(ticked);
        Workbench::type(editBox(w(), "替换表达式"), QStringLiteral("!"));
        QVERIFY(result->text() == QStringLiteral("a![b]").repeated(pairs));
        QVERIFY(readBoxText(result->document()) == result->text());
        QVERIFY(result->document()->blockCount() > 5 * pairs / SoftPieceUnits);
    }

    // A result of a million units or more goes into 替换结果 through a document built on the
    // run's worker: the box holds exactly the result, then a small result goes in as before.
    void largeResultIsBuiltOnTheWorker()
    {
        EditBox* result = editBox(w(), "替换结果");
        QSignalSpy replaced(result, &EditBox::documentReplaced);
        const QString text = QStringLiteral("ab\r\n").repeated(int(BuildAwayFromUnits / 4) + 10);
        w().pageTabs().setCurrentIndex(1);
        bench->setQuietly(editBox(w(), "匹配表达式"), QStringLiteral("b"));
        bench->setQuietly(editBox(w(), "替换表达式"), QStringLiteral("[$&]"));
        bench->setQuietly(editBox(w(), "替换文本"), text);
        Workbench::type(editBox(w(), "替换表达式"), QStringLiteral("!")); // at the caret, the start
        QCOMPARE(replaced.count(), 1);
        QVERIFY(result->text() == QStringLiteral("a![b]\n").repeated(int(BuildAwayFromUnits / 4) + 10));
        QVERIFY(result->text() == readBoxText(result->document()));
        QCOMPARE(formLabel(w(), "标签7")->text(), QStringLiteral("替换结果"));

        Workbench::type(editBox(w(), "替换文本"), QStringLiteral("x"));
        QCOMPARE(replaced.count(), 2);
        bench->setQuietly(editBox(w(), "替换文本"), QStringLiteral("short b"));
        Workbench::type(editBox(w(), "替换表达式"), QStringLiteral("?"));
        QCOMPARE(replaced.count(), 2);
        QCOMPARE(result->text(), QStringLiteral("short !?[b]")); // typed after the "!"
    }

    // A rejected expression empties the result and names the fault in red; correcting it
    // fills the result again and puts back the black header.
    void rejectedExpression_thenCorrected()
    {
        typeReplace("foo", "o", "0");
        QCOMPARE(editBox(w(), "替换结果")->toPlainText(), QStringLiteral("f00"));
        Workbench::type(editBox(w(), "匹配表达式"), "(");
        QCOMPARE(editBox(w(), "替换结果")->toPlainText(), QString());
        QVERIFY2(formLabel(w(), "标签7")->text().startsWith(QStringLiteral("替换结果 - 表达式错误：")),
                 qPrintable(formLabel(w(), "标签7")->text()));
        QCOMPARE(formLabel(w(), "标签7")->textColor(), Red);

        Workbench::type(editBox(w(), "匹配表达式"), ")");
        QCOMPARE(editBox(w(), "替换结果")->toPlainText(), QStringLiteral("f00"));
        QCOMPARE(formLabel(w(), "标签7")->text(), QStringLiteral("替换结果"));
        QCOMPARE(formLabel(w(), "标签7")->textColor(), Black);
    }

    void budgetStop_emptiesAndSaysSo()
    {
        typeReplace("foo", "o", "0");
        globals().EngineFactory = budgetStopFactory();
        Workbench::type(editBox(w(), "替换文本"), "o");
        QCOMPARE(editBox(w(), "替换结果")->toPlainText(), QString());
        QCOMPARE(formLabel(w(), "标签7")->text(), QStringLiteral("替换结果 - 匹配超时：表达式过于复杂"));
        QCOMPARE(formLabel(w(), "标签7")->textColor(), Red);
    }

    void failingEngineFactory_emptiesOnEveryRun()
    {
        typeReplace("foo", "o", "0");
        globals().EngineFactory = missingEngineFactory();
        for (const QString key : {"x", "y", "z"}) {
            editBox(w(), "替换结果")->setPlainText("stale");
            Workbench::type(editBox(w(), "替换文本"), key);
            QCOMPARE(editBox(w(), "替换结果")->toPlainText(), QString());
        }
        editBox(w(), "替换结果")->setPlainText("stale");
        Workbench::press(formLabel(w(), "标签26"));
        QCOMPARE(editBox(w(), "替换结果")->toPlainText(), QString());
    }

    // A click on an option reruns the replacement at once, in both directions.
    void optionClicked_rerunsAtOnce_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<QString>("unticked");

        QTest::newRow("全局匹配") << "全局匹配"
                                  << "foo"
                                  << "f00"
                                  << "f0o";
        QTest::newRow("忽略大小写") << "忽略大小写"
                                    << "fOo"
                                    << "f00"
                                    << "fO0";
    }

    void optionClicked_rerunsAtOnce()
    {
        QFETCH(QString, option);
        QFETCH(QString, text);
        QFETCH(QString, ticked);
        QFETCH(QString, unticked);

        auto* box = w().findChild<QCheckBox*>(option);
        QVERIFY(box);
        typeReplace(text, "o", "0");
        QVERIFY(box->isChecked());
        QCOMPARE(editBox(w(), "替换结果")->toPlainText(), ticked);
        Workbench::click(box);
        QVERIFY(!box->isChecked());
        QCOMPARE(editBox(w(), "替换结果")->toPlainText(), unticked);
        Workbench::click(box);
        QCOMPARE(editBox(w(), "替换结果")->toPlainText(), ticked);
    }

    // The run label works with 自动预览 unticked too, and the run leaves the search page alone.
    void runLabel_withoutAutoPreview_leavesSearchPageAlone()
    {
        typeReplace("foo", "o", "0");
        Workbench::click(checkBox(w(), "自动预览"));
        QVERIFY(!checkBox(w(), "自动预览")->isChecked());
        Workbench::type(editBox(w(), "匹配表达式"), "o");
        QCOMPARE(editBox(w(), "替换结果")->toPlainText(), QStringLiteral("f00"));
        const QString caption = formLabel(w(), "标签3")->text();
        const int columns = w().searchPage().resultModel()->columnCount();
        Workbench::press(formLabel(w(), "标签26"));
        QCOMPARE(editBox(w(), "替换结果")->toPlainText(), QStringLiteral("f0"));
        QCOMPARE(formLabel(w(), "标签3")->text(), caption);
        QCOMPARE(w().searchPage().resultModel()->columnCount(), columns);
    }
};

QTEST_MAIN(ReplacePageTest)
#include "tst_replace_page.moc"
