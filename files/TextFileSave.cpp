#include "TextFileSave.h"

#include "AtomicFileWriter.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Text encoded at a time: the whole text would need its full size again in bytes.
constexpr qsizetype ChunkUnits = qsizetype(1) << 20;

} // namespace

FileWriteResult saveTextFile(const QString& path, QStringView text, TextEncoding encoding)
{
    const bool utf16 = encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE;
    // The encoder carries a high surrogate over to the next chunk and keeps one at the very end to
    // itself without an error: that one is found here.
    if (!utf16 && !text.isEmpty() && text.back().isHighSurrogate())
        return {FileFailure::Unencodable, encodingName(encoding)};

    AtomicFileWriter writer(path);
    if (!writer.open())
        return writer.result();
    if (!writer.write(byteOrderMark(encoding)))
        return writer.result();
    QStringEncoder encoder = makeEncoder(encoding);
    for (qsizetype at = 0; at < text.size(); at += ChunkUnits) {
        const QByteArray bytes = encoder.encode(text.mid(at, ChunkUnits));
        if (encoder.hasError()) {
            writer.cancel();
            return {FileFailure::Unencodable, encodingName(encoding)};
        }
        if (!writer.write(bytes))
            return writer.result();
    }
    if (!writer.commit())
        return writer.result();
    return {};
}

QString describeSaveFailure(const QString& path, const FileWriteResult& result)
{
    return QCoreApplication::translate("TextFileSave", "无法保存“%1”：%2")
        .arg(QFileInfo(path).fileName(),
             describeFileFailure(result.failure, FileDirection::Writing, result.detail));
}
