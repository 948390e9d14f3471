#pragma once

#include "FileFailure.h"

#include <QByteArrayView>
#include <QString>

// Replaces the file at a path whole or not at all. The bytes go to a new file beside it, which is
// flushed to the disk and then renamed over the path: a reader sees the old file or the new one,
// never a part, and a crash leaves the old one. A symbolic link at the path is replaced itself and
// never followed, so a link planted there cannot send the bytes to another file. A regular file
// that is replaced keeps its permissions; a new one gets those the user's umask gives.
//
// Not QSaveFile: it writes to the target of a symbolic link at the path.
class AtomicFileWriter
{
public:
    explicit AtomicFileWriter(QString path);
    // Removes the new file unless commit() has succeeded.
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Creates the new file. Fails on a directory at the path, a missing directory, a directory
    // that may not be written.
    bool open();
    bool write(QByteArrayView bytes);
    // Flushes the new file, puts it in the old one's place and flushes the directory.
    bool commit();
    // Gives up: the new file is removed and the old one stays.
    void cancel();

    FileWriteResult result() const { return m_result; }

private:
    bool fail(int error);

    QString m_path;
    QByteArray m_target;    // the path, encoded for the system
    QByteArray m_temporary; // the new file's path while it exists
    int m_fd = -1;
    FileWriteResult m_result;
};
