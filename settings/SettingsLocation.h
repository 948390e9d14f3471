#pragma once

#include <QString>

// The settings file's name.
inline constexpr char16_t SettingsFileName[] = u"Tarsel正则调试器.ini";

// Where the settings file lives: beside the program (programDir) when a settings file is already
// there or that directory can be written, as a portable program keeps it; otherwise
// $XDG_CONFIG_HOME/Tarsel正则调试器/Tarsel正则调试器.ini, with ~/.config when the variable is unset,
// empty or not an absolute path. The directory is not created here; the first save creates it.
QString settingsFilePath(const QString& programDir);
