#include "ReplaceRun.h"

namespace {

// The engine's message, with the position of the fault when the message does not give it.
QString describeRejection(const RegexStatus& status)
{
    QString text = status.message;
    if (status.position >= 0) {
        const QString where = QStringLiteral("第%1个字符").arg(status.position + 1);
        if (!text.contains(where))
            text += (text.isEmpty() ? QString() : QStringLiteral("，")) + where;
    }
    return text;
}

} // namespace

ReplaceOutcome ReplaceRun(RegexRunner& runner, const ReplaceInputs& inputs)
{
    runner.Create(inputs.pattern, inputs.ignoreCase, inputs.multiline, inputs.global);
    ReplaceOutcome out;
    out.result = runner.Replace(inputs.text, inputs.replacement);
    const RegexStatus failure = runner.LastFailure();
    switch (failure.kind) {
    case RegexFailure::Syntax:
        out.header = QStringLiteral("替换结果 - 表达式错误：") + describeRejection(failure);
        out.colour = ReplaceOutcome::Red;
        break;
    case RegexFailure::Budget:
        out.header = QStringLiteral("替换结果 - 匹配超时：表达式过于复杂");
        out.colour = ReplaceOutcome::Red;
        break;
    case RegexFailure::None:
    case RegexFailure::Engine:
        out.header = QStringLiteral("替换结果");
        out.colour = ReplaceOutcome::Black;
        break;
    }
    if (!failure.ok())
        out.result.clear();
    return out;
}
