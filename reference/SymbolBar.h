#pragma once

#include <QString>

// Length of `text` in bytes of the GB18030 encoding: 1 for ASCII, 2 for a Chinese character
// of the GBK range, 4 for a character beyond it.
int Gb18030ByteLength(const QString& text);

// Width in pixels of the symbol-bar button captioned `symbol`: 6 per byte plus 5.
int SymbolButtonWidth(const QString& symbol);

// Left edge of the first symbol button; the others follow without gaps.
constexpr int kSymbolBarFirstLeft = 5;
