#pragma once

#include <QString>
#include <QStringView>

// Whether a character shows as nothing or as a blank that cannot be told from a space: control
// and format characters (Cc, Cf), every space but U+0020 (Zs), the line and paragraph separators
// (Zl, Zp) and unpaired surrogates.
bool isInvisibleCharacter(char32_t character);

// The text for a table cell with the invisible characters written out as escapes of the
// expression dialect: TAB, LF and CR as \t, \n and \r (so CR LF reads \r\n), every other one as
// \uXXXX (a character beyond U+FFFF as its two surrogates). A backslash is doubled, so the
// escaped text names every character of the original unambiguously; all else is left as it is.
QString escapeInvisibleCharacters(QStringView text);
