/*
 * Builds the user's texts from a status in layers: failureCaption puts the title before
 * describeFailure, which takes the wording of a syntax error from describeRejection.
 */
#include "RegexStatus.h"

#include <QCoreApplication>

QString describeRejection(const RegexStatus& status)
{
    // Offset 0 is shown as place 1. Both values go into one arg call, so a "%1" or "%2" inside the
    // message is not taken for a placeholder.
    if (status.position < 0)
        return status.message;
    //: %1 is the 1-based place of a character in the expression, %2 what is wrong there.
    return QCoreApplication::translate("RegexStatus", "第%1个字符处%2")
        .arg(QString::number(status.position + 1), status.message);
}

std::optional<QString> describeFailure(const RegexStatus& status)
{
    switch (status.kind) {
    case RegexFailure::Syntax:
        return QCoreApplication::translate("RegexStatus", "表达式错误：%1").arg(describeRejection(status));
    case RegexFailure::Budget:
        return QCoreApplication::translate("RegexStatus", "匹配超时：表达式过于复杂");
    case RegexFailure::Cancelled:
        return QCoreApplication::translate("RegexStatus", "已停止");
    case RegexFailure::None:
    case RegexFailure::Engine:
        break;
    }
    return std::nullopt;
}

RunCaption progressCaption(const QString& title, qint64 found)
{
    // arg applies to the translated part only, so a "%1" in the title stays as it is.
    return {title + QCoreApplication::translate("RegexStatus", " - 正在匹配… 已找到%1项").arg(found), false};
}

std::optional<RunCaption> failureCaption(const QString& title, const RegexStatus& status)
{
    if (const std::optional<QString> failure = describeFailure(status))
        return RunCaption{title + QStringLiteral(" - ") + *failure, true};
    return std::nullopt;
}
