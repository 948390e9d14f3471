// Memory of a search with about a million matches in the real window, offscreen: the peak
// resident size while the search runs and the table paints, minus the resident size of the
// same window with the text already in 搜索文本 and no search; printed per match.
//
//   bench_memory [--mb N] [--pattern P] [--tsv | --stages]
//
// The subject is the engine benchmark's generated text (10 MB of UTF-8 by default), the
// pattern \w+ (about 1.28 million matches there). The peak is reset through
// /proc/self/clear_refs once the text is loaded and every event is processed, so VmHWM then
// measures the search alone. --tsv prints: matches, resident kB before, peak kB, bytes per
// match, offset bytes of the collection. --stages instead takes the run apart, resetting the
// peak before each part: reading the box's text, the engine alone on it, the search run (the
// text then kept by the box), and painting the table.
#include "AppGlobals.h"
#include "EditBox.h"
#include "FormLabels.h"
#include "MainWindow.h"
#include "OptionsBar.h"
#include "PageTabs.h"
#include "RegexEngine.h"
#include "RunSearch.h"
#include "SearchPage.h"
#include "SearchResultModel.h"
#include "SubjectGenerator.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// A field of /proc/self/status in kB ("VmHWM", "VmRSS"); -1 when unreadable.
long long statusKb(const char* field)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Resets VmHWM to the current resident size.
bool resetPeak()
{
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    return file.open(QIODevice::WriteOnly) && file.write("5") == 1;
}

void settle(MainWindow& w)
{
    QApplication::processEvents();
    w.grab(); // paints the window as it stands, the table included
    QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    int mb = 10;
    QString pattern = QStringLiteral("\\w+");
    const QStringList args = app.arguments();
    const bool tsv = args.contains(QStringLiteral("--tsv"));
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--mb"))
            mb = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--pattern"))
            pattern = args[++i];
    }

    // Settings of its own, so that the user's are neither read nor written.
    QTemporaryDir settingsDir;
    globals().IniPath = settingsDir.filePath(QStringLiteral("bench.ini"));
    MainWindow w;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }

    // The text and the expression go in without a run following.
    w.pageTabs().setCurrentIndex(0);
    w.optionsBar().autoPreviewBox()->setChecked(false);
    w.optionsBar().globalBox()->setChecked(true);
    w.searchPage().expressionBox()->setPlainText(pattern);
    {
        const QString subject = generateSubject(qint64(mb) * 1024 * 1024);
        w.searchPage().subjectBox()->setPlainText(subject);
    }
    settle(w);

    if (args.contains(QStringLiteral("--stages"))) {
        // Growth in kB of each part; what one part frees, the next may reuse.
        auto part = [](auto&& work) -> long long {
            if (!resetPeak())
                return -1;
            const long long base = std::max(statusKb("VmRSS"), statusKb("VmHWM"));
            work();
            return statusKb("VmHWM") - base;
        };
        QString text;
        const long long read = part([&] { text = w.searchPage().subjectBox()->text(); });
        const long long engine = part([&] {
            RegexEngine engine;
            engine.setGlobal(true);
            engine.setPattern(pattern);
            const auto m = engine.execute(text);
        });
        const long long run = part([&] {
            RunSearch(w.searchPage(), w.optionsBar().matchOptions());
            w.searchPage().runs()->waitUntilShown();
        });
        const long long paint = part([&] { settle(w); });
        const int count = w.searchPage().resultModel()->matchRows();
        if (count == 0) {
            std::fprintf(stderr, "no matches\n");
            return 1;
        }
        auto perMatch = [count](long long kb) { return static_cast<double>(kb) * 1024.0 / count; };
        std::printf("%d matches; peak growth per match of each part, the peak reset before each:\n", count);
        std::printf("  reading 搜索文本 (text):                 %7.2f bytes\n", perMatch(read));
        std::printf("  the engine alone (execute), then freed:  %7.2f bytes\n", perMatch(engine));
        std::printf("  RunSearch, the text kept, heap reused:   %7.2f bytes\n", perMatch(run));
        std::printf("  painting the window:                     %7.2f bytes\n", perMatch(paint));
        w.close();
        return 0;
    }

    if (!resetPeak()) {
        std::fprintf(stderr, "cannot reset the peak resident size (/proc/self/clear_refs)\n");
        return 1;
    }
    const long long before = statusKb("VmRSS");
    const long long peakBefore = statusKb("VmHWM");

    FormLabel* run = w.findChild<FormLabel*>(QStringLiteral("标签19"));
    QTest::mousePress(run, Qt::LeftButton, {}, run->rect().center());
    QTest::mouseRelease(run, Qt::LeftButton, {}, run->rect().center());
    // The search runs on the page's worker; its result is applied once it is done.
    w.searchPage().runs()->waitUntilShown();
    settle(w);

    const long long peak = statusKb("VmHWM");
    const auto matches = w.searchPage().resultModel()->matches();
    const int count = matches ? matches->count() : 0;
    // The list counts every match as a row, though the view is given them a piece at a time.
    if (count == 0 || w.searchPage().resultModel()->matchRows() != count) {
        std::fprintf(stderr, "the search did not fill the list (%d matches, %d rows)\n", count,
                     w.searchPage().resultModel()->matchRows());
        return 1;
    }
    // VmHWM right after the reset may already exceed VmRSS by what was freed in between.
    const long long base = std::max(before, peakBefore);
    const double perMatch = static_cast<double>(peak - base) * 1024.0 / count;
    const auto offsetBytes = static_cast<unsigned long long>(matches->offsetBytes());
    if (tsv) {
        std::printf("%d\t%lld\t%lld\t%.2f\t%llu\n", count, base, peak, perMatch, offsetBytes);
    } else {
        std::printf("pattern %s over %d MB: %d matches\n", qPrintable(pattern), mb, count);
        std::printf("resident before the search: %lld kB, peak during it: %lld kB\n", base, peak);
        std::printf("growth per match: %.2f bytes (collection offsets: %.2f bytes per match)\n", perMatch,
                    static_cast<double>(offsetBytes) / count);
    }
    w.close();
    return 0;
}
