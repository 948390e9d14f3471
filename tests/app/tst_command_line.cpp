/*
 * Checks the command line at three depths: the parser alone on argument lists, the whole program
 * run in this process with its window driven from a timer, and the built executable started as a
 * child whose exit status and output are read. Runs in this process go through one helper that
 * returns only after the program's loop has ended, so a test may read the settings file from disk
 * straight afterwards and then start the program again on it. Expected messages are matched as
 * fragments, which leaves the wording around them free.
 */
#include "AppGlobals.h"
#include "Application.h"
#include "CommandLine.h"
#include "EditBox.h"
#include "MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Takes the first top-level MainWindow, visible or not, so only one may exist at a time. The
// search goes through Qt because the window is made inside runProgram, which returns just a
// status.
MainWindow* shownWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<MainWindow*>(top))
            return w;
    return nullptr;
}

// Finds the box by its object name, null when there is none. The base type is enough for
// toPlainText(); a caller that needs the exact characters casts to EditBox.
QPlainTextEdit* searchText(QWidget* window)
{
    return window->findChild<QPlainTextEdit*>(QStringLiteral("搜索文本"));
}

// Runs the program in this process with `line`; `whileOpen` runs once the window shows, then the
// window closes as the user would close it.
void runWith(const CommandLine& line, const std::function<void(MainWindow*)>& whileOpen)
{
    // Queued before runProgram, since that call blocks until the program ends: a zero timer fires
    // once its event loop turns. The same blocking keeps the captured references alive while the
    // lambda runs.
    QTimer::singleShot(0, [&] {
        MainWindow* w = shownWindow();
        QVERIFY(w);
        whileOpen(w);
        // A failed check inside whileOpen returns from that function only, so the window is still
        // closed and the loop ends.
        w->close();
    });
    // Should a check above fail and return early, the loop still ends.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QApplication::closeAllWindows(); });
    // Longer than the default five seconds of a QTRY check, so it does not cut one short. The
    // timer is local: leaving this function cancels it, and it cannot close the window of a later
    // run.
    guard.start(20000);
    QCOMPARE(runProgram([] { return std::make_unique<MainWindow>(); }, line), 0);
}

struct ProcessResult
{
    // Stays -1 when the child did not start, timed out or crashed, which matches neither of the
    // statuses the tests expect, 0 and 2.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

ProcessResult runExecutable(const QStringList& arguments, const QProcessEnvironment& env)
{
    QProcess p;
    // Replaces the child's whole environment, so the variables the caller removed are not
    // inherited from this process.
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TARSEL_EXECUTABLE), arguments);
    // False for a child that failed to start as well as for one that is too slow. After the kill,
    // the second wait lets the process end before p is destroyed.
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    // exitCode() has a meaning only after a normal exit, so a crash is turned into -1 here.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

} // namespace

// There is no shared setup: each test makes its own CommandLine and, where files are needed, its
// own temporary directory. A slot ending in _data fills the table for the slot named before the
// suffix.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("settingsPath");
        QTest::addColumn<QString>("textFile");
        QTest::addColumn<QString>("outputHas");
        // The enum travels as int, so the table column needs no metatype registered for it.
        const int run = int(CommandLine::Action::Run);
        const int print = int(CommandLine::Action::Print);
        const int refuse = int(CommandLine::Action::Refuse);
        const QString here = QDir::currentPath();
        QTest::newRow("nothing") << QStringList{} << run << ""
                                 << ""
                                 << "";
        QTest::newRow("help") << QStringList{"--help"} << print << ""
                              << ""
                              << "--settings";
        QTest::newRow("version") << QStringList{"--version"} << print << ""
                                 << ""
                                 << "tarsel-regex " TARSEL_VERSION;
        // Relative names are resolved against the current directory: started in /work, "my.ini"
        // becomes /work/my.ini and "logs/a.txt" becomes /work/logs/a.txt.
        QTest::newRow("relative file and settings made absolute")
            << QStringList{"--settings", "my.ini", "logs/a.txt"} << run << here + "/my.ini"
            << here + "/logs/a.txt"
            << "";
        // Also covers the form with an equals sign and an option that follows the text file.
        QTest::newRow("absolute paths kept")
            << QStringList{"/tmp/x.txt", "--settings=/etc/t.ini"} << run << "/etc/t.ini"
            << "/tmp/x.txt"
            << "";
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << refuse << ""
                                        << ""
                                        << "frobnicate";
        QTest::newRow("settings without a file") << QStringList{"--settings"} << refuse << ""
                                                 << ""
                                                 << "settings";
        // Unlike the row before, a value is given here, but an empty one; it has to be refused too
        // and not taken as a path.
        QTest::newRow("settings with an empty name") << QStringList{"--settings", ""} << refuse << ""
                                                     << ""
                                                     << "--settings";
        QTest::newRow("two text files") << QStringList{"a.txt", "b.txt"} << refuse << ""
                                        << ""
                                        << "one text file";
        QTest::newRow("a language the program does not have") << QStringList{"--lang", "fr"} << refuse << ""
                                                              << ""
                                                              << "--lang takes zh or en";
        QTest::newRow("help names the language option") << QStringList{"--help"} << print << ""
                                                        << ""
                                                        << "--lang";
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, settingsPath);
        QFETCH(QString, textFile);
        QFETCH(QString, outputHas);
        // The first element takes the place of argv[0], so the rows hold only what a user types
        // after the program's name.
        const CommandLine line = parseCommandLine(QStringList{QStringLiteral("tarsel-regex")} + arguments);
        QCOMPARE(int(line.action), action);
        QCOMPARE(line.settingsPath, settingsPath);
        QCOMPARE(line.textFile, textFile);
        QVERIFY2(line.output.contains(outputHas), qPrintable(line.output));
    }

    // Accepted values only; the refusal of an unknown language is a row of parse_data.
    void languageOption_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("language");
        QTest::newRow("none") << QStringList{} << QString();
        QTest::newRow("English") << QStringList{"--lang", "en"} << "en";
        // The value is accepted in either case and comes out in lower case: "ZH" gives "zh".
        QTest::newRow("Chinese, in capitals") << QStringList{"--lang=ZH"} << "zh";
    }

    void languageOption()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, language);
        const CommandLine line = parseCommandLine(QStringList{QStringLiteral("tarsel-regex")} + arguments);
        QCOMPARE(int(line.action), int(CommandLine::Action::Run));
        QCOMPARE(line.language, language);
    }

    // The named settings file is the one read at start and written at close, and the named text
    // file replaces the text the settings held.
    void settingsAndTextFileFromTheCommandLine()
    {
        // Has to outlive both runs, as the directory and the files in it are deleted when this
        // goes out of scope.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString ini = dir.filePath(QStringLiteral("own.ini"));
        const QString text = dir.filePath(QStringLiteral("log.txt"));
        {
            // The inner scope closes the file, and so flushes it, before the program opens it.
            QFile f(text);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A no-break space and a paragraph separator, which toPlainText() would turn into a
            // space and a line break: the box holds the file's text exactly.
            f.write("2026-12-13 marker-from-the-file 一行日志\xc2\xa0"
                    "end\xe2\x80\xa9next\n");
        }
        CommandLine line;
        line.settingsPath = ini;
        line.textFile = text;
        runWith(line, [](MainWindow* w) {
            // The cast gives null for a missing box and for one of another type, so the next check
            // covers both.
            auto* box = qobject_cast<EditBox*>(searchText(w));
            QVERIFY(box);
            // Retried, because the file's text need not be in the box yet when the window is first
            // found.
            QTRY_COMPARE(box->text(),
                         QStringLiteral("2026-12-13 marker-from-the-file 一行日志\u00a0end\u2029next\n"));
        });
        // The file did not exist before the run, so being able to open it shows that the program
        // wrote it.
        QFile saved(ini);
        QVERIFY2(saved.open(QIODevice::ReadOnly), "the named settings file was not written at close");
        QVERIFY(saved.readAll().contains("marker-from-the-file"));

        // At the next start the same file is read back.
        line.textFile.clear();
        // With no text file named, the settings file is the only place the marker can come from.
        runWith(line, [](MainWindow* w) {
            QVERIFY(searchText(w)->toPlainText().contains(QStringLiteral("marker-from-the-file")));
        });
    }

    void textFileThatCannotBeOpenedLeavesTheTextAndSaysWhy()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        CommandLine line;
        line.settingsPath = dir.filePath(QStringLiteral("own.ini"));
        line.textFile = dir.filePath(QStringLiteral("missing.txt"));
        runWith(line, [&](MainWindow* w) {
            // Looked for among the window's children and waited for, as the notice may come after
            // the window is found.
            QTRY_VERIFY(w->findChild<QMessageBox*>());
            const auto* notice = w->findChild<QMessageBox*>();
            QVERIFY(notice->text().contains(QStringLiteral("missing.txt")));
            // The settings file is new, so the text starts out empty; it must still be so after
            // the failed opening.
            QVERIFY(searchText(w)->toPlainText().isEmpty());
        });
    }

    // --help, --version and wrong values of known options answer without a display; anything the
    // program does not know ends it with status 2 and a message, before a window is made.
    void executableAnswersWithoutADisplay_data()
    {
        // Answers that were asked for go to standard output with status 0; refusals go to standard
        // error with status 2.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("outHas");
        QTest::addColumn<QByteArray>("errHas");
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << QByteArray("tarsel-regex " TARSEL_VERSION) << QByteArray();
        QTest::newRow("help") << QStringList{"--help"} << 0 << QByteArray("Usage: tarsel-regex [options]")
                              << QByteArray();
        QTest::newRow("unknown option")
            << QStringList{"--frobnicate"} << 2 << QByteArray() << QByteArray("frobnicate");
        QTest::newRow("two files") << QStringList{"a", "b"} << 2 << QByteArray()
                                   << QByteArray("one text file");
        QTest::newRow("a language the program does not have")
            << QStringList{"--lang", "fr"} << 2 << QByteArray() << QByteArray("--lang takes zh or en");
    }

    void executableAnswersWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, outHas);
        QFETCH(QByteArray, errHas);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Both are removed, so that a test started from a desktop session cannot reach its X11 or
        // Wayland display.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // An unknown option is judged after QApplication has taken its own arguments, which needs
        // a platform: the offscreen one stands in for a display. Everything else answers without.
        if (QTest::currentDataTag() == QByteArray("unknown option"))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        else
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        const ProcessResult r = runExecutable(arguments, env);
        QCOMPARE(r.exitCode, exitCode);
        // On failure the whole output is printed, which shows what the child said in place of the
        // expected fragment.
        QVERIFY2(r.out.contains(outHas), r.out.constData());
        QVERIFY2(r.err.contains(errHas), r.err.constData());
    }
};

// Makes the QApplication that the runs in this process need for their windows and event loop.
QTEST_MAIN(CommandLineTest)
#include "tst_command_line.moc"
