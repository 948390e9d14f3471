/*
 * Maps tokens to colours and font styles and turns these into text formats. tokenStyle() picks a
 * style by token kind, toFormat() converts it, and formatRanges() runs both over a whole analysis,
 * keeping one format per distinct style and merging touching tokens that share one.
 */
#include "ColourScheme.h"

#include <QHash>

namespace Explain {

namespace {

constexpr QRgb LiteralColour = 0x800000; // the boxes' own text colour
constexpr QRgb EscapeColour = 0xA0522D;
constexpr QRgb ClassColour = 0x007A33;
constexpr QRgb QuantifierColour = 0x0000CC;
constexpr QRgb LazyQuantifierColour = 0x7A00B3;
constexpr QRgb AlternationColour = 0xC2185B;
constexpr QRgb AnchorColour = 0x8B008B;
constexpr QRgb BackReferenceColour = 0x006D8F;
constexpr QRgb RejectedColour = 0xB00020;
constexpr QRgb RejectedBackground = 0xFFE3E3;
constexpr QRgb GroupColours[GroupColourCount] = {0x0050B3, 0xB3006B, 0x00705E, 0x8A5A00, 0x5B3FB3, 0xB34700};

TokenStyle plain(QRgb colour, bool bold = false, bool italic = false)
{
    TokenStyle s;
    s.foreground = QColor(colour);
    s.bold = bold;
    s.italic = italic;
    return s;
}

} // namespace

QColor groupColour(int depth)
{
    // Depth 1 takes the first colour and depth 7 takes it again, since (7 - 1) % 6 is 0. Depth 0
    // or less also gets the first, which keeps the index from going negative.
    return QColor(GroupColours[(depth > 0 ? depth - 1 : 0) % GroupColourCount]);
}

TokenStyle tokenStyle(const Token& token)
{
    switch (token.kind) {
    case TokenKind::Literal:
        return plain(LiteralColour);
    case TokenKind::Escape:
        return plain(EscapeColour);
    case TokenKind::ClassEscape:
    case TokenKind::Class:
    case TokenKind::Dot:
        return plain(ClassColour);
    case TokenKind::Quantifier:
        return plain(QuantifierColour, true);
    case TokenKind::LazyQuantifier:
        return plain(LazyQuantifierColour, true, true);
    case TokenKind::GroupOpen:
    case TokenKind::GroupClose: {
        if (token.unmatched)
            return unmatchedBracketStyle();
        const bool lookahead =
            token.group == GroupKind::Lookahead || token.group == GroupKind::NegativeLookahead;
        // QColor(QRgb) ignores the alpha byte that rgb() sets, so the colour survives the round
        // trip. Italic tells a lookahead from other groups of the same depth.
        TokenStyle s = plain(groupColour(token.depth).rgb(), true, lookahead);
        return s;
    }
    case TokenKind::Alternation:
        return plain(AlternationColour, true);
    case TokenKind::Anchor:
    case TokenKind::Boundary:
        return plain(AnchorColour, true);
    case TokenKind::BackReference: {
        TokenStyle s = plain(BackReferenceColour, true);
        s.underline = true;
        return s;
    }
    case TokenKind::Rejected: {
        TokenStyle s = plain(RejectedColour);
        s.background = QColor(RejectedBackground);
        return s;
    }
    }
    return plain(LiteralColour);
}

QColor bracketPairBackground()
{
    return QColor(0xDDEEFF);
}

TokenStyle unmatchedBracketStyle()
{
    TokenStyle s = plain(0xFFFFFF, true);
    s.background = QColor(0xC62828);
    return s;
}

QColor referencedGroupBackground()
{
    return QColor(0xFFF1B0); // the boxes' match colour
}

QTextCharFormat toFormat(const TokenStyle& style)
{
    QTextCharFormat f;
    f.setForeground(style.foreground);
    // Properties the style does not set stay out of the format, which leaves the box's own in
    // force.
    if (style.background.isValid())
        f.setBackground(style.background);
    if (style.bold)
        f.setFontWeight(QFont::Bold);
    if (style.italic)
        f.setFontItalic(true);
    if (style.underline)
        f.setFontUnderline(true);
    return f;
}

QList<QTextLayout::FormatRange> formatRanges(const ExpressionAnalysis& a)
{
    // What tokenStyle() looks at, packed: a 64 KiB expression has tens of thousands of tokens
    // but only a handful of styles, each made into a format once.
    auto styleKey = [](const Token& t) {
        const bool group = t.kind == TokenKind::GroupOpen || t.kind == TokenKind::GroupClose;
        const bool lookahead = t.group == GroupKind::Lookahead || t.group == GroupKind::NegativeLookahead;
        // The kind sits from bit 8 up, unmatched is bit 7, lookahead bit 6, and the low bits hold
        // the colour index, 0 to 5. Group fields count as 0 for other kinds, so that tokens that
        // look alike share a key. Anything new that tokenStyle() looks at needs a place here, or
        // tokens would get each other's format.
        return int(t.kind) << 8 | int(group && t.unmatched) << 7 | int(group && lookahead) << 6 |
               (group && t.depth > 0 ? (t.depth - 1) % GroupColourCount : 0);
    };
    QList<QTextLayout::FormatRange> ranges;
    QHash<int, QTextCharFormat> formats;
    int previous = -1;
    for (const Token& t : a.tokens()) {
        const int key = styleKey(t);
        // Equal styles merge only when they touch. The -1 that previous starts with sends the
        // first token past this test before back() could meet an empty list.
        if (key == previous && ranges.back().start + ranges.back().length == t.begin) {
            ranges.back().length += t.end - t.begin;
            continue;
        }
        auto format = formats.find(key);
        if (format == formats.end())
            format = formats.insert(key, toFormat(tokenStyle(t)));
        ranges.append({t.begin, t.end - t.begin, *format});
        previous = key;
    }
    return ranges;
}

} // namespace Explain
