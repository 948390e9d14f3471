#pragma once

#include "SettingsTable.h"

#include <QList>
#include <QString>

// The window's side of the settings: each entry's control, read and written by Setting.
// Texts use CR LF for a line break.
class SettingsControls
{
public:
    virtual ~SettingsControls() = default;

    virtual QString text(Setting setting) const = 0;
    virtual void setText(Setting setting, const QString& text) = 0;
    virtual bool isTicked(Setting setting) const = 0;
    virtual void setTicked(Setting setting, bool ticked) = 0;
    // Splitter tops, the window's state (a WindowShowState), left, top,
    // width and height, and the page index. The window state is only ever set to
    // WindowShowState::Maximised.
    virtual int number(Setting setting) const = 0;
    virtual void setNumber(Setting setting, int value) = 0;
};

// Saves (saving true) or loads (false) every entry of SettingsTable, in table order, between the
// controls and the section of the settings file at path. Loading uses each control's current value
// as the default, applies each value as it is read and checks no ranges: entry 窗口位置 "2"
// restores nothing of the placement, "3" maximises without reading the geometry, anything else
// sets left, top, width and height in this order. Saving writes every key (each text in
// its lossless form, a companion key marking an escaped one and removed when no longer needed)
// and then replaces the file at once (ProfileStore::save). A file with every value would not be
// read back beyond IniFileMaxBytes: then the texts that grow it most keep the values they had in
// the file, until the rest fits, and everything else is saved. Returns those texts, in the order
// they were given up (for a load: none). Failures are silent otherwise. An empty path or section
// does nothing.
QList<Setting> transferSettings(const QString& path, const QString& section, SettingsControls& controls,
                                bool saving);
