/*
 * Sorts errno values into the failure kinds a user can act on, and turns such a kind into a
 * Chinese sentence for the window. The two steps meet only in the FileFailure value: one settles
 * the kind from the system's error, the other picks the wording from kind, direction and detail.
 * Neither keeps any state.
 */
#include "FileFailure.h"

#include <QCoreApplication>

#include <cerrno>

// No errno value gives None, not even 0, which falls through to IoError. AtomicFileWriter::fail()
// relies on this: once it has stored the result, ok() is false.
FileFailure failureFromErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileFailure::Missing;
    case EISDIR:
        return FileFailure::IsDirectory;
    case EACCES:
    case EPERM:
        return FileFailure::PermissionDenied;
    case ENOSPC:
    case EDQUOT:
        return FileFailure::NoSpace;
    case EROFS:
        return FileFailure::ReadOnlyFileSystem;
    case ENOMEM:
        return FileFailure::OutOfMemory;
    case EFBIG:
    case EOVERFLOW:
        return FileFailure::TooLarge;
    // open(2) answers ENXIO for a socket, and both values arise for device files with no device
    // behind them.
    case ENXIO:
    case ENODEV:
        return FileFailure::NotRegularFile;
    default:
        return FileFailure::IoError;
    }
}

QString describeFileFailure(FileFailure failure, FileDirection direction, const QString& detail)
{
    const bool reading = direction == FileDirection::Reading;
    switch (failure) {
    case FileFailure::None:
        return {};
    case FileFailure::Missing:
        return reading ? QCoreApplication::translate("FileFailure", "文件不存在")
                       : QCoreApplication::translate("FileFailure", "保存位置的文件夹不存在");
    case FileFailure::IsDirectory:
        return QCoreApplication::translate("FileFailure", "这是一个文件夹，不是文件");
    case FileFailure::NotRegularFile:
        return QCoreApplication::translate("FileFailure", "这不是普通文件（可能是管道、设备或套接字）");
    case FileFailure::PermissionDenied:
        return reading ? QCoreApplication::translate("FileFailure", "没有读取这个文件的权限")
                       : QCoreApplication::translate("FileFailure", "没有写入这个位置的权限");
    case FileFailure::TooLarge:
        return detail.isEmpty() ? QCoreApplication::translate("FileFailure", "文件太大")
                                : QCoreApplication::translate("FileFailure", "文件太大（%1）").arg(detail);
    case FileFailure::OutOfMemory:
        return QCoreApplication::translate("FileFailure", "内存不足，装不下这个文件");
    case FileFailure::Binary:
        return QCoreApplication::translate("FileFailure",
                                           "这是二进制文件（开头含有空字节），不能作为文本打开");
    case FileFailure::NoSpace:
        return QCoreApplication::translate("FileFailure", "磁盘空间不足");
    case FileFailure::ReadOnlyFileSystem:
        return QCoreApplication::translate("FileFailure", "这个位置是只读的");
    case FileFailure::Unencodable:
        return QCoreApplication::translate("FileFailure", "文本中有无法用 %1 编码保存的字符").arg(detail);
    case FileFailure::IoError:
        // With a detail the colon form takes it, so a failed write with the detail X reads
        // "写入出错：X"; without one the plain form avoids a colon with nothing after it.
        return detail.isEmpty() ? (reading ? QCoreApplication::translate("FileFailure", "读取出错")
                                           : QCoreApplication::translate("FileFailure", "写入出错"))
                                : (reading ? QCoreApplication::translate("FileFailure", "读取出错：%1")
                                           : QCoreApplication::translate("FileFailure", "写入出错：%1"))
                                      .arg(detail);
    case FileFailure::Cancelled:
        return QCoreApplication::translate("FileFailure", "已取消");
    }
    // Every enumerator returns above, so only a value outside the enumeration gets here.
    return {};
}
