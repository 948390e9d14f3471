#include "AtomicFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray directoryOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

} // namespace

AtomicFileWriter::AtomicFileWriter(QString path)
    : m_path(std::move(path)), m_target(QFile::encodeName(m_path))
{
}

AtomicFileWriter::~AtomicFileWriter()
{
    cancel();
}

bool AtomicFileWriter::fail(int error)
{
    if (m_result.ok()) {
        m_result.failure = failureFromErrno(error);
        if (m_result.failure == FileFailure::IoError)
            m_result.detail = QString::fromLocal8Bit(std::strerror(error));
    }
    cancel();
    return false;
}

bool AtomicFileWriter::open()
{
    if (m_target.isEmpty())
        return fail(ENOENT);
    // What stands at the path now, without following a link.
    struct stat old = {};
    const bool exists = ::lstat(m_target.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return fail(EISDIR);
    if (!exists && errno != ENOENT)
        return fail(errno);

    const QByteArray directory = directoryOf(m_target);
    const QByteArray name = m_target.mid(m_target.lastIndexOf('/') + 1);
    // O_EXCL with a fresh name: the new file is always one this writer created, never an entry
    // someone put there; 0666 lets the umask decide the permissions as for any new file.
    for (int attempt = 0; attempt < 16 && m_fd < 0; ++attempt) {
        const QByteArray candidate = directory + "/." + name + '.' +
                                     QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        m_fd = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (m_fd >= 0)
            m_temporary = candidate;
        else if (errno != EEXIST)
            return fail(errno);
    }
    if (m_fd < 0)
        return fail(EEXIST);
    // A regular file keeps its permissions and, where this process may set it, its owner.
    if (exists && S_ISREG(old.st_mode)) {
        if (::fchmod(m_fd, old.st_mode & 07777) != 0)
            return fail(errno);
        if (::fchown(m_fd, old.st_uid, old.st_gid) != 0) {
            // Only root may give a file away; an ordinary user's new file stays the user's.
        }
    }
    return true;
}

bool AtomicFileWriter::write(QByteArrayView bytes)
{
    if (m_fd < 0)
        return false;
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(m_fd, data, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        data += n;
        left -= n;
    }
    return true;
}

bool AtomicFileWriter::commit()
{
    if (m_fd < 0)
        return false;
    if (::fsync(m_fd) != 0)
        return fail(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        return fail(errno);
    // rename(2) replaces whatever entry bears the name, a symbolic link included, without
    // following it.
    if (std::rename(m_temporary.constData(), m_target.constData()) != 0)
        return fail(errno);
    m_temporary.clear();
    // The rename itself is on the disk once the directory is.
    const int directory = ::open(directoryOf(m_target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return true;
}

void AtomicFileWriter::cancel()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(m_temporary.constData());
        m_temporary.clear();
    }
}
