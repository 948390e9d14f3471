/*
 * Checks that the main window's settings survive a restart by way of an INI file. A test either
 * writes that file itself or lets a closing window write it, then builds a window with start() and
 * compares its widgets, its placement or the stored lines. Window and test meet through globals()
 * and the file at m_path, so the file has to be in place before start(). Restored values are
 * mostly compared before the window is shown, which pins the restoring to construction; what
 * depends on the window system is compared after showing, often with a retrying check.
 */
#include "AppGlobals.h"
#include "FileBytes.h"
#include "FormParts.h"
#include "OptionsBar.h"
#include "RunReplace.h"
#include "RunSearch.h"
#include "SettingsTable.h"
#include "WindowPlacement.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The file's lines, decoded, without their CR LF.
QStringList fileLines(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty list, so storedValue() then answers "<missing>"
    // instead of failing.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder decoder("GB18030");
    QString text = decoder.decode(file.readAll());
    // The last line break is cut first, or split() would add an empty last line: "[s]\r\nk=v\r\n"
    // must give two lines, not three, for the key list to compare equal.
    if (text.endsWith(u"\r\n"))
        text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

// Takes the first line that begins with the key and its '='. The '=' in the prefix stops a key
// from matching a longer one that starts the same way, and later '=' signs stay in the value:
// "a=b=c" gives "b=c" for "a". A key that is absent gives "<missing>", which differs from a key
// with an empty value.
QString storedValue(const QString& path, const QString& key)
{
    for (const QString& line : fileLines(path)) {
        if (line.startsWith(key + u'='))
            return line.mid(key.size() + 1);
    }
    return QStringLiteral("<missing>");
}

} // namespace

class SettingsBindingTest : public QObject
{
    Q_OBJECT

private:
    // Owns the directory of the current test; giving it a new one in init() deletes the old
    // directory with its settings file.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;

    // A start of the program as far as the settings go: ReadyFlag is low until the window's
    // created handling has run.
    std::unique_ptr<MainWindow> start()
    {
        globals().ReadyFlag = false;
        // Has to be set before the window is built, as the tests expect restored values straight
        // after construction.
        globals().IniPath = m_path;
        return std::make_unique<MainWindow>();
    }

    // Replaces the whole file with the section line followed by `lines`, in which every entry
    // brings its own CR LF. Keys not given are simply absent from the file.
    void writeFile(const QString& lines)
    {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(gbk(QStringLiteral("[正则调试器]\r\n") + lines));
    }

private slots:
    // Qt Test runs this before each test function and each data row, so none of them sees settings
    // left by another.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_path = m_dir->filePath(QStringLiteral("Tarsel正则调试器.ini"));
    }

    void firstStartWithoutFileThenCloseWritesAllTwentyKeys()
    {
        auto w = start();
        QCOMPARE(globals().IniSection, QStringLiteral("正则调试器"));
        // Building the window must not create the file; it is the close further down that writes
        // it.
        QVERIFY(!QFile::exists(m_path));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Read while the window is still open, to compare with the left edge and width that the
        // close stores.
        const QRect frame = w->placement().frame();
        w->close();

        QStringList keys;
        const QStringList lines = fileLines(m_path);
        QCOMPARE(lines.value(0), QStringLiteral("[正则调试器]"));
        for (const QString& line : lines.mid(1))
            keys << line.section(u'=', 0, 0);
        QStringList expectedKeys;
        for (const SettingEntry& entry : SettingsTable)
            expectedKeys << entry.key.toString();
        // Comparing whole lists checks the order too, and catches a key that is missing, extra or
        // written twice. The expected count comes from SettingsTable.
        QCOMPARE(keys, expectedKeys);

        // The design-time state.
        QCOMPARE(storedValue(m_path, QStringLiteral("参数_忽略大小写")), QStringLiteral("真"));
        QCOMPARE(storedValue(m_path, QStringLiteral("参数_匹配多行")), QStringLiteral("假"));
        QCOMPARE(storedValue(m_path, QStringLiteral("分隔条_搜索1")), QStringLiteral("136"));
        QCOMPARE(storedValue(m_path, QStringLiteral("分隔条_替换3")), QStringLiteral("314"));
        // 0 stands for a normal window; the tests below find 3 after closing maximised and 2 after
        // closing minimised.
        QCOMPARE(storedValue(m_path, QStringLiteral("窗口位置")), QStringLiteral("0"));
        QCOMPARE(storedValue(m_path, QStringLiteral("窗口左边")), QString::number(frame.left()));
        QCOMPARE(storedValue(m_path, QStringLiteral("窗口宽度")), QString::number(frame.width()));
        QCOMPARE(storedValue(m_path, QStringLiteral("当前栏目")), QStringLiteral("1"));
    }

    void everythingComesBackAfterARestart()
    {
        {
            auto w = start();
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            editBox(*w, "搜索文本")->setPlainText(QStringLiteral("x\ny\nz"));
            // The blank at the end matters: the stored value is put in quotes to keep it, as
            // checked below.
            editBox(*w, "表达式")->setPlainText(QStringLiteral("^-[1-9]\\d*$ "));
            // Four characters, with a real backslash and n. They must not come back as a line
            // break, although a line break is itself stored as backslash and n.
            editBox(*w, "匹配表达式")->setPlainText(QStringLiteral("a\\nb"));
            // Quotes that belong to the text must come back too, and not be taken for the ones put
            // around a stored value.
            editBox(*w, "替换表达式")->setPlainText(QStringLiteral("\"$1\""));
            editBox(*w, "替换文本")->setPlainText(QStringLiteral("行一\n\\n行二"));
            checkBox(*w, "忽略大小写")->setChecked(false);
            checkBox(*w, "匹配多行")->setChecked(true);
            checkBox(*w, "自动预览")->setChecked(false);
            // The bar moves from its design top of 136 to 100, the last argument.
            w->onSplitterDragged(splitterBar(*w, "分隔条_搜索1"), 136, 100);
            w->onSplitterDragged(splitterBar(*w, "分隔条_替换2"), 225, 240);
            w->pageTabs().setCurrentIndex(2);
            w->placement().setFrame(QRect(40, 60, 800, 640));
            w->close();
        }
        // Line breaks are escaped so that the value stays on one line of the file: five characters
        // in the box become seven.
        QCOMPARE(storedValue(m_path, QStringLiteral("搜索_文本")), QStringLiteral("x\\ny\\nz"));
        QCOMPARE(storedValue(m_path, QStringLiteral("搜索_表达式")), QStringLiteral("\"^-[1-9]\\d*$ \""));

        auto w = start();
        QCOMPARE(editBox(*w, "搜索文本")->toPlainText(), QStringLiteral("x\ny\nz"));
        QCOMPARE(editBox(*w, "表达式")->toPlainText(), QStringLiteral("^-[1-9]\\d*$ "));
        QCOMPARE(editBox(*w, "匹配表达式")->toPlainText(), QStringLiteral("a\\nb"));
        QCOMPARE(editBox(*w, "替换表达式")->toPlainText(), QStringLiteral("\"$1\""));
        QCOMPARE(editBox(*w, "替换文本")->toPlainText(), QStringLiteral("行一\n\\n行二"));
        QVERIFY(!checkBox(*w, "忽略大小写")->isChecked());
        QVERIFY(checkBox(*w, "匹配多行")->isChecked());
        // Not touched in the first run, so it must come back in its checked default state.
        QVERIFY(checkBox(*w, "全局匹配")->isChecked());
        QVERIFY(!checkBox(*w, "自动预览")->isChecked());
        QCOMPARE(splitterBar(*w, "分隔条_搜索1")->top(), 100);
        QCOMPARE(splitterBar(*w, "分隔条_替换2")->top(), 240);
        QCOMPARE(w->pageTabs().currentIndex(), 2);
        QCOMPARE(w->placement().frame(), QRect(40, 60, 800, 640));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTRY_COMPARE(w->placement().frame(), QRect(40, 60, 800, 640));
        // The boxes follow the restored bars.
        QCOMPARE(formLabel(*w, "标签1")->y(), 112);
        // Both follow from the bar's top at 100: the label sits 12 below it, at 112, and the box
        // is 31 less than it, 69 high.
        QCOMPARE(editBox(*w, "搜索文本")->height(), 100 - 31);
    }

    void closedMaximisedStartsMaximisedAtDesignPlacement()
    {
        // The client area before showing and the frame after showing are kept separately, because
        // geometry() leaves out the window frame that placement().frame() is compared with.
        QRect designClient;
        QRect designShown;
        {
            auto w = start();
            designClient = w->geometry();
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            designShown = w->placement().frame();
            w->showMaximized();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            QTRY_VERIFY(w->isMaximized());
            w->close();
        }
        QCOMPARE(storedValue(m_path, QStringLiteral("窗口位置")), QStringLiteral("3"));

        // The stored geometry is ignored, even when it is something else entirely.
        QFile::remove(m_path);
        writeFile(
            QStringLiteral("窗口位置=3\r\n窗口左边=-3000\r\n窗口顶边=5\r\n窗口宽度=300\r\n窗口高度=200\r\n"));
        auto w = start();
        QVERIFY(w->windowState() & Qt::WindowMaximized);
        QCOMPARE(w->geometry(), designClient);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(w->isMaximized());
        // Leaving the maximised state must lead to the design placement, not to the stored -3000,
        // 5, 300 by 200.
        w->showNormal();
        QTRY_COMPARE(w->placement().frame(), designShown);
    }

    // A window closed minimised must not start minimised: state 2 opens as a normal window, and
    // the geometry stored with it is ignored.
    void closedMinimisedStartsNormalAtDesignPlacement()
    {
        QRect design;
        {
            auto w = start();
            design = w->placement().frame();
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            w->showMinimized();
            QTRY_VERIFY(w->isMinimized());
            w->close();
        }
        QCOMPARE(storedValue(m_path, QStringLiteral("窗口位置")), QStringLiteral("2"));

        writeFile(
            QStringLiteral("窗口位置=2\r\n窗口左边=-3000\r\n窗口顶边=5\r\n窗口宽度=300\r\n窗口高度=200\r\n"));
        auto w = start();
        QCOMPARE(w->windowState(), Qt::WindowNoState);
        QCOMPARE(w->placement().frame(), design);
    }

    // A placement partly off the screen opens where it was stored; one mostly off every screen
    // opens at the design placement, which the next close stores.
    void closedNormalStartsAtStoredPlacementPartlyOffScreen()
    {
        writeFile(QStringLiteral(
            "窗口位置=0\r\n窗口左边=-200\r\n窗口顶边=-40\r\n窗口宽度=700\r\n窗口高度=500\r\n"));
        auto w = start();
        QCOMPARE(w->placement().frame(), QRect(-200, -40, 700, 500));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Only the size is compared once shown, since the window system may move the window. The
        // position it really got is read next and is what the close must store.
        QTRY_COMPARE(w->placement().frame().size(), QSize(700, 500));
        const QRect shown = w->placement().frame();
        w->close();
        QCOMPARE(storedValue(m_path, QStringLiteral("窗口左边")), QString::number(shown.left()));
        QCOMPARE(storedValue(m_path, QStringLiteral("窗口顶边")), QString::number(shown.top()));
        QCOMPARE(storedValue(m_path, QStringLiteral("窗口宽度")), QStringLiteral("700"));
        QCOMPARE(storedValue(m_path, QStringLiteral("窗口高度")), QStringLiteral("500"));

        QRect design;
        {
            // Without a file the window opens at the design placement, which serves as the
            // reference for the case off the screen.
            QFile::remove(m_path);
            auto fresh = start();
            design = fresh->placement().frame();
        }
        writeFile(QStringLiteral(
            "窗口位置=0\r\n窗口左边=-3000\r\n窗口顶边=-40\r\n窗口宽度=700\r\n窗口高度=500\r\n"));
        auto off = start();
        QCOMPARE(off->placement().frame(), design);
    }

    // The first round starts without a file, the second from what the first stored. Equal values
    // show that the placement does not drift from one restart to the next, for instance by the
    // width of a frame.
    void restartKeepsThePlacementExactly()
    {
        QStringList stored[2];
        for (QStringList& values : stored) {
            auto w = start();
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            w->close();
            for (const char16_t* key : {u"窗口左边", u"窗口顶边", u"窗口宽度", u"窗口高度"})
                values << storedValue(m_path, QString::fromUtf16(key));
        }
        QCOMPARE(stored[1], stored[0]);
    }

    void currentPage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("page");
        // Page 1 is also what a first start stores, so rows 0 and 2 are the ones that show the
        // value is really read.
        QTest::newRow("0 search page") << "0" << 0;
        QTest::newRow("1 replace page") << "1" << 1;
        QTest::newRow("2 syntax page") << "2" << 2;
    }

    void currentPage()
    {
        QFETCH(QString, stored);
        QFETCH(int, page);
        writeFile(QStringLiteral("当前栏目=") + stored + QStringLiteral("\r\n"));
        auto w = start();
        QCOMPARE(w->pageTabs().currentIndex(), page);
    }

    // Leading digits count and the rest is dropped: "12px" gives 12, and "abc", with none, gives
    // 0. The labels again sit 12 below their bars, at 12 and 24.
    void splitterWithoutDigitsAtTopZero()
    {
        writeFile(QStringLiteral("分隔条_搜索1=abc\r\n分隔条_替换1=12px\r\n"));
        auto w = start();
        QCOMPARE(splitterBar(*w, "分隔条_搜索1")->top(), 0);
        QCOMPARE(splitterBar(*w, "分隔条_替换1")->top(), 12);
        QCOMPARE(formLabel(*w, "标签1")->y(), 12);
        QCOMPARE(formLabel(*w, "标签6")->y(), 24);
    }

    void restoringTextsWithAutoPreviewRunsNoSearch()
    {
        writeFile(QStringLiteral("搜索_表达式=\\d+\r\n搜索_文本=a1\\nb22\r\n替换_匹配表达式=b\r\n"
                                 "替换_替换表达式=c\r\n替换_文本=abc\r\n参数_自动预览=真\r\n"));
        auto w = start();
        QVERIFY(checkBox(*w, "自动预览")->isChecked());
        QVERIFY(!w->searchPage().runs()->running());
        QVERIFY(!w->replacePage().runs()->running());
        QCOMPARE(w->searchPage().resultModel()->rowCount(), 0);
        QCOMPARE(editBox(*w, "替换结果")->toPlainText(), QString());

        // The restored texts do match: a run now fills both results.
        RunSearch(w->searchPage(), w->optionsBar().matchOptions());
        QVERIFY(waitForRuns(*w));
        // The text is "a1", a line break and "b22", so \d+ matches "1" and "22".
        QCOMPARE(w->searchPage().resultModel()->rowCount(), 2);
        RunReplace(w->replacePage(), w->optionsBar().matchOptions());
        QVERIFY(waitForRuns(*w));
        QCOMPARE(editBox(*w, "替换结果")->toPlainText(), QStringLiteral("acc"));
    }

    // A large saved text goes into its box from a worker: the window is there before the text
    // is, takes no typing into the box meanwhile, and a close meanwhile keeps the text. Once in,
    // it is the saved text, and no run started for it unless one ran meanwhile.
    void largeSavedTextComesFromAWorker()
    {
        QString text;
        while (text.size() < 2'000'000)
            text += QStringLiteral("abcdefghij");
        writeFile(QStringLiteral("搜索_表达式=b\r\n搜索_文本=") + text +
                  QStringLiteral("\r\n参数_自动预览=真\r\n"));

        auto w = start();
        EditBox* box = w->searchPage().subjectBox();
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->textLength(), 0);
        // Closed while the box is still empty and read-only: the close must store the saved text,
        // not the empty box.
        QVERIFY(w->close());
        w.reset();
        QVERIFY(storedValue(m_path, QStringLiteral("搜索_文本")) == text);

        w = start();
        box = w->searchPage().subjectBox();
        box->setFocus();
        // Typed while the box is read-only, so it must leave no trace; the comparison with the
        // saved text after the arrival shows that. The same key typed later does add one
        // character.
        QTest::keyClick(box, Qt::Key_Z);
        QTRY_VERIFY_WITH_TIMEOUT(!box->isReadOnly(), 60000);
        QVERIFY(box->text() == text);
        QVERIFY(!w->searchPage().runs()->running());
        QCOMPARE(w->searchPage().resultModel()->rowCount(), 0);
        QTest::keyClick(box, Qt::Key_Z);
        QCOMPARE(box->textLength(), int(text.size()) + 1);

        // Once a run went over the box meanwhile, the text's arrival runs again, as an edit does.
        w = start();
        // Fetched again because the earlier box belonged to the window just replaced.
        box = w->searchPage().subjectBox();
        RunSearch(w->searchPage(), w->optionsBar().matchOptions());
        QVERIFY(box->isReadOnly());
        QTRY_VERIFY_WITH_TIMEOUT(!box->isReadOnly(), 60000);
        QVERIFY(waitForRuns(*w));
        // The text repeats ten letters with one b among them, so 2,000,000 characters give 200,000
        // matches.
        QCOMPARE(w->searchPage().resultModel()->rowCount(), int(text.size()) / 10);
    }
};

// Supplies main() with a QApplication, which the windows need. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(SettingsBindingTest)
#include "tst_settings_binding.moc"
