#pragma once

#include "MatchCollection.h"
#include "RegexStatus.h"
#include "RunControl.h"
#include "SubjectRanges.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>

// A translated expression compiled by PCRE2 (JIT when available, the interpreter otherwise).
class CompiledPattern;

struct CompileOutcome
{
    std::shared_ptr<const CompiledPattern> program; // null when the expression is rejected
    RegexStatus status;
};

// Translates and compiles; recently used expressions come from a small shared cache.
CompileOutcome compilePattern(const QString& pattern, bool ignoreCase, bool multiline);

// The PCRE2 pattern text and compile options of a program.
QString pcrePattern(const CompiledPattern& program);
std::uint32_t pcreOptions(const CompiledPattern& program);

struct MatchOutcome
{
    std::shared_ptr<const MatchCollection> matches; // null on failure
    RegexStatus status;
};

// Every match from left to right (global; after an empty match the search goes on one unit
// further) or the first one, within the work budget. With `fastPaths` the literal plan of the
// translation (if any) narrows or replaces PCRE2's search, and the start plan skips the
// positions where no match can begin; without, PCRE2 tries every start position. Both give
// the same matches. When `control` is given, the search reads its cancel flag wherever it reads
// its work budget (and once before it begins) and stops with RegexFailure::Cancelled once it is
// set, and writes the count of matches found so far at the same readings and at the end.
MatchOutcome findMatches(const CompiledPattern& program, const QString& subject, bool global,
                         bool fastPaths = true, RunControl* control = nullptr);

struct RangesOutcome
{
    RangeMatches found; // found.matches is null on failure
    RegexStatus status;
};

// Each range of `subject` searched as a subject of its own, exactly as findMatches would search
// a copy of it (every match of the range when global, its first one otherwise), with offsets
// in the whole subject. The ranges must be in order and must not overlap. One work budget, that
// of the whole subject, covers all of them; `control` is used as findMatches uses it.
RangesOutcome findMatchesInRanges(const CompiledPattern& program, const QString& subject,
                                  const std::vector<SubjectRange>& ranges, bool global, bool fastPaths = true,
                                  RunControl* control = nullptr);

// Which search findMatches runs for a program when fast paths are allowed.
enum class FastPath
{
    None,
    LiteralSet,
    LineLiteral,
    ClassRun,
    RunStarts, // the start scan, at the starts of runs only (StartPlan::runStartsOnly)
    StartScan
};
FastPath fastPathOf(const CompiledPattern& program);

// The work budget for a subject of `length` units: seconds of CPU time and the PCRE2 match
// limit per start position.
double workBudgetSeconds(std::int64_t length);
std::uint32_t matchLimitFor(std::int64_t length);
