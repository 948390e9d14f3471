#pragma once

#include "FileFailure.h"
#include "TextEncoding.h"

#include <QString>
#include <QStringView>

// Writes text to path in the encoding, after its byte order mark (UTF-8 with BOM, UTF-16), through
// an AtomicFileWriter: the old file stays whole when anything fails. A text that the encoding
// cannot hold exactly (an unpaired surrogate, in any encoding but UTF-16) is not saved at all
// rather than saved with a character replaced.
FileWriteResult saveTextFile(const QString& path, QStringView text, TextEncoding encoding);

// "无法保存“name”：reason" for a failed save.
QString describeSaveFailure(const QString& path, const FileWriteResult& result);
