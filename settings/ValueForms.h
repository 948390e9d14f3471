#pragma once

#include <QString>
#include <QStringView>

// How one setting is turned into the text stored in the file and back.
enum class ValueForm
{
    PlainText,          // the text unchanged
    LineBreakCodedText, // every CR LF stored as the two characters backslash and n
    TruthWord,          // "真" ticked, "假" unticked
    DecimalInteger,     // signed decimal
};

// "真" for true, "假" for false; only exactly "真" reads as true.
QString truthWord(bool ticked);
bool isTruthWordTrue(QStringView stored);

// Plain decimal ASCII, with "-" when negative and no plus sign, leading zeros or grouping.
QString decimalText(int value);

// The number at the start of the text as C's strtod reads it: white space skipped, an optional
// sign, digits with an optional fraction and an optional exponent, full-width forms counting as
// their ASCII characters, stopping at the first character that does not fit; 0 without a leading
// number. The result is truncated toward zero and held to the int range.
int profileNumber(QStringView stored);

// CR LF → "\n" and back, each occurrence from left to right without overlap, exact in case.
QString codeLineBreaks(QStringView text);
QString decodeLineBreaks(QStringView stored);

// The escaped form of a text: "\\" for a backslash, "\n" for LF, "\r" for CR, "\0" for U+0000.
// Unescaping leaves any other backslash as it is.
QString escapeText(QStringView text);
QString unescapeText(QStringView stored);

// A text as it goes into the file: in its form's own bytes whenever a profile reader gives those
// back unchanged and they hold no line break and no NUL, enclosed in double quotes when only
// blanks or quotes at its ends are at stake, and otherwise escaped, which the companion key
// EscapedKeySuffix marks.
struct StoredText
{
    QString value;
    bool escaped = false;
};
StoredText storeText(const QString& text, ValueForm form);

// The text back from the stored value (already through profile trimming).
QString loadText(const QString& stored, bool escaped, ValueForm form);

// The companion key of an escaped text: the text's key followed by this, with the value "1".
inline constexpr char16_t EscapedKeySuffix[] = u"_转义";
