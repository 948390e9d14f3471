// Times RegexEngine::execute with Global (the match collection included) and Replace against
// raw PCRE2 JIT on the engine's own translated pattern, in the same run, over one subject.
//
//   bench_engine [--subject F] [--patterns F] [--runs N] [--tsv]
//   bench_engine --write-subject F      writes the generated subject (UTF-8) and stops
//   bench_engine --show-patterns        prints each pattern as the engine translates it
//
// Without --subject the subject is generated in memory (10 MiB of UTF-8). The patterns come
// from engine_patterns.json. --tsv prints one line per pattern for scripts:
// name, engine ms, PCRE2 ms, engine matches, PCRE2 matches.
#include "RegexEngine.h"
#include "SubjectGenerator.h"

// Selects PCRE2's 16-bit functions and must stand before its header. The patterns and subjects are
// passed as QString's own UTF-16 units, so lengths and offsets below count units, not bytes.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr std::int64_t subjectBytes = 10 * 1024 * 1024;

struct BenchPattern
{
    QString name;
    QString pattern;
    bool multiline = false;
    std::optional<QString> replacement;
};

// matches is -1 when the engine gives no result or PCRE2 rejects the pattern or the substitution.
// replaced stays empty for patterns without a replacement, so main can compare both fields for
// either kind.
struct Timing
{
    double ms = 0;
    qsizetype matches = 0; // matches found, or the length of the replaced text
    QString replaced;
};

// The engine names the PCRE2 pattern it compiles and the options it compiles it with; until
// it does, the pattern itself with the flags' plain PCRE2 options stands in.
template <typename Engine> QString translatedPatternOf(const Engine& engine)
{
    // The condition depends on the template parameter, so the branch not taken is discarded and an
    // engine without this method still compiles. That is why these helpers are templates although
    // they serve one engine class.
    if constexpr (requires { engine.translatedPattern(); })
        return engine.translatedPattern();
    else
        return engine.pattern();
}

template <typename Engine> std::uint32_t compileOptionsOf(const Engine& engine)
{
    if constexpr (requires { engine.compileOptions(); })
        return static_cast<std::uint32_t>(engine.compileOptions());
    else if constexpr (requires { engine.translatedCompileOptions(); })
        return static_cast<std::uint32_t>(engine.translatedCompileOptions());
    else
        return (engine.multiline() ? PCRE2_MULTILINE : 0u) | (engine.ignoreCase() ? PCRE2_CASELESS : 0u);
}

// Sorts its own copy, so the caller's order is kept. The list must not be empty, or the even case
// would index before its start. An even count averages the middle two: 4, 1, 3, 2 gives 2.5.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double elapsedMs(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The clock starts before the engine is built, so setting it up and the work its first call does
// are part of the time, just as RawPcre::run compiles within its own clock.
Timing runEngine(const BenchPattern& p, const QString& subject)
{
    QElapsedTimer timer;
    timer.start();
    RegexEngine engine; // fresh, as each search run makes its own
    engine.setIgnoreCase(false);
    engine.setMultiline(p.multiline);
    engine.setGlobal(true);
    engine.setPattern(p.pattern);
    Timing t;
    if (p.replacement) {
        std::optional<QString> replaced = engine.replace(subject, *p.replacement);
        t.ms = elapsedMs(timer);
        if (replaced) {
            // The size has to be read before the next line moves the string out.
            t.matches = replaced->size();
            t.replaced = std::move(*replaced);
        } else {
            t.matches = -1;
        }
        return t;
    }
    std::shared_ptr<const MatchCollection> matches = engine.execute(subject);
    // Read while the collection is still alive, so freeing it is not timed.
    t.ms = elapsedMs(timer);
    t.matches = matches ? matches->count() : -1;
    return t;
}

// The PCRE2 baseline: compile and JIT-compile the same translated pattern, then a match loop
// that keeps every offset pair (as a collection must) and steps one unit past empty matches.
class RawPcre
{
public:
    RawPcre(const QString& pattern, std::uint32_t options) : m_pattern(pattern), m_options(options)
    {
        // Made once and reused by every run, outside the clock. The stack starts at 32 KiB and may
        // grow to 64 MiB, which lets deeply backtracking patterns run where JIT code's default
        // stack would give out.
        m_stack = pcre2_jit_stack_create(32 * 1024, 64 * 1024 * 1024, nullptr);
        m_context = pcre2_match_context_create(nullptr);
        // With a null callback PCRE2 takes the last argument as the stack itself. The context only
        // refers to the stack and does not own it, so the destructor frees both.
        pcre2_jit_stack_assign(m_context, nullptr, m_stack);
    }
    ~RawPcre()
    {
        pcre2_match_context_free(m_context);
        pcre2_jit_stack_free(m_stack);
    }
    // A copy would free the same stack and context a second time.
    RawPcre(const RawPcre&) = delete;
    RawPcre& operator=(const RawPcre&) = delete;

    // Compiles, goes through the subject once and frees the compiled code again. error is written
    // only when there is something to report, so a message from one run outlasts later runs that
    // have none.
    Timing run(const QString& subject, const std::optional<QString>& replacement, QString* error)
    {
        Timing t;
        QElapsedTimer timer;
        timer.start();
        int code = 0;
        PCRE2_SIZE offset = 0;
        pcre2_code* re =
            pcre2_compile(reinterpret_cast<PCRE2_SPTR>(m_pattern.utf16()),
                          static_cast<PCRE2_SIZE>(m_pattern.size()), m_options, &code, &offset, nullptr);
        if (!re) {
            *error =
                QStringLiteral("PCRE2 rejects the translated pattern (error %1 at %2)").arg(code).arg(offset);
            t.matches = -1;
            return t;
        }
        // JIT may be absent from the library or may not support the pattern. pcre2_jit_match needs
        // compiled machine code, so the match loop chooses its function by this result.
        const bool jit = pcre2_jit_compile(re, PCRE2_JIT_COMPLETE) == 0;
        if (!jit)
            *error = QStringLiteral("no JIT; the interpreter was timed");
        pcre2_match_data* data = pcre2_match_data_create_from_pattern(re, nullptr);
        const auto* s = reinterpret_cast<PCRE2_SPTR>(subject.utf16());
        const auto length = static_cast<PCRE2_SIZE>(subject.size());

        if (replacement) {
            // Room for a quarter more than the subject: 1000 units give 1266. If that is too
            // little, PCRE2_SUBSTITUTE_OVERFLOW_LENGTH makes PCRE2 report the length needed,
            // terminating zero included, and the loop goes round again with a buffer of that size.
            // The first attempt stays in the measured time.
            std::vector<char16_t> out(static_cast<std::size_t>(length + length / 4 + 16));
            for (;;) {
                // Set anew on each pass, because PCRE2 reads it as the capacity and overwrites it
                // with the length of the result, without the terminating zero.
                PCRE2_SIZE outLength = out.size();
                const int rc = pcre2_substitute(
                    re, s, length, 0, PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH, data,
                    m_context, reinterpret_cast<PCRE2_SPTR>(replacement->utf16()),
                    static_cast<PCRE2_SIZE>(replacement->size()), reinterpret_cast<PCRE2_UCHAR*>(out.data()),
                    &outLength);
                if (rc == PCRE2_ERROR_NOMEMORY) {
                    out.resize(outLength);
                    continue;
                }
                // Stops before the result is copied into a QString, a copy that only serves the
                // comparison with the engine.
                t.ms = elapsedMs(timer);
                t.matches = rc < 0 ? -1 : static_cast<qsizetype>(outLength);
                t.replaced =
                    QString(reinterpret_cast<const QChar*>(out.data()), static_cast<qsizetype>(outLength));
                break;
            }
        } else {
            // PCRE2's capture count leaves out the whole match, which is group 0, so the loop
            // below stores groups + 1 pairs for each match.
            std::uint32_t groups = 0;
            pcre2_pattern_info(re, PCRE2_INFO_CAPTURECOUNT, &groups);
            std::vector<std::int32_t> offsets;
            PCRE2_SIZE start = 0;
            // start may equal length, since a pattern can still match the empty string at the very
            // end.
            while (start <= length) {
                const int rc = jit ? pcre2_jit_match(re, s, length, start, 0, data, m_context)
                                   : pcre2_match(re, s, length, start, 0, data, m_context);
                if (rc < 0) {
                    if (rc != PCRE2_ERROR_NOMATCH)
                        *error = QStringLiteral("PCRE2 match error %1").arg(rc);
                    break;
                }
                const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data);
                for (std::uint32_t g = 0; g <= groups; ++g) {
                    // rc is one more than the highest group that took part, and lower groups can
                    // be unset too. For (a)|(b), matching "a" gives rc 2, so group 2 fails the
                    // first test; matching "b" gives rc 3 with group 1 at PCRE2_UNSET, which fails
                    // the second. Both are stored as -1.
                    const bool set = g < static_cast<std::uint32_t>(rc) && ov[2 * g] != PCRE2_UNSET;
                    offsets.push_back(set ? static_cast<std::int32_t>(ov[2 * g]) : -1);
                    offsets.push_back(set ? static_cast<std::int32_t>(ov[2 * g + 1]) : -1);
                }
                ++t.matches;
                // Without the extra unit an empty match would be found at the same place for ever.
                // x* over "ab" matches at 0, 1 and 2; start then becomes 3 and the loop ends.
                start = ov[1] > ov[0] ? ov[1] : ov[1] + 1;
            }
            t.ms = elapsedMs(timer);
        }
        pcre2_match_data_free(data);
        pcre2_code_free(re);
        return t;
    }

private:
    QString m_pattern;
    std::uint32_t m_options;
    pcre2_jit_stack* m_stack = nullptr;
    pcre2_match_context* m_context = nullptr;
};

// Does not return on failure, as qFatal ends the program. Text that is not a JSON array gives an
// empty list and ends in the second qFatal, while a missing field reads as an empty string or
// false.
std::vector<BenchPattern> readPatterns(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    std::vector<BenchPattern> patterns;
    const QJsonArray list = QJsonDocument::fromJson(file.readAll()).array();
    for (const QJsonValue& value : list) {
        const QJsonObject o = value.toObject();
        BenchPattern p;
        p.name = o.value(QStringLiteral("name")).toString();
        p.pattern = o.value(QStringLiteral("pattern")).toString();
        p.multiline = o.value(QStringLiteral("multiline")).toBool();
        // Tests for the key rather than for text, so an empty replacement still selects the
        // replace timing.
        if (o.contains(QStringLiteral("replacement")))
            p.replacement = o.value(QStringLiteral("replacement")).toString();
        patterns.push_back(std::move(p));
    }
    if (patterns.empty())
        qFatal("no patterns in %s", qPrintable(path));
    return patterns;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Looks at the first occurrence of the option only. An option given last, with no value after
    // it, reads as absent.
    auto valueOf = [&](const QString& option) -> QString {
        const qsizetype i = args.indexOf(option);
        return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
    };

    if (const QString out = valueOf(QStringLiteral("--write-subject")); !out.isEmpty()) {
        QFile file(out);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(out));
        file.write(generateSubject(subjectBytes).toUtf8());
        return 0;
    }

    QString subject;
    if (const QString in = valueOf(QStringLiteral("--subject")); !in.isEmpty()) {
        QFile file(in);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(in));
        subject = QString::fromUtf8(file.readAll());
    } else {
        subject = generateSubject(subjectBytes);
    }
    const QString patternsPath = valueOf(QStringLiteral("--patterns")).isEmpty()
                                     ? QStringLiteral(TARSEL_BENCH_PATTERNS)
                                     : valueOf(QStringLiteral("--patterns"));
    // toInt gives 0 for text that is not a number, and max raises that to 1, so median gets at
    // least one value.
    const int runs = std::max(
        1, valueOf(QStringLiteral("--runs")).isEmpty() ? 5 : valueOf(QStringLiteral("--runs")).toInt());
    const bool tsv = args.contains(QStringLiteral("--tsv"));

    if (args.contains(QStringLiteral("--show-patterns"))) {
        for (const BenchPattern& p : readPatterns(patternsPath)) {
            RegexEngine engine;
            engine.setMultiline(p.multiline);
            engine.setGlobal(true);
            engine.setPattern(p.pattern);
            engine.execute(QString());
            std::printf("%s\n  pattern:    %s\n  translated: %s\n  options:    0x%08x\n", qPrintable(p.name),
                        p.pattern.toUtf8().constData(), translatedPatternOf(engine).toUtf8().constData(),
                        static_cast<unsigned>(compileOptionsOf(engine)));
        }
        return 0;
    }

    if (!tsv)
        std::printf("Subject: %lld UTF-16 units; median of %d runs\n\n%-18s %10s %12s %14s %8s\n",
                    static_cast<long long>(subject.size()), runs, "pattern", "matches", "engine ms",
                    "PCRE2 JIT ms", "ratio");
    std::vector<double> ratios;
    for (const BenchPattern& p : readPatterns(patternsPath)) {
        // Serves only to obtain the translated pattern and its options; the timed engines are made
        // afresh in runEngine.
        RegexEngine probe;
        probe.setMultiline(p.multiline);
        probe.setGlobal(true);
        probe.setPattern(p.pattern);
        probe.execute(QString()); // lets the engine translate the pattern
        // The baseline is PCRE2 as it comes, with its own start-of-match optimisations, which
        // the engine switches off and replaces by its own start scan.
        RawPcre raw(translatedPatternOf(probe),
                    compileOptionsOf(probe) & ~std::uint32_t(PCRE2_NO_START_OPTIMIZE));

        std::vector<double> ours, base;
        Timing lastOurs, lastBase;
        QString error;
        // The two sides take turns, so a slow change in the machine's load reaches both medians.
        // One RawPcre serves all the runs but compiles anew in each.
        for (int r = 0; r < runs; ++r) {
            lastOurs = runEngine(p, subject);
            ours.push_back(lastOurs.ms);
            lastBase = raw.run(subject, p.replacement, &error);
            base.push_back(lastBase.ms);
        }
        const double o = median(ours);
        const double b = median(base);
        // Compares the last run of each side. Without a replacement this covers the number of
        // matches, not their positions.
        const bool differ = lastOurs.matches != lastBase.matches || lastOurs.replaced != lastBase.replaced;
        if (tsv) {
            std::printf("%s\t%.3f\t%.3f\t%lld\t%lld\n", qPrintable(p.name), o, b,
                        static_cast<long long>(lastOurs.matches), static_cast<long long>(lastBase.matches));
        } else {
            std::printf("%-18s %10lld %12.2f %14.2f %8.2f%s\n", qPrintable(p.name),
                        static_cast<long long>(lastOurs.matches), o, b, b > 0 ? o / b : 0.0,
                        differ ? "  (results differ from PCRE2)" : "");
        }
        // Goes to stderr, so the table or the tab-separated lines on stdout stay clear of
        // messages.
        if (!error.isEmpty())
            std::fprintf(stderr, "%s: %s\n", qPrintable(p.name), qPrintable(error));
        // Replace patterns are left out of the summary, and a zero baseline would divide by zero.
        // A ratio above 1 means the engine is slower: 30 ms against 20 ms gives 1.5.
        if (!p.replacement && b > 0)
            ratios.push_back(o / b);
    }
    if (!tsv && !ratios.empty())
        std::printf("\nmedian ratio to PCRE2 JIT over the execute patterns: %.2f\n", median(ratios));
    return 0;
}
