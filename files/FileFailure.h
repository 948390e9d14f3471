#pragma once

#include <QString>

#include <functional>

// Why a file could not be read or written. Every failure has a kind the user can act on; what the
// system said beyond that travels as a detail text.
enum class FileFailure
{
    None,
    Missing,            // no such file, or a directory on the way is missing
    IsDirectory,        // a directory stands at the path
    NotRegularFile,     // a pipe, device or socket: never opened, so a pipe cannot block
    PermissionDenied,   // the file or its directory may not be read or written
    TooLarge,           // beyond what the program takes into memory
    OutOfMemory,        // the memory for the text could not be had
    Binary,             // NUL bytes in the first block: not a text
    NoSpace,            // the disk or the user's quota is full
    ReadOnlyFileSystem, // the file system is mounted read-only
    Unencodable,        // the text holds a character the chosen encoding cannot hold
    IoError,            // any other failure of the system; the detail says which
    Cancelled,          // the caller asked to stop
};

enum class FileDirection
{
    Reading,
    Writing
};

// The failure that an errno value of a failed open, read, write or rename stands for.
FileFailure failureFromErrno(int error);

// The reason in the window's words, e.g. "没有读取这个文件的权限"; `detail` completes the
// failures that need it (the system's message for IoError, the sizes for TooLarge, the encoding
// for Unencodable). The empty text for None.
QString describeFileFailure(FileFailure failure, FileDirection direction, const QString& detail = {});

// Told how far a long read or write has come, in bytes or rows; returning false asks it to stop.
// Called on the thread that does the work.
using FileProgress = std::function<bool(qint64 done, qint64 total)>;

// The outcome of writing a file: done, or the failure with the system's words for it.
struct FileWriteResult
{
    FileFailure failure = FileFailure::None;
    QString detail;
    bool ok() const { return failure == FileFailure::None; }
};
