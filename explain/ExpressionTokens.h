#pragma once

#include <cstdint>

// The pieces of an expression as the engine's parser reads them, for colouring, bracket marks
// and hover texts.
namespace Explain {

enum class TokenKind : std::uint8_t
{
    Literal,        // a character that stands for itself: a, 中, a "{" that is no quantifier
    Escape,         // one character written with a backslash: \n \x41 \u4e00 \101 \. \cJ
    ClassEscape,    // \d \D \w \W \s \S outside a character class
    Class,          // a whole character class, [ to ]
    Dot,            // .
    Quantifier,     // * + ? {n} {n,} {n,m}: as many as possible
    LazyQuantifier, // the same followed by ?: as few as possible
    GroupOpen,      // ( (?: (?= (?!
    GroupClose,     // )
    Alternation,    // |
    Anchor,         // ^ $
    Boundary,       // \b \B
    BackReference,  // \1 … when that group exists
    Rejected,       // from the place the engine rejects to the end
};

enum class GroupKind : std::uint8_t
{
    None,
    Capture,           // ( )
    NonCapture,        // (?: )
    Lookahead,         // (?= )
    NegativeLookahead, // (?! )
};

struct Token
{
    int begin = 0; // offsets in the expression, end exclusive
    int end = 0;
    TokenKind kind = TokenKind::Literal;
    GroupKind group = GroupKind::None; // for GroupOpen and GroupClose
    // A "(" or "[" that the expression ends before closing, or a ")" that closes nothing.
    bool unmatched = false;
    int depth = 0;    // for GroupOpen and GroupClose: 1 for an outermost group, 2 inside it…
    int number = 0;   // capturing group: its sub-match number; back-reference: the group's
    int partner = -1; // for GroupOpen and GroupClose: the index of the other parenthesis
    int line = -1;    // the explanation line that describes it; -1 for a bar or rejected part
};

} // namespace Explain
