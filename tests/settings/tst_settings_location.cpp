/*
 * Checks where settingsFiles() puts the settings file for a given program directory, and which
 * file SettingsFiles::readPath() then picks for reading. The cases build real directories, links
 * and immutable files in temporary directories and steer the fallback through XDG_CONFIG_HOME and
 * HOME. Those variables belong to the whole process, so initTestCase() records them and cleanup()
 * writes them back after each test function and each data row.
 */
#include "Immutable.h"
#include "SettingsLocation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

const QString FileName = QStringLiteral("Tarsel正则调试器.ini");

} // namespace

class SettingsLocationTest : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests that do not make their own directory, so the names used below it must
    // stay distinct from each other.
    QTemporaryDir m_dir;
    QByteArray m_oldXdg;
    QByteArray m_oldHome;

    QString notADirectory()
    {
        // A path below a regular file: no directory there can be written, not even by root.
        QFile file(m_dir.filePath(QStringLiteral("regular-file")));
        // The file is made on the first call only; later data rows find it and reuse it.
        if (!file.exists() && file.open(QIODevice::WriteOnly))
            file.close();
        return m_dir.filePath(QStringLiteral("regular-file/bin"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_oldXdg = qgetenv("XDG_CONFIG_HOME");
        m_oldHome = qgetenv("HOME");
    }

    void cleanup()
    {
        qputenv("XDG_CONFIG_HOME", m_oldXdg);
        qputenv("HOME", m_oldHome);
    }

    void besideAWritableProgram()
    {
        const QString programDir = m_dir.filePath(QStringLiteral("writable"));
        QVERIFY(QDir().mkpath(programDir));
        const SettingsFiles files = settingsFiles(programDir);
        QCOMPARE(files.path, programDir + u'/' + FileName);
        QCOMPARE(files.shipped, QString());
    }

    void xdgFallback_data()
    {
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<QString>("expectedBase");

        const QString home = m_dir.filePath(QStringLiteral("home"));
        // The environment holds bytes, so the path is encoded as a file name; the Chinese
        // directory name checks that it comes back undamaged.
        QTest::newRow("XDG_CONFIG_HOME set") << QFile::encodeName(m_dir.filePath(QStringLiteral("配置")))
                                             << m_dir.filePath(QStringLiteral("配置"));
        // A null array stands for "variable not set"; xdgFallback() tests for it with isNull().
        QTest::newRow("unset") << QByteArray() << home + QStringLiteral("/.config");
        QTest::newRow("relative is ignored")
            << QByteArray("relative/config") << home + QStringLiteral("/.config");
    }

    void xdgFallback()
    {
        QFETCH(QByteArray, xdg);
        QFETCH(QString, expectedBase);
        if (xdg.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", xdg);
        // HOME is set for each row, so a fallback to .config lands in the temporary directory and
        // not in the real home of whoever runs the test.
        qputenv("HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home"))));

        const QString path = settingsFiles(notADirectory()).path;
        QCOMPARE(path, expectedBase + QStringLiteral("/Tarsel正则调试器/") + FileName);
        QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath())); // made by the first save only
    }

    // What stands beside the program decides where the settings go: beside it when a save can
    // write the file there, otherwise the XDG file, with the file beside the program read while
    // the XDG one does not exist yet.
    void whereTheSettingsGo_data()
    {
        QTest::addColumn<QString>("beside");     // what is at the file's name beside the program
        QTest::addColumn<bool>("lockDirectory"); // the program's directory made immutable
        QTest::addColumn<bool>("kept");          // the settings stay beside the program

        QTest::newRow("nothing, directory writable") << "nothing" << false << true;
        QTest::newRow("a file, directory writable") << "file" << false << true;
        QTest::newRow("nothing, directory read-only") << "nothing" << true << false;
        QTest::newRow("a shipped file, directory read-only") << "file" << true << false;
        // The directory alone does not decide: it would accept a new file, but the existing one
        // cannot be written, so the settings move and this file becomes the shipped one.
        QTest::newRow("an immutable file, directory writable") << "immutable file" << false << false;
        QTest::newRow("a directory at the name") << "directory" << false << false;
        QTest::newRow("a link to a file in a writable directory") << "link" << false << true;
        // A save goes through the link, so what counts is the directory of the link's target, not
        // the locked one that holds the link.
        QTest::newRow("that link in a read-only directory") << "link" << true << true;
        QTest::newRow("a link to a file yet to be made") << "dangling link" << true << true;
    }

    void whereTheSettingsGo()
    {
        QFETCH(QString, beside);
        QFETCH(bool, lockDirectory);
        QFETCH(bool, kept);
        // Declared before the two locks, so an early return from a failed check or a skip destroys
        // the locks first and removes the directory last.
        QTemporaryDir dir;
        const QString programDir = dir.filePath(QStringLiteral("installed"));
        const QString besidePath = programDir + u'/' + FileName;
        const QString linked = dir.filePath(QStringLiteral("dotfiles/settings.ini"));
        QVERIFY(QDir().mkpath(programDir));
        // Made for every row, because the dangling link counts as writable only if its target's
        // directory exists.
        QVERIFY(QDir().mkpath(QFileInfo(linked).absolutePath()));
        const QString xdg = dir.filePath(QStringLiteral("xdg"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(xdg));

        if (beside == u"file" || beside == u"immutable file") {
            QFile file(besidePath);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (beside == u"directory") {
            QVERIFY(QDir().mkpath(besidePath));
        } else if (beside == u"link" || beside == u"dangling link") {
            if (beside == u"link") {
                QFile file(linked);
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
            // The first argument is the target and the second the name of the link; the target
            // need not exist.
            QVERIFY(QFile::link(linked, besidePath));
        }
        std::optional<Immutable> lockedFile;
        if (beside == u"immutable file") {
            lockedFile.emplace(besidePath);
            if (!lockedFile->isActive())
                QSKIP("the file system does not support the immutable attribute");
        }
        // Locked only after the file or link is in place, since an immutable directory takes no
        // new entries.
        std::optional<Immutable> lockedDir;
        if (lockDirectory) {
            lockedDir.emplace(programDir);
            if (!lockedDir->isActive())
                QSKIP("the file system does not support the immutable attribute");
        }

        const SettingsFiles files = settingsFiles(programDir);
        // The locks have to last through the settingsFiles() call only; the comparisons below use
        // its result.
        lockedDir.reset();
        lockedFile.reset();
        if (kept) {
            QCOMPARE(files.path, besidePath);
            QCOMPARE(files.shipped, QString());
        } else {
            QCOMPARE(files.path, xdg + QStringLiteral("/Tarsel正则调试器/") + FileName);
            // For "file" and "immutable file" this expects the path beside the program; for
            // "nothing" and "directory" it expects an empty string, as there is no file to read.
            QCOMPARE(files.shipped, QFileInfo(besidePath).isFile() ? besidePath : QString());
        }
    }

    // The shipped file is read until the user's own file exists; then that one.
    void readPath()
    {
        QTemporaryDir dir;
        const SettingsFiles files{dir.filePath(QStringLiteral("own.ini")),
                                  dir.filePath(QStringLiteral("shipped.ini"))};
        // Neither file exists here, so the choice depends on the absence of own.ini and not on the
        // presence of shipped.ini.
        QCOMPARE(files.readPath(), files.shipped);
        // With no shipped file the own path is returned even though nothing is there yet.
        QCOMPARE((SettingsFiles{files.path, QString()}.readPath()), files.path);
        QFile own(files.path);
        QVERIFY(own.open(QIODevice::WriteOnly));
        QCOMPARE(files.readPath(), files.path);
    }
};

QTEST_APPLESS_MAIN(SettingsLocationTest)
#include "tst_settings_location.moc"
