#pragma once

#include "TraceProgram.h"

#include <QtGlobal>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct RunControl;

namespace Tracing {

// What one step of the matcher did.
enum class TraceAction : std::uint8_t
{
    CharMatched,      // a character, class or "." took the unit at `position`
    CharFailed,       // … did not (or the text ended there)
    GroupEntered,     // "(", "(?:" or a lookahead's "(?=" / "(?!"
    GroupLeft,        // the ")" of a group; a capture now holds its text
    AlternativeTried, // `detail`: which alternative, from 1
    RepeatIteration,  // a quantifier begins an iteration; `detail`: its number, from 1
    RepeatGivenBack,  // a greedy quantifier stops after `detail` iterations and lets the rest try
    EmptyIteration,   // an iteration beyond the minimum matched nothing, and so fails
    AssertionHeld,    // ^ $ \b \B or a whole lookahead
    AssertionFailed,
    BackrefMatched, // also for a group that has not taken part: it matches the empty string
    BackrefFailed,
    Success,     // the whole expression matched; `position` is the end of the match
    NoMatchHere, // every way from this start has failed
};

struct TraceStep
{
    TraceAction action = TraceAction::Success;
    // The step resumes a choice left earlier: the next alternative, an iteration given back, a
    // lazy quantifier's one more iteration.
    bool backtrack = false;
    int token = 0;    // the construct acting, in TraceProgram::tokens()
    int position = 0; // where in the text it acts
    int detail = 0;
    int captures = 0; // the captures as they stand after the step, in Trace::captureSnapshots
};

struct TraceOptions
{
    // Steps kept for showing; those beyond are counted into the summary only.
    qint64 keptSteps = 1'000'000;
    // The attempt stops here, its summary saying where the steps piled up.
    qint64 stepLimit = 10'000'000;
};

enum class TraceOutcome : std::uint8_t
{
    Match,
    NoMatch,   // no match begins at this start
    StepLimit, // stopped by TraceOptions::stepLimit
    Cancelled, // stopped through the RunControl's cancel flag
};

// One attempt of the expression from one start position, step by step.
struct Trace
{
    std::shared_ptr<const TraceProgram> program;
    int start = 0;
    TraceOutcome outcome = TraceOutcome::NoMatch;
    int matchEnd = -1;                   // Match: the end of the match
    std::vector<int> matchCaptures;      // Match: from and to of each group, -1 for one unset
    std::vector<TraceStep> steps;        // the first keptSteps steps; step n is steps[n - 1]
    std::vector<int> captureSnapshots;   // 2 × groupCount values per snapshot
    qint64 totalSteps = 0;               // kept or not
    qint64 backtracks = 0;               // steps that resumed a choice
    std::vector<qint64> tokenBacktracks; // [token]: how many of them resumed a choice there

    // From and to of each group after `step` (-1 for one that has not taken part).
    std::span<const int> captures(const TraceStep& step) const;
    SourceRange range(const TraceStep& step) const;
    // The construct where the most choices were resumed; -1 when there was no backtracking.
    int busiestToken() const;
};

// Traces the attempt that starts at `start` (0 ≤ start ≤ text.size()). `control`, when given,
// stops it through its cancel flag, read every few thousand steps.
Trace traceAt(const std::shared_ptr<const TraceProgram>& program, const QString& text, int start,
              const TraceOptions& options = {}, const RunControl* control = nullptr);

// Start positions tried one after another from `from`, as the engine looks for the next match
// (lastIndex): the trace of the first start that matches, or of the last one tried when none
// does or when the steps or the cancel flag stopped the scan. The step limit holds for the scan
// as a whole.
struct ScanTrace
{
    Trace trace;
    int startsTried = 0;
    qint64 totalSteps = 0;
};
ScanTrace traceScan(const std::shared_ptr<const TraceProgram>& program, const QString& text, int from,
                    const TraceOptions& options = {}, const RunControl* control = nullptr);

} // namespace Tracing
