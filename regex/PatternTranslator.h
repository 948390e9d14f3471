#pragma once

#include "CharSet.h"
#include "PatternAst.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

// Turns a parsed expression into an equivalent PCRE2 pattern (16-bit code units, no UTF).
//
// What PCRE2 does differently is written out explicitly: `.`, \s, the multiline anchors and
// IgnoreCase for non-ASCII units become classes and lookarounds; a quantified group that can
// match the empty string gets a hidden empty group and a callout that rejects an empty
// iteration after the minimum count; IgnoreCase backreferences that may hold non-ASCII text
// are compared by a callout. Where such a group must be written twice (its mandatory and its
// optional iterations), each capturing group inside it gets one PCRE2 group per copy.
namespace Pattern {

// Callouts used in the emitted pattern, as (?C"<letter><number>"):
//   E<h>  fail when the iteration that started with hidden group h is empty
//   D     a work-budget check only
//   B<k>  backreference k: compare (folded under IgnoreCase) and remember the length to consume
//   b     consume one more unit of the backreference in progress while any is left
// Every callout also counts towards the work-budget check.
// Shapes of expression that the matcher runs without trying PCRE2 at every start position.
struct LiteralPlan
{
    enum class Kind
    {
        None,
        // The whole expression is an alternation of `literals` (two to 64, none empty), tried
        // in order at each position; capturing groups around it capture the whole match. No
        // PCRE2 call is needed.
        LiteralSet,
        // Multiline: every match starts at a line start and contains literals[0], reached
        // from the start without crossing a line terminator. PCRE2 runs only at the starts of
        // lines that hold the literal.
        LineLiteral,
        // The whole expression is one unit of `units` repeated greedily once or more (`\d+`,
        // `[^,]+`, `.+`), inside groups or not: every match is a longest run of such units,
        // and capturing groups around it capture the whole match. No PCRE2 call is needed.
        ClassRun,
    };
    Kind kind = Kind::None;
    std::vector<QString> literals;
    CharSet units; // ClassRun: the units of a run (closed under IgnoreCase)
};

// Where a match can begin, worked out from the tree so that the matcher can skip start
// positions itself. PCRE2's own start-of-match optimisations (first and required code units,
// minimum length) are switched off: in the PCRE2 10.42 that Debian 12 ships they lose matches
// for expressions with an empty alternative or a lookahead before a repeated item, in the
// interpreter and in the JIT alike.
struct StartPlan
{
    // False when a match can begin with any unit or with nothing at all (the expression can
    // match the empty string): every start position is tried.
    bool scan = false;
    CharSet first;     // the units a match can begin with (closed under IgnoreCase)
    QString prefix;    // every match begins with this text (compared folded under IgnoreCase)
    QString required;  // empty, or one unit that every match contains
    int minLength = 0; // no match is shorter (units)
    // Every match begins with a run of units of `first` repeated at least `runMin` times and
    // without an upper bound, followed by a unit of `runFollow`, which holds none of them
    // (`\d+-\d`, `(\w+)@`); nothing after the run can tell where it began (no backreference
    // to a group around it). So a match holds the whole rest of the run it begins in, and one
    // that begins inside a run implies one that begins a unit earlier: only the first position
    // of a search and the starts of runs that a unit of `runFollow` ends can begin the
    // leftmost match.
    bool runStartsOnly = false;
    int runMin = 0;
    CharSet runFollow;
};

struct Translation
{
    QString pcre;
    bool caseless = false; // compile with PCRE2_CASELESS (ASCII letters only, see the .cpp)
    bool callouts = false;
    int userGroups = 0;
    int pcreGroups = 0;
    // [n] for user group n (index 0 unused): its PCRE2 groups in pattern order. The copy set
    // last holds the group's value (see latestCopy in Matcher.cpp). Empty when no copy was
    // written.
    std::vector<std::vector<int>> copies;
    bool identityGroups = true; // user group n is PCRE2 group n, and there are no others
    // [k] for callout B<k>: the PCRE2 groups of the referenced user group, and whether the
    // text is compared under IgnoreCase.
    struct CalloutReference
    {
        std::vector<int> copies;
        bool folded = false;
    };
    std::vector<CalloutReference> calloutReferences;
    LiteralPlan plan;
    StartPlan start;
};

// The units a class node matches (folded for IgnoreCase, negation applied).
CharSet classUnits(const Node& n, bool ignoreCase);

// The units a node that consumes exactly one unit matches: a character (with its case partners
// under IgnoreCase), a class or the dot; nothing for any other node.
std::optional<CharSet> unitSet(const Node& n, bool ignoreCase);

// Finds the literal shapes above in an analysed tree.
LiteralPlan planLiterals(const Node& root, bool ignoreCase, bool multiline);

// Works out the StartPlan of an analysed tree.
StartPlan planStart(const Node& root, bool ignoreCase);

std::variant<Translation, SyntaxError> translate(const QString& pattern, bool ignoreCase, bool multiline);

} // namespace Pattern
