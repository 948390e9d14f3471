// Times the per-line search (every line a subject of its own) against one search of the whole
// text that finds the same matches, and a run of the catalogue's test sets against one search
// per case, in the same run.
//
//   bench_lines [--runs N] [--tsv]
//
// --tsv prints one line per figure: name, ours ms, baseline ms, our matches, baseline matches.
#include "CatalogueTestSets.h"
#include "LineSearch.h"
#include "SubjectGenerator.h"
#include "TestSetRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr std::int64_t subjectBytes = 10 * 1024 * 1024;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The median time of `work` over `runs` runs, in ms; `work` returns what it found.
double timeMs(int runs, const std::function<qsizetype()>& work, qsizetype& found)
{
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        found = work();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

struct Figure
{
    const char* name;
    double ours;
    double baseline;
    qsizetype oursFound;
    qsizetype baselineFound;
};

qsizetype wholeText(const QString& pattern, bool multiline, const QString& text)
{
    RegexEngine engine;
    engine.setGlobal(true);
    engine.setMultiline(multiline);
    engine.setPattern(pattern);
    const auto matches = engine.execute(text);
    return matches ? matches->count() : -1;
}

qsizetype perLine(const QString& pattern, const QString& text)
{
    const LineSearch search = LineSearch::run(pattern, {false, false, true}, text);
    return search.ok() ? search.matchCount() : -1;
}

// Every case searched on its own, as a loop over the cases with one engine per set would.
qsizetype casesOneByOne(const QList<TestSet>& sets)
{
    qsizetype matched = 0;
    for (const TestSet& set : sets) {
        RegexEngine engine;
        engine.setIgnoreCase(set.options.ignoreCase);
        engine.setMultiline(set.options.multiline);
        engine.setPattern(set.expression);
        for (const TestCase& c : set.cases) {
            const auto matches = engine.execute(c.text);
            matched += matches && matches->count() > 0 ? 1 : 0;
        }
    }
    return matched;
}

qsizetype setsRun(const QList<TestSet>& sets)
{
    qsizetype matched = 0;
    for (const TestSet& set : sets) {
        for (const CaseResult& result : runTestSet(set).cases)
            matched += result.outcome.matched ? 1 : 0;
    }
    return matched;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    int runs = 5;
    bool tsv = false;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == u"--runs" && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else if (args[i] == u"--tsv")
            tsv = true;
    }

    const QString text = generateSubject(subjectBytes);
    std::vector<Figure> figures;
    auto compare = [&](const char* name, const std::function<qsizetype()>& ours,
                       const std::function<qsizetype()>& baseline) {
        Figure f{name, 0, 0, 0, 0};
        f.baseline = timeMs(runs, baseline, f.baselineFound);
        f.ours = timeMs(runs, ours, f.oursFound);
        figures.push_back(f);
    };
    compare(
        "per-line \\d+", [&] { return perLine(QStringLiteral("\\d+"), text); },
        [&] { return wholeText(QStringLiteral("\\d+"), false, text); });
    compare(
        "per-line ^\\w+", [&] { return perLine(QStringLiteral("^\\w+"), text); },
        [&] { return wholeText(QStringLiteral("^\\w+"), true, text); });
    const QList<TestSet> sets = catalogueTestSets();
    compare(
        "catalogue test sets", [&] { return setsRun(sets); }, [&] { return casesOneByOne(sets); });

    for (const Figure& f : figures) {
        if (tsv)
            std::printf("%s\t%.3f\t%.3f\t%lld\t%lld\n", f.name, f.ours, f.baseline,
                        static_cast<long long>(f.oursFound), static_cast<long long>(f.baselineFound));
        else
            std::printf("%-24s %10.3f ms  baseline %10.3f ms  (%lld / %lld found)\n", f.name, f.ours,
                        f.baseline, static_cast<long long>(f.oursFound),
                        static_cast<long long>(f.baselineFound));
    }
    return 0;
}
