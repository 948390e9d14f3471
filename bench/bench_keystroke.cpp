// The cost of live preview in the real window, offscreen, against the engine alone:
//
// 1. Keystroke: 自动预览 ticked, the search page current, a subject in 搜索文本 and
//    "(\w+)@(\w+)\.co" in 表达式; one "m" typed at the end of 表达式. Timed from the key event
//    until the table and the caption are updated (the run goes on the page's worker and its
//    result is applied on the interface thread), and again with the window repainted; against
//    RegexEngine::execute alone on the same subject with the same settings, timed right before
//    each key. Medians of --runs pairs; the first ratio is the median of the pairs' own ratios,
//    which a machine whose speed drifts between pairs moves least.
// 2. Copy: CopyAllRows on a list of 100,000 rows against building the same text from the
//    match collection directly.
//
//   bench_keystroke [--runs N] [--sizes 1,10] [--copy no]     sizes in MB of UTF-8
#include "AppGlobals.h"
#include "EditBox.h"
#include "FitColumnWidths.h"
#include "FormLabels.h"
#include "MainWindow.h"
#include "OptionsBar.h"
#include "PageTabs.h"
#include "RegexEngine.h"
#include "ReportList.h"
#include "RowCopy.h"
#include "SearchPage.h"
#include "SearchResultModel.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString TypedPattern = QStringLiteral("(\\w+)@(\\w+)\\.com");

// About `utf8Bytes` bytes of lines of words, runs of Chinese and e-mail-like tokens; one token
// in about 20 bytes matches the pattern.
QString makeSubject(qint64 utf8Bytes, std::uint32_t seed = 7)
{
    static const char* const words[] = {"alpha", "beta", "log", "ok", "retry",  "error", "user",
                                        "id",    "net",  "to",  "x",  "server", "time"};
    static const char16_t chinese[] = u"的一是了我不人在他有这个上们来到时大地为子中你说生国年着就那和要";
    std::uint32_t state = seed;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    QString out;
    out.reserve(utf8Bytes);
    qint64 bytes = 0;
    int token = 0;
    while (bytes < utf8Bytes) {
        const QString mail = QStringLiteral("u%1@h%2.com ").arg(next() % 100000).arg(next() % 1000);
        out += mail;
        bytes += mail.size();
        const QString word = QString::fromLatin1(words[next() % std::size(words)]) + QLatin1Char(' ');
        out += word;
        bytes += word.size();
        if (++token % 40 == 0) {
            for (int i = 0; i < 3; ++i)
                out += QChar(chinese[next() % (std::size(chinese) - 1)]);
            bytes += 9;
        }
        if (token % 6 == 0) {
            out += QLatin1Char('\n');
            ++bytes;
        }
    }
    return out;
}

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

// Writes a box's text without a run following.
void setQuietly(MainWindow& w, QPlainTextEdit* box, const QString& text)
{
    const bool ticked = w.optionsBar().autoPreviewBox()->isChecked();
    w.optionsBar().autoPreviewBox()->setChecked(false);
    box->setPlainText(text);
    w.optionsBar().autoPreviewBox()->setChecked(ticked);
}

struct KeystrokeFigures
{
    int matches = 0;
    double execute = 0;
    double keystroke = 0;
    double pairRatio = 0; // median over the pairs of key / engine alone
    double keystrokePainted = 0;
    double readText = 0;
    double fit = 0;
};

// The engine alone, with the settings of the window's check boxes; milliseconds.
double timeExecute(MainWindow& w, const QString& subject, int& matchCount)
{
    RegexEngine engine;
    engine.setIgnoreCase(w.optionsBar().ignoreCaseBox()->isChecked());
    engine.setMultiline(w.optionsBar().multilineBox()->isChecked());
    engine.setGlobal(w.optionsBar().globalBox()->isChecked());
    engine.setPattern(TypedPattern);
    QElapsedTimer t;
    t.start();
    const auto matches = engine.execute(subject);
    const double ms = msSince(t);
    matchCount = matches ? matches->count() : -1;
    return ms;
}

KeystrokeFigures benchKeystroke(MainWindow& w, const QString& subject, int runs)
{
    KeystrokeFigures f;
    w.pageTabs().setCurrentIndex(0);
    w.optionsBar().autoPreviewBox()->setChecked(true);
    setQuietly(w, w.searchPage().subjectBox(), subject);
    QApplication::processEvents();

    // Each key is timed right after the engine alone, so that the two figures of a pair meet
    // the machine in the same state: on a shared machine the engine's own time drifts by half
    // and more between one second and the next.
    std::vector<double> engineTimes;
    std::vector<double> runTimes;
    std::vector<double> paintedTimes;
    for (int i = 0; i < runs; ++i) {
        setQuietly(w, w.searchPage().expressionBox(), TypedPattern.chopped(1));
        w.searchPage().expressionBox()->moveCursor(QTextCursor::End);
        w.searchPage().resultCaption()->setText(QStringLiteral("搜索结果"));
        // The key comes to an idle window, as between a user's keys: the repaints that the
        // lines above asked for are done before it, not while its run goes on.
        QTest::qWait(20);
        engineTimes.push_back(timeExecute(w, subject, f.matches));

        QElapsedTimer t;
        t.start();
        QTest::keyClick(w.searchPage().expressionBox(), Qt::Key_M, Qt::NoModifier);
        w.searchPage().runs()->waitUntilShown();
        runTimes.push_back(msSince(t));
        w.repaint();
        paintedTimes.push_back(msSince(t));

        if (w.searchPage().expressionBox()->toPlainText() != TypedPattern ||
            w.searchPage().resultModel()->rowCount() != f.matches ||
            !w.searchPage().resultCaption()->text().contains(QString::number(f.matches))) {
            std::fprintf(stderr, "the keystroke did not give the engine's result\n");
            std::exit(1);
        }
    }
    // Parts of the run, for the record: reading the text box and fitting the columns.
    std::vector<double> readTimes;
    std::vector<double> fitTimes;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        const QString text = w.searchPage().subjectBox()->toPlainText();
        readTimes.push_back(msSince(t));
        t.restart();
        FitColumnWidths(w.searchPage().resultList());
        fitTimes.push_back(msSince(t));
    }
    f.readText = median(readTimes);
    f.fit = median(fitTimes);
    std::vector<double> ratios;
    for (std::size_t i = 0; i < runTimes.size(); ++i)
        ratios.push_back(runTimes[i] / engineTimes[i]);
    f.pairRatio = median(ratios);
    f.execute = median(engineTimes);
    f.keystroke = median(runTimes);
    f.keystrokePainted = median(paintedTimes);
    return f;
}

// The text of all rows built straight from the collection, as a baseline for CopyAllRows.
QString directRowsText(const MatchCollection& m)
{
    QString out;
    qsizetype size = 0;
    for (int i = 0; i < m.count(); ++i)
        size += 16 + (m.end(i) - m.start(i)) * 2;
    out.reserve(size);
    for (int i = 0; i < m.count(); ++i) {
        if (i > 0)
            out += QStringLiteral("\r\n");
        out += QLatin1Char('(');
        out += QString::number(i + 1);
        out += QStringLiteral(");");
        out += m.view(i, 0);
        for (int g = 1; g <= m.groupCount(); ++g) {
            out += QLatin1Char(';');
            out += m.view(i, g);
        }
    }
    return out;
}

void benchCopy(MainWindow& w, int runs)
{
    // Exactly 100,000 matches.
    QString subject;
    for (int i = 0; i < 100000; ++i)
        subject += QStringLiteral("u%1@h%2.com %3").arg(i).arg(i % 977).arg(i % 6 == 5 ? "\n" : "x ");
    w.pageTabs().setCurrentIndex(0);
    setQuietly(w, w.searchPage().subjectBox(), subject);
    setQuietly(w, w.searchPage().expressionBox(), TypedPattern);
    FormLabel* run = w.findChild<FormLabel*>(QStringLiteral("标签19"));
    QTest::mousePress(run, Qt::LeftButton, {}, run->rect().center());
    // The search runs on a worker; its rows are shown when it is done.
    w.searchPage().runs()->waitUntilShown();
    const auto collection = w.searchPage().resultModel()->matches();
    if (!collection || collection->count() != 100000) {
        std::fprintf(stderr, "expected 100,000 rows\n");
        std::exit(1);
    }

    std::vector<double> copyTimes;
    std::vector<double> directTimes;
    QString copied;
    QString direct;
    for (int i = 0; i < runs; ++i) {
        QApplication::clipboard()->setText(QString());
        QElapsedTimer t;
        t.start();
        CopyAllRows(w.searchPage());
        copyTimes.push_back(msSince(t));
        copied = QApplication::clipboard()->text();

        t.restart();
        direct = directRowsText(*collection);
        directTimes.push_back(msSince(t));
    }
    if (copied != direct) {
        std::fprintf(stderr, "CopyAllRows and the direct text differ\n");
        std::exit(1);
    }
    const double copy = median(copyTimes);
    const double base = median(directTimes);
    std::printf("%-34s %10s %12s %10s %7s\n", "copy", "rows", "direct ms", "copy ms", "ratio");
    std::printf("%-34s %10d %12.2f %10.2f %6.2fx\n", "CopyAllRows, 100,000 rows", collection->count(), base,
                copy, copy / base);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    int runs = 9;
    bool copy = true;
    QList<int> sizes{1, 10};
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs")) {
            runs = std::max(1, args[++i].toInt());
        } else if (args[i] == QLatin1String("--copy")) {
            copy = args[++i] != QLatin1String("no");
        } else if (args[i] == QLatin1String("--sizes")) {
            sizes.clear();
            for (const QString& s : args[++i].split(QLatin1Char(',')))
                sizes << s.toInt();
        }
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

    std::printf("%-34s %10s %12s %10s %7s %12s %7s %10s %10s\n", "keystroke in 表达式", "matches",
                "execute ms", "run ms", "ratio", "painted ms", "ratio", "read ms", "fit ms");
    for (int mb : sizes) {
        const QString subject = makeSubject(qint64(mb) * 1024 * 1024);
        const KeystrokeFigures f = benchKeystroke(w, subject, runs);
        std::printf("%-34s %10d %12.2f %10.2f %6.2fx %12.2f %6.2fx %10.2f %10.2f\n",
                    qPrintable(QStringLiteral("%1 MB subject").arg(mb)), f.matches, f.execute, f.keystroke,
                    f.pairRatio, f.keystrokePainted, f.keystrokePainted / f.execute, f.readText, f.fit);
        std::fflush(stdout);
    }
    if (copy)
        benchCopy(w, runs);
    w.close();
    return 0;
}
