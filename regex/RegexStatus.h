#pragma once

#include <QString>

#include <optional>

// Why the last execution or replacement of an engine gave no result.
enum class RegexFailure
{
    None,      // the run completed (possibly with no match)
    Syntax,    // the expression is not valid in the dialect
    Budget,    // the run gave up because it exceeded its work budget
    Engine,    // the engine could not be made or failed internally
    Cancelled, // the run was stopped from outside through its cancel flag
};

struct RegexStatus
{
    RegexFailure kind = RegexFailure::None;
    int position = -1; // 0-based UTF-16 offset into the expression, for Syntax; -1: no one place
    // Short Chinese message for the user, without the place: it reads on after "第N个字符处",
    // which describeRejection puts before it ("缺少 )", "的量词前没有可重复的内容").
    QString message;

    bool ok() const { return kind == RegexFailure::None; }
};

// The description of a failure for the user, the one place where the position is written out:
// "第N个字符处" (1-based) followed by the message when there is a position, the message alone
// otherwise.
QString describeRejection(const RegexStatus& status);

// What a run that a failure stopped says of it: a rejected expression ("表达式错误：" and its
// description), a budget stop ("匹配超时：表达式过于复杂") or a stop from outside ("已停止").
// std::nullopt for a run that
// completed or whose engine could not be made, of which the caller says what it says.
std::optional<QString> describeFailure(const RegexStatus& status);

// What a page's header says after a run, and whether it says it as a warning.
struct RunCaption
{
    QString text;
    bool warning = false;

    friend bool operator==(const RunCaption&, const RunCaption&) = default;
};

// The header of a run that a failure stopped, shared by the search and the replace page:
// "<title> - " and describeFailure, as a warning. std::nullopt where describeFailure has
// nothing to say: the page words that header itself.
std::optional<RunCaption> failureCaption(const QString& title, const RegexStatus& status);

// The header of a run still in progress: "<title> - 正在匹配… 已找到N项", not a warning.
RunCaption progressCaption(const QString& title, qint64 found);
