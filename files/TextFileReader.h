#pragma once

#include "FileFailure.h"
#include "TextEncoding.h"

#include <QString>

// A text file as opened: its text and encoding, or why it could not be opened.
struct TextFileContents
{
    FileFailure failure = FileFailure::None;
    QString detail; // the system's words for an IoError, the sizes for TooLarge
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
    // Bytes that were not valid in the encoding were read as U+FFFD (a GB18030 or BOM-marked
    // UTF-8 file with stray bytes, a UTF-16 file of an odd length).
    bool replacedInvalidBytes = false;
    qint64 fileBytes = 0;
    bool ok() const { return failure == FileFailure::None; }
};

struct TextFileLimits
{
    // A larger file is refused before anything is read. The engine counts offsets in 32 bits and
    // the edit box keeps a copy of its own, so a gigabyte (two as UTF-16, twice) is the most that
    // is worth opening.
    qint64 maxBytes = qint64(1) << 30;
    // Bytes read and decoded at a time, between two progress reports.
    qint64 chunkBytes = qint64(4) << 20;
};

// NUL bytes (a NUL unit for UTF-16) within this many bytes at the start mark a binary file.
inline constexpr qint64 BinaryProbeBytes = 64 * 1024;

// Reads the file at path as text, chunk by chunk, on the calling thread; `progress` hears of every
// chunk (bytes done, bytes to do) and can stop the read. The encoding is the one named by a byte
// order mark (UTF-8, UTF-16 LE or BE), otherwise UTF-8 when the whole file is valid UTF-8,
// otherwise GB18030. A file found not to be UTF-8 part way through is read again from the start as
// GB18030: the bytes to do then grow by what was read, so the progress still only moves forward.
// Nothing but a regular file is opened, and a path that names something else is not touched.
TextFileContents readTextFile(const QString& path, const FileProgress& progress = {},
                              const TextFileLimits& limits = {});

// "无法打开“name”：reason" for a failed read.
QString describeReadFailure(const QString& path, const TextFileContents& contents);
