#include "RegexStatus.h"

QString describeRejection(const RegexStatus& status)
{
    if (status.position < 0)
        return status.message;
    return QStringLiteral("第%1个字符处").arg(status.position + 1) + status.message;
}

std::optional<QString> describeFailure(const RegexStatus& status)
{
    switch (status.kind) {
    case RegexFailure::Syntax:
        return QStringLiteral("表达式错误：") + describeRejection(status);
    case RegexFailure::Budget:
        return QStringLiteral("匹配超时：表达式过于复杂");
    case RegexFailure::Cancelled:
        return QStringLiteral("已停止");
    case RegexFailure::None:
    case RegexFailure::Engine:
        break;
    }
    return std::nullopt;
}

RunCaption progressCaption(const QString& title, qint64 found)
{
    return {title + QStringLiteral(" - 正在匹配… 已找到%1项").arg(found), false};
}

std::optional<RunCaption> failureCaption(const QString& title, const RegexStatus& status)
{
    if (const std::optional<QString> failure = describeFailure(status))
        return RunCaption{title + QStringLiteral(" - ") + *failure, true};
    return std::nullopt;
}
