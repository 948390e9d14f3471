/*
 * Decides which characters cannot be seen in a table cell and writes them out as escapes. The
 * escaping walks the text by code point: a cheap test on one UTF-16 unit lets ordinary text
 * through, and only what remains is looked up by Unicode category.
 */
#include "InvisibleCharacters.h"

namespace {

void appendUnitEscape(QString& out, char16_t unit)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    const char16_t escape[] = {u'\\',
                               u'u',
                               char16_t(digits[(unit >> 12) & 0xF]),
                               char16_t(digits[(unit >> 8) & 0xF]),
                               char16_t(digits[(unit >> 4) & 0xF]),
                               char16_t(digits[unit & 0xF])};
    out.append(reinterpret_cast<const QChar*>(escape), 6);
}

// True means "look closer", not "escape": 中 gets true here and is still copied unchanged after the
// category test. The limit is U+00A0 because the no-break space is the first space after U+0020.
bool needsEscape(char16_t unit)
{
    // Below U+00A0 only the controls (C0, DEL, C1) and the backslash; most text is decided here.
    if (unit < 0xA0)
        return unit < 0x20 || (unit >= 0x7F) || unit == u'\\';
    return true;
}

} // namespace

bool isInvisibleCharacter(char32_t character)
{
    // Only an unpaired surrogate arrives with such a value, since the caller joins pairs first.
    if (character >= 0xD800 && character <= 0xDFFF)
        return true;
    switch (QChar::category(character)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Separator_Space:
        // U+3000, the ideographic space, is invisible by this rule; U+0020 is not.
        return character != U' ';
    default:
        return false;
    }
}

QString escapeInvisibleCharacters(QStringView text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype at = 0; at < size;) {
        const char16_t unit = text[at].unicode();
        // Most text is decided by this test alone.
        if (!needsEscape(unit)) {
            out.append(QChar(unit));
            ++at;
            continue;
        }
        // The bounds test comes before the look at the next unit, so a high surrogate ending the
        // text counts as a single unit.
        const bool pair = QChar::isHighSurrogate(unit) && at + 1 < size && text[at + 1].isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        const char32_t character = pair ? QChar::surrogateToUcs4(unit, text[at + 1].unicode()) : unit;
        switch (character) {
        case U'\t':
            out.append(u"\\t");
            break;
        case U'\n':
            out.append(u"\\n");
            break;
        case U'\r':
            out.append(u"\\r");
            break;
        // Doubling keeps a typed backslash and n (\\n) apart from a real line feed (\n).
        case U'\\':
            out.append(u"\\\\");
            break;
        default:
            if (isInvisibleCharacter(character)) {
                for (qsizetype i = at; i < at + length; ++i)
                    appendUnitEscape(out, text[i].unicode());
            } else {
                out.append(text.sliced(at, length));
            }
        }
        at += length;
    }
    return out;
}
