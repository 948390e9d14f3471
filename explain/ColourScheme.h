#pragma once

#include "ExpressionAnalysis.h"
#include "ExpressionTokens.h"

#include <QColor>
#include <QList>
#include <QTextCharFormat>
#include <QTextLayout>

// How the expression boxes colour an expression on their white background. Plain characters
// keep the boxes' dark red; every colour here reads on white, and on the marks below, with a
// contrast of at least 4.5 to 1.
namespace Explain {

struct TokenStyle
{
    QColor foreground;
    QColor background; // invalid: the box's own
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The parentheses of groups take their colour from their depth, so that the two ends of a
// group share a colour and its neighbours in depth differ.
inline constexpr int GroupColourCount = 6;
QColor groupColour(int depth);

TokenStyle tokenStyle(const Token& token);

// Marks laid over a token's own style: a bracket beside the caret and its partner, a bracket
// without one, and the group that a hovered back-reference refers to.
QColor bracketPairBackground();
TokenStyle unmatchedBracketStyle();
QColor referencedGroupBackground();

// A style as a character format for a QTextLayout or a QSyntaxHighlighter.
QTextCharFormat toFormat(const TokenStyle& style);

// The formats of a whole expression, in order: neighbouring tokens of one style share a range.
QList<QTextLayout::FormatRange> formatRanges(const ExpressionAnalysis& a);

} // namespace Explain
