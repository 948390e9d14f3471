#pragma once

#include "AboutBox.h"
#include "CloseNotice.h"
#include "FileDialogs.h"
#include "RegexEngine.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

struct SyntaxEntry
{
    QString symbol;
    QString description;
};

struct ClassicEntry
{
    QString title;
    QString pattern;
};

// The program's global state: set at start-up and by the event handling, read from one event
// to the next, released once by ReleaseGlobals after the event loop has ended.
struct AppGlobals
{
    QString IniPath;
    QString IniShippedPath; // read in place of IniPath while nothing is there (SettingsFiles)
    QString IniSection;
    bool ReadyFlag = false;
    QPointer<QWidget> InsertTarget;     // the expression box that last had the focus; null: none yet
    QList<SyntaxEntry> SyntaxEntries;   // entry i (0-based here) belongs to symbol button i + 1
    QList<ClassicEntry> ClassicEntries; // entry k belongs to combo box item k
    RegexEngineFactory EngineFactory = defaultEngineFactory(); // tests replace it
    std::function<void(QWidget* window, const QString& message)> CloseNotice =
        showCloseNotice; // tests replace it
    // The file dialogs and the notice of a file that could not be opened, saved or exported;
    // tests replace them, so that no dialog waits for an answer.
    std::function<QString(QWidget* parent, const QString& title, const QString& filter)> ChooseOpenPath =
        chooseFileToOpen;
    std::function<QString(QWidget* parent, const QString& title, const QString& filter)> ChooseSavePath =
        chooseFileToSave;
    std::function<void(QWidget* window, const QString& message)> FileNotice = showFileNotice;
    // The about box of the version link; tests replace it.
    std::function<void(QWidget* window, const QString& text)> AboutNotice = showAboutBox;
};

// The one instance, living for the whole process.
AppGlobals& globals();

// Releases the global data; registered at start-up to run once after the event loop.
void ReleaseGlobals();
