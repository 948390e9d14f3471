#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

IniFileContents loadIniFile(const QString& path)
{
    IniFileContents contents;
    const QFileInfo info(path);
    if (!info.exists())
        return contents;
    contents.state = IniFileContents::State::Unusable;
    // Not a regular file (a directory, a pipe, a device): never opened, so a pipe cannot block.
    if (!info.isFile())
        return contents;
    if (info.size() > IniFileMaxBytes) {
        contents.state = IniFileContents::State::Oversized;
        return contents;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return contents;
    // Read the size it reports and one byte more; a file that has grown since (or reports a wrong
    // size) is read on up to one byte beyond the bound and then cut off. Asking for the bound at
    // once would allocate that much for every read.
    QByteArray bytes = file.read(info.size() + 1);
    while (bytes.size() > info.size() && bytes.size() <= IniFileMaxBytes &&
           file.error() == QFileDevice::NoError) {
        const QByteArray more = file.read(std::min<qint64>(IniFileMaxBytes + 1 - bytes.size(), 1 << 20));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    if (file.error() != QFileDevice::NoError)
        return contents;
    std::optional<IniDocument> document;
    if (bytes.size() <= IniFileMaxBytes)
        document = IniDocument::fromBytes(bytes);
    if (!document) {
        contents.state = IniFileContents::State::Oversized;
        return contents;
    }
    contents.state = bytes.contains('\0') ? IniFileContents::State::Binary : IniFileContents::State::Loaded;
    contents.document = std::move(*document);
    return contents;
}

bool saveIniFile(const QString& path, const IniDocument& document)
{
    // A file beyond the bound would not be read at the next start: the old file stays instead.
    const QByteArray bytes = document.toBytes();
    if (bytes.size() > IniFileMaxBytes)
        return false;
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QSaveFile file(path);
    // No direct-write fallback: when no new file can be made beside the old one, nothing is written.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

namespace {

// Renames from to to unless something is at to: atomically where the file system can, else by
// a second link to the file and the removal of the first, which fails just as well on a taken
// name.
bool renameWithoutReplacing(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    ::unlink(from.constData());
    return true;
}

} // namespace

QString moveAside(const QString& path, QStringView reason)
{
    const QString base = path + u'.' + reason.toString();
    const QByteArray from = QFile::encodeName(path);
    for (int n = 1; n <= 100; ++n) {
        const QString aside = n == 1 ? base : base + u'.' + QString::number(n);
        if (renameWithoutReplacing(from, QFile::encodeName(aside)))
            return aside;
        if (errno != EEXIST)
            return QString();
    }
    return QString();
}
