#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// What a profile reader makes of the text after "=": blanks (space, tab, CR, LF, VT, FF) cut from
// both ends, then one pair of enclosing quotes (both " or both ') removed.
QString profileValue(QStringView raw);

// An INI file kept as its lines, so that setting a key rewrites that key's line alone and every
// other line a person wrote (other sections and keys, comments, blank lines, even undecodable
// bytes) is written back byte for byte. Bytes are GB18030, which equals GBK for every GBK
// character. Lines are read up to LF, a CR before the LF dropped; every line is written with CR LF.
// Section and key names are compared with blanks trimmed and without regard to ASCII case; of
// duplicates the first counts, as with the Windows profile functions.
class IniDocument
{
public:
    // Files with more lines than this are not taken apart: a settings file has a few dozen.
    static constexpr qsizetype MaxLines = 1'000'000;

    IniDocument() = default;

    // The document of the bytes; nullopt when they hold more than MaxLines lines.
    static std::optional<IniDocument> fromBytes(const QByteArray& bytes);
    QByteArray toBytes() const;
    // The size of toBytes(), without making them.
    qsizetype byteSize() const;

    // The value of key in section with profile trimming (profileValue); nullopt when the section
    // or the key is missing.
    std::optional<QString> value(QStringView section, QStringView key) const;

    // Writes "key=value" in place of the key's line, or after the last key of the section when the
    // key is missing, or at the end in a new section when the section is missing. The value is
    // written as given; a line break in it would start a new line, so it is cut there.
    void setValue(QStringView section, QStringView key, QStringView value);

    // Removes the key's line and any duplicate of it in the section, so that the key reads as
    // missing afterwards; nothing when the section or key is missing.
    void removeKey(QStringView section, QStringView key);

private:
    enum class LineKind : quint8
    {
        Other,
        Section,
        Key
    };
    struct Line
    {
        QByteArray bytes; // without the line break
        QString name;     // the section's or key's name, trimmed
        LineKind kind = LineKind::Other;
    };
    struct SectionRange
    {
        qsizetype header = -1; // index of the section's header line, -1: missing
        qsizetype end = 0;     // index one past the section's last line
    };

    static Line parseLine(QByteArray bytes);
    SectionRange findSection(QStringView section) const;
    qsizetype findKey(const SectionRange& range, QStringView key) const;

    QList<Line> m_lines;
};
