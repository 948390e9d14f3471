// What a keystroke in an expression box costs the colouring and the explanation view, on an
// expression of 64 KiB: reading it with the engine's parser into tokens and explanation lines,
// the format ranges of the whole box, the texts of one screen of explanation lines and the
// hover text at the caret. Against the engine's parser alone on the same expression.
//
//   bench_explain [--runs N]
//
// Prints one tab-separated line: ms for everything, ms for the parser alone, the expression's
// length in UTF-16 units, its tokens, its explanation lines (medians of N runs of wall time),
// and the processor time of the thread for everything (median), which a shared machine's load
// does not stretch.
#include "BenchExpression.h"
#include "ColourScheme.h"
#include "ExplanationText.h"
#include "ExpressionAnalysis.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int ExpressionUnits = 64 * 1024;
constexpr int VisibleLines = 40; // a tall explanation window

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double msSince(const QElapsedTimer& t)
{
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Lines in the order a tree view shows them, as far as one screen.
void visibleLines(const Explain::ExpressionAnalysis& a, const std::vector<int>& lines, QStringList& out)
{
    for (int line : lines) {
        if (out.size() >= VisibleLines)
            return;
        out << Explain::lineText(a, line);
        visibleLines(a, a.lines()[std::size_t(line)].children, out);
    }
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

    const QString expression = benchExpression(ExpressionUnits);
    std::vector<double> full, parseOnly, fullCpu;
    std::size_t tokens = 0, lines = 0, checksum = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        const double cpuStart = threadCpuMs();
        timer.start();
        const Explain::ExpressionAnalysis a = Explain::ExpressionAnalysis::of(expression);
        const QList<QTextLayout::FormatRange> ranges = Explain::formatRanges(a);
        QStringList shown;
        visibleLines(a, a.topLines(), shown);
        const QString tip = Explain::tokenTip(a, a.tokenAt(int(expression.size()) - 1));
        full.push_back(msSince(timer));
        fullCpu.push_back(threadCpuMs() - cpuStart);
        if (a.rejected()) {
            std::fprintf(stderr, "bench_explain: the expression was rejected: %s\n",
                         qPrintable(a.rejectionMessage()));
            return 1;
        }
        tokens = a.tokens().size();
        lines = a.lines().size();
        checksum += std::size_t(ranges.size()) + std::size_t(shown.size()) + std::size_t(tip.size());

        timer.start();
        const Pattern::ParseResult parsed = Pattern::parse(expression);
        parseOnly.push_back(msSince(timer));
        checksum += std::size_t(parsed.tree.captureCount);
    }
    std::printf("%.3f\t%.3f\t%lld\t%zu\t%zu\t%.3f\n", median(full), median(parseOnly),
                static_cast<long long>(expression.size()), tokens, lines, median(fullCpu));
    return checksum == 0 ? 1 : 0;
}
