// libFuzzer target: the step tracer against the engine. Expression, options and subject from
// the fuzzer's bytes (laid out as for fuzz_regex); wherever the engine answers and the tracer
// ends within its step limit, the traced first match must be the engine's, range and captures.
//
// Input layout: byte 0 holds the options (bit 0 ignore case, bit 1 multiline); the rest is
// UTF-16 code units (little endian) split at the first U+FFFF unit into expression and subject.
#include "RegexEngine.h"
#include "Trace.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const bool ignoreCase = data[0] & 1;
    const bool multiline = data[0] & 2;
    QString units;
    for (std::size_t i = 1; i + 1 < size; i += 2)
        units.append(QChar(static_cast<char16_t>(data[i] | (data[i + 1] << 8))));
    const qsizetype split = units.indexOf(QChar(0xFFFF));
    const QString pattern = split < 0 ? units : units.left(split);
    const QString subject = split < 0 ? QString() : units.mid(split + 1);

    const Tracing::TraceProgram::Compiled compiled =
        Tracing::TraceProgram::compile(pattern, ignoreCase, multiline);
    RegexEngine engine;
    engine.setIgnoreCase(ignoreCase);
    engine.setMultiline(multiline);
    engine.setPattern(pattern);
    const std::shared_ptr<const MatchCollection> matches = engine.execute(subject);
    if (!matches) {
        if (engine.lastStatus().kind == RegexFailure::Syntax && compiled.program)
            __builtin_trap();
        return 0;
    }
    if (!compiled.program)
        __builtin_trap();

    const Tracing::ScanTrace scan = Tracing::traceScan(compiled.program, subject, 0, {10'000, 200'000});
    const Tracing::Trace& trace = scan.trace;
    if (trace.outcome == Tracing::TraceOutcome::StepLimit)
        return 0;
    if ((trace.outcome == Tracing::TraceOutcome::Match) != (matches->count() > 0))
        __builtin_trap();
    if (matches->count() == 0)
        return 0;
    if (trace.start != matches->start(0) || trace.matchEnd != matches->end(0))
        __builtin_trap();
    for (int g = 1; g <= matches->groupCount(); ++g) {
        const auto k = std::size_t(2 * (g - 1));
        const int from = matches->participated(0, g) ? matches->start(0, g) : -1;
        const int to = matches->participated(0, g) ? matches->end(0, g) : -1;
        if (trace.matchCaptures[k] != from || trace.matchCaptures[k + 1] != to)
            __builtin_trap();
    }
    return 0;
}
