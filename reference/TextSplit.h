#pragma once

#include <QString>
#include <QStringList>

// Splits `text` at every occurrence of `separator` and returns the pieces between them, in
// order. Two adjacent separators give an empty piece between them; an empty remainder after
// the last separator gives no piece, so a text ending in the separator has no empty last piece
// and the empty text has no pieces at all. The text is UTF-16 and the separators used here are
// ASCII, so a match can never fall inside a surrogate pair: no character is ever cut in two.
// An empty separator returns the whole text as its only piece (none when the text is empty).
QStringList splitAtSeparator(const QString& text, const QString& separator);

// A line of one of the embedded tables: the text before the first "::" and the text between
// it and the next one. A missing piece is the empty text; pieces after the second are dropped.
struct TablePair
{
    QString first;
    QString second;

    friend bool operator==(const TablePair&, const TablePair&) = default;
};

TablePair splitTableLine(const QString& line);

// The lines of an embedded table (separated by CR LF), each split into its two pieces.
QList<TablePair> parseTableText(const QString& text);
