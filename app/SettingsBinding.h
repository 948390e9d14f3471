#pragma once

class MainWindow;

// The two directions of one walk over the settings table between the file globals().IniPath,
// section globals().IniSection (set at the start of each), and the main window's controls.
// LoadSettings runs in the window's created handling, before ReadyFlag is raised, so the text
// changes it causes run no search; SaveSettings runs in its about-to-be-destroyed handling and
// tells the user through globals().CloseNotice about a text too large to be kept.
void LoadSettings(MainWindow& window);
void SaveSettings(MainWindow& window);
