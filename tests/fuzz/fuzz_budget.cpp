// libFuzzer target: the work budget holds for every expression on long subjects. A run that
// uses more than twice its budget of CPU time is a failure (the process aborts, and libFuzzer
// keeps the input).
//
// Input layout: byte 0 holds the options (bit 0 ignore case, bit 1 multiline, bit 2 global);
// byte 1 picks the subject's length, 10,000 to 100,000 units; the rest is UTF-16 code units
// (little endian) split at the first U+FFFF into the expression and a piece of text that is
// repeated to the subject's length ("ab" when empty).
#include "Matcher.h"
#include "RegexEngine.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::uint8_t options = data[0];
    const qsizetype length = 10'000 + static_cast<qsizetype>(data[1]) * 90'000 / 255;
    QString units;
    for (std::size_t i = 2; i + 1 < size; i += 2)
        units.append(QChar(static_cast<char16_t>(data[i] | (data[i + 1] << 8))));
    const qsizetype cut = units.indexOf(QChar(0xFFFF));
    const QString pattern = cut < 0 ? units : units.left(cut);
    QString piece = cut < 0 ? QString() : units.mid(cut + 1);
    if (piece.isEmpty())
        piece = QStringLiteral("ab");
    QString subject;
    subject.reserve(length);
    while (subject.size() < length)
        subject += piece;
    subject.truncate(length);

    RegexEngine engine;
    engine.setIgnoreCase(options & 1);
    engine.setMultiline(options & 2);
    engine.setGlobal(options & 4);
    engine.setPattern(pattern);
    if (!engine.check().ok())
        return 0;
    const double start = threadCpuSeconds();
    (void)engine.execute(subject);
    const double used = threadCpuSeconds() - start;
    const double budget = workBudgetSeconds(subject.size());
    if (used > 2 * budget) {
        std::fprintf(stderr, "the work budget of %.2f s was escaped: %.2f s of CPU on %lld units\n", budget,
                     used, static_cast<long long>(subject.size()));
        std::abort();
    }
    return 0;
}
