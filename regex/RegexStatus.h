#pragma once

#include <QString>

// Why the last execution or replacement of an engine gave no result.
enum class RegexFailure {
    None,    // the run completed (possibly with no match)
    Syntax,  // the expression is not valid in the dialect
    Budget,  // the run gave up because it exceeded its work budget
    Engine,  // the engine could not be made or failed internally
};

struct RegexStatus
{
    RegexFailure kind = RegexFailure::None;
    int position = -1;  // 0-based UTF-16 offset into the expression, for Syntax
    QString message;    // short Chinese message for the user, e.g. "第5个字符处缺少 )"

    bool ok() const { return kind == RegexFailure::None; }
};

// The message for the user: the engine's message, followed by the position of the fault
// ("第N个字符", 1-based) when there is one and the message does not already say it.
QString DescribeRejection(const RegexStatus& status);
