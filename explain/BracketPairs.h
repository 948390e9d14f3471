#pragma once

#include "ExpressionAnalysis.h"

namespace Explain {

// A bracket of the expression and its partner: ( and ) of a group, [ and ] of a class, { and }
// of a quantifier. Brackets that are ordinary characters (a "(" in a class, a "{" that is no
// quantifier, anything in the rejected part) are not brackets here.
struct BracketMark
{
    int position = -1; // the bracket; -1 when there is none
    int partner = -1;  // its partner; -1 when it has none
    // The bracket is an error: a "(" or "[" the expression ends before closing, a ")" that
    // closes nothing. A bracket whose partner lies beyond a fault has no partner and is not
    // an error of its own.
    bool unmatched = false;
};

// The bracket at `offset`, if the character there is one.
BracketMark bracketAt(const ExpressionAnalysis& a, int offset);

// The bracket beside a caret at `caret`: the character before the caret first, then the one
// after it.
BracketMark bracketBeside(const ExpressionAnalysis& a, int caret);

} // namespace Explain
