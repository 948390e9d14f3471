/*
 * Traces one attempt of an expression at one position of a text and writes it as JSON Lines.
 * writeTrace compiles the expression, has the whole attempt recorded in memory, then sends the
 * steps to the device in chunks, with the outcome line last. An expression that does not compile
 * writes nothing to the device and comes back only as an error text with exit code 1.
 */
#include "ProbeTrace.h"

#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace probe {
namespace {

const char* actionName(Tracing::TraceAction action)
{
    using A = Tracing::TraceAction;
    // The names are part of the output format, so changing one changes what readers of the trace
    // receive. Without a default label, compilers can warn when a new action has no name here.
    switch (action) {
    case A::CharMatched:
        return "charMatched";
    case A::CharFailed:
        return "charFailed";
    case A::GroupEntered:
        return "groupEntered";
    case A::GroupLeft:
        return "groupLeft";
    case A::AlternativeTried:
        return "alternativeTried";
    case A::RepeatIteration:
        return "repeatIteration";
    case A::RepeatGivenBack:
        return "repeatGivenBack";
    case A::EmptyIteration:
        return "emptyIteration";
    case A::AssertionHeld:
        return "assertionHeld";
    case A::AssertionFailed:
        return "assertionFailed";
    case A::BackrefMatched:
        return "backrefMatched";
    case A::BackrefFailed:
        return "backrefFailed";
    case A::Success:
        return "success";
    case A::NoMatchHere:
        return "noMatchHere";
    }
    return "";
}

bool hasDetail(Tracing::TraceAction action)
{
    // For the other actions the "detail" member is left out altogether, so a reader must not
    // expect it on each step.
    return action == Tracing::TraceAction::AlternativeTried ||
           action == Tracing::TraceAction::RepeatIteration ||
           action == Tracing::TraceAction::RepeatGivenBack || action == Tracing::TraceAction::EmptyIteration;
}

// Written by hand rather than through QJsonObject: a trace has up to a million of these lines,
// and they hold numbers only.
void appendStep(QByteArray& line, qint64 number, const Tracing::Trace& trace, const Tracing::TraceStep& step)
{
    const Tracing::SourceRange range = trace.range(step);
    line += "{\"step\":" + QByteArray::number(number) + ",\"action\":\"" + actionName(step.action) +
            "\",\"range\":[" + QByteArray::number(range.from) + ',' + QByteArray::number(range.to) +
            "],\"position\":" + QByteArray::number(step.position);
    if (step.backtrack)
        line += ",\"backtrack\":true";
    if (hasDetail(step.action))
        line += ",\"detail\":" + QByteArray::number(step.detail);
    line += ",\"captures\":[";
    const std::span<const int> captures = trace.captures(step);
    // Captures lie in pairs of start and end, and a negative start marks a pair that is not set:
    // 2, 5, -1, -1 is written as [[2,5],null]. Comparing i + 1 with the size, rather than i with
    // size - 1, keeps an empty span from wrapping round to a huge unsigned bound.
    for (std::size_t i = 0; i + 1 < captures.size(); i += 2) {
        if (i)
            line += ',';
        if (captures[i] < 0)
            line += "null";
        else
            line += '[' + QByteArray::number(captures[i]) + ',' + QByteArray::number(captures[i + 1]) + ']';
    }
    line += "]}\n";
}

QJsonObject outcomeJson(const Tracing::Trace& trace, const QString& text)
{
    QJsonObject outcome;
    switch (trace.outcome) {
    case Tracing::TraceOutcome::Match: {
        QJsonArray submatches;
        for (std::size_t i = 0; i + 1 < trace.matchCaptures.size(); i += 2) {
            const int from = trace.matchCaptures[i];
            // Pairs hold start and end while mid() takes a length, so 2, 5 takes 3 characters from
            // position 2. The sign is tested first so that an unset group becomes null and not an
            // empty string.
            submatches.append(from < 0 ? QJsonValue(QJsonValue::Null)
                                       : QJsonValue(text.mid(from, trace.matchCaptures[i + 1] - from)));
        }
        outcome = {{QStringLiteral("outcome"), QStringLiteral("match")},
                   {QStringLiteral("index"), trace.start},
                   {QStringLiteral("value"), text.mid(trace.start, trace.matchEnd - trace.start)},
                   {QStringLiteral("submatches"), submatches}};
        break;
    }
    case Tracing::TraceOutcome::NoMatch:
        outcome = {{QStringLiteral("outcome"), QStringLiteral("noMatch")},
                   {QStringLiteral("start"), trace.start}};
        break;
    case Tracing::TraceOutcome::StepLimit:
        outcome = {{QStringLiteral("outcome"), QStringLiteral("stepLimit")},
                   {QStringLiteral("start"), trace.start}};
        break;
    case Tracing::TraceOutcome::Cancelled:
        outcome = {{QStringLiteral("outcome"), QStringLiteral("cancelled")},
                   {QStringLiteral("start"), trace.start}};
        break;
    }
    // The members common to all outcomes go in after the switch, because each case assigns a whole
    // new object and would discard them.
    outcome.insert(QStringLiteral("steps"), trace.totalSteps);
    outcome.insert(QStringLiteral("backtracks"), trace.backtracks);
    const int busiest = trace.busiestToken();
    // A negative number means no token to report. It must be ruled out before the casts below,
    // which would turn it into a huge index; the same number then picks both the source range and
    // the count.
    if (busiest >= 0) {
        const Tracing::SourceRange range = trace.program->tokens()[std::size_t(busiest)];
        outcome.insert(
            QStringLiteral("busiest"),
            QJsonObject{{QStringLiteral("range"), QJsonArray{range.from, range.to}},
                        {QStringLiteral("backtracks"), trace.tokenBacktracks[std::size_t(busiest)]}});
    }
    return outcome;
}

} // namespace

TraceWritten writeTrace(const TraceRun& run, QIODevice& out)
{
    TraceWritten written;
    const Tracing::TraceProgram::Compiled compiled =
        Tracing::TraceProgram::compile(run.pattern, run.ignoreCase, run.multiline);
    if (!compiled.program) {
        written.exitCode = 1;
        written.error = describeRejection(compiled.status);
        return written;
    }
    // The start is passed on without a check here; traceMode makes sure that it lies within the
    // text before it calls.
    const Tracing::Trace trace = Tracing::traceAt(compiled.program, run.text, run.start, run.options);
    QByteArray chunk;
    qint64 number = 0;
    for (const Tracing::TraceStep& step : trace.steps) {
        // Incremented before use, so the first step written is number 1.
        appendStep(chunk, ++number, trace, step);
        // Sends the chunk once it exceeds 65536 bytes. This spares a write per step and keeps the
        // text held in memory to little more than that, however long the trace is.
        if (chunk.size() > 1 << 16) {
            out.write(chunk);
            chunk.clear();
        }
    }
    // The steps still in the chunk leave together with the outcome. The compact form has no line
    // breaks, which keeps the outcome on one line.
    chunk += QJsonDocument(outcomeJson(trace, run.text)).toJson(QJsonDocument::Compact) + '\n';
    out.write(chunk);
    // A step limit or a cancelled run gives 1 with an empty error, since the outcome line already
    // names the reason.
    written.exitCode =
        trace.outcome == Tracing::TraceOutcome::Match || trace.outcome == Tracing::TraceOutcome::NoMatch ? 0
                                                                                                         : 1;
    return written;
}

} // namespace probe
