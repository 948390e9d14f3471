// Opening and exporting files, each against the plainest way Qt offers to do the same work:
//
// 1. Open: readTextFile on a 100 MB UTF-8 file and on the same text in GB18030 (found not to be
//    UTF-8 in its first chunk and read again), against QFile::readAll and one decoder call on
//    the whole file, which has no progress, no cancel and no encoding detection.
// 2. Export: exportMatchesToFile of 100,000 matches with two groups in CSV, TSV and JSON Lines,
//    the file flushed to the disk, against the limit of one second.
//
// Median of --runs runs. With --tsv each figure is one line: name, ours (ms), baseline (ms), note.
//
//   bench_files [--runs N] [--tsv] [--megabytes N]
#include "MatchExport.h"
#include "RegexEngine.h"
#include "SubjectGenerator.h"
#include "TextFileReader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double timeMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

double medianMs(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(timeMs(work));
    return median(times);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString readWhole(const QString& path, QStringDecoder& decoder)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decoder.decode(file.readAll());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int runs = 5;
    qint64 megabytes = 100;
    bool tsv = false;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--megabytes") && i + 1 < args.size())
            megabytes = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--tsv"))
            tsv = true;
    }
    const auto report = [tsv](const char* name, double ours, double base, const QString& note) {
        if (tsv)
            std::printf("%s\t%.1f\t%.1f\t%s\n", name, ours, base, qPrintable(note));
        else
            std::printf("%-28s %10.1f ms   baseline %10.1f ms   %s\n", name, ours, base, qPrintable(note));
        std::fflush(stdout);
    };

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString subject = generateSubject(megabytes << 20);
    const struct
    {
        const char* name;
        QString path;
        QByteArray bytes;
        const char* decoder;
    } files[] = {
        {"open-utf8", dir.filePath(QStringLiteral("utf8.txt")), subject.toUtf8(), "UTF-8"},
        {"open-gb18030", dir.filePath(QStringLiteral("gb18030.txt")),
         QStringEncoder("GB18030").encode(subject), "GB18030"},
    };
    for (const auto& file : files) {
        if (!writeFile(file.path, file.bytes))
            return 1;
        bool same = true;
        const double ours = medianMs(runs, [&] {
            const TextFileContents contents = readTextFile(file.path, [](qint64, qint64) { return true; });
            same = same && contents.ok() && contents.text == subject;
        });
        const double base = medianMs(runs, [&] {
            QStringDecoder decoder(file.decoder);
            same = same && readWhole(file.path, decoder) == subject;
        });
        report(file.name, ours, base,
               QStringLiteral("%1 MB%2").arg(file.bytes.size() >> 20).arg(same ? "" : ", TEXT DIFFERS"));
    }

    // 100,000 matches of an address with two groups, taken from a subject that has more.
    RegexEngine engine;
    engine.setGlobal(true);
    engine.setPattern(QStringLiteral("(\\w+)@(\\w+)"));
    const std::shared_ptr<const MatchCollection> found = engine.execute(subject.left(16 << 20));
    constexpr int Rows = 100000;
    if (!found || found->count() < Rows) {
        std::fprintf(stderr, "bench_files: the subject has %d matches, fewer than %d\n",
                     found ? found->count() : 0, Rows);
        return 1;
    }
    std::vector<std::int32_t> offsets;
    for (int i = 0; i < Rows; ++i) {
        for (int group = 0; group <= 2; ++group)
            offsets.insert(offsets.end(), {found->start(i, group), found->end(i, group)});
    }
    const MatchCollection rows(found->subject(), 2, std::move(offsets));
    const struct
    {
        const char* name;
        ExportFormat format;
    } exports[] = {{"export-csv", ExportFormat::Csv},
                   {"export-tsv", ExportFormat::Tsv},
                   {"export-jsonl", ExportFormat::JsonLines}};
    for (const auto& form : exports) {
        const QString path = dir.filePath(QStringLiteral("export"));
        bool ok = true;
        const double ours =
            medianMs(runs, [&] { ok = ok && exportMatchesToFile(path, rows, form.format).ok(); });
        report(form.name, ours, 1000.0,
               QStringLiteral("%1 rows, %2 KB%3")
                   .arg(Rows)
                   .arg(QFile(path).size() >> 10)
                   .arg(ok ? "" : ", EXPORT FAILED"));
    }
    return 0;
}
