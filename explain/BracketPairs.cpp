/*
 * Finds the bracket at an offset by asking the analysis which token covers it and reading the
 * pairing from that token, instead of counting characters. The caret lookup is two such queries,
 * the first hit winning. A mark whose position is -1 means no bracket.
 */
#include "BracketPairs.h"

namespace Explain {

BracketMark bracketAt(const ExpressionAnalysis& a, int offset)
{
    const int index = a.tokenAt(offset);
    if (index < 0)
        return {};
    const Token& t = a.tokens()[std::size_t(index)];
    const QString& p = a.pattern();
    BracketMark mark;
    switch (t.kind) {
    case TokenKind::GroupOpen:
    case TokenKind::GroupClose:
        if (offset != t.begin)
            return {}; // the "?:" of "(?:"
        mark.position = offset;
        mark.partner = t.partner >= 0 ? a.tokens()[std::size_t(t.partner)].begin : -1;
        mark.unmatched = t.unmatched;
        return mark;
    case TokenKind::Class: {
        // Only a closed class has its ] at end - 1; in an unclosed one that place holds an
        // ordinary character.
        const bool closed = t.line >= 0 && !a.lines()[std::size_t(t.line)].unclosed;
        if (offset == t.begin) {
            mark.position = offset;
            mark.partner = closed ? t.end - 1 : -1;
            mark.unmatched = t.unmatched;
            return mark;
        }
        if (closed && offset == t.end - 1) {
            mark.position = offset;
            mark.partner = t.begin;
            return mark;
        }
        return {};
    }
    case TokenKind::Quantifier:
    case TokenKind::LazyQuantifier: {
        // *, + and ? have no braces. In "a{2,3}?" the search finds } at 5, short of the lazy ? at
        // 6.
        if (p.at(t.begin) != u'{')
            return {};
        const int close = static_cast<int>(p.indexOf(QLatin1Char('}'), t.begin));
        if (offset == t.begin)
            return {offset, close, false};
        if (offset == close)
            return {offset, t.begin, false};
        return {};
    }
    default:
        return {};
    }
}

BracketMark bracketBeside(const ExpressionAnalysis& a, int caret)
{
    if (caret > 0) {
        const BracketMark before = bracketAt(a, caret - 1);
        if (before.position >= 0)
            return before;
    }
    return bracketAt(a, caret);
}

} // namespace Explain
