// The real main window with a settings file that is damaged, or that cannot be written when the
// window closes: it starts with what it can read and the design values for the rest, reports
// nothing, closes normally, and never damages the file that is there. Settings beside a program
// that cannot be written go to the user's own file; a text too large for the file keeps its old
// value, the rest is saved, and the user is told.
#include "AppGlobals.h"
#include "BoxFileOpener.h"
#include "FileBytes.h"
#include "FormParts.h"
#include "IniFile.h"
#include "SettingsLocation.h"
#include "SettingsTable.h"
#include "SmallTmpfs.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

// What the settings restore: the five texts, the four options, the five splitter tops and the page.
QStringList restoredState(const MainWindow& w)
{
    QStringList state;
    for (const EditBox* box : {editBox(w, "表达式"), editBox(w, "搜索文本"), editBox(w, "匹配表达式"),
                               editBox(w, "替换表达式"), editBox(w, "替换文本")})
        state << box->objectName() + u'=' + box->toPlainText();
    for (const QCheckBox* box : {checkBox(w, "忽略大小写"), checkBox(w, "匹配多行"), checkBox(w, "全局匹配"),
                                 checkBox(w, "自动预览")})
        state << box->objectName() +
                     (box->isChecked() ? QStringLiteral("=ticked") : QStringLiteral("=unticked"));
    for (const SplitterBar* bar :
         {splitterBar(w, "分隔条_搜索1"), splitterBar(w, "分隔条_搜索2"), splitterBar(w, "分隔条_替换1"),
          splitterBar(w, "分隔条_替换2"), splitterBar(w, "分隔条_替换3")})
        state << bar->objectName() + u'=' + QString::number(bar->top());
    state << QStringLiteral("page=") + QString::number(w.pageTabs().currentIndex());
    return state;
}

} // namespace

class HostileSettingsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    QStringList m_designState;

    QStringList m_notices; // what the closes told the user

    std::unique_ptr<MainWindow> start(const QString& path, const QString& shipped = QString())
    {
        globals().ReadyFlag = false;
        globals().IniPath = path;
        globals().IniShippedPath = shipped;
        auto w = std::make_unique<MainWindow>();
        w->show();
        return w;
    }

    // Closes the window as the user does; true when it closed with no other window shown and
    // nothing told.
    bool closesQuietly(MainWindow& w)
    {
        const bool closed = w.close();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top != &w && top->isVisible())
                return false;
        }
        return closed && !w.isVisible() && m_notices.isEmpty();
    }

    // Changes every kind of restored value, so that a save has something to write.
    static void useTheWindow(MainWindow& w)
    {
        checkBox(w, "自动预览")->setChecked(false);
        editBox(w, "表达式")->setPlainText(QStringLiteral("(\\d+)年"));
        editBox(w, "搜索文本")->setPlainText(QStringLiteral("2024年\n2025年"));
        checkBox(w, "匹配多行")->setChecked(true);
        w.onSplitterDragged(splitterBar(w, "分隔条_搜索1"), splitterBar(w, "分隔条_搜索1")->top(), 120);
        w.pageTabs().setCurrentIndex(1);
    }

private slots:
    void initTestCase()
    {
        // Whatever goes wrong with the file, the program says nothing about it.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("[Ss]etting|\\.ini|[Ff]ile|[Dd]irectory")));
        QTemporaryDir dir;
        auto w = start(dir.filePath(QStringLiteral("none.ini")));
        m_designState = restoredState(*w);
        w->close();
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_path = m_dir->filePath(QStringLiteral("Tarsel正则调试器.ini"));
        m_notices.clear();
        globals().CloseNotice = [this](QWidget*, const QString& message) { m_notices << message; };
    }

    void cleanup()
    {
        globals().IniPath.clear();
        globals().IniShippedPath.clear();
        globals().CloseNotice = showCloseNotice;
    }

    // Installed where the user cannot write (here a read-only file system), with a settings file
    // shipped beside the program: the window starts with the shipped values, the close writes the
    // user's own file in the XDG directory, and the next start reads that one. The shipped file
    // stays as it was.
    void besideAProgramThatCannotBeWritten()
    {
        const QString programDir = m_dir->filePath(QStringLiteral("program"));
        SmallTmpfs tmpfs(programDir);
        if (!tmpfs.isMounted())
            QSKIP("cannot mount a tmpfs here");
        const QString shipped = programDir + QStringLiteral("/Tarsel正则调试器.ini");
        const QByteArray shippedBytes =
            gbk(QStringLiteral("[正则调试器]\r\n搜索_表达式=shipped\r\n当前栏目=2\r\n"));
        QVERIFY(writeAll(shipped, shippedBytes));
        QVERIFY(tmpfs.remountReadOnly());
        const QByteArray oldXdg = qgetenv("XDG_CONFIG_HOME");
        const QString xdg = m_dir->filePath(QStringLiteral("xdg"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(xdg));
        const SettingsFiles files = settingsFiles(programDir);
        qputenv("XDG_CONFIG_HOME", oldXdg);
        QCOMPARE(files.path, xdg + QStringLiteral("/Tarsel正则调试器/Tarsel正则调试器.ini"));

        QStringList left;
        {
            auto w = start(files.path, files.shipped);
            QCOMPARE(editBox(*w, "表达式")->toPlainText(), QStringLiteral("shipped"));
            QCOMPARE(w->pageTabs().currentIndex(), 2);
            useTheWindow(*w);
            left = restoredState(*w);
            QVERIFY(closesQuietly(*w));
        }
        QCOMPARE(readAll(shipped), shippedBytes);
        auto again = start(files.path, files.shipped);
        QCOMPARE(restoredState(*again), left);
        again->close();
    }

    // A search text too large for the file, with other changes made before the same close: the
    // other changes are saved, the text keeps the value it had in the file, and the close tells
    // the user so, once.
    void searchTextTooLargeForTheFile()
    {
        QVERIFY(writeAll(m_path, gbk(QStringLiteral("[正则调试器]\r\n搜索_文本=old\\ntext\r\n"))));
        QStringList expected;
        {
            auto w = start(m_path);
            useTheWindow(*w); // auto preview off: no search runs on the long text
            expected = restoredState(*w);
            const QString line = QString(99, u'x') + u'\n';
            editBox(*w, "搜索文本")->setPlainText(line.repeated(IniFileMaxBytes / line.size() + 1));
            QVERIFY(w->close());
        }
        QCOMPARE(m_notices.size(), 1);
        QVERIFY2(m_notices[0].contains(QStringLiteral("“要搜索的文本”")), qPrintable(m_notices[0]));
        QVERIFY(QFileInfo(m_path).size() < 4096);
        expected.replaceInStrings(QRegularExpression(QStringLiteral("^搜索文本=[\\s\\S]*")),
                                  QStringLiteral("搜索文本=old\ntext"));
        auto again = start(m_path);
        QCOMPARE(restoredState(*again), expected);
        m_notices.clear();
        QVERIFY(closesQuietly(*again));
    }

    // A text too large for the file that is still exactly the file it was opened from: the
    // settings name the file, the next start opens it again, and once the box holds a text of
    // the user's own the name goes.
    void openedFileTooLargeIsNamedAndOpenedAgain()
    {
        const QString big = m_dir->filePath(QStringLiteral("大日志.log"));
        {
            QFile file(big);
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QByteArray line = QByteArray(99, 'x') + '\n';
            QVERIFY(file.write(line.repeated(IniFileMaxBytes / line.size() + 1)) > IniFileMaxBytes);
        }
        const qsizetype length = QFileInfo(big).size();
        {
            auto w = start(m_path);
            checkBox(*w, "自动预览")->setChecked(false);
            QSignalSpy opened(w->searchPage().fileOpener(), &BoxFileOpener::opened);
            w->searchPage().fileOpener()->open(big);
            QVERIFY(opened.wait(60000));
            QVERIFY(w->close());
        }
        QCOMPARE(m_notices.size(), 1);
        QVERIFY2(m_notices[0].contains(QDir::toNativeSeparators(big)), qPrintable(m_notices[0]));
        QVERIFY(QFileInfo(m_path).size() < 8192);
        m_notices.clear();
        {
            auto again = start(m_path);
            QSignalSpy opened(again->searchPage().fileOpener(), &BoxFileOpener::opened);
            QVERIFY(opened.wait(60000));
            QCOMPARE(editBox(*again, "搜索文本")->text().size(), length);
            // The user's own text fits: it is kept, and the file is no longer named.
            editBox(*again, "搜索文本")->setPlainText(QStringLiteral("mine"));
            QVERIFY(closesQuietly(*again));
        }
        auto third = start(m_path);
        QSignalSpy opened(third->searchPage().fileOpener(), &BoxFileOpener::opened);
        QVERIFY(!opened.wait(300));
        QCOMPARE(editBox(*third, "搜索文本")->text(), QStringLiteral("mine"));
        QVERIFY(closesQuietly(*third));
    }

    // A damaged file: the entries it holds readably and the design values for the rest; the
    // close writes a file from which the next start restores the window as it was left.
    void damagedFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("readable"); // the entries of the restored state read from it

        QByteArray garbage(256 * 1024, Qt::Uninitialized);
        for (qsizetype i = 0; i < garbage.size(); ++i)
            garbage[i] = char((i * 7919 + (i >> 8) * 31) & 0xff);
        const QByteArray section = gbk(QStringLiteral("\r\n[正则调试器]\r\n"));

        QTest::newRow("binary garbage") << garbage << QStringList{};
        QTest::newRow("binary garbage, then a readable section")
            << garbage + section + gbk(QStringLiteral("搜索_表达式=after garbage\r\n参数_忽略大小写=假\r\n"))
            << QStringList{QStringLiteral("表达式=after garbage"), QStringLiteral("忽略大小写=unticked")};
        QTest::newRow("invalid GB18030 bytes and a NUL byte")
            << section + QByteArray("\x81\x30\xff\x00=\r\n", 7) +
                   gbk(QStringLiteral("当前栏目=2\r\n分隔条_搜索2=")) + QByteArray("\x80\x00 7\r\n", 6)
            << QStringList{QStringLiteral("page=2"), QStringLiteral("分隔条_搜索2=lowest")};
        QTest::newRow("section and keys repeated, lines without =")
            << section +
                   gbk(QStringLiteral("参数_匹配多行=真\r\n参数_匹配多行=假\r\nno equals\r\n[正则调试器]\r\n"
                                      "搜索_表达式=second section\r\n"))
            << QStringList{QStringLiteral("匹配多行=ticked")};
        QTest::newRow("keys without a section")
            << gbk(QStringLiteral("搜索_表达式=orphan\r\n当前栏目=2\r\n")) << QStringList{};
    }

    void damagedFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, readable);
        QVERIFY(writeAll(m_path, file));

        QStringList expected = m_designState;
        for (const QString& entry : readable) {
            const QString name = entry.section(u'=', 0, 0) + u'=';
            for (QString& design : expected) {
                if (design.startsWith(name))
                    design = entry;
            }
        }
        QStringList left;
        {
            auto w = start(m_path);
            // A bar read as 0 stops where the box above it keeps a line: 表达式 starts at 171.
            expected.replaceInStrings(QStringLiteral("=lowest"),
                                      QStringLiteral("=%1").arg(171 + w->boxLineHeight()));
            QCOMPARE(restoredState(*w), expected);
            useTheWindow(*w);
            left = restoredState(*w);
            QVERIFY(closesQuietly(*w));
        }
        auto again = start(m_path);
        QCOMPARE(restoredState(*again), left);
        again->close();
    }

    // Stored bar tops that would hide a box, or leave it without a line of text, are moved so
    // that every box of both pages keeps one; the next close stores the moved tops.
    void barsThatWouldHideABox_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::newRow("first search bar far down") << QStringLiteral("分隔条_搜索1=600\r\n");
        QTest::newRow("second search bar onto the first") << QStringLiteral("分隔条_搜索2=140\r\n");
        QTest::newRow("replace bars at the top")
            << QStringLiteral("分隔条_替换1=0\r\n分隔条_替换2=0\r\n分隔条_替换3=0\r\n");
        QTest::newRow("negative and huge tops")
            << QStringLiteral("分隔条_替换1=-2147483648\r\n分隔条_替换3=2147483647\r\n");
    }

    void barsThatWouldHideABox()
    {
        QFETCH(QString, entries);
        QVERIFY(writeAll(m_path, gbk(QStringLiteral("[正则调试器]\r\n") + entries)));
        QStringList kept;
        for (int start = 0; start < 2; ++start) {
            auto w = this->start(m_path);
            for (const char* name : {"搜索文本", "表达式", "替换文本", "匹配表达式", "替换表达式"})
                QVERIFY2(editBox(*w, name)->height() >= w->boxLineHeight(), name);
            QVERIFY(reportList(*w, "搜索结果")->height() >= w->boxLineHeight());
            QVERIFY(editBox(*w, "替换结果")->height() >= w->boxLineHeight());
            const QStringList state = restoredState(*w);
            if (start == 1)
                QCOMPARE(state, kept);
            kept = state;
            QVERIFY(closesQuietly(*w));
        }
    }

    // A stored placement that cannot be seen, used or painted opens at the design size, centred,
    // and that is what the next close stores.
    void unusablePlacement_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::newRow("zero width") << QStringLiteral("窗口宽度=0\r\n");
        QTest::newRow("negative width") << QStringLiteral("窗口宽度=-300\r\n");
        QTest::newRow("zero height") << QStringLiteral("窗口高度=0\r\n");
        QTest::newRow("too small to use") << QStringLiteral("窗口宽度=450\r\n窗口高度=350\r\n");
        QTest::newRow("largest integers") << QStringLiteral("窗口宽度=2147483647\r\n窗口高度=2147483647\r\n");
        QTest::newRow("smallest integers as left and top")
            << QStringLiteral("窗口左边=-2147483648\r\n窗口顶边=-2147483648\r\n");
    }

    void unusablePlacement()
    {
        QFETCH(QString, entries);
        QVERIFY(writeAll(m_path, gbk(QStringLiteral("[正则调试器]\r\n") + entries)));
        auto w = start(m_path);
        const QSize area = w->screen()->availableGeometry().size();
        const QRect design = w->placement().centredFrame(MainWindow::DesignFrameSize.boundedTo(area));
        QTRY_COMPARE(w->placement().frame(), design);
        QVERIFY(w->width() >= w->minimumClientSize().width());
        QVERIFY(w->height() >= w->minimumClientSize().height());
        QVERIFY(closesQuietly(*w));
        auto again = start(m_path);
        QTRY_COMPARE(again->placement().frame(), design);
        again->close();
    }

    // Something at the path that cannot be a settings file: the design values, nothing written.
    void directoryWhereTheFileShouldBe()
    {
        QVERIFY(QDir().mkpath(m_path));
        QVERIFY(writeAll(m_path + QStringLiteral("/inside"), "kept"));
        auto w = start(m_path);
        QCOMPARE(restoredState(*w), m_designState);
        useTheWindow(*w);
        QVERIFY(closesQuietly(*w));
        QCOMPARE(QDir(m_path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("inside")});
        QCOMPARE(readAll(m_path + QStringLiteral("/inside")), QByteArray("kept"));
    }

    // The save fails: the window still closes normally and says nothing, and the file that was
    // there before stays as it was.
    void saveFails_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("directory replaced by a regular file") << QStringLiteral("directory is a file");
        QTest::newRow("file replaced by a directory") << QStringLiteral("file is a directory");
        QTest::newRow("full disk") << QStringLiteral("full disk");
        QTest::newRow("read-only file system") << QStringLiteral("read-only");
    }

    void saveFails()
    {
        QFETCH(QString, fault);
        const QString home = m_dir->filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home));
        std::unique_ptr<SmallTmpfs> tmpfs;
        if (fault == u"full disk" || fault == u"read-only") {
            tmpfs = std::make_unique<SmallTmpfs>(home);
            if (!tmpfs->isMounted())
                QSKIP("cannot mount a tmpfs here");
        }
        const QString path = home + QStringLiteral("/Tarsel正则调试器.ini");
        const QByteArray old = gbk(QStringLiteral("[正则调试器]\r\n搜索_表达式=old\r\n当前栏目=1\r\n"));
        QVERIFY(writeAll(path, old));

        auto w = start(path);
        QCOMPARE(editBox(*w, "表达式")->toPlainText(), QStringLiteral("old"));
        useTheWindow(*w);
        // A text larger than what is left on the small file system.
        editBox(*w, "替换文本")->setPlainText(QString(100 * 1000, u'满'));

        QString oldFile = path; // where the old file is after the fault is set up
        if (fault == u"directory is a file") {
            QVERIFY(QDir().rename(home, home + QStringLiteral(".moved")));
            QVERIFY(writeAll(home, "a file where the directory was"));
            oldFile = home + QStringLiteral(".moved/Tarsel正则调试器.ini");
        } else if (fault == u"file is a directory") {
            QVERIFY(QDir().rename(path, path + QStringLiteral(".moved")));
            QVERIFY(QDir().mkdir(path));
            oldFile = path + QStringLiteral(".moved");
        } else if (fault == u"full disk") {
            QFile filler(home + QStringLiteral("/filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'f');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        } else {
            QVERIFY(tmpfs->remountReadOnly());
        }

        QVERIFY(closesQuietly(*w));
        w.reset();
        QCOMPARE(readAll(oldFile), old);
        if (fault == u"directory is a file")
            QCOMPARE(readAll(home), QByteArray("a file where the directory was"));
        if (fault == u"file is a directory")
            QVERIFY(QDir(path).isEmpty());
        // No temporary file of the save stays behind.
        const QFileInfo oldInfo(oldFile);
        QStringList expected{oldInfo.fileName()};
        if (fault == u"full disk")
            expected << QStringLiteral("filler");
        if (fault == u"file is a directory")
            expected << QFileInfo(path).fileName();
        expected.sort();
        QStringList present = oldInfo.dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        present.sort();
        QCOMPARE(present, expected);
    }
};

QTEST_MAIN(HostileSettingsTest)
#include "tst_hostile_settings.moc"
