#include "SettingsLocation.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool isWritableDirectory(const QString& path)
{
    const QFileInfo dir(path);
    return dir.isDir() && dir.isWritable();
}

// Whether a save can put a new file at path. A save writes a new file beside the one it
// replaces and renames it over that one, following links as QSaveFile does, so it is the
// directory of the file finally named that must be writable; a file made read-only (or
// immutable) is not replaced either.
bool canReplace(const QString& path)
{
    QFileInfo target(path);
    for (int depth = 0; depth < 64 && target.isSymLink(); ++depth)
        target.setFile(target.symLinkTarget());
    if (target.isSymLink())
        return false;
    if (target.exists() && !(target.isFile() && target.isWritable()))
        return false;
    return isWritableDirectory(target.absolutePath());
}

} // namespace

QString SettingsFiles::readPath() const
{
    const QFileInfo info(path);
    if (shipped.isEmpty() || info.exists() || info.isSymLink())
        return path;
    return shipped;
}

SettingsFiles settingsFiles(const QString& programDir)
{
    const QString fileName = QString::fromUtf16(SettingsFileName);
    const QString beside = programDir.isEmpty() ? QString() : QDir(programDir).filePath(fileName);
    if (!beside.isEmpty() && canReplace(beside))
        return {beside, QString()};

    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty() || QDir::isRelativePath(configHome))
        configHome = QDir::homePath() + QStringLiteral("/.config");
    SettingsFiles files;
    files.path = QDir(configHome).filePath(QStringLiteral("Tarsel正则调试器/") + fileName);
    if (!beside.isEmpty() && QFileInfo(beside).isFile())
        files.shipped = beside;
    return files;
}
