/*
 * Cuts embedded table text into lines and each line into a pair, with both steps going through
 * splitAtSeparator.
 */
#include "TextSplit.h"

QStringList splitAtSeparator(const QString& text, const QString& separator)
{
    QStringList pieces;
    // An empty separator would match at start each time without moving it, so the loop below would
    // never end.
    if (separator.isEmpty()) {
        if (!text.isEmpty())
            pieces.append(text);
        return pieces;
    }
    qsizetype start = 0;
    for (;;) {
        const qsizetype found = text.indexOf(separator, start);
        if (found < 0)
            break;
        pieces.append(text.mid(start, found - start));
        start = found + separator.size();
    }
    if (start < text.size())
        pieces.append(text.mid(start));
    return pieces;
}

TablePair splitTableLine(const QString& line)
{
    const QStringList pieces = splitAtSeparator(line, QStringLiteral("::"));
    // value() yields an empty string for a missing index, so a line without "::" needs no check
    // here.
    return TablePair{pieces.value(0), pieces.value(1)};
}

QList<TablePair> parseTableText(const QString& text)
{
    QList<TablePair> rows;
    const QStringList lines = splitAtSeparator(text, QStringLiteral("\r\n"));
    rows.reserve(lines.size());
    for (const QString& line : lines)
        rows.append(splitTableLine(line));
    return rows;
}
