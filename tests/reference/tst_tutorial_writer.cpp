// Writing a tutorial out and handing it to the desktop: exact bytes, whole-or-nothing replacement,
// no symbolic link followed, nothing opened after a failed write, and the .html mend for archives
// the desktop cannot open.
#include "FileBytes.h"
#include "RecordingOpener.h"
#include "TutorialDocuments.h"
#include "TutorialWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

} // namespace

// Runs the tutorial writer against real temporary directories, with a RecordingOpener in place of
// the desktop, so that each row can compare both the files left on disk and the paths handed over
// to be opened. The recorder must be installed before openTutorialIn or ShellOpen is called,
// because the opener is state shared by the whole process. It notes refused paths as well as
// accepted ones, so the opened list counts tries, not successes. The QVERIFY and QCOMPARE macros
// return from the method on failure, so later steps may rely on earlier checks.
class TutorialWriterTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row, also after a failed one, so a recorder local to one
    // row is never left installed for the next.
    void cleanup() { setDesktopOpener({}); }

    void writesExactBytesAndOpens_data()
    {
        QTest::addColumn<bool>("beginner");
        QTest::addColumn<QByteArray>("existing"); // null: no file there before
        // Longer than the document if that is under 300000 bytes; a write that overwrote in place
        // without truncating would then leave a tail of x bytes and fail the exact comparison.
        const QByteArray longer(300000, 'x');
        for (bool beginner : {true, false}) {
            const char* doc = beginner ? "beginner" : "advanced";
            QTest::addRow("%s, new file", doc) << beginner << QByteArray();
            QTest::addRow("%s, replaces a longer file", doc) << beginner << longer;
            QTest::addRow("%s, replaces a shorter file", doc) << beginner << QByteArray("old");
        }
    }

    void writesExactBytesAndOpens()
    {
        QFETCH(bool, beginner);
        QFETCH(QByteArray, existing);
        const QByteArray document = beginner ? BeginnerTutorial() : AdvancedTutorial();
        const QString name = beginner ? beginnerTutorialFileName() : advancedTutorialFileName();
        QVERIFY(!document.isEmpty());

        QTemporaryDir dir;
        const QString path = dir.path() + QLatin1Char('/') + name;
        // Tests for null rather than empty, so a row could still ask for an existing file of zero
        // bytes.
        if (!existing.isNull())
            QVERIFY(writeAll(path, existing));

        RecordingOpener opener;
        opener.install();
        openTutorialIn(dir.path(), document, name);

        QCOMPARE(readAll(path), document);
        // Comparing the whole list demands exactly one open call, with the full path of the
        // document.
        QCOMPARE(opener.opened, QStringList{path});
        // No temporary file stays behind beside the document.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{name});
    }

    void failedWriteOpensNothing_data()
    {
        QTest::addColumn<QString>("directoryInTemp");  // relative to a fresh temporary directory
        // A null string here means that nothing is planted, and the target name falls back to
        // x.txt.
        QTest::addColumn<QString>("plantedDirectory"); // a directory planted at the target's name
        QTest::newRow("directory path is a regular file") << QStringLiteral("afile") << QString();
        QTest::newRow("directory does not exist") << QStringLiteral("missing/deeper") << QString();
        // The dot keeps the temporary directory itself as the destination, so only the directory
        // standing at x.txt can make the write fail.
        QTest::newRow("target name is a directory") << QStringLiteral(".") << QStringLiteral("x.txt");
    }

    void failedWriteOpensNothing()
    {
        QFETCH(QString, directoryInTemp);
        QFETCH(QString, plantedDirectory);
        QTemporaryDir dir;
        // Created for every row: in the first it is the path wrongly used as a directory, in the
        // others a bystander that must keep its content.
        QVERIFY(writeAll(dir.filePath(QStringLiteral("afile")), "content"));
        const QString name = plantedDirectory.isEmpty() ? QStringLiteral("x.txt") : plantedDirectory;
        if (!plantedDirectory.isEmpty())
            QVERIFY(QDir(dir.path()).mkdir(plantedDirectory));

        RecordingOpener opener;
        opener.install();
        openTutorialIn(dir.filePath(directoryInTemp), QByteArray("document"), name);

        QVERIFY(opener.opened.isEmpty());
        QCOMPARE(readAll(dir.filePath(QStringLiteral("afile"))), QByteArray("content"));
        // Directories are listed too, so a writer that created the absent "missing" directory
        // would be caught, as would a leftover temporary file. The expected list is afile alone,
        // or afile and x.txt when the directory was planted.
        QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        left.sort();
        QStringList expected{QStringLiteral("afile")};
        if (!plantedDirectory.isEmpty())
            expected.append(plantedDirectory);
        expected.sort();
        QCOMPARE(left, expected);
    }

    // A document the user may not write is left alone, and nothing is opened; for the page
    // written beside an archive the desktop cannot open, the archive is still opened.
    void readOnlyFileIsLeftAlone_data()
    {
        QTest::addColumn<bool>("atPage"); // the read-only file is the .html page, not the document
        QTest::newRow("the document") << false;
        QTest::newRow("the page beside the archive") << true;
    }

    void readOnlyFileIsLeftAlone()
    {
        QFETCH(bool, atPage);
        // Permission bits do not hold root back, so under root the writability check further down
        // would fail before the writer was even called. The parent process therefore only starts
        // the child and judges its output; the child has a non-zero user id and goes on to the
        // real test.
        if (::geteuid() == 0) {
            // Root may write any file, so what an ordinary user meets is seen only as one:
            // this row runs again in a copy of this program as the user nobody.
            const QString row = QStringLiteral("%1:%2").arg(QLatin1String(QTest::currentTestFunction()),
                                                            QLatin1String(QTest::currentDataTag()));
            QProcess child;
            // Merging the channels puts setpriv's own error messages into the output, where the
            // skip message can show them.
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QStringLiteral("setpriv"),
                        {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                         QStringLiteral("--clear-groups"), QStringLiteral("--"),
                         QCoreApplication::applicationFilePath(), row});
            const bool finished = child.waitForFinished(60000);
            const QString output = QString::fromLocal8Bit(child.readAll());
            // Without Qt Test's opening line the child never got as far as testing, for example
            // because setpriv is absent or user 65534 may not execute this program. That says
            // nothing about the writer, so the row is skipped, not failed.
            if (!finished || !output.contains(QStringLiteral("Start testing of")))
                QSKIP(qPrintable(QStringLiteral("running as root, and this test cannot run as nobody: ") +
                                 output));
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
            // A skipped test also exits with code 0, so the exit code alone is not enough; the
            // PASS line proves that the body ran to its end.
            QVERIFY2(output.contains(QStringLiteral("PASS   : TutorialWriterTest::readOnlyFileIsLeftAlone(")),
                     qPrintable(output));
            return;
        }

        QTemporaryDir dir;
        const QString archive = dir.filePath(beginnerTutorialFileName());
        // Dropping four characters removes ".mht", so the page shares the archive's base name and
        // differs only in its suffix.
        const QString page = archive.chopped(4) + QStringLiteral(".html");
        const QString readOnly = atPage ? page : archive;
        QVERIFY(writeAll(readOnly, "older copy"));
        QVERIFY(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                    QFileDevice::ReadOther));
        // Confirms the precondition: if the file were still writable for this user, the row would
        // prove nothing.
        QVERIFY(!QFileInfo(readOnly).isWritable());

        RecordingOpener opener;
        // Refusing the archive is what sends the writer on to the page. In the row where the
        // archive itself is read-only, the write fails first and no open is tried.
        opener.refusedSuffixes = {QStringLiteral("mht")};
        opener.install();
        openTutorialIn(dir.path(), BeginnerTutorial(), beginnerTutorialFileName());

        QCOMPARE(readAll(readOnly), QByteArray("older copy"));
        QVERIFY(!QFileInfo(readOnly).isWritable());
        if (atPage) {
            QCOMPARE(readAll(archive), BeginnerTutorial());
            // The archive was tried and refused; the page is missing from the list because its
            // write failed, and the older copy must not be opened in its place.
            QCOMPARE(opener.opened, QStringList{archive});
        } else {
            QVERIFY(opener.opened.isEmpty());
        }
        // With the page read-only both files exist afterwards. With the archive read-only only
        // that one does, so a failed archive write must not produce a page.
        QStringList expected{QFileInfo(readOnly).fileName()};
        if (atPage)
            expected.append(QFileInfo(archive).fileName());
        expected.sort();
        QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        left.sort();
        QCOMPARE(left, expected);
    }

    void symbolicLinkAtTargetIsReplacedNotFollowed_data()
    {
        QTest::addColumn<bool>("dangling");
        QTest::newRow("link to an existing file") << false;
        QTest::newRow("dangling link") << true;
    }

    void symbolicLinkAtTargetIsReplacedNotFollowed()
    {
        QFETCH(bool, dangling);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString victim = elsewhere.filePath(QStringLiteral("victim"));
        if (!dangling)
            QVERIFY(writeAll(victim, "precious"));
        const QString target = dir.filePath(advancedTutorialFileName());
        // The link is made at the target name and points to the victim; a link may be created even
        // when the file it points to does not exist.
        QVERIFY(QFile::link(victim, target));

        RecordingOpener opener;
        opener.install();
        openTutorialIn(dir.path(), AdvancedTutorial(), advancedTutorialFileName());

        QVERIFY(!QFileInfo(target).isSymLink());
        QCOMPARE(readAll(target), AdvancedTutorial());
        // Following a dangling link would create the victim, so here its absence is the proof;
        // otherwise its unchanged content is.
        if (dangling)
            QVERIFY(!QFileInfo::exists(victim));
        else
            QCOMPARE(readAll(victim), QByteArray("precious"));
        QCOMPARE(opener.opened, QStringList{target});
    }

    void desktopThatCannotOpenArchiveGetsHtmlPage()
    {
        QTemporaryDir dir;
        RecordingOpener opener;
        opener.refusedSuffixes = {QStringLiteral("mht")};
        opener.install();
        const TutorialOpening opening =
            openTutorialIn(dir.path(), BeginnerTutorial(), beginnerTutorialFileName());

        const QString mht = dir.filePath(QStringLiteral("正则表达式30分钟入门教程.mht"));
        const QString html = dir.filePath(QStringLiteral("正则表达式30分钟入门教程.html"));
        // Both tries are recorded in order: first the refused archive, then the page that was
        // accepted.
        QCOMPARE(opener.opened, (QStringList{mht, html}));
        QVERIFY(opening.written);
        QVERIFY(opening.opened);
        QCOMPARE(opening.path, html);
        QCOMPARE(readAll(mht), BeginnerTutorial());
        const QByteArray page = readAll(html);
        QCOMPARE(page, singlePageFromMhtml(BeginnerTutorial()));
        // The comparison above only shows that the writer used the converter's result. These two
        // checks look at the result itself: the title as raw bytes, so a change of encoding would
        // fail, and a picture embedded as a data URI rather than left as a separate file.
        QVERIFY(page.contains("<title>\xE6\xAD\xA3\xE5\x88\x99\xE8\xA1\xA8\xE8\xBE\xBE\xE5\xBC\x8F"));
        QVERIFY(page.contains("src=\"data:image/jpeg;base64,"));
    }

    void otherRefusalsAreNotMended_data()
    {
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<bool>("beginner");
        QTest::addColumn<int>("expectedOpenCalls");
        QTest::addColumn<QString>("lastWritten");
        QTest::newRow("text file refused: nothing more")
            << QStringList{QStringLiteral("txt")} << false << 1 << advancedTutorialFileName();
        QTest::newRow("archive and page both refused: two tries, nothing more")
            << QStringList{QStringLiteral("mht"), QStringLiteral("html")} << true << 2
            << QStringLiteral("正则表达式30分钟入门教程.html");
    }

    void otherRefusalsAreNotMended()
    {
        QFETCH(QStringList, refused);
        QFETCH(bool, beginner);
        QFETCH(int, expectedOpenCalls);
        QFETCH(QString, lastWritten);
        QTemporaryDir dir;
        RecordingOpener opener;
        opener.refusedSuffixes = refused;
        opener.install();
        const TutorialOpening opening =
            openTutorialIn(dir.path(), beginner ? BeginnerTutorial() : AdvancedTutorial(),
                           beginner ? beginnerTutorialFileName() : advancedTutorialFileName());
        QCOMPARE(opener.opened.size(), expectedOpenCalls);
        // Written, not opened: the caller is told which file the user can open by hand.
        QVERIFY(opening.written);
        QVERIFY(!opening.opened);
        QCOMPARE(opening.path, dir.filePath(lastWritten));
        // Each file written is tried once, so files and calls match: one for the text document,
        // two for the archive and its page.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), expectedOpenCalls);
    }

    void shellOpenHandsTheFileToTheOpener()
    {
        RecordingOpener opener;
        opener.install();
        QVERIFY(ShellOpen(QStringLiteral("/tmp/doc.txt")));
        QCOMPARE(opener.opened, QStringList{QStringLiteral("/tmp/doc.txt")});

        // Changed after install, so the installed opener has to consult the recorder at call time
        // for the refusal to reach ShellOpen's result.
        opener.refusedSuffixes = {QStringLiteral("txt")};
        QVERIFY(!ShellOpen(QStringLiteral("/tmp/doc.txt")));
    }

    void withoutOpenerNothingOpens()
    {
        setDesktopOpener({});
        QVERIFY(!hasDesktopOpener());
        QVERIFY(!ShellOpen(QStringLiteral("/tmp/doc.txt")));
    }

    void directoryBesideProgramOrInUserData_data()
    {
        QTest::addColumn<QString>("program"); // relative to a fresh temporary directory
        QTest::addColumn<bool>("besideProgram");
        QTest::newRow("writable program directory") << QStringLiteral("bin") << true;
        QTest::newRow("program directory is not a directory") << QStringLiteral("bin/file") << false;
        QTest::newRow("program directory missing") << QStringLiteral("gone") << false;
    }

    void directoryBesideProgramOrInUserData()
    {
        QFETCH(QString, program);
        QFETCH(bool, besideProgram);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("bin")));
        QVERIFY(writeAll(dir.filePath(QStringLiteral("bin/file")), "x"));
        // qgetenv returns a null array for an unset variable and an empty one for a variable set
        // to nothing; the restore below depends on that difference.
        const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));

        const QString chosen = tutorialDirectory(dir.filePath(program));

        // Restored before any check, since a failing check returns at once and would leave later
        // tests pointing into a deleted directory. qputenv with a null array sets an empty value,
        // so a variable that was unset must then be removed.
        qputenv("XDG_DATA_HOME", savedDataHome);
        if (savedDataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        const QString expected =
            besideProgram ? dir.filePath(program) : dir.filePath(QStringLiteral("data/Tarsel正则调试器"));
        QCOMPARE(chosen, expected);
        // The test never creates the "data" directory, so in the two fallback rows
        // tutorialDirectory itself must have made the path it returns.
        QVERIFY(QFileInfo(chosen).isDir());
    }
};

// This main creates a QCoreApplication, which applicationFilePath needs when the root case starts
// this program again.
QTEST_GUILESS_MAIN(TutorialWriterTest)
#include "tst_tutorial_writer.moc"
