#include "TutorialWriter.h"

#include "TutorialDocuments.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

DesktopOpener& installedOpener()
{
    static DesktopOpener opener;
    return opener;
}

// A regular file at path that this user may not write: it is left alone, as a file that cannot
// be opened for writing would be. Renaming over it needs only the directory's permission, so
// without this a document the user made read-only would be replaced. Anything else at the name
// (nothing, a link, a pipe) is replaced as a directory entry.
bool isFileTheUserCannotWrite(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status;
    if (::lstat(native.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    return ::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) != 0;
}

} // namespace

void setDesktopOpener(DesktopOpener opener)
{
    installedOpener() = std::move(opener);
}

bool hasDesktopOpener()
{
    return static_cast<bool>(installedOpener());
}

bool ShellOpen(const QString& file)
{
    const DesktopOpener& opener = installedOpener();
    return opener ? opener(file) : false;
}

QString tutorialDirectory(const QString& programDirectory)
{
    const QFileInfo program(programDirectory);
    if (!programDirectory.isEmpty() && program.isDir() && program.isWritable())
        return program.absoluteFilePath();
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString directory = dataHome + QStringLiteral("/Tarsel正则调试器");
    QDir().mkpath(directory);
    return directory;
}

bool writeWholeFile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(path);
    if (isFileTheUserCannotWrite(target.absoluteFilePath()))
        return false;
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                             QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        return false;
    bool ok = temporary.write(bytes) == bytes.size() && temporary.flush() && ::fsync(temporary.handle()) == 0;
    ok = ok && temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ReadGroup | QFileDevice::ReadOther);
    temporary.close();
    ok = ok && temporary.error() == QFileDevice::NoError;
    // rename(2) replaces whatever entry bears the target's name, a symbolic link included,
    // without following it, and never leaves a half-written target behind.
    ok = ok && std::rename(QFile::encodeName(temporary.fileName()).constData(),
                           QFile::encodeName(target.absoluteFilePath()).constData()) == 0;
    if (ok)
        temporary.setAutoRemove(false);
    return ok;
}

TutorialOpening openTutorialIn(const QString& directory, const QByteArray& bytes, const QString& name)
{
    TutorialOpening result;
    result.path = directory + QLatin1Char('/') + name;
    result.written = writeWholeFile(result.path, bytes);
    if (!result.written)
        return result;
    result.opened = ShellOpen(result.path);
    if (result.opened || !name.endsWith(QStringLiteral(".mht"), Qt::CaseInsensitive))
        return result;
    const QByteArray page = singlePageFromMhtml(bytes);
    if (page.isEmpty())
        return result;
    const QString pagePath = directory + QLatin1Char('/') + name.chopped(4) + QStringLiteral(".html");
    if (writeWholeFile(pagePath, page)) {
        result.path = pagePath;
        result.opened = ShellOpen(pagePath);
    }
    return result;
}

TutorialOpening OpenTutorial(const QByteArray& bytes, const QString& name)
{
    return openTutorialIn(tutorialDirectory(QCoreApplication::applicationDirPath()), bytes, name);
}

QString tutorialNotOpenedMessage(const QString& path)
{
    return QStringLiteral("没有能打开这份教程的程序。教程已写在：\n%1\n可以用浏览器打开它。").arg(path);
}
