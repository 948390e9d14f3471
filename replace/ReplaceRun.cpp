#include "ReplaceRun.h"

ReplaceOutcome ReplaceRun(RegexRunner& runner, const ReplaceInputs& inputs)
{
    runner.Create(inputs.pattern, inputs.ignoreCase, inputs.multiline, inputs.global);
    ReplaceOutcome out;
    out.result = runner.Replace(inputs.text, inputs.replacement);
    const RegexStatus failure = runner.LastFailure();
    switch (failure.kind) {
    case RegexFailure::Syntax:
        out.header = QStringLiteral("替换结果 - 表达式错误：") + DescribeRejection(failure);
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
