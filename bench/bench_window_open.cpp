// Opening a large text file into 搜索文本 through the real window, offscreen, as Ctrl+O does:
// the file is read on the loader's thread and built into a document on a worker, which the box
// then takes. Against the same done in one step on the interface thread (readTextFile, then
// setBoxText), the figures are the time until the text is in the box and painted, and the
// longest stretch in which the interface thread handled no event (a timer asks every
// millisecond), which is what a user sees as a frozen window. 自动预览 is off, so no search
// follows.
//
// Median of --runs runs. With --tsv each figure is one line: name, ours (ms), baseline (ms), note.
//
//   bench_window_open [--runs N] [--tsv] [--megabytes N]
#include "AppGlobals.h"
#include "BoxFileOpener.h"
#include "BoxText.h"
#include "EditBox.h"
#include "MainWindow.h"
#include "OptionsBar.h"
#include "PageTabs.h"
#include "SearchPage.h"
#include "SubjectGenerator.h"
#include "TextFileReader.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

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

// Sees the first paint of `widget` once `after` is true.
class PaintWatch : public QObject
{
public:
    PaintWatch(QWidget* widget, const bool& after) : m_after(after) { widget->installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_after)
            seen = true;
        return false;
    }

private:
    const bool& m_after;
};

struct Run
{
    double totalMs = 0;
    double longestStallMs = 0;
    bool same = false;
};

// Runs `open` (which returns once it has started or done its work) and handles events until
// `done` is true, watching the gaps between the ticks of a one-millisecond timer.
Run measure(const std::function<void()>& open, const std::function<bool()>& done)
{
    QElapsedTimer clock;
    QTimer ticker;
    ticker.setInterval(1);
    qint64 lastTick = 0;
    qint64 longest = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - lastTick);
        lastTick = now;
    });
    ticker.start();
    clock.start();
    QTimer::singleShot(0, open);
    while (!done())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 end = clock.nsecsElapsed();
    longest = std::max(longest, end - lastTick);
    return {end / 1e6, longest / 1e6, false};
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
    const QString path = dir.filePath(QStringLiteral("subject.txt"));
    const QString subject = generateSubject(megabytes << 20);
    {
        QFile file(path);
        const QByteArray bytes = subject.toUtf8();
        if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
    }
    // The box holds line breaks as LF, as the generated text has them.
    globals().IniPath.clear();
    MainWindow window;
    window.optionsBar().autoPreviewBox()->setChecked(false);
    window.pageTabs().setCurrentIndex(0); // 搜索文本 on screen, so that it paints
    window.show();
    QApplication::processEvents();
    EditBox* box = window.searchPage().subjectBox();
    BoxFileOpener* opener = window.searchPage().fileOpener();

    std::vector<double> ours, oursStall, base, baseStall;
    bool same = true;
    for (int i = 0; i < runs; ++i) {
        box->clear();
        bool opened = false;
        const QMetaObject::Connection c =
            QObject::connect(opener, &BoxFileOpener::opened, [&opened] { opened = true; });
        // The box's first paint with the new text belongs to the open.
        PaintWatch painted(box->viewport(), opened);
        const Run run = measure([&] { opener->open(path); }, [&] { return opened && painted.seen; });
        QObject::disconnect(c);
        same = same && box->text() == subject;
        ours.push_back(run.totalMs);
        oursStall.push_back(run.longestStallMs);

        box->clear();
        bool finished = false;
        PaintWatch paintedPlain(box->viewport(), finished);
        const Run plain = measure(
            [&] {
                setBoxText(box, readTextFile(path).text);
                finished = true;
            },
            [&] { return finished && paintedPlain.seen; });
        same = same && box->text() == subject;
        base.push_back(plain.totalMs);
        baseStall.push_back(plain.longestStallMs);
    }
    const QString note = QStringLiteral("%1 MB UTF-8%2").arg(megabytes).arg(same ? "" : ", TEXT DIFFERS");
    report("window-open", median(ours), median(base), note);
    report("window-open-stall", median(oursStall), median(baseStall), note);
    window.close();
    return same ? 0 : 1;
}
