#pragma once

#include "IniDocument.h"

#include <QString>

// Reading and writing an INI document as a whole file.
struct IniFileContents
{
    enum class State
    {
        Missing,   // no file: an empty document, and a save may create the file
        Loaded,    // the file's document
        Binary,    // a regular file holding a NUL byte: no text file, so none this program
                   // wrote (its texts keep NUL escaped); its document is read, and a save moves
                   // the file aside and writes a clean one
        Oversized, // a regular file larger than IniFileMaxBytes or with too many lines: not a
                   // settings file this program wrote (its saves stay below the bound), so it
                   // is not read, and a save moves it aside and writes a clean one
        Unusable,  // something is there that cannot be read as a file (a directory, a pipe, a
                   // read error): an empty document, and a save must leave it alone
    };
    State state = State::Missing;
    IniDocument document;
};

// A settings file is a few kilobytes; the texts it keeps may be long, but a file beyond this
// is not read.
inline constexpr qint64 IniFileMaxBytes = 64 * 1024 * 1024;

IniFileContents loadIniFile(const QString& path);

// Writes the document to a new file beside path and renames it over path, so that an interrupted
// save leaves the old file or the new one and never a mix; the directory is created when missing.
// Returns false, with the old file untouched, when anything fails or when the document's bytes
// exceed IniFileMaxBytes (such a file would not be read back).
bool saveIniFile(const QString& path, const IniDocument& document);

// Renames what is at path (a link itself, not the file it names) to path + "." + reason, or
// with ".2", ".3", … after that when the name is taken, and never in place of anything that is
// there. Returns the new path, or an empty text when nothing could be moved.
QString moveAside(const QString& path, QStringView reason);
