#pragma once

#include "CharSet.h"

#include <span>

// IgnoreCase of the dialect: two units are equal when their canonical forms are equal. The
// canonical form of a unit is its full upper-case mapping when that is a single unit and does
// not turn a non-ASCII unit into an ASCII one; otherwise the unit itself. The mapping is the
// reference engine's own (regex/unicode/UnicodeTables.inc, generated from Node), so that
// letters newer than Qt's Unicode data fold alike.
namespace CaseFolding {

char16_t canonical(char16_t c);

// Every unit whose canonical form equals that of `c`, `c` included, in ascending order.
std::span<const char16_t> equivalents(char16_t c);

// True when some other unit is equal to `c` under IgnoreCase.
inline bool hasPartners(char16_t c)
{
    return equivalents(c).size() > 1;
}

// Adds to `set` every unit equal under IgnoreCase to one of its members.
void close(CharSet& set);

// The non-ASCII units that have partners (for which PCRE2's own caseless matching, limited
// to ASCII here, is not enough).
const CharSet& nonAsciiWithPartners();

} // namespace CaseFolding
