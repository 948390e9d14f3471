/*
 * Splits INI bytes into classified lines, answers and edits single keys, and joins the lines
 * again. Parsing stores two things per line: a decoded name, used only to find the line, and the
 * raw bytes, from which a value is decoded on each read and which are what gets written out.
 * Lookups and edits first narrow the list to one section's range of indexes and then search the
 * keys inside it. Such a range holds only until lines are inserted or erased, so each call finds
 * it afresh.
 */
#include "IniDocument.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {

bool isProfileBlank(QChar c)
{
    switch (c.unicode()) {
    case u' ':
    case u'\t':
    case u'\r':
    case u'\n':
    case u'\v':
    case u'\f':
        return true;
    default:
        return false;
    }
}

QStringView trimmedBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isProfileBlank(text[begin]))
        ++begin;
    while (end > begin && isProfileBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// Clearing the state first matters when an earlier piece ended in the middle of a character: its
// leftover bytes would otherwise run into this piece.
QString decodeBytes(QByteArrayView bytes)
{
    // One converter for the whole thread; each piece is decoded on its own.
    thread_local QStringDecoder decoder("GB18030");
    decoder.resetState();
    return decoder.decode(bytes);
}

QByteArray encodeText(QStringView text)
{
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

// Does not trim. Stored names are already trimmed, so a name being looked up has to come without
// outer blanks to match.
bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QString profileValue(QStringView raw)
{
    QStringView value = trimmedBlanks(raw);
    // A lone quote is both first and last character, so the length test keeps it as text. Blanks
    // are cut before the quotes, so those inside survive: `" a "` gives a with a blank on each
    // side.
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first)
            value = value.sliced(1, value.size() - 2);
    }
    return value.toString();
}

std::optional<IniDocument> IniDocument::fromBytes(const QByteArray& bytes)
{
    // A text with n LFs has at most n + 1 lines, so this bounds the list before any line is built.
    if (bytes.count('\n') >= MaxLines)
        return std::nullopt;
    IniDocument document;
    qsizetype start = 0;
    // A final LF opens no further line: "a=1\r\nb" gives two lines and so does "a=1\r\nb\r\n",
    // while empty input gives none.
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0)
            end = bytes.size();
        qsizetype contentEnd = end;
        if (contentEnd > start && bytes[contentEnd - 1] == '\r')
            --contentEnd;
        document.m_lines.append(parseLine(bytes.sliced(start, contentEnd - start)));
        start = next;
    }
    return document;
}

qsizetype IniDocument::byteSize() const
{
    qsizetype size = 0;
    for (const Line& line : m_lines)
        size += line.bytes.size() + 2;
    return size;
}

QByteArray IniDocument::toBytes() const
{
    QByteArray out;
    out.reserve(byteSize());
    for (const Line& line : m_lines) {
        out += line.bytes;
        out += "\r\n";
    }
    return out;
}

IniDocument::Line IniDocument::parseLine(QByteArray bytes)
{
    Line line;
    qsizetype first = 0;
    while (first < bytes.size() && (bytes[first] == ' ' || bytes[first] == '\t'))
        ++first;
    // The first byte of a line always begins a character, and '=' never occurs inside a GB18030
    // character, so these tests can look at bytes; ']' can be the second byte of a character and
    // is looked for in the decoded text.
    if (first < bytes.size() && bytes[first] == '[') {
        const QString text = decodeBytes(QByteArrayView(bytes).sliced(first + 1));
        const qsizetype close = text.indexOf(u']');
        line.kind = LineKind::Section;
        line.name = trimmedBlanks(close < 0 ? QStringView(text) : QStringView(text).first(close)).toString();
    } else if (first < bytes.size() && bytes[first] != ';' && bytes[first] != '#') {
        // A line without "=" stays Other: no lookup finds it, but its bytes are still written
        // back.
        const qsizetype equals = bytes.indexOf('=', first);
        if (equals >= 0) {
            line.kind = LineKind::Key;
            line.name =
                trimmedBlanks(decodeBytes(QByteArrayView(bytes).sliced(first, equals - first))).toString();
        }
    }
    // Moved last, because the tests and views above still read the bytes.
    line.bytes = std::move(bytes);
    return line;
}

// Stops at the first header of that name, so keys under a later section of the same name are not
// reached. When nothing matches, header stays -1, which findKey accepts.
IniDocument::SectionRange IniDocument::findSection(QStringView section) const
{
    SectionRange range;
    const qsizetype count = m_lines.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (m_lines[i].kind == LineKind::Section && sameName(m_lines[i].name, section)) {
            range.header = i;
            break;
        }
    }
    if (range.header < 0)
        return range;
    range.end = range.header + 1;
    while (range.end < count && m_lines[range.end].kind != LineKind::Section)
        ++range.end;
    return range;
}

qsizetype IniDocument::findKey(const SectionRange& range, QStringView key) const
{
    if (range.header < 0)
        return -1;
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        if (m_lines[i].kind == LineKind::Key && sameName(m_lines[i].name, key))
            return i;
    }
    return -1;
}

std::optional<QString> IniDocument::value(QStringView section, QStringView key) const
{
    const qsizetype index = findKey(findSection(section), key);
    if (index < 0)
        return std::nullopt;
    const QByteArray& bytes = m_lines[index].bytes;
    // This is the same "=" that ended the name in parseLine, so any later "=" belongs to the
    // value: "a=b=c" reads as "b=c".
    const qsizetype equals = bytes.indexOf('=');
    return profileValue(decodeBytes(QByteArrayView(bytes).sliced(equals + 1)));
}

void IniDocument::setValue(QStringView section, QStringView key, QStringView value)
{
    const qsizetype lineBreak = [&] {
        for (qsizetype i = 0; i < value.size(); ++i) {
            if (value[i] == u'\r' || value[i] == u'\n')
                return i;
        }
        return value.size();
    }();

    Line line;
    line.kind = LineKind::Key;
    line.name = trimmedBlanks(key).toString();
    line.bytes = encodeText(key) + '=' + encodeText(value.first(lineBreak));

    SectionRange range = findSection(section);
    if (range.header < 0) {
        Line header;
        header.kind = LineKind::Section;
        header.name = trimmedBlanks(section).toString();
        header.bytes = '[' + encodeText(section) + ']';
        m_lines.append(std::move(header));
        m_lines.append(std::move(line));
        return;
    }
    const qsizetype index = findKey(range, key);
    if (index >= 0) {
        m_lines[index] = std::move(line);
        return;
    }
    // With the header at 3, a comment at 4, a key at 5 and a blank line at 6, the new key goes in
    // at 6 and the blank line still closes the section. Without any key it lands right below the
    // header.
    qsizetype insertAt = range.header + 1;
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        if (m_lines[i].kind == LineKind::Key)
            insertAt = i + 1;
    }
    m_lines.insert(insertAt, std::move(line));
}

void IniDocument::removeKey(QStringView section, QStringView key)
{
    // Every line of the key goes: with only the first removed, a duplicate further down would
    // become the one that counts.
    const SectionRange range = findSection(section);
    if (range.header < 0)
        return;
    const auto begin = m_lines.begin() + range.header + 1;
    const auto end = m_lines.begin() + range.end;
    // The remaining lines keep their order, and without a match kept equals end, so nothing is
    // erased.
    const auto kept = std::remove_if(begin, end, [key](const Line& line) {
        return line.kind == LineKind::Key && sameName(line.name, key);
    });
    m_lines.erase(kept, end);
}
