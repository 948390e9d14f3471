#include "SettingsLocation.h"

#include <QDir>
#include <QFileInfo>

QString settingsFilePath(const QString& programDir)
{
    const QString fileName = QString::fromUtf16(SettingsFileName);
    const QString beside = QDir(programDir).filePath(fileName);
    const QFileInfo dir(programDir);
    if (!programDir.isEmpty() && (QFileInfo(beside).isFile() || (dir.isDir() && dir.isWritable())))
        return beside;

    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty() || QDir::isRelativePath(configHome))
        configHome = QDir::homePath() + QStringLiteral("/.config");
    return QDir(configHome).filePath(QStringLiteral("Tarsel正则调试器/") + fileName);
}
