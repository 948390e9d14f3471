#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Asks the desktop to open a file with the program registered for its type. Returns true when
// the desktop says it did so.
using DesktopOpener = std::function<bool(const QString& filePath)>;

// The opener ShellOpen goes through. The application installs the desktop's at start; tests put
// in their own. With none installed ShellOpen opens nothing and reports failure.
void setDesktopOpener(DesktopOpener opener);
bool hasDesktopOpener();

// Hands a file to the desktop's opener. The shell call of the form takes a verb, parameters and
// a working directory besides the file; this desktop knows only the default action of a file's
// type and no command line is ever built, so the file is all there is to pass.
bool ShellOpen(const QString& file);

// Where the documents are written: programDirectory itself when it is a directory that can be
// written, otherwise "Tarsel正则调试器" under the user's data directory ($XDG_DATA_HOME, by
// default ~/.local/share), created when missing.
QString tutorialDirectory(const QString& programDirectory);

// Creates or replaces the file at path with exactly bytes. The bytes go to a new temporary file
// in the same directory, which is then renamed over path: the file is replaced whole or not at
// all, and a symbolic link at path is replaced itself, never followed. A file at path that this
// user may not write is left alone and nothing is written, as when a file cannot be opened for
// writing. True on success.
bool writeWholeFile(const QString& path, const QByteArray& bytes);

// What became of a document: whether it was written and whether the desktop opened it; `path`
// is the file written last (the ".html" page when an archive could not be opened).
struct TutorialOpening
{
    bool written = false;
    bool opened = false;
    QString path;
};

// Writes the document as directory/name and asks the desktop to open it. After a failed write
// nothing is opened. When the desktop cannot open a ".mht" archive, the same page is written
// beside it as a self-contained ".html" file and that is opened instead.
TutorialOpening openTutorialIn(const QString& directory, const QByteArray& bytes, const QString& name);

// openTutorialIn the directory chosen by tutorialDirectory for the program's own directory.
TutorialOpening OpenTutorial(const QByteArray& bytes, const QString& name);

// What the window says when a tutorial was written and nothing could open it.
QString tutorialNotOpenedMessage(const QString& path);
