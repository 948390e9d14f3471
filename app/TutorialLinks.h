#pragma once

#include <QString>

class MainWindow;

// Pressing 超级链接框2 writes out and opens the beginner's tutorial, 超级链接框3 the advanced one.
// Also installs the desktop's opener for the tutorials unless one is installed already (tests
// install their own before the window is made).
void ConnectTutorialLinks(MainWindow& window);

// Opens a file with the program the desktop has registered for its type, through
// QDesktopServices. A type that is not text, for which the desktop names no program, is reported
// as not opened without trying, so that the caller can offer the file in another form.
bool OpenWithDesktop(const QString& filePath);
