#include "SettingsBinding.h"

#include "MainWindow.h"

// Provisional: filled in by its own change.
void LoadSettings(MainWindow&) {}
void SaveSettings(MainWindow&) {}
