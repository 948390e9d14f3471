#pragma once

#include <QString>

// The settings file's name.
inline constexpr char16_t SettingsFileName[] = u"Tarsel正则调试器.ini";

// Where the settings are kept.
struct SettingsFiles
{
    QString path;    // the settings file: read at start-up, written at close
    QString shipped; // read in its place while nothing is at `path`; empty: none

    // The file a load reads: `path`, or `shipped` while nothing is at `path`.
    QString readPath() const;
};

// Beside the program (SettingsFileName in programDir), as a portable program keeps it, when a
// save can replace the file there: nothing of that name is there and the directory can be
// written, or a regular file is there (or a link to one) that can be written, in a directory
// that can be written. Otherwise $XDG_CONFIG_HOME/Tarsel正则调试器/Tarsel正则调试器.ini, with
// ~/.config when the variable is unset, empty or not an absolute path; a settings file beside the
// program (one shipped with a system-wide install, or a copy on read-only media) is then read
// until the first save has made the file there. Nothing is created here; the first save creates
// the directory.
SettingsFiles settingsFiles(const QString& programDir);
