// How long a key takes to show while a search runs: in the real window, offscreen, with
// 自动预览 ticked and a subject of 1, 10 or 100 MB in 搜索文本, keys are typed into 表达式 one
// after another ("x", then Backspace, and again), each with the runs it starts left to go on
// in the background for a moment. Timed from the key event until 表达式 has painted the typed
// character (a synchronous repaint of its viewport): the work the interface thread does for a
// key, whatever the engine is doing. Against the same keys with 自动预览 unticked, where no run
// starts. Three expressions: an ordinary one, a runaway one, and the empty expression with its
// millions of empty matches; then the same keys typed at the end of 搜索文本 itself, with the
// ordinary expression ("in-text"); and for each expression one run left to finish, with how long
// applying its result held the event loop ("applied"). Then two inputs that once held the interface thread
// for seconds: one match of 10 MB, whose results are applied between the keys, and a pasted line of 1,000,000
// characters without a space, with keys typed into 表达式 and then into that line itself; and a
// saved text of 60 MB on one line, opened with the window.
//
//   bench_key_latency [--keys N] [--sizes 1,10,100] [--gap MS]        --sizes 0: none of the sizes
// Prints one line per size and expression: keys typed, keys that came while a run was in
// progress, the 50th and 99th percentiles and the worst, the longest turn of the event loop
// between keys (how long a key could have waited to be seen), and the same keys without the
// preview.
#include "AppGlobals.h"
#include "BackgroundRun.h"
#include "BoxText.h"
#include "EditBox.h"
#include "MainWindow.h"
#include "OptionsBar.h"
#include "PageTabs.h"
#include "SearchPage.h"
#include "SettingsBinding.h"
#include "SubjectGenerator.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Latency
{
    double p50 = 0;
    double p99 = 0;
    double worst = 0;
    int busy = 0;     // keys that came while a run was in progress
    double stall = 0; // the longest the event loop was busy between two keys
};

// The longest single turn of the event loop since it was last reset: how long a key that came
// at the worst moment would have waited before the window even saw it.
double g_longestTurn = 0;

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * double(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

// Lets the event loop run for `ms`, as the time between two keys of a typing user.
void pause(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QElapsedTimer turn;
        turn.start();
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        g_longestTurn = std::max(g_longestTurn, static_cast<double>(turn.nsecsElapsed()) / 1e6);
    }
}

// Keys typed into `box` at its caret, "x" then Backspace, timed until `box` has repainted.
Latency typeInto(MainWindow& w, EditBox* box, bool preview, int keys, int gapMs)
{
    SearchPage& page = w.searchPage();
    w.optionsBar().autoPreviewBox()->setChecked(preview);
    box->setFocus();
    if (preview) {
        // A run is already going on when the first timed key comes.
        QTest::keyClick(box, Qt::Key_X);
        QTest::keyClick(box, Qt::Key_Backspace);
        pause(gapMs);
    }
    g_longestTurn = 0;
    Latency out;
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(keys));
    for (int k = 0; k < keys; ++k) {
        if (page.runs()->running())
            ++out.busy;
        QElapsedTimer t;
        t.start();
        QTest::keyClick(box, k % 2 == 0 ? Qt::Key_X : Qt::Key_Backspace);
        box->viewport()->repaint();
        times.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        pause(gapMs);
    }
    // Whatever still runs is stopped, so that the next figure starts from an idle page.
    page.runs()->stop();
    page.runs()->waitUntilShown();
    out.p50 = percentile(times, 0.50);
    out.p99 = percentile(times, 0.99);
    out.worst = *std::max_element(times.begin(), times.end());
    out.stall = g_longestTurn;
    return out;
}

// Keys typed at the end of `pattern` in 表达式.
Latency typeKeys(MainWindow& w, const QString& pattern, bool preview, int keys, int gapMs)
{
    EditBox* box = w.searchPage().expressionBox();
    w.optionsBar().autoPreviewBox()->setChecked(false);
    box->setPlainText(pattern);
    box->moveCursor(QTextCursor::End);
    const Latency out = typeInto(w, box, preview, keys, gapMs);
    if (box->toPlainText() != pattern) {
        std::fprintf(stderr, "the keys did not give the expression back\n");
        std::exit(1);
    }
    return out;
}

// One run of `pattern` with 自动预览 ticked, left to finish and be applied: how long it took from
// the key to the result shown, and the longest turn of the event loop meanwhile, which is how
// long applying the result held the window.
std::pair<double, double> applyOnce(MainWindow& w, const QString& pattern)
{
    SearchPage& page = w.searchPage();
    EditBox* box = page.expressionBox();
    w.optionsBar().autoPreviewBox()->setChecked(false);
    box->setPlainText(pattern + QLatin1Char('x'));
    box->moveCursor(QTextCursor::End);
    w.optionsBar().autoPreviewBox()->setChecked(true);
    box->setFocus();
    g_longestTurn = 0;
    QElapsedTimer t;
    t.start();
    QTest::keyClick(box, Qt::Key_Backspace);
    while (page.runs()->running())
        pause(1);
    const double total = static_cast<double>(t.nsecsElapsed()) / 1e6;
    pause(50); // what the result's paint and follow-up work cost
    return {total, g_longestTurn};
}

void printRow(const char* size, const char* name, int keys, const Latency& live, const Latency& base)
{
    std::printf("%-5s %-9s %6d %6d %9.2f %9.2f %9.2f %9.2f %11.2f %11.2f %11.2f\n", size, name, keys,
                live.busy, live.p50, live.p99, live.worst, live.stall, base.p50, base.p99, base.worst);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    int keys = 200;
    int gapMs = 30;
    QList<int> sizes{1, 10, 100};
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--keys")) {
            keys = std::max(2, args[++i].toInt());
        } else if (args[i] == QLatin1String("--gap")) {
            gapMs = std::max(0, args[++i].toInt());
        } else if (args[i] == QLatin1String("--sizes")) {
            sizes.clear();
            for (const QString& s : args[++i].split(QLatin1Char(','))) {
                if (s.toInt() > 0) // "--sizes 0": only the two inputs after the sizes
                    sizes << s.toInt();
            }
        }
    }
    keys += keys % 2; // an even number of keys gives the expression back

    // Settings of its own, so that the user's are neither read nor written.
    QTemporaryDir settingsDir;
    globals().IniPath = settingsDir.filePath(QStringLiteral("bench.ini"));
    MainWindow w;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }
    w.pageTabs().setCurrentIndex(0);

    const QList<std::pair<const char*, QString>> patterns{
        {"ordinary", QStringLiteral("(\\w+)@(\\w+)\\.com")},
        {"runaway", QStringLiteral("(\\w+\\s?)+$Z")},
        {"empty", QString()},
    };
    std::printf("%-5s %-9s %6s %6s %9s %9s %9s %9s %11s %11s %11s\n", "MB", "pattern", "keys", "busy",
                "p50 ms", "p99 ms", "worst ms", "stall ms", "base p50", "base p99", "base worst");
    for (int mb : sizes) {
        w.optionsBar().autoPreviewBox()->setChecked(false);
        // The document takes the string itself as its buffer: no copy of it is kept here, so
        // that an edit does not have to copy the buffer away from one (the window keeps none).
        w.searchPage().subjectBox()->setPlainText(generateSubject(std::int64_t(mb) * 1024 * 1024));
        QApplication::processEvents();
        for (const auto& [name, pattern] : patterns) {
            const Latency base = typeKeys(w, pattern, false, keys, gapMs);
            const Latency live = typeKeys(w, pattern, true, keys, gapMs);
            printRow(qPrintable(QString::number(mb)), name, keys, live, base);
        }
        for (const auto& [name, pattern] : patterns) {
            const auto [total, stall] = applyOnce(w, pattern);
            std::printf("applied %s %s: key to result %.1f ms, loop busy at most %.1f ms\n",
                        qPrintable(QString::number(mb)), name, total, stall);
            std::fflush(stdout);
        }
        // Keys typed into the text itself, at its end, with the ordinary expression: each key
        // changes the text the next run reads.
        EditBox* text = w.searchPage().subjectBox();
        w.optionsBar().autoPreviewBox()->setChecked(false);
        w.searchPage().expressionBox()->setPlainText(patterns.front().second);
        text->moveCursor(QTextCursor::End);
        const Latency base = typeInto(w, text, false, keys, gapMs);
        const Latency live = typeInto(w, text, true, keys, gapMs);
        printRow(qPrintable(QString::number(mb)), "in-text", keys, live, base);
    }

    // One match of 10 MB, shown between the keys: the gap is long enough for each result of
    // "[\s\S]+" to be applied (the other key's expression, "[\s\S]+x", finds nothing).
    {
        const int few = std::min(keys, 20);
        w.optionsBar().autoPreviewBox()->setChecked(false);
        w.searchPage().subjectBox()->setPlainText(generateSubject(std::int64_t(10) * 1024 * 1024));
        const QString pattern = QStringLiteral("[\\s\\S]+");
        const Latency base = typeKeys(w, pattern, false, few, 1500);
        const Latency live = typeKeys(w, pattern, true, few, 1500);
        printRow("10", "one-match", few, live, base);
    }

    // A line of 1,000,000 characters without a space pasted into 搜索文本 at its end, then keys
    // typed into 表达式 while the runs over it go on; the paste is the first key.
    {
        w.optionsBar().autoPreviewBox()->setChecked(false);
        w.searchPage().subjectBox()->setPlainText(QStringLiteral("start\n"));
        w.searchPage().subjectBox()->moveCursor(QTextCursor::End);
        QApplication::clipboard()->setText(QString(1000000, QLatin1Char('a')));
        w.optionsBar().autoPreviewBox()->setChecked(true);
        w.searchPage().expressionBox()->setPlainText(QStringLiteral("a+b"));
        g_longestTurn = 0;
        QElapsedTimer t;
        t.start();
        QTest::keyClick(w.searchPage().subjectBox(), Qt::Key_V, Qt::ControlModifier);
        w.searchPage().subjectBox()->viewport()->repaint();
        const double paste = static_cast<double>(t.nsecsElapsed()) / 1e6;
        pause(gapMs);
        Latency live = typeKeys(w, QStringLiteral("a+b"), true, keys, gapMs);
        live.worst = std::max(live.worst, paste);
        const Latency base = typeKeys(w, QStringLiteral("a+b"), false, keys, gapMs);
        printRow("1M", "long-line", keys, live, base);
        std::printf("paste of the 1,000,000-character line: %.2f ms\n", paste);
        std::fflush(stdout);

        // Keys typed into that line itself, at its end: Qt lays the whole line out again after
        // each of them.
        EditBox* text = w.searchPage().subjectBox();
        text->moveCursor(QTextCursor::End);
        const int few = std::min(keys, 20);
        const Latency inLine = typeInto(w, text, true, few, gapMs);
        const Latency inLineBase = typeInto(w, text, false, few, gapMs);
        printRow("1M", "in-line", few, inLine, inLineBase);
    }

    // A saved text of 60 MB on one line, as the next start-up finds it in the settings: how long
    // a window takes from its making to its text box painted, keys typed into 表达式 while the line
    // goes into 搜索文本, and once it is in, keys typed into the line itself (each run finds 6
    // million matches).
    {
        QString line;
        line.reserve(60'000'000);
        while (line.size() < 60'000'000)
            line += QLatin1String("abcdefghij");
        w.optionsBar().autoPreviewBox()->setChecked(false);
        QElapsedTimer put;
        put.start();
        setBoxText(w.searchPage().subjectBox(), line);
        std::printf("the 60 MB line put into 搜索文本 as a whole text: %.1f ms\n",
                    static_cast<double>(put.nsecsElapsed()) / 1e6);
        line = QString();
        w.searchPage().expressionBox()->setPlainText(QStringLiteral("cde"));
        w.optionsBar().autoPreviewBox()->setChecked(true);
        w.searchPage().runs()->stop();
        SaveSettings(w);
        setBoxText(w.searchPage().subjectBox(), QString());
        QApplication::processEvents();

        g_longestTurn = 0;
        QElapsedTimer t;
        t.start();
        auto next = std::make_unique<MainWindow>();
        next->show();
        if (!QTest::qWaitForWindowExposed(next.get())) {
            std::fprintf(stderr, "the second window was not shown\n");
            return 1;
        }
        next->searchPage().subjectBox()->viewport()->repaint();
        const double opened = static_cast<double>(t.nsecsElapsed()) / 1e6;
        std::printf("window with the 60 MB saved line, made to painted: %.1f ms\n", opened);
        std::fflush(stdout);
        // Keys typed into 表达式 while the line goes into 搜索文本 from a worker.
        const int few = std::min(keys, 20);
        const bool loading = next->searchPage().subjectBox()->isReadOnly();
        const Latency expression = typeKeys(*next, QStringLiteral("cde"), true, few, gapMs);
        const bool stillLoading = next->searchPage().subjectBox()->isReadOnly();
        while (next->searchPage().subjectBox()->isReadOnly())
            pause(1);
        std::printf("the saved line in 搜索文本: %.1f ms after the window was made (keys typed %s)\n",
                    static_cast<double>(t.nsecsElapsed()) / 1e6,
                    loading && stillLoading ? "all while it went in"
                    : loading               ? "partly while it went in"
                                            : "after it was in");
        std::fflush(stdout);
        if (next->searchPage().subjectBox()->textLength() != 60'000'000) {
            std::fprintf(stderr, "the saved line did not come back whole\n");
            return 1;
        }
        const Latency expressionBase = typeKeys(*next, QStringLiteral("cde"), false, few, gapMs);
        printRow("60", "saved", few, expression, expressionBase);
        EditBox* text = next->searchPage().subjectBox();
        text->moveCursor(QTextCursor::End);
        const Latency inLine = typeInto(*next, text, true, few, gapMs);
        const Latency inLineBase = typeInto(*next, text, false, few, gapMs);
        printRow("60", "saved-in", few, inLine, inLineBase);
        next->close();
    }
    w.close();
    return 0;
}
