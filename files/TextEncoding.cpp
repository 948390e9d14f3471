/*
 * Ties each supported encoding to its display name, its byte order mark and its Qt converters.
 * Mark and converter are kept apart: a reader finds the encoding by its mark, skips those bytes
 * and then decodes, while a writer puts out the mark before the encoded text.
 */
#include "TextEncoding.h"

QString encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextEncoding::Utf8WithBom:
        return QStringLiteral("UTF-8 (BOM)");
    case TextEncoding::Utf16LE:
        return QStringLiteral("UTF-16 LE");
    case TextEncoding::Utf16BE:
        return QStringLiteral("UTF-16 BE");
    case TextEncoding::Gb18030:
        return QStringLiteral("GB18030");
    }
    return {};
}

QByteArray byteOrderMark(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8WithBom:
        return QByteArrayLiteral("\xEF\xBB\xBF");
    case TextEncoding::Utf16LE:
        return QByteArrayLiteral("\xFF\xFE");
    case TextEncoding::Utf16BE:
        return QByteArrayLiteral("\xFE\xFF");
    case TextEncoding::Utf8:
    case TextEncoding::Gb18030:
        break;
    }
    return {};
}

std::optional<TextEncoding> encodingFromBom(QByteArrayView head)
{
    // Only encodings with a mark may be listed: an empty mark would match every text. The three
    // marks differ in their first byte, so the order does not matter.
    for (const TextEncoding encoding :
         {TextEncoding::Utf8WithBom, TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
        if (head.startsWith(byteOrderMark(encoding)))
            return encoding;
    }
    return std::nullopt;
}

QStringDecoder makeDecoder(TextEncoding encoding)
{
    // ConvertInitialBom: the mark has been skipped already, so a second U+FEFF is text.
    constexpr auto flags = QStringConverter::Flag::ConvertInitialBom;
    switch (encoding) {
    case TextEncoding::Utf8:
    case TextEncoding::Utf8WithBom:
        return QStringDecoder(QStringConverter::Utf8, flags);
    case TextEncoding::Utf16LE:
        return QStringDecoder(QStringConverter::Utf16LE, flags);
    case TextEncoding::Utf16BE:
        return QStringDecoder(QStringConverter::Utf16BE, flags);
    case TextEncoding::Gb18030:
        break;
    }
    // GB18030 has no enumerator in QStringConverter and is asked for by name. Where Qt lacks that
    // codec the converter's isValid() is false.
    return QStringDecoder("GB18030", flags);
}

// No WriteBom flag is given, so the encoder adds no mark and both UTF-8 forms can share one.
QStringEncoder makeEncoder(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
    case TextEncoding::Utf8WithBom:
        return QStringEncoder(QStringConverter::Utf8);
    case TextEncoding::Utf16LE:
        return QStringEncoder(QStringConverter::Utf16LE);
    case TextEncoding::Utf16BE:
        return QStringEncoder(QStringConverter::Utf16BE);
    case TextEncoding::Gb18030:
        break;
    }
    return QStringEncoder("GB18030");
}
