#pragma once

#include "IniDocument.h"

#include <QString>

// Reading and writing an INI document as a whole file.
struct IniFileContents
{
    enum class State {
        Missing,   // no file: an empty document, and a save may create the file
        Loaded,    // the file's document
        Unusable,  // something is there that is not a readable settings file (a directory, a
                   // file larger than MaxBytes or with too many lines, a read error): an empty
                   // document, and a save must leave it alone
    };
    State state = State::Missing;
    IniDocument document;
};

// A settings file is a few kilobytes; the texts it keeps may be long, but a file beyond this
// is not read.
inline constexpr qint64 IniFileMaxBytes = 64 * 1024 * 1024;

IniFileContents LoadIniFile(const QString& path);

// Writes the document to a new file beside path and renames it over path, so that an interrupted
// save leaves the old file or the new one and never a mix; the directory is created when missing.
// Returns false, with the old file untouched, when anything fails or when the document's bytes
// exceed IniFileMaxBytes (such a file would not be read back).
bool SaveIniFile(const QString& path, const IniDocument& document);
