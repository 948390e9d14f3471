#pragma once

#include <QStringView>

// Where an offset of the text lies, counted in characters as a person counts them: a surrogate
// pair is one character. `character` is 0-based (the number of characters before the offset),
// `line` and `column` 1-based. Lines end at LF, CR, CR LF (one line end), U+2028 and U+2029, the
// line terminators of the expression dialect, so a match of ^ in multiline mode is in column 1.
struct TextPosition
{
    qsizetype character = 0;
    qsizetype line = 1;
    qsizetype column = 1;
    friend bool operator==(const TextPosition&, const TextPosition&) = default;
};

// Answers positions of ascending offsets by walking on from the last one asked, so the positions
// of every match of a text cost one pass over it. An offset before the last one asked starts the
// walk over from the beginning.
class TextPositionCursor
{
public:
    explicit TextPositionCursor(QStringView text) : m_text(text) {}

    // The position of a UTF-16 offset, 0 to the text's length. An offset between the two halves of
    // a surrogate pair is after the pair's character.
    TextPosition at(qsizetype offset);

private:
    QStringView m_text;
    qsizetype m_offset = 0;
    TextPosition m_position;
};
