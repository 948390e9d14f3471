#include "TextPosition.h"

#include <algorithm>

TextPosition TextPositionCursor::at(qsizetype offset)
{
    offset = std::clamp<qsizetype>(offset, 0, m_text.size());
    if (offset < m_offset) {
        m_offset = 0;
        m_position = {};
    }
    const QChar* text = m_text.data();
    TextPosition position = m_position;
    for (qsizetype i = m_offset; i < offset; ++i) {
        const char16_t unit = text[i].unicode();
        if (unit == u'\n' || unit == u'\r' || unit == u'\u2028' || unit == u'\u2029') {
            ++position.character;
            // The LF of a CR LF ends no line of its own: the CR has ended it.
            if (unit == u'\n' && i > 0 && text[i - 1] == u'\r')
                continue;
            ++position.line;
            position.column = 1;
        } else if (QChar::isLowSurrogate(unit) && i > 0 && text[i - 1].isHighSurrogate()) {
            // Second half of a pair, counted with the first.
        } else {
            ++position.character;
            ++position.column;
        }
    }
    m_offset = offset;
    m_position = position;
    return position;
}
