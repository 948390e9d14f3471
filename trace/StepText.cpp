/*
 * Turns single steps and whole traces of a match attempt into sentences for the user. Both public
 * functions only read the Trace and build new strings: the expression is quoted through the step's
 * token, the text through positions, so `text` has to be the same one the trace was made from. The
 * wording goes through translate() in the context "StepText", and the quoted pieces are put in
 * afterwards by arg().
 */
#include "StepText.h"

#include <QCoreApplication>

namespace Tracing {
namespace {

// Quotes a token's piece of the expression. Up to 30 units stay whole; a longer piece is cut to 29
// and an ellipsis, so 31 units lose their last two. `token` must be a valid index into the
// program's tokens, as no check is made here.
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
    // A failed character step can stand at the end of the text, where `position` equals the size.
    // This test has to come before at(), which needs a valid index.
    if (position >= text.size())
        return QCoreApplication::translate("StepText", "文本末尾");
    const QChar c = text.at(position);
    // These units would show as nothing, or break the line, between quotation marks, so they are
    // named instead.
    if (c == u'\n')
        return QCoreApplication::translate("StepText", "换行符");
    if (c == u'\r')
        return QCoreApplication::translate("StepText", "回车符");
    if (c == u'\t')
        return QCoreApplication::translate("StepText", "制表符");
    if (c == u' ')
        return QCoreApplication::translate("StepText", "空格");
    return u'“' + QString(c) + u'”';
}

} // namespace

// `what` is a piece of the user's expression and may itself hold "%2". The cases therefore pass
// all their pieces in one arg() call, which does not look for markers in what it inserts; chained
// calls would replace them.
QString describeStep(const QString& text, const Trace& trace, const TraceStep& step)
{
    const QString what = sourceOf(trace, step.token);
    //: Where in the text a step happened
    const QString at = QCoreApplication::translate("StepText", "（位置 %1）").arg(step.position);
    QString said;
    // There is no default: an action added to TraceAction without a case here would give an empty
    // sentence.
    switch (step.action) {
    case TraceAction::CharMatched:
        said = QCoreApplication::translate("StepText", "%1 匹配了%2%3")
                   .arg(what, unitAt(text, step.position), at);
        break;
    case TraceAction::CharFailed:
        said = QCoreApplication::translate("StepText", "%1 不匹配%2%3")
                   .arg(what, unitAt(text, step.position), at);
        break;
    case TraceAction::GroupEntered:
        said = QCoreApplication::translate("StepText", "进入分组 %1").arg(what);
        break;
    case TraceAction::GroupLeft:
        said = QCoreApplication::translate("StepText", "离开分组 %1").arg(what);
        break;
    case TraceAction::AlternativeTried:
        // The number is made a string so that it can share the one arg() call with `what`.
        said = QCoreApplication::translate("StepText", "尝试第%1个分支 %2")
                   .arg(QString::number(step.detail), what);
        break;
    case TraceAction::RepeatIteration:
        said =
            QCoreApplication::translate("StepText", "%1 第%2次重复").arg(what, QString::number(step.detail));
        break;
    case TraceAction::RepeatGivenBack:
        said = QCoreApplication::translate("StepText", "%1 退还一次重复，只保留%2次")
                   .arg(what, QString::number(step.detail));
        break;
    case TraceAction::EmptyIteration:
        said = QCoreApplication::translate("StepText", "%1 第%2次重复没有匹配任何字符，不再重复")
                   .arg(what, QString::number(step.detail));
        break;
    case TraceAction::AssertionHeld:
        said = QCoreApplication::translate("StepText", "断言 %1 成立%2").arg(what, at);
        break;
    case TraceAction::AssertionFailed:
        said = QCoreApplication::translate("StepText", "断言 %1 不成立%2").arg(what, at);
        break;
    case TraceAction::BackrefMatched:
        said = QCoreApplication::translate("StepText", "反向引用 %1 匹配%2").arg(what, at);
        break;
    case TraceAction::BackrefFailed:
        said = QCoreApplication::translate("StepText", "反向引用 %1 不匹配%2").arg(what, at);
        break;
    case TraceAction::Success:
        // Chained arg() calls do no harm here because only numbers go in. The second position is
        // one past the match: two units matched from 3 read as 3 to 5.
        said = QCoreApplication::translate("StepText", "匹配成功：从位置 %1 到 %2")
                   .arg(trace.start)
                   .arg(step.position);
        break;
    case TraceAction::NoMatchHere:
        said = QCoreApplication::translate("StepText", "从位置 %1 开始的所有可能都失败了").arg(trace.start);
        break;
    }
    // Wrapped last, so that any action can carry the prefix; `said` is inserted as it stands,
    // markers included.
    return step.backtrack ? QCoreApplication::translate("StepText", "回溯：%1").arg(said) : said;
}

// Builds the summary from the inside out: outcome first, then the counts, then up to two additions
// that each wrap the sentence so far.
QString describeTrace(const QString& text, const Trace& trace)
{
    QString outcome;
    switch (trace.outcome) {
    case TraceOutcome::Match: {
        // matchEnd is -1 unless the outcome is a match, so it is read in this case only. A match
        // over 40 units is cut to 39 and an ellipsis.
        QString match = text.mid(trace.start, trace.matchEnd - trace.start);
        if (match.size() > 40)
            match = match.left(39) + u'…';
        outcome = QCoreApplication::translate("StepText", "匹配到“%1”").arg(match);
        break;
    }
    case TraceOutcome::NoMatch:
        outcome = QCoreApplication::translate("StepText", "在这个位置没有匹配");
        break;
    case TraceOutcome::StepLimit:
        outcome = QCoreApplication::translate("StepText", "步数超过上限，停止了");
        break;
    case TraceOutcome::Cancelled:
        outcome = QCoreApplication::translate("StepText", "已停止");
        break;
    }
    // The outcome holds the matched text: it goes in with the numbers in one arg() call, so that
    // a "%3" in that text stays as it is.
    QString summary = QCoreApplication::translate("StepText", "从位置 %1 开始：%2；共 %3 步，回溯 %4 次")
                          .arg(QString::number(trace.start), outcome, QString::number(trace.totalSteps),
                               QString::number(trace.backtracks));
    // busiestToken() gives -1 without backtracking, which must not reach the index into
    // tokenBacktracks.
    const int busiest = trace.busiestToken();
    if (busiest >= 0 && trace.backtracks > 0) {
        summary = QCoreApplication::translate("StepText", "%1，回溯最多的是 %2（%3 次）")
                      .arg(summary, sourceOf(trace, busiest),
                           QString::number(trace.tokenBacktracks[static_cast<std::size_t>(busiest)]));
    }
    // Steps past TraceOptions::keptSteps are counted but not stored: with 1,000,000 kept of
    // 2,500,000, the sentence ends by saying that only the first 1,000,000 remain.
    if (qint64(trace.steps.size()) < trace.totalSteps)
        summary = QCoreApplication::translate("StepText", "%1；只保留了前 %2 步")
                      .arg(summary, QString::number(trace.steps.size()));
    return summary;
}

} // namespace Tracing
