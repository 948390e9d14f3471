#pragma once

#include "IniFile.h"

#include <QString>
#include <QStringView>

#include <optional>

// One section of one settings file with the profile functions' rules: a missing file, section or
// key reads as the default, an empty value as the empty text; writes go to a copy of the file in
// memory and save() puts it in place at once, creating the file and the section when missing.
class ProfileStore
{
public:
    // Reads the file at path once.
    ProfileStore(QString path, QString section);

    // The key's value (profile-trimmed) in the file as it was read, or defaultValue when the
    // file, the section or the key is missing; the empty text without looking when the path,
    // the section or the key is empty.
    QString readSetting(QStringView key, const QString& defaultValue) const;
    // The key's value, or nullopt when the file, the section or the key is missing.
    std::optional<QString> find(QStringView key) const;

    // Writes go to the document that save() writes: the file as it was read, with every other
    // line kept, or an empty one when the file is not one this program wrote (Binary,
    // Oversized), which a save moves aside.
    void writeSetting(QStringView key, QStringView value);
    void removeSetting(QStringView key);
    // The size in bytes of the file that save() would write now.
    qsizetype pendingSize() const { return m_pending.byteSize(); }
    // Takes back every write since the store was made.
    void discardWrites();

    // Writes the file atomically. Silent: nothing when it cannot be written, nor when something
    // stands at the path that could not be read as a file, which stays as it was. A file that
    // is not one this program wrote is first moved aside (moveAside) with the suffix "过大" (too
    // large) or "二进制" (binary), and nothing is written when it cannot be moved.
    void save() const;

private:
    QString m_path;
    QString m_section;
    IniFileContents m_file;
    IniDocument m_pending;
};
