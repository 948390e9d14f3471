#pragma once

#include "MatchCollection.h"

#include <QString>

#include <vector>

// A replacement text of the dialect, read once for a given number of groups:
// $$ is "$", $& the match, $` the text before it, $' the text after it, $n and $nn a group
// (two digits when they name an existing group, otherwise one digit and the second as a
// literal; $0, $00 and numbers above the group count stay literal; a group that took no part
// gives nothing). Everything else is literal.
class ReplacementTemplate
{
public:
    ReplacementTemplate(const QString& replacement, int groupCount);

    // Appends the replacement for match i of `matches` to `out`.
    void appendTo(QString& out, const MatchCollection& matches, int i) const;

    // `subject` with every match of `matches` replaced.
    QString apply(const MatchCollection& matches) const;

private:
    struct Piece
    {
        enum Kind
        {
            Literal,
            Group,
            Before,
            After
        } kind;
        int a; // Literal: offset in the replacement; Group: group number (0 = the match)
        int b; // Literal: length
    };
    QString m_text;
    std::vector<Piece> m_pieces;
};
