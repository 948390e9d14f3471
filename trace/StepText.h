#pragma once

#include "Trace.h"

#include <QString>

namespace Tracing {

// What a step did, in the window's words: "“a+” 第2次重复", "“b” 匹配了“b”（第3个字符处）",
// "回溯：“a+” 退还一次重复，只保留1次".
QString describeStep(const QString& text, const Trace& trace, const TraceStep& step);

// The summary of a trace: where it started, its outcome, its steps and backtracks, and the
// construct where the most choices were resumed.
QString describeTrace(const QString& text, const Trace& trace);

} // namespace Tracing
