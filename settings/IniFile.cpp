#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

IniFileContents LoadIniFile(const QString& path)
{
    IniFileContents contents;
    const QFileInfo info(path);
    if (!info.exists())
        return contents;
    contents.state = IniFileContents::State::Unusable;
    // Not a regular file (a directory, a pipe, a device): never opened, so a pipe cannot block.
    if (!info.isFile() || info.size() > IniFileMaxBytes)
        return contents;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return contents;
    // Read at most one byte beyond the bound: a file that grows, or reports a wrong size, is cut off.
    const QByteArray bytes = file.read(IniFileMaxBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > IniFileMaxBytes)
        return contents;
    std::optional<IniDocument> document = IniDocument::fromBytes(bytes);
    if (!document)
        return contents;
    contents.state = IniFileContents::State::Loaded;
    contents.document = std::move(*document);
    return contents;
}

bool SaveIniFile(const QString& path, const IniDocument& document)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QSaveFile file(path);
    // No direct-write fallback: when no new file can be made beside the old one, nothing is written.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = document.toBytes();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
