#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of tarsel-regex. It is read before the QApplication exists, so that
// --help and --version answer without a display.
struct CommandLine
{
    enum class Action
    {
        Run,   // open the window
        Print, // print `output` on standard output and exit 0 (--help, --version)
        Refuse // print `output` on standard error and exit 2 (an unknown option, two files)
    };
    Action action = Action::Run;
    // Every option was one the program knows, so a refusal is about their values (a language it
    // does not have, two text files): it can be given before the QApplication exists, without a
    // display. An unknown option may be one of Qt's own (-platform) and is judged after.
    bool optionsKnown = false;
    QString output;
    QString settingsPath; // --settings FILE: read and written instead of the default file
    QString textFile;     // a file opened into the search text
    QString language;     // --lang zh|en, empty for the language of the user's locale
};

// `arguments` as main() gets them, the program's name first.
CommandLine parseCommandLine(const QStringList& arguments);
