#pragma once

#include <QString>

// Installs the desktop's opener for the tutorials (openWithDesktop) unless one is installed
// already: tests install their own before the window is made.
void useDesktopOpenerForTutorials();

// Opens a file with the program the desktop has registered for its type, through
// QDesktopServices. A type that is not text, for which the desktop names no program, is reported
// as not opened without trying, so that the caller can offer the file in another form.
bool openWithDesktop(const QString& filePath);
