#pragma once

#include "CharSet.h"
#include "RegexStatus.h"

#include <QString>

#include <memory>
#include <vector>

// An expression of the dialect compiled for the step tracer: a small program of instructions
// over the engine's own syntax tree, with the source range of every construct that a step can
// name. The tracer interprets it by backtracking, written from the ECMAScript pattern
// semantics with the dialect's rule for captures in repeated groups (a capture keeps the value
// of the last iteration that set it). It is only ever used to show how a match is found; the
// engine stays the one that finds matches.
namespace Tracing {

// [from, to) in the expression, in UTF-16 units.
struct SourceRange
{
    int from = 0;
    int to = 0;

    friend bool operator==(const SourceRange&, const SourceRange&) = default;
};

struct Instruction
{
    enum class Op : std::uint8_t
    {
        Unit,            // `a`: one unit (canonical form under IgnoreCase)
        Set,             // `a`: a unit of sets()[a]
        LineStart,       // ^
        LineEnd,         // $
        WordBoundary,    // \b
        NotWordBoundary, // \B
        Backref,         // `a`: the group referred to
        GroupOpen,       // (?: for the step only
        GroupClose,      // ) of (?:
        CaptureOpen,     // `a`: the group
        CaptureClose,    // `a`: the group
        Alternation,     // `a`: alternations()[a]
        Jump,            // to `a`
        RepeatEnter,     // `a`: loops()[a]; its count starts at 0
        RepeatCheck,     // `a`: another iteration, or on past the loop
        RepeatNext,      // `a`: an iteration has ended
        LookStart,       // `a`: lookaheads()[a]
        LookEnd,         // `a`: its body matched
        Match,
    };
    Op op = Op::Match;
    int a = 0;
    int token = 0; // the construct the steps of this instruction name, in tokens()
};

struct Alternation
{
    std::vector<int> starts; // the first instruction of each alternative
    std::vector<int> tokens; // each alternative's whole source range
};

struct Loop
{
    int min = 0;
    int max = 0; // Pattern::Infinity for no upper bound
    bool greedy = true;
    int check = 0; // its RepeatCheck
    int exit = 0;  // the first instruction after it
};

struct Lookahead
{
    bool negated = false;
    int exit = 0;       // the first instruction after its LookEnd
    int wholeToken = 0; // from "(?=" to ")", for the steps that say whether it held
};

class TraceProgram
{
public:
    // The expression compiled, or the engine's rejection of it: the tracer takes exactly the
    // expressions the engine takes, under the same IgnoreCase and Multiline.
    struct Compiled
    {
        std::shared_ptr<const TraceProgram> program; // null when rejected
        RegexStatus status;
    };
    static Compiled compile(const QString& pattern, bool ignoreCase, bool multiline);

    const QString& pattern() const { return m_pattern; }
    bool ignoreCase() const { return m_ignoreCase; }
    bool multiline() const { return m_multiline; }
    int groupCount() const { return m_groupCount; }

    const std::vector<Instruction>& instructions() const { return m_instructions; }
    const std::vector<CharSet>& sets() const { return m_sets; }
    const std::vector<Alternation>& alternations() const { return m_alternations; }
    const std::vector<Loop>& loops() const { return m_loops; }
    const std::vector<Lookahead>& lookaheads() const { return m_lookaheads; }

    // Every source range a step can name; token 0 is the whole expression.
    const std::vector<SourceRange>& tokens() const { return m_tokens; }

private:
    friend class ProgramBuilder;

    QString m_pattern;
    bool m_ignoreCase = false;
    bool m_multiline = false;
    int m_groupCount = 0;
    std::vector<Instruction> m_instructions;
    std::vector<CharSet> m_sets;
    std::vector<Alternation> m_alternations;
    std::vector<Loop> m_loops;
    std::vector<Lookahead> m_lookaheads;
    std::vector<SourceRange> m_tokens;
};

} // namespace Tracing
