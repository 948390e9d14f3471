#include "ValueForms.h"

#include "IniDocument.h"

#include <climits>
#include <optional>

QString truthWord(bool ticked)
{
    return ticked ? QStringLiteral("真") : QStringLiteral("假");
}

bool isTruthWordTrue(QStringView stored)
{
    return stored == u"真";
}

QString decimalText(int value)
{
    return QString::number(value);
}

namespace {

// The ASCII character a full-width form stands for; other characters as they are.
char16_t asAscii(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0xFF01 && u <= 0xFF5E)
        return char16_t(u - 0xFEE0);
    if (u == 0x3000)
        return u' ';
    return u;
}

bool isCSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

int profileNumber(QStringView stored)
{
    const qsizetype n = stored.size();
    qsizetype i = 0;
    auto at = [&](qsizetype k) { return k < n ? asAscii(stored[k]) : char16_t(0); };

    while (i < n && isCSpace(at(i)))
        ++i;
    bool negative = false;
    if (at(i) == u'+' || at(i) == u'-') {
        negative = at(i) == u'-';
        ++i;
    }

    // The significant digits (leading zeros dropped, at most 20 kept) and the power of ten that
    // scales them; 20 digits decide any integer part that fits an int.
    constexpr qsizetype keptDigits = 20;
    QByteArray digits;
    qint64 exponent = 0;
    bool sawDigit = false;
    for (; isDigit(at(i)); ++i) {
        sawDigit = true;
        if (digits.size() == keptDigits)
            ++exponent;
        else if (!digits.isEmpty() || at(i) != u'0')
            digits += char(at(i));
    }
    if (at(i) == u'.') {
        qsizetype k = i + 1;
        for (; isDigit(at(k)); ++k) {
            sawDigit = true;
            if (digits.size() < keptDigits && (!digits.isEmpty() || at(k) != u'0')) {
                digits += char(at(k));
                --exponent;
            } else if (digits.isEmpty()) {
                --exponent;
            }
        }
        if (sawDigit)
            i = k;
    }
    if (!sawDigit)
        return 0;

    if (at(i) == u'e' || at(i) == u'E') {
        qsizetype k = i + 1;
        bool negativeExponent = false;
        if (at(k) == u'+' || at(k) == u'-') {
            negativeExponent = at(k) == u'-';
            ++k;
        }
        if (isDigit(at(k))) {
            qint64 value = 0;
            for (; isDigit(at(k)); ++k)
                value = qMin<qint64>(value * 10 + (at(k) - u'0'), 1'000'000'000);
            exponent += negativeExponent ? -value : value;
        }
    }

    // Digits before the decimal point of digits × 10^exponent.
    const qint64 integerDigits = digits.size() + exponent;
    if (digits.isEmpty() || integerDigits <= 0)
        return 0;
    if (integerDigits > 10)
        return negative ? INT_MIN : INT_MAX;
    qint64 magnitude = 0;
    for (qint64 k = 0; k < integerDigits; ++k)
        magnitude = magnitude * 10 + (k < digits.size() ? digits[k] - '0' : 0);
    const qint64 value = negative ? -magnitude : magnitude;
    return int(qBound(qint64(INT_MIN), value, qint64(INT_MAX)));
}

QString codeLineBreaks(QStringView text)
{
    return text.toString().replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
}

QString decodeLineBreaks(QStringView stored)
{
    return stored.toString().replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
}

QString escapeText(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            out += u"\\\\";
            break;
        case u'\n':
            out += u"\\n";
            break;
        case u'\r':
            out += u"\\r";
            break;
        case u'\0':
            out += u"\\0";
            break;
        default:
            out += c;
        }
    }
    return out;
}

namespace {

// The character that a backslash and `code` stand for in an escaped text.
std::optional<QChar> escapedCharacter(QChar code)
{
    switch (code.unicode()) {
    case u'\\':
        return QChar(u'\\');
    case u'n':
        return QChar(u'\n');
    case u'r':
        return QChar(u'\r');
    case u'0':
        return QChar(u'\0');
    default:
        return std::nullopt;
    }
}

} // namespace

QString unescapeText(QStringView stored)
{
    QString out;
    out.reserve(stored.size());
    const qsizetype n = stored.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = stored[i];
        if (c == u'\\' && i + 1 < n) {
            const QChar next = stored[i + 1];
            if (const std::optional<QChar> meant = escapedCharacter(next)) {
                out += *meant;
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

namespace {

// The value itself when a profile reader gives it back unchanged, otherwise the value in double
// quotes, from which the reader strips just the quotes.
QString profileSafe(QString value)
{
    if (profileValue(value) == value)
        return value;
    return u'"' + value + u'"';
}

// A line break would end the value's line; a NUL byte would make a file that no longer reads as
// text (see IniFileContents::State::Binary).
bool needsEscaping(QStringView text)
{
    return text.contains(u'\r') || text.contains(u'\n') || text.contains(u'\0');
}

} // namespace

StoredText storeText(const QString& text, ValueForm form)
{
    const QString own = form == ValueForm::LineBreakCodedText ? codeLineBreaks(text) : text;
    if (!needsEscaping(own) && loadText(own, false, form) == text)
        return {profileSafe(own), false};
    return {profileSafe(escapeText(text)), true};
}

QString loadText(const QString& stored, bool escaped, ValueForm form)
{
    if (escaped)
        return unescapeText(stored);
    if (form == ValueForm::LineBreakCodedText)
        return decodeLineBreaks(stored);
    return stored;
}
