#pragma once

#include <QString>
#include <QTextOption>

#include <vector>

class QPlainTextEdit;
class QTextCursor;
class QTextDocument;

// A box's text exactly as the user typed, pasted or loaded it. A QTextDocument takes U+2029
// for the end of a block and U+FDD0/U+FDD1 for frame boundaries, so a text inserted with
// QTextCursor::insertText() loses them to line breaks, and toPlainText() turns no-break spaces
// into spaces and U+2028 into line breaks. Here the three characters the document cannot hold
// are held by a stand-in that carries the character in its format (U+2028 for U+2029, shown as
// the line break it is; U+FDEF, another non-character, for the two), and the text is read from
// the document's raw characters. Line breaks are LF; CR LF and a lone CR become line breaks.
// Positions in the text equal positions in the document.

// The whole text of a box's document (EditBox::text keeps it between reads), and the
// `length` characters from `from` on, which must lie within it.
QString readBoxText(const QTextDocument* document);
QString readBoxText(const QTextDocument* document, int from, int length);

// Replaces `removed` units at `from` of a box's kept text with `added`. A text shared with a run
// or a shown result is copied first; a large one into memory asked for in huge pages where the
// system gives them, since touching a few hundred megabytes page by page costs far more than
// copying them.
void editKeptText(QString& text, qsizetype from, qsizetype removed, QStringView added);
// From this many units a shared text is copied into memory asked for in huge pages.
inline constexpr qsizetype HugeCopyFromUnits = qsizetype(1) << 21;

// A box's kept text as a base and the edits made to it since, in order: what a run takes, to make
// whole on its worker (whole()), when the base is shared with a run or a shown result and an edit
// of it would copy it on the interface thread first. `version` tells the box which text it was.
struct KeptTextEdit
{
    qsizetype from = 0;
    qsizetype removed = 0;
    QString added;
    quint64 version = 0; // the version of the text this edit made
};
struct BoxTextSnapshot
{
    QString base;
    std::vector<KeptTextEdit> edits;
    quint64 version = 0;

    // The text: the base itself without edits, else a copy with the edits made.
    QString whole() const;
};

// What readBoxText gives back after `text` went into a box: `text` with CR LF and a lone CR as
// LF, without reading the document.
QString boxTextOf(const QString& text);

// Lines of more than this many UTF-16 units are wrapped anywhere rather than at word
// boundaries: Qt looks for a word boundary from each wrapped line's start to the end of the word,
// so a line of a million characters without a space takes minutes to lay out word-wise and a
// fraction of a second anywhere.
inline constexpr qsizetype LongLineUnits = 10000;

// The length of the longest line of `text` (lines end at LF, CR, U+2028 and U+2029).
qsizetype longestLine(QStringView text);

// How a box wraps a whole text: anywhere when it holds a line longer than LongLineUnits.
QTextOption::WrapMode wrapModeForText(QStringView text);

// Makes the box wrap anywhere when `text`, about to go in, holds a line longer than
// LongLineUnits, or lengthens the line at `at` (the insertion's place, -1 for the whole text)
// past it. A whole text without such a line gives the box back its word-wise wrapping.
void fitWrapToText(QPlainTextEdit* box, QStringView text, int at);

// Replaces the box's text as setPlainText() does: the undo history cleared, the caret at the
// start, the box's text-changed signal raised once.
void setBoxText(QPlainTextEdit* box, const QString& text);

// Replaces the box's whole text as one step that Ctrl+Z takes back, as a user's own edit is: the
// caret at the start, the box's text-changed signal raised once when the text changes. A box
// whose document keeps no undo history gets setBoxText.
void replaceBoxText(QPlainTextEdit* box, const QString& text);

// Inserts the text at the cursor in place of its selection, as QTextCursor::insertText() does.
void insertBoxText(QTextCursor& cursor, const QString& text);
