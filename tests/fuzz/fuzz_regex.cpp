// libFuzzer target: expression, options, subject and replacement from the fuzzer's bytes,
// through RegexRunner as the search and replace pages use it, and the expression through the
// explanation as the expression boxes read it: its tokens must tile the expression and it must
// be rejected exactly where the engine rejects it.
//
// Input layout: byte 0 holds the options (bit 0 ignore case, bit 1 multiline, bit 2 global);
// the rest is UTF-16 code units (little endian, so lone surrogates and NUL occur) split at the
// first two U+FFFF units into expression, subject and replacement.
#include "BracketPairs.h"
#include "ExplanationText.h"
#include "ExpressionAnalysis.h"
#include "RegexEngine.h"
#include "RegexRunner.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::uint8_t options = data[0];
    QString units;
    for (std::size_t i = 1; i + 1 < size; i += 2)
        units.append(QChar(static_cast<char16_t>(data[i] | (data[i + 1] << 8))));

    const qsizetype first = units.indexOf(QChar(0xFFFF));
    const qsizetype second = first < 0 ? -1 : units.indexOf(QChar(0xFFFF), first + 1);
    const QString pattern = first < 0 ? units : units.left(first);
    const QString subject =
        first < 0 ? QString() : units.mid(first + 1, second < 0 ? -1 : second - first - 1);
    const QString replacement = second < 0 ? QStringLiteral("[$1|$&]") : units.mid(second + 1);

    RegexRunner runner;
    runner.Create(pattern, options & 1, options & 2, options & 4);
    const int count = runner.Execute(subject);
    const int groups = runner.SubMatchCount();
    for (int i = 0; i <= count + 1; ++i) {
        (void)runner.MatchText(i);
        (void)runner.MatchStart(i);
        for (int j = 0; j <= groups + 1; ++j)
            (void)runner.SubMatchText(i, j);
    }
    (void)runner.Replace(subject, replacement);

    Explain::ExplainOptions explainOptions;
    explainOptions.ignoreCase = options & 1;
    explainOptions.multiline = options & 2;
    Explain::ExpressionAnalysis a = Explain::ExpressionAnalysis::of(pattern, explainOptions);
    RegexEngine engine;
    engine.setIgnoreCase(options & 1);
    engine.setMultiline(options & 2);
    engine.setPattern(pattern);
    const RegexStatus status = engine.check();
    if (!status.ok() && !a.rejected())
        a.rejectFrom(status.position, status.message);
    if (a.rejected() == status.ok() || (a.rejected() && a.rejectionPosition() != status.position))
        __builtin_trap();
    int at = 0;
    for (std::size_t i = 0; i < a.tokens().size(); ++i) {
        const Explain::Token& t = a.tokens()[i];
        if (t.begin != at || t.end <= t.begin || a.tokenAt(t.begin) != int(i))
            __builtin_trap();
        at = t.end;
        (void)Explain::tokenTip(a, int(i));
    }
    if (at != pattern.size())
        __builtin_trap();
    for (std::size_t line = 0; line < a.lines().size(); ++line)
        (void)Explain::lineText(a, int(line));
    for (int caret = 0; caret <= pattern.size(); ++caret) {
        const Explain::BracketMark mark = Explain::bracketBeside(a, caret);
        if (mark.partner >= 0 && Explain::bracketAt(a, mark.partner).partner != mark.position)
            __builtin_trap();
    }
    return 0;
}
