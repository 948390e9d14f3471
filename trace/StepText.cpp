#include "StepText.h"

namespace Tracing {
namespace {

QString sourceOf(const Trace& trace, int token)
{
    const SourceRange r = trace.program->tokens()[static_cast<std::size_t>(token)];
    QString source = trace.program->pattern().mid(r.from, r.to - r.from);
    if (source.size() > 30)
        source = source.left(29) + u'…';
    return u'“' + source + u'”';
}

// The unit at `position` as it reads in a sentence; the text's end has none.
QString unitAt(const QString& text, int position)
{
    if (position >= text.size())
        return QStringLiteral("文本末尾");
    const QChar c = text.at(position);
    if (c == u'\n')
        return QStringLiteral("换行符");
    if (c == u'\r')
        return QStringLiteral("回车符");
    if (c == u'\t')
        return QStringLiteral("制表符");
    if (c == u' ')
        return QStringLiteral("空格");
    return u'“' + QString(c) + u'”';
}

} // namespace

QString describeStep(const QString& text, const Trace& trace, const TraceStep& step)
{
    const QString what = sourceOf(trace, step.token);
    const QString at = QStringLiteral("（位置 %1）").arg(step.position);
    QString said;
    switch (step.action) {
    case TraceAction::CharMatched:
        said = QStringLiteral("%1 匹配了%2%3").arg(what, unitAt(text, step.position), at);
        break;
    case TraceAction::CharFailed:
        said = QStringLiteral("%1 不匹配%2%3").arg(what, unitAt(text, step.position), at);
        break;
    case TraceAction::GroupEntered:
        said = QStringLiteral("进入分组 %1").arg(what);
        break;
    case TraceAction::GroupLeft:
        said = QStringLiteral("离开分组 %1").arg(what);
        break;
    case TraceAction::AlternativeTried:
        said = QStringLiteral("尝试第%1个分支 %2").arg(step.detail).arg(what);
        break;
    case TraceAction::RepeatIteration:
        said = QStringLiteral("%1 第%2次重复").arg(what).arg(step.detail);
        break;
    case TraceAction::RepeatGivenBack:
        said = QStringLiteral("%1 退还一次重复，只保留%2次").arg(what).arg(step.detail);
        break;
    case TraceAction::EmptyIteration:
        said = QStringLiteral("%1 第%2次重复没有匹配任何字符，不再重复").arg(what).arg(step.detail);
        break;
    case TraceAction::AssertionHeld:
        said = QStringLiteral("断言 %1 成立%2").arg(what, at);
        break;
    case TraceAction::AssertionFailed:
        said = QStringLiteral("断言 %1 不成立%2").arg(what, at);
        break;
    case TraceAction::BackrefMatched:
        said = QStringLiteral("反向引用 %1 匹配%2").arg(what, at);
        break;
    case TraceAction::BackrefFailed:
        said = QStringLiteral("反向引用 %1 不匹配%2").arg(what, at);
        break;
    case TraceAction::Success:
        said = QStringLiteral("匹配成功：从位置 %1 到 %2").arg(trace.start).arg(step.position);
        break;
    case TraceAction::NoMatchHere:
        said = QStringLiteral("从位置 %1 开始的所有可能都失败了").arg(trace.start);
        break;
    }
    return step.backtrack ? QStringLiteral("回溯：") + said : said;
}

QString describeTrace(const QString& text, const Trace& trace)
{
    QString outcome;
    switch (trace.outcome) {
    case TraceOutcome::Match: {
        QString match = text.mid(trace.start, trace.matchEnd - trace.start);
        if (match.size() > 40)
            match = match.left(39) + u'…';
        outcome = QStringLiteral("匹配到“%1”").arg(match);
        break;
    }
    case TraceOutcome::NoMatch:
        outcome = QStringLiteral("在这个位置没有匹配");
        break;
    case TraceOutcome::StepLimit:
        outcome = QStringLiteral("步数超过上限，停止了");
        break;
    case TraceOutcome::Cancelled:
        outcome = QStringLiteral("已停止");
        break;
    }
    QString summary = QStringLiteral("从位置 %1 开始：%2；共 %3 步，回溯 %4 次")
                          .arg(trace.start)
                          .arg(outcome)
                          .arg(trace.totalSteps)
                          .arg(trace.backtracks);
    const int busiest = trace.busiestToken();
    if (busiest >= 0 && trace.backtracks > 0) {
        summary += QStringLiteral("，回溯最多的是 %1（%2 次）")
                       .arg(sourceOf(trace, busiest))
                       .arg(trace.tokenBacktracks[static_cast<std::size_t>(busiest)]);
    }
    if (qint64(trace.steps.size()) < trace.totalSteps)
        summary += QStringLiteral("；只保留了前 %1 步").arg(trace.steps.size());
    return summary;
}

} // namespace Tracing
