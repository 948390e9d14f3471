#pragma once

#include <QString>

#include <functional>
#include <memory>

class QWidget;

// Makes the main window, or returns nullptr when it cannot be made.
using MainWindowFactory = std::function<std::unique_ptr<QWidget>()>;

// The settings file path: "Tarsel正则调试器.ini" beside the program where a save can write it
// there, otherwise in the user's XDG configuration directory (settingsFiles).
QString defaultIniPath();

// Start-up, event loop and shutdown of the program, in this order: the global arrays created
// empty, ReleaseGlobals registered to run once after the loop, IniPath (and IniShippedPath) set, the main
// window loaded (its construction runs the created handling), the event loop until the last window has
// closed. Needs a QApplication. Returns the exit code, 0.
int RunProgram(const MainWindowFactory& makeWindow);

// The real program: QApplication, the real main window, RunProgram.
int RunTarselRegex(int argc, char** argv);
