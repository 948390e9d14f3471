// How fast the step tracer goes on a backtracking attempt: (a+)+$ from the start of 18 a's and
// a b, where every split of the a's between the two loops is tried before the attempt fails.
// Once keeping every step (as the debugger view shows them) and once counting only (as beyond
// the kept-step bound).
//
//   bench_trace [--runs N]
//
// Prints one tab-separated line: the steps of the attempt, ms keeping every step, ms counting
// only (medians of N runs), and millions of steps per second keeping every step.
#include "Trace.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int runs = 5;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[i + 1].toInt());
    }

    const Tracing::TraceProgram::Compiled compiled =
        Tracing::TraceProgram::compile(QStringLiteral("(a+)+$"), false, false);
    const QString text = QString(18, u'a') + u'b';
    constexpr qint64 limit = 100'000'000;
    qint64 steps = 0;
    std::vector<double> kept, counted;
    for (int run = 0; run < runs; ++run) {
        for (const qint64 keep : {limit, qint64(0)}) {
            QElapsedTimer timer;
            timer.start();
            const Tracing::Trace trace = Tracing::traceAt(compiled.program, text, 0, {keep, limit});
            const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
            if (trace.outcome != Tracing::TraceOutcome::NoMatch) {
                std::fputs("bench_trace: the attempt did not end as expected\n", stderr);
                return 1;
            }
            steps = trace.totalSteps;
            (keep ? kept : counted).push_back(ms);
        }
    }
    const double keptMs = median(kept);
    std::printf("%lld\t%.2f\t%.2f\t%.1f\n", static_cast<long long>(steps), keptMs, median(counted),
                static_cast<double>(steps) / keptMs / 1e3);
    return 0;
}
