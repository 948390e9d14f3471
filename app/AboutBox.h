#pragma once

#include <QString>

class QWidget;

// What 超级链接框1 shows when no address for updates was built in: the program and its version,
// what it is for, where its settings file and its tutorials are kept, and what it is built on.
QString aboutText(const QString& settingsPath, const QString& tutorialDirectory);

// The about box over the window, closed by the user; the window goes on meanwhile.
void showAboutBox(QWidget* window, const QString& text);
