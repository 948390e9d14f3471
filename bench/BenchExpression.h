#pragma once

#include "ReferenceTexts.h"
#include "TextSplit.h"

#include <QString>
#include <QStringList>

// A long expression the engine accepts: the catalogue's expressions as alternatives of one
// expression, over and over, filled up to `units` UTF-16 units with a run of letters.
inline QString benchExpression(int units)
{
    QStringList patterns;
    for (const TablePair& row : parseTableText(ClassicCatalogueText())) {
        if (!row.second.isEmpty())
            patterns << row.second;
    }
    QString out;
    for (int i = 0;; ++i) {
        const QString& next = patterns[i % patterns.size()];
        if (out.size() + 1 + next.size() > units)
            break;
        if (!out.isEmpty())
            out += QLatin1Char('|');
        out += next;
    }
    return out + QString(units - out.size(), QLatin1Char('a'));
}
