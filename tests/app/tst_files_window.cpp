// Files in the window: opening into the text boxes (Ctrl+O and a drop), saving 替换结果,
// exporting the result table, and the views' zoom, invisible characters and match details.

#include "BoxFileOpener.h"
#include "BoxText.h"
#include "FileBytes.h"
#include "MatchDetails.h"
#include "ResultExport.h"
#include "TextFileReader.h"
#include "TextFileSave.h"
#include "ViewOptions.h"
#include "WorkbenchFixture.h"

#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeData>
#include <QProcess>
#include <QStringEncoder>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

namespace {

QByteArray encoded(const QString& text, const char* encoding)
{
    QStringEncoder encoder(encoding);
    return encoder.encode(text);
}

// Waits until the opener has put a file into its box or refused it.
bool waitForOpen(BoxFileOpener* opener)
{
    QSignalSpy opened(opener, &BoxFileOpener::opened);
    QSignalSpy refused(opener, &BoxFileOpener::refused);
    return QTest::qWaitFor([&] { return !opened.isEmpty() || !refused.isEmpty(); }, 20000);
}

// Sends the drag and the drop of a local file onto a box, as a file manager gives them.
bool dropFile(EditBox* box, const QString& path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    data.setText(QUrl::fromLocalFile(path).toString());
    const QPoint at = box->viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &drop);
    return drop.isAccepted();
}

// The rows of a CSV file as Python's csv module reads them, as JSON.
QJsonArray rowsReadByPython(const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                 "    json.dump(list(csv.reader(f)), sys.stdout)\n"),
                  path});
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

} // namespace

class FilesWindowTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Workbench> m_bench;
    QTemporaryDir m_files;
    QString m_chosen;           // what the injected file dialogs answer
    QStringList m_notices;      // what the injected notice was told
    QStringList m_dialogTitles; // the dialogs asked for

    MainWindow& w() { return m_bench->w(); }

    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_files.filePath(name);
        writeAll(path, bytes);
        return path;
    }

    void showPage(int page)
    {
        w().pageTabs().setCurrentIndex(page);
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
    }

    void keys(QKeyCombination key)
    {
        QTest::keyClick(&w(), key.key(), key.keyboardModifiers());
        QVERIFY(m_bench->waitForRuns());
    }

private slots:
    void init()
    {
        QVERIFY(m_files.isValid());
        m_chosen.clear();
        m_notices.clear();
        m_dialogTitles.clear();
        auto choose = [this](QWidget*, const QString& title, const QString&) {
            m_dialogTitles << title;
            return m_chosen;
        };
        globals().ChooseOpenPath = choose;
        globals().ChooseSavePath = choose;
        globals().FileNotice = [this](QWidget*, const QString& message) { m_notices << message; };
        m_bench = std::make_unique<Workbench>();
        QVERIFY(m_bench->exposed());
    }

    void cleanup()
    {
        m_bench.reset();
        globals().ChooseOpenPath = chooseFileToOpen;
        globals().ChooseSavePath = chooseFileToSave;
        globals().FileNotice = showFileNotice;
    }

    // Ctrl+O puts the file into the current page's text box as a paste would: the preview runs,
    // the header names the file and its encoding after its own caption, and the text is what
    // the settings keep.
    void ctrlOOpensIntoTheCurrentPagesBox_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("encoding");
        const QString text = QStringLiteral("第一行 a1\r\n第二行 b22\r\n");
        QTest::newRow("GBK log into 搜索文本") << 0 << encoded(text, "GB18030") << "GB18030";
        QTest::newRow("UTF-16 LE into 替换文本")
            << 1 << QByteArray("\xff\xfe", 2) + encoded(text, "UTF-16LE") << "UTF-16 LE";
    }

    void ctrlOOpensIntoTheCurrentPagesBox()
    {
        QFETCH(int, page);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, encoding);
        const bool search = page == 0;
        EditBox* box = editBox(w(), search ? "搜索文本" : "替换文本");
        FormLabel* header = formLabel(w(), search ? "标签2" : "标签5");
        const QString caption = header->text();
        m_bench->setQuietly(editBox(w(), search ? "表达式" : "匹配表达式"), QStringLiteral("\\d+"));
        showPage(page);
        m_chosen = file(QStringLiteral("日志.txt"), bytes);

        BoxFileOpener* opener = search ? w().searchPage().fileOpener() : w().replacePage().fileOpener();
        QSignalSpy opened(opener, &BoxFileOpener::opened);
        keys(QKeyCombination(Qt::ControlModifier, Qt::Key_O));
        QVERIFY(waitForOpen(opener));
        QCOMPARE(opened.count(), 1);
        QVERIFY(m_bench->waitForRuns());

        QCOMPARE(box->text(), QStringLiteral("第一行 a1\n第二行 b22\n"));
        QCOMPARE(header->text(), caption + QStringLiteral(" - 日志.txt (") + encoding + u')');
        QVERIFY(header->toolTip().contains(QDir::toNativeSeparators(m_chosen)));
        QVERIFY(m_notices.isEmpty());
        if (search)
            QCOMPARE(m_bench->rows(), (QStringList{"(1)|1", "(2)|22"}));
        else
            QCOMPARE(editBox(w(), "替换结果")->text(), QStringLiteral("第一行 a\n第二行 b\n"));

        // The other page's box is untouched, and the text is what the settings keep.
        QVERIFY(editBox(w(), search ? "替换文本" : "搜索文本")->text().isEmpty());
        w().close();
        QVERIFY(readAll(globals().IniPath).contains(gbk(QStringLiteral("第二行 b22"))));
    }

    // A file that cannot be opened says why and leaves the box and its header as they were;
    // cancelling the dialog opens nothing.
    void refusedFileKeepsTheText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind"); // 0 file with bytes, 1 directory, 2 missing
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("binary") << "image.bin" << 0 << QByteArray("PNG\0\0\x01\x02 text", 12);
        QTest::newRow("directory") << "folder" << 1 << QByteArray();
        QTest::newRow("missing") << "gone.txt" << 2 << QByteArray();
    }

    void refusedFileKeepsTheText()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(QByteArray, bytes);
        const QString path = m_files.filePath(name);
        if (kind == 0)
            QVERIFY(writeAll(path, bytes));
        if (kind == 1)
            QVERIFY(QDir().mkpath(path));
        EditBox* box = editBox(w(), "搜索文本");
        m_bench->setQuietly(box, QStringLiteral("kept text"));
        const QString caption = formLabel(w(), "标签2")->text();
        showPage(0);

        keys(QKeyCombination(Qt::ControlModifier, Qt::Key_O)); // the dialog is cancelled
        QCOMPARE(m_dialogTitles.size(), 1);
        QVERIFY(!w().searchPage().fileOpener()->isLoading());

        m_chosen = path;
        keys(QKeyCombination(Qt::ControlModifier, Qt::Key_O));
        QVERIFY(waitForOpen(w().searchPage().fileOpener()));
        QCOMPARE(m_notices.size(), 1);
        QCOMPARE(m_notices.first(), describeReadFailure(path, readTextFile(path)));
        QVERIFY2(m_notices.first().contains(name), qPrintable(m_notices.first()));
        QCOMPARE(box->text(), QStringLiteral("kept text"));
        QCOMPARE(formLabel(w(), "标签2")->text(), caption);
    }

    // A file of a megabyte or more is built into the box's document on a worker: the header's
    // count goes past the read's half while the box still holds its former text, then the box
    // holds exactly the file's text as setBoxText would, the preview has run on it, an edit
    // counts as a change, and the text is what the settings keep.
    void largeFileIsBuiltAwayFromTheWindow()
    {
        QString text;
        for (int i = 0; text.size() < BoxFileOpener::BuildAwayFromBytes; ++i)
            text += QStringLiteral("第%1行 value=%1\r\n").arg(i);
        text += QStringLiteral("end\u2029value=7");
        m_chosen = file(QStringLiteral("big.txt"), text.toUtf8());
        EditBox* box = editBox(w(), "搜索文本");
        FormLabel* header = formLabel(w(), "标签2");
        const QString caption = header->text();
        m_bench->setQuietly(box, QStringLiteral("former"));
        m_bench->setQuietly(editBox(w(), "表达式"), QStringLiteral("value=(\\d+)$"));
        showPage(0);
        BoxFileOpener* opener = w().searchPage().fileOpener();
        QSignalSpy opened(opener, &BoxFileOpener::opened);
        QList<int> percents;
        QStringList textsWhileLoading;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            const QString shown = header->text();
            const qsizetype at = shown.lastIndexOf(u' ');
            if (opener->isLoading() && shown.endsWith(u'%')) {
                percents << shown.sliced(at + 1).chopped(1).toInt();
                textsWhileLoading << box->text();
            }
        });
        watch.start(1);
        keys(QKeyCombination(Qt::ControlModifier, Qt::Key_O));
        QVERIFY(waitForOpen(opener));
        watch.stop();
        QCOMPARE(opened.count(), 1);
        QVERIFY(m_bench->waitForRuns());

        QVERIFY(box->text() == readBoxText(box->document()));
        QVERIFY(box->text() == boxTextOf(text));
        QCOMPARE(header->text(), caption + QStringLiteral(" - big.txt (UTF-8)"));
        QVERIFY(std::is_sorted(percents.begin(), percents.end()));
        textsWhileLoading.removeDuplicates();
        QCOMPARE(textsWhileLoading, QStringList{QStringLiteral("former")});
        QVERIFY(!box->document()->isUndoAvailable());
        QCOMPARE(m_bench->rows(), QStringList{QStringLiteral("(1)|value=7|7")});
        QCOMPARE(opener->unchangedFilePath(), m_chosen);
        QVERIFY(opener->crlfLineEnds());

        QTest::keyClick(box, Qt::Key_X);
        QVERIFY(opener->unchangedFilePath().isEmpty());
        QVERIFY(box->text().startsWith(u'x'));
        w().close();
        QVERIFY(readAll(globals().IniPath).contains(gbk(QStringLiteral("第9999行 value=9999"))));
    }

    // A file opened while a large one is read or built wins, whenever it comes; a window closed
    // during a build keeps its former text.
    void newerFileWinsOverABuild()
    {
        QString big;
        for (int i = 0; big.size() < 4 * BoxFileOpener::BuildAwayFromBytes; ++i)
            big += QStringLiteral("line %1\n").arg(i);
        const QString bigPath = file(QStringLiteral("big.txt"), big.toUtf8());
        const QString smallPath = file(QStringLiteral("small.txt"), "small\n");
        EditBox* box = editBox(w(), "搜索文本");
        FormLabel* header = formLabel(w(), "标签2");
        BoxFileOpener* opener = w().searchPage().fileOpener();
        // Building: the count passed the read's half (or the open is over).
        const auto building = [&] {
            const QString shown = header->text();
            return !opener->isLoading() ||
                   (shown.endsWith(u'%') &&
                    shown.sliced(shown.lastIndexOf(u' ') + 1).chopped(1).toInt() > 50);
        };
        for (int half : {0, 1}) {
            opener->open(bigPath);
            // Still reading, or building.
            QVERIFY(half == 0 || QTest::qWaitFor(building, 20000));
            opener->open(smallPath);
            QVERIFY(QTest::qWaitFor([&] { return !opener->isLoading(); }, 20000));
            QTest::qWait(50);
            QCOMPARE(box->text(), QStringLiteral("small\n"));
            QCOMPARE(opener->openedPath(), smallPath);
        }

        m_bench->setQuietly(box, QStringLiteral("kept while building"));
        opener->open(bigPath);
        QVERIFY(QTest::qWaitFor(building, 20000));
        const bool loading = opener->isLoading();
        w().close();
        QVERIFY(readAll(globals().IniPath).contains(loading ? "kept while building" : "line 9999"));
        m_bench.reset(); // the window goes while the build may still be under way
    }

    // A file dropped on a box that takes files opens into it; on an expression box it is only
    // its name, as any dropped text.
    void droppedFileOpensIntoTheTextBox()
    {
        const QString path = file(QStringLiteral("dropped.txt"), "dropped line\n");
        EditBox* target = editBox(w(), "替换文本");
        QVERIFY(dropFile(target, path));
        QVERIFY(waitForOpen(w().replacePage().fileOpener()));
        QCOMPARE(target->text(), QStringLiteral("dropped line\n"));

        EditBox* expression = editBox(w(), "匹配表达式");
        dropFile(expression, path);
        QVERIFY(!expression->text().contains(QStringLiteral("dropped line")));
        QVERIFY(!w().replacePage().fileOpener()->isLoading());
    }

    // Ctrl+S writes 替换结果 in the encoding and with the line ends of the file opened into
    // 替换文本, UTF-8 and LF without one; a place that cannot be written says why.
    void ctrlSSavesTheResult_data()
    {
        QTest::addColumn<QByteArray>("opened"); // empty: nothing opened, typed instead
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("GBK with CR LF")
            << gbk(QStringLiteral("甲 1\r\n乙 2\r\n")) << gbk(QStringLiteral("甲 #\r\n乙 #\r\n"));
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xef\xbb\xbf") + QStringLiteral("甲 1\n").toUtf8()
                                        << QByteArray("\xef\xbb\xbf") + QStringLiteral("甲 #\n").toUtf8();
        QTest::newRow("typed, no file") << QByteArray() << QStringLiteral("甲 #\n乙 #\n").toUtf8();
    }

    void ctrlSSavesTheResult()
    {
        QFETCH(QByteArray, opened);
        QFETCH(QByteArray, saved);
        showPage(1);
        if (opened.isEmpty()) {
            m_bench->setQuietly(editBox(w(), "替换文本"), QStringLiteral("甲 1\n乙 2\n"));
        } else {
            w().replacePage().fileOpener()->open(file(QStringLiteral("in.txt"), opened));
            QVERIFY(waitForOpen(w().replacePage().fileOpener()));
        }
        Workbench::type(editBox(w(), "匹配表达式"), QStringLiteral("\\d"));
        Workbench::type(editBox(w(), "替换表达式"), QStringLiteral("#"));
        m_chosen = m_files.filePath(QStringLiteral("out.txt"));
        keys(QKeyCombination(Qt::ControlModifier, Qt::Key_S));
        QVERIFY(m_notices.isEmpty());
        QCOMPARE(readAll(m_chosen), saved);

        m_chosen = m_files.filePath(QStringLiteral("no such folder/out.txt"));
        keys(QKeyCombination(Qt::ControlModifier, Qt::Key_S));
        QCOMPARE(m_notices.size(), 1);
        QVERIFY2(m_notices.first().startsWith(QStringLiteral("无法保存")), qPrintable(m_notices.first()));
        QVERIFY(!QFile::exists(m_chosen));
    }

    void exportFormatFromTheSuffix_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("format");
        QTest::newRow("csv") << "/t/a.csv" << int(ExportFormat::Csv);
        QTest::newRow("TSV in capitals") << "/t/a.TSV" << int(ExportFormat::Tsv);
        QTest::newRow("jsonl") << "/t/a.jsonl" << int(ExportFormat::JsonLines);
        QTest::newRow("json") << "/t/a.json" << int(ExportFormat::JsonLines);
        QTest::newRow("no suffix is CSV") << "/t/results" << int(ExportFormat::Csv);
        QTest::newRow("other suffix is CSV") << "/t/results.txt" << int(ExportFormat::Csv);
        QTest::newRow("dot in a folder only") << "/t/v1.tsv/results" << int(ExportFormat::Csv);
    }

    void exportFormatFromTheSuffix()
    {
        QFETCH(QString, path);
        QFETCH(int, format);
        QCOMPARE(int(exportFormatForPath(path)), format);
    }

    // Ctrl+E exports the table; Python's csv module reads back every cell exactly, the
    // quoted ones included. Before any search there is nothing to export.
    void ctrlEExportsTheTableForPython()
    {
        showPage(0);
        m_chosen = m_files.filePath(QStringLiteral("rows.csv"));
        keys(QKeyCombination(Qt::ControlModifier, Qt::Key_E));
        QCOMPARE(m_notices.size(), 1);
        QVERIFY(m_dialogTitles.isEmpty());
        m_notices.clear();

        m_bench->setQuietly(editBox(w(), "搜索文本"), QStringLiteral("x=\"a,b\"\n=SUM(1)\n"));
        Workbench::type(editBox(w(), "表达式"), QStringLiteral("(\\S+)"));
        QCOMPARE(m_bench->rows().size(), 2);
        QSignalSpy finished(w().searchPage().exporter(), &ResultExporter::finished);
        keys(QKeyCombination(Qt::ControlModifier, Qt::Key_E));
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().at(1).toString(), QString());
        QVERIFY(m_notices.isEmpty());

        const QJsonArray rows = rowsReadByPython(m_chosen);
        const QJsonArray expected{
            QJsonArray{"序号", "匹配文本", "子匹配文本 (1)", "起始位置", "长度", "行号", "列号"},
            QJsonArray{"1", "x=\"a,b\"", "x=\"a,b\"", "0", "7", "1", "1"},
            QJsonArray{"2", "=SUM(1)", "=SUM(1)", "8", "7", "2", "1"},
        };
        QCOMPARE(rows, expected);
    }

    // The zoom (keys and Ctrl+wheel, on boxes and the table alike) and the invisible characters
    // are kept in the settings and come back at the next start.
    void zoomAndInvisibleCharactersSurviveARestart()
    {
        const QString ini = globals().IniPath;
        EditBox* box = editBox(w(), "搜索文本");
        ReportList* table = reportList(w(), "搜索结果");
        const qreal boxSize = box->font().pointSizeF();
        const qreal tableSize = table->font().pointSizeF();
        showPage(0);

        keys(QKeyCombination(Qt::ControlModifier, Qt::Key_Equal));
        keys(QKeyCombination(Qt::ControlModifier, Qt::Key_Equal));
        keys(QKeyCombination(Qt::ControlModifier, Qt::Key_Minus));
        QWheelEvent wheel(QPointF(5, 5), table->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, 2 * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(table->viewport(), &wheel);
        QCOMPARE(w().viewOptions().zoom(), 3);
        QCOMPARE(box->font().pointSizeF(), boxSize + 3);
        QCOMPARE(table->font().pointSizeF(), tableSize + 3);
        QVERIFY(table->verticalHeader()->defaultSectionSize() >= table->fontMetrics().height());

        keys(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_I));
        QVERIFY(box->showsInvisibleCharacters());
        QVERIFY(editBox(w(), "替换结果")->showsInvisibleCharacters());

        w().close();
        m_bench->window.reset();
        globals().ReadyFlag = false;
        m_bench->window = std::make_unique<MainWindow>();
        QCOMPARE(m_bench->w().viewOptions().zoom(), 3);
        QCOMPARE(editBox(w(), "表达式")->font().pointSizeF(), boxSize + 3);
        QVERIFY(editBox(w(), "替换文本")->showsInvisibleCharacters());
        QVERIFY(w().viewOptions().invisibleCharactersAction()->isChecked());

        // Ctrl+0 goes back to the fonts the views were made with.
        w().show();
        showPage(0);
        keys(QKeyCombination(Qt::ControlModifier, Qt::Key_0));
        QCOMPARE(editBox(w(), "搜索文本")->font().pointSizeF(), boxSize);
        QCOMPARE(globals().IniPath, ini);
    }

    // With invisible characters shown the table's cells write them out as escapes and the
    // boxes draw marks; a copied row keeps the raw text. The entry is in the boxes' menus.
    void invisibleCharactersInTheTableAreShownNotCopied()
    {
        m_bench->setQuietly(editBox(w(), "搜索文本"), QStringLiteral("a\tb\u00a0c"));
        Workbench::type(editBox(w(), "表达式"), QStringLiteral(".+"));
        ReportList* table = reportList(w(), "搜索结果");
        const QModelIndex cell = table->model()->index(0, 1);
        const QAbstractItemDelegate* cells = table->itemDelegate();
        auto shown = [&] {
            return static_cast<const QStyledItemDelegate*>(cells)->displayText(cell.data(), QLocale());
        };
        QCOMPARE(shown(), QStringLiteral("a\tb\u00a0c"));

        QAction* toggle = w().viewOptions().invisibleCharactersAction();
        QVERIFY(editBox(w(), "表达式")->contextActions().contains(toggle));
        QVERIFY(table->actions().contains(toggle));
        toggle->trigger();
        QCOMPARE(shown(), QStringLiteral("a\\tb\\u00A0c"));
        const QTextOption::Flags flags = editBox(w(), "搜索文本")->document()->defaultTextOption().flags();
        QVERIFY(flags.testFlag(QTextOption::ShowTabsAndSpaces));
        QVERIFY(flags.testFlag(QTextOption::ShowLineAndParagraphSeparators));

        Workbench::press(formLabel(w(), "标签13")); // "复制" every row
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("a\tb\u00a0c")));
    }

    // A row's tooltip says where its match lies, in characters: a surrogate pair is one.
    void rowTooltipGivesTheMatchDetails()
    {
        showPage(0);
        m_bench->setQuietly(editBox(w(), "搜索文本"), QStringLiteral("x\n\U0001F600 ab ab"));
        Workbench::type(editBox(w(), "表达式"), QStringLiteral("ab"));
        ReportList* table = reportList(w(), "搜索结果");
        QCOMPARE(ResultCellDelegate::toolTipOf(table->model()->index(1, 1)),
                 QStringLiteral("起始位置 7，长度 2，行号 2，列号 6"));

        const QRect row = table->visualRect(table->model()->index(0, 1));
        QHelpEvent help(QEvent::ToolTip, row.center(), table->viewport()->mapToGlobal(row.center()));
        QApplication::sendEvent(table->viewport(), &help);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("起始位置 4，长度 2，行号 2，列号 3"));
        QToolTip::hideText();

        // The current row's details stand at the right end of the result header while it is
        // selected, and go with the selection and with the next run.
        FormLabel* details = formLabel(w(), "匹配详情");
        QVERIFY(!details->isVisibleTo(table->window()));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(table->model()->index(1, 0)).center());
        QVERIFY(details->isVisibleTo(table->window()));
        QCOMPARE(details->text(), QStringLiteral("第2项：第2行第6列，起7，长2"));
        QCOMPARE(details->toolTip(), QStringLiteral("起始位置 7，长度 2，行号 2，列号 6"));
        const FormLabel* header = formLabel(w(), "标签3");
        QVERIFY(header->captionRect().right() < details->x());
        table->clearSelection();
        QVERIFY(!details->isVisibleTo(table->window()));
        table->selectRow(0);
        QVERIFY(details->isVisibleTo(table->window()));
        Workbench::type(editBox(w(), "表达式"), QStringLiteral("c"));
        QVERIFY(!details->isVisibleTo(table->window()));
    }

    // A zoom fits the columns again to the cells' texts at the new font.
    void zoomFitsTheColumnsAgain()
    {
        showPage(0);
        m_bench->setQuietly(editBox(w(), "搜索文本"), QStringLiteral("a rather long match text"));
        Workbench::type(editBox(w(), "表达式"), QStringLiteral(".+"));
        ReportList* table = reportList(w(), "搜索结果");
        const int before = table->columnWidth(1);
        for (int i = 0; i < 4; ++i)
            keys(QKeyCombination(Qt::ControlModifier, Qt::Key_Equal));
        QVERIFY2(table->columnWidth(1) > before, qPrintable(QString::number(table->columnWidth(1))));
        QVERIFY(table->columnWidth(1) >=
                table->fontMetrics().horizontalAdvance(QStringLiteral("a rather long match text")));
        keys(QKeyCombination(Qt::ControlModifier, Qt::Key_0));
        QCOMPARE(table->columnWidth(1), before);
    }
};

QTEST_MAIN(FilesWindowTest)
#include "tst_files_window.moc"
