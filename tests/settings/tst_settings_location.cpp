#include "SettingsLocation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

const QString FileName = QStringLiteral("Tarsel正则调试器.ini");

// Sets or clears the immutable attribute of a directory; false when the file system refuses.
bool setImmutable(const QString& path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

}  // namespace

class SettingsLocationTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QByteArray m_oldXdg;
    QByteArray m_oldHome;

    QString notADirectory()
    {
        // A path below a regular file: no directory there can be written, not even by root.
        QFile file(m_dir.filePath(QStringLiteral("regular-file")));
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
        QCOMPARE(settingsFilePath(programDir), programDir + u'/' + FileName);
    }

    void xdgFallback_data()
    {
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<QString>("expectedBase");

        const QString home = m_dir.filePath(QStringLiteral("home"));
        QTest::newRow("XDG_CONFIG_HOME set") << QFile::encodeName(m_dir.filePath(QStringLiteral("配置"))) << m_dir.filePath(QStringLiteral("配置"));
        QTest::newRow("unset") << QByteArray() << home + QStringLiteral("/.config");
        QTest::newRow("relative is ignored") << QByteArray("relative/config") << home + QStringLiteral("/.config");
    }

    void xdgFallback()
    {
        QFETCH(QByteArray, xdg);
        QFETCH(QString, expectedBase);
        if (xdg.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", xdg);
        qputenv("HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home"))));

        const QString path = settingsFilePath(notADirectory());
        QCOMPARE(path, expectedBase + QStringLiteral("/Tarsel正则调试器/") + FileName);
        QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));  // made by the first save only
    }

    void readOnlyProgramDirectory()
    {
        const QString programDir = m_dir.filePath(QStringLiteral("installed"));
        QVERIFY(QDir().mkpath(programDir));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("xdg"))));
        if (!setImmutable(programDir, true))
            QSKIP("the file system does not support the immutable attribute");
        const QString withoutFile = settingsFilePath(programDir);
        setImmutable(programDir, false);
        QCOMPARE(withoutFile, m_dir.filePath(QStringLiteral("xdg/Tarsel正则调试器/")) + FileName);

        // A settings file already beside the program keeps being used there.
        QFile file(programDir + u'/' + FileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(setImmutable(programDir, true));
        const QString withFile = settingsFilePath(programDir);
        setImmutable(programDir, false);
        QCOMPARE(withFile, programDir + u'/' + FileName);
    }
};

QTEST_APPLESS_MAIN(SettingsLocationTest)
#include "tst_settings_location.moc"
