#pragma once

#include "Trace.h"

#include <QString>

class QIODevice;

// The trace mode of tarsel-probe, kept apart from its main() so that tests drive it directly.
namespace probe {

struct TraceRun
{
    QString pattern;
    QString text;
    bool ignoreCase = false;
    bool multiline = false;
    int start = 0;
    Tracing::TraceOptions options;
};

struct TraceWritten
{
    int exitCode = 0; // 0: the attempt ended (match or not); 1: rejected or stopped
    QString error;    // why, for a rejected expression
};

// Writes one JSON object per kept step of the attempt at run.start,
//   {"step", "action", "range": [from, to], "position", "captures": [[from, to] or null, …]}
// with "backtrack": true on a step that resumes a choice and "detail" for an alternative's or an
// iteration's number, then one line with the outcome:
//   {"outcome": "match", "index", "value", "submatches", …}, {"outcome": "noMatch", …} or
//   {"outcome": "stepLimit", …}, each with "steps", "backtracks" and, after any backtracking,
//   "busiest": {"range", "backtracks"} (the construct where the most choices were resumed).
TraceWritten writeTrace(const TraceRun& run, QIODevice& out);

} // namespace probe
