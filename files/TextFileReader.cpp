#include "TextFileReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FileHandle
{
public:
    explicit FileHandle(int fd) : m_fd(fd) {}
    ~FileHandle()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Fills buffer from fd up to its size or the end of the file. -1 with errno on failure.
qint64 readChunk(int fd, QByteArray& buffer)
{
    qint64 filled = 0;
    while (filled < buffer.size()) {
        const ssize_t n = ::read(fd, buffer.data() + filled, static_cast<size_t>(buffer.size() - filled));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        filled += n;
    }
    return filled;
}

bool isUtf16(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE;
}

// NUL bytes, or for UTF-16 a NUL code unit, within the probe at the start of the file.
bool looksBinary(QByteArrayView head, TextEncoding encoding, qsizetype bomLength)
{
    const QByteArrayView probe = head.first(std::min<qsizetype>(head.size(), BinaryProbeBytes));
    if (!isUtf16(encoding))
        return std::memchr(probe.data(), 0, static_cast<size_t>(probe.size())) != nullptr;
    for (qsizetype i = bomLength; i + 1 < probe.size(); i += 2) {
        if (probe[i] == 0 && probe[i + 1] == 0)
            return true;
    }
    return false;
}

TextFileContents failed(FileFailure failure, QString detail = {})
{
    TextFileContents contents;
    contents.failure = failure;
    contents.detail = std::move(detail);
    return contents;
}

TextFileContents failedWithErrno(int error)
{
    const FileFailure failure = failureFromErrno(error);
    return failed(failure,
                  failure == FileFailure::IoError ? QString::fromLocal8Bit(std::strerror(error)) : QString());
}

// A size in the units of the window's language ("11 字节", "16.0 MB"): the locale that names
// them is chosen by the translation, whatever the system's locale.
QString sizeText(qint64 bytes)
{
    //: The locale whose unit names a file's size: this translation's own, e.g. en_US
    const QLocale units(QCoreApplication::translate("TextFileReader", "zh_CN"));
    return units.formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

enum class PassEnd
{
    Done,
    NotUtf8,
    Cancelled,
    ReadFailed,
    TooLarge
};

// One pass over the file from its start in one encoding. Appends the text into `text`, which has
// room reserved for the expected size.
class DecodingPass
{
public:
    DecodingPass(int fd, TextEncoding encoding, bool tentative, QByteArray& buffer,
                 const TextFileLimits& limits)
        : m_fd(fd), m_encoding(encoding), m_tentative(tentative), m_buffer(buffer), m_limits(limits),
          m_decoder(makeDecoder(encoding))
    {
    }

    // Reads and decodes the file from just after its byte order mark (`skip` bytes) to its end.
    PassEnd run(qsizetype skip, QString& text, qint64& done, qint64& total, const FileProgress& progress)
    {
        if (::lseek(m_fd, skip, SEEK_SET) != skip) {
            m_errno = errno;
            return PassEnd::ReadFailed;
        }
        m_bytes = skip;
        done += skip;
        qsizetype used = 0;
        for (;;) {
            const qint64 n = readChunk(m_fd, m_buffer);
            if (n < 0) {
                m_errno = errno;
                return PassEnd::ReadFailed;
            }
            // A file that grew while being read is held to the same bound as one that was larger.
            if (m_bytes + n > m_limits.maxBytes)
                return PassEnd::TooLarge;
            decode(QByteArrayView(m_buffer.constData(), n), text, used);
            m_bytes += n;
            done += n;
            total = std::max(total, done);
            if (m_tentative && m_decoder.hasError())
                return PassEnd::NotUtf8;
            if (progress && !progress(done, total))
                return PassEnd::Cancelled;
            if (n < m_buffer.size())
                break;
        }
        finish(skip, text, used);
        if (m_tentative && m_decoder.hasError())
            return PassEnd::NotUtf8;
        text.resize(used);
        // A UTF-8 file of Chinese needs a third of the room reserved for it: give the rest back.
        if (text.capacity() - used > used / 4)
            text.squeeze();
        return PassEnd::Done;
    }

    bool replacedInvalidBytes() const { return m_replaced || m_decoder.hasError(); }
    qint64 bytes() const { return m_bytes; }
    int error() const { return m_errno; }

private:
    void decode(QByteArrayView bytes, QString& text, qsizetype& used)
    {
        const qsizetype need = used + m_decoder.requiredSpace(bytes.size());
        if (need > text.size())
            text.resize(std::max(need, text.capacity()));
        QChar* end = m_decoder.appendToBuffer(text.data() + used, bytes);
        used = end - text.constData();
    }

    // The decoder keeps the bytes of a character cut off by the end of a chunk until the next
    // one. At the end of the file they would stay there unseen: a line feed, which is never part
    // of a longer sequence in these encodings, makes the decoder give them up as U+FFFD.
    void finish(qsizetype skip, QString& text, qsizetype& used)
    {
        if (isUtf16(m_encoding)) {
            // The UTF-16 decoder passes every unit on at once; only an odd last byte is left over.
            if ((m_bytes - skip) % 2 != 0) {
                text.resize(std::max(used + 1, text.size()));
                text[used++] = QChar::ReplacementCharacter;
                m_replaced = true;
            }
            return;
        }
        const char lineFeed = '\n';
        const qsizetype before = used;
        decode(QByteArrayView(&lineFeed, 1), text, used);
        if (used > before && text.at(used - 1) == QLatin1Char('\n'))
            --used;
    }

    int m_fd;
    TextEncoding m_encoding;
    bool m_tentative;
    QByteArray& m_buffer;
    const TextFileLimits& m_limits;
    QStringDecoder m_decoder;
    qint64 m_bytes = 0;
    bool m_replaced = false;
    int m_errno = 0;
};

} // namespace

TextFileContents readTextFile(const QString& path, const FileProgress& progress, const TextFileLimits& limits)
{
    if (path.isEmpty())
        return failed(FileFailure::Missing);
    // POSIX calls rather than QFile: the reason of a failure is in errno, which QFile turns into a
    // message only. O_NONBLOCK keeps an open of a pipe from waiting for a writer; the type is then
    // checked on what was opened, so nothing can be swapped in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return failedWithErrno(errno);
    const FileHandle handle(fd);
    struct stat status = {};
    if (::fstat(fd, &status) != 0)
        return failedWithErrno(errno);
    if (S_ISDIR(status.st_mode))
        return failed(FileFailure::IsDirectory);
    if (!S_ISREG(status.st_mode))
        return failed(FileFailure::NotRegularFile);
    const qint64 size = status.st_size;
    const QString limitText =
        QCoreApplication::translate("TextFileReader", "最多能打开 %1").arg(sizeText(limits.maxBytes));
    if (size > limits.maxBytes)
        //: %1 is the file's size, %2 says how large a file may be
        return failed(FileFailure::TooLarge,
                      QCoreApplication::translate("TextFileReader", "%1，%2").arg(sizeText(size), limitText));

    TextFileContents contents;
    try {
        // The start of the file decides the encoding and whether it is a text at all.
        QByteArray head(std::min(size, BinaryProbeBytes) + 1, Qt::Uninitialized);
        const qint64 headBytes = readChunk(fd, head);
        if (headBytes < 0)
            return failedWithErrno(errno);
        head.truncate(headBytes);
        const std::optional<TextEncoding> marked = encodingFromBom(head);
        TextEncoding encoding = marked.value_or(TextEncoding::Utf8);
        const qsizetype skip = byteOrderMark(encoding).size();
        if (looksBinary(head, encoding, skip))
            return failed(FileFailure::Binary);

        QByteArray buffer(std::max<qint64>(1, std::min(limits.chunkBytes, size + 1)), Qt::Uninitialized);
        qint64 done = 0;
        qint64 total = size;
        for (;;) {
            // UTF-16 needs a unit per two bytes, UTF-8 and GB18030 at most one per byte.
            contents.text = QString();
            contents.text.reserve(isUtf16(encoding) ? size / 2 + 2 : size + 2);
            DecodingPass pass(fd, encoding, !marked && encoding == TextEncoding::Utf8, buffer, limits);
            const PassEnd end = pass.run(skip, contents.text, done, total, progress);
            switch (end) {
            case PassEnd::Done:
                contents.encoding = encoding;
                contents.replacedInvalidBytes = pass.replacedInvalidBytes();
                contents.fileBytes = pass.bytes();
                return contents;
            case PassEnd::NotUtf8:
                // Read again from the start; what was read so far is added to the work to do.
                encoding = TextEncoding::Gb18030;
                total = done + size;
                continue;
            case PassEnd::Cancelled:
                return failed(FileFailure::Cancelled);
            case PassEnd::ReadFailed:
                return failedWithErrno(pass.error());
            case PassEnd::TooLarge:
                return failed(FileFailure::TooLarge, limitText);
            }
        }
    } catch (const std::bad_alloc&) {
        return failed(FileFailure::OutOfMemory);
    }
}

QString describeReadFailure(const QString& path, const TextFileContents& contents)
{
    return QCoreApplication::translate("TextFileReader", "无法打开“%1”：%2")
        .arg(QFileInfo(path).fileName(),
             describeFileFailure(contents.failure, FileDirection::Reading, contents.detail));
}
