#pragma once

#include <QString>

#include <functional>
#include <memory>

class QWidget;
struct CommandLine;

// Makes the main window, or returns nullptr when it cannot be made.
using MainWindowFactory = std::function<std::unique_ptr<QWidget>()>;

// The settings file path: "Tarsel正则调试器.ini" beside the program where a save can write it
// there, otherwise in the user's XDG configuration directory (settingsFiles).
QString defaultIniPath();

// Start-up, event loop and shutdown of the program, in this order: the global arrays created
// empty, ReleaseGlobals registered to run once after the loop, IniPath (and IniShippedPath) set, the main
// window loaded (its construction runs the created handling), the event loop until the last window has
// closed. Needs a QApplication. Returns the exit code, 0. A settings file named on the command
// line replaces IniPath (and nothing shipped is read in its place); a text file named there is
// opened into 搜索文本 once the window shows, on a thread of its own.
int runProgram(const MainWindowFactory& makeWindow);
int runProgram(const MainWindowFactory& makeWindow, const CommandLine& line);

// The real program: QApplication, the real main window, runProgram.
int runTarselRegex(int argc, char** argv);
