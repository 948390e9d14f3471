#pragma once

#include <QDir>
#include <QProcess>
#include <QString>

// A tmpfs of 64 KiB mounted at `path` for the guard's lifetime, when this machine lets the tests
// mount: a file system that really fills up or turns read-only, also for root.
class SmallTmpfs
{
public:
    explicit SmallTmpfs(const QString& path) : m_path(path)
    {
        QDir().mkpath(path);
        m_mounted = QProcess::execute(QStringLiteral("mount"),
                                      {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                       QStringLiteral("size=64k"), QStringLiteral("tmpfs"), path}) == 0;
    }
    ~SmallTmpfs()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_path});
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;
    bool isMounted() const { return m_mounted; }
    bool remountReadOnly() const
    {
        return QProcess::execute(QStringLiteral("mount"),
                                 {QStringLiteral("-o"), QStringLiteral("remount,ro"), m_path}) == 0;
    }

private:
    QString m_path;
    bool m_mounted = false;
};
