#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

// The encodings a text file is opened and saved in. The two UTF-16 forms always carry their byte
// order mark (opening recognises UTF-16 by it alone); UTF-8 is kept with or without one as found.
enum class TextEncoding
{
    Utf8,
    Utf8WithBom,
    Utf16LE,
    Utf16BE,
    Gb18030
};

// The name shown to the user: "UTF-8", "UTF-8 (BOM)", "UTF-16 LE", "UTF-16 BE", "GB18030".
QString encodingName(TextEncoding encoding);

// The bytes written before the text: the byte order mark, or nothing for UTF-8 and GB18030.
QByteArray byteOrderMark(TextEncoding encoding);

// The encoding named by a byte order mark at the start of `head`, if there is one.
std::optional<TextEncoding> encodingFromBom(QByteArrayView head);

// A decoder and an encoder of the text itself: the byte order mark is the caller's to skip or to
// write, and a U+FEFF at the start of the text is an ordinary character of it.
QStringDecoder makeDecoder(TextEncoding encoding);
QStringEncoder makeEncoder(TextEncoding encoding);
