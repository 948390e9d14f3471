#include "TextSplit.h"

QStringList SplitAtSeparator(const QString& text, const QString& separator)
{
    QStringList pieces;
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

TablePair SplitTableLine(const QString& line)
{
    const QStringList pieces = SplitAtSeparator(line, QStringLiteral("::"));
    return TablePair{pieces.value(0), pieces.value(1)};
}

QList<TablePair> ParseTableText(const QString& text)
{
    QList<TablePair> rows;
    const QStringList lines = SplitAtSeparator(text, QStringLiteral("\r\n"));
    rows.reserve(lines.size());
    for (const QString& line : lines)
        rows.append(SplitTableLine(line));
    return rows;
}
