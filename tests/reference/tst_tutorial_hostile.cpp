// Writing the tutorials where the documents' directory is hostile: a directory that cannot be
// written even by root, a full disk, a named pipe or a symbolic link at the name of the .html
// page written for a desktop that cannot open archives. Nothing outside the documents'
// directory is written, a failed write opens nothing and leaves nothing half-written, and
// nothing blocks or crashes.
#include "FileBytes.h"
#include "RecordingOpener.h"
#include "TutorialDocuments.h"
#include "TutorialWriter.h"

#include "SmallTmpfs.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <QTest>

#include <memory>
#include <sys/stat.h>

namespace {

QStringList entries(const QString& directory)
{
    QStringList names =
        QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

} // namespace

class TutorialHostileTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { setDesktopOpener({}); }

    // Writes that fail for root too: nothing is opened and the directory holds what it held.
    void unwritableDirectory_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("read-only file system") << QStringLiteral("read-only");
        QTest::newRow("full disk") << QStringLiteral("full");
    }

    void unwritableDirectory()
    {
        QFETCH(QString, fault);
        QTemporaryDir dir;
        const QString documents = dir.filePath(QStringLiteral("documents"));
        QVERIFY(QDir().mkpath(documents));
        SmallTmpfs tmpfs(documents);
        if (!tmpfs.isMounted())
            QSKIP("cannot mount a tmpfs here");
        // An older copy of the document, which a failed write must leave whole.
        const QString target = documents + u'/' + beginnerTutorialFileName();
        QVERIFY(writeAll(target, "older copy"));
        if (fault == u"read-only") {
            QVERIFY(tmpfs.remountReadOnly());
        } else {
            QVERIFY(BeginnerTutorial().size() > 64 * 1024);
            QFile filler(documents + QStringLiteral("/filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'f');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
        const QStringList before = entries(documents);

        RecordingOpener opener;
        opener.install();
        openTutorialIn(documents, BeginnerTutorial(), beginnerTutorialFileName());

        QVERIFY(opener.opened.isEmpty());
        QCOMPARE(readAll(target), QByteArray("older copy"));
        QCOMPARE(entries(documents), before);
    }

    // Whatever stands at a name the writer uses is replaced as a directory entry, never
    // followed or opened: the files it points to stay as they were.
    void plantedEntry_data()
    {
        QTest::addColumn<QString>("name"); // "document" or "page" (the .html beside the archive)
        QTest::addColumn<QString>("kind"); // "link to a file", "link to a directory", "pipe"
        for (const QString& name : {QStringLiteral("document"), QStringLiteral("page")}) {
            for (const QString& kind : {QStringLiteral("link to a file"),
                                        QStringLiteral("link to a directory"), QStringLiteral("pipe")})
                QTest::addRow("%s at the %s", qPrintable(kind), qPrintable(name)) << name << kind;
        }
    }

    void plantedEntry()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QTemporaryDir documents;
        QTemporaryDir elsewhere;
        QVERIFY(writeAll(elsewhere.filePath(QStringLiteral("victim")), "precious"));
        const QStringList elsewhereBefore = entries(elsewhere.path());

        const QString archive = documents.filePath(beginnerTutorialFileName());
        const QString page = archive.chopped(4) + QStringLiteral(".html");
        const QString planted = name == u"document" ? archive : page;
        if (kind == u"link to a file")
            QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("victim")), planted));
        else if (kind == u"link to a directory")
            QVERIFY(QFile::link(elsewhere.path(), planted));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(planted).constData(), 0600), 0);

        RecordingOpener opener;
        opener.refusedSuffixes = {QStringLiteral("mht")}; // so that the page is written too
        opener.install();
        openTutorialIn(documents.path(), BeginnerTutorial(), beginnerTutorialFileName());

        QCOMPARE(readAll(archive), BeginnerTutorial());
        QCOMPARE(readAll(page), singlePageFromMhtml(BeginnerTutorial()));
        QVERIFY(!QFileInfo(planted).isSymLink());
        QVERIFY(QFileInfo(planted).isFile());
        QCOMPARE(opener.opened, (QStringList{archive, page}));
        QCOMPARE(entries(elsewhere.path()), elsewhereBefore);
        QCOMPARE(readAll(elsewhere.filePath(QStringLiteral("victim"))), QByteArray("precious"));
        QCOMPARE(entries(documents.path()),
                 (QStringList{QFileInfo(page).fileName(), QFileInfo(archive).fileName()})); // sorted
    }
};

QTEST_APPLESS_MAIN(TutorialHostileTest)
#include "tst_tutorial_hostile.moc"
