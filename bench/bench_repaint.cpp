// The cost of match highlighting in the real window, offscreen: a full repaint of 搜索文本
// holding a 10 MB text, with the matches of a search run that finds about a million matches,
// against the same repaint with no match highlighted. The repaint is timed at five scroll
// positions from the top to the end of the text; the figure is the median over every run and
// position. Two more rows for comparison:
//   - a key typed into 搜索文本 (自动预览 unticked) and the box repainted, with and without;
//   - the other way of showing the matches: one extra selection per visible match, made again
//     before every repaint (what a scroll or a resize would have to do).
//
//   bench_repaint [--runs N] [--mb 10] [--tsv]
// --tsv prints one line per figure: name, ms with the matches, ms without, match count.
#include "AppGlobals.h"
#include "EditBox.h"
#include "MainWindow.h"
#include "MatchCollection.h"
#include "MatchHighlight.h"
#include "OptionsBar.h"
#include "PageTabs.h"
#include "RunSearch.h"
#include "SearchPage.h"
#include "SearchResultModel.h"
#include "SubjectGenerator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Milliseconds taken by `step`, each of `runs` times at each of five scroll positions.
std::vector<double> timeAtPositions(EditBox* box, int runs, const std::function<void()>& step)
{
    std::vector<double> times;
    QScrollBar* bar = box->verticalScrollBar();
    for (int k = 0; k <= 4; ++k) {
        bar->setValue(bar->maximum() * k / 4);
        // The cursor goes on screen, so that a typed key does not scroll back to it.
        box->setTextCursor(box->cursorForPosition(box->viewport()->rect().center()));
        QApplication::processEvents();
        step(); // warm the layout of the lines now on screen
        for (int r = 0; r < runs; ++r) {
            QElapsedTimer timer;
            timer.start();
            step();
            times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
    }
    return times;
}

// One extra selection per match on the visible lines, found from the text positions at the
// viewport's corners.
QList<QTextEdit::ExtraSelection> visibleSelections(EditBox* box, const MatchCollection& matches)
{
    QList<QTextEdit::ExtraSelection> out;
    const QRect area = box->viewport()->rect();
    const int from = box->cursorForPosition(area.topLeft()).block().position();
    const QTextBlock last = box->cursorForPosition(area.bottomRight()).block();
    const int to = last.position() + last.length();
    const MatchIndexRange range = matchesMeeting(matches, from, to);
    const QColor colours[2] = {QColor(EditBox::MatchColour), QColor(EditBox::OtherMatchColour)};
    QTextCursor cursor(box->document());
    for (int i = range.first; i < range.last; ++i) {
        QTextEdit::ExtraSelection selection;
        cursor.setPosition(matches.start(i));
        cursor.setPosition(matches.end(i), QTextCursor::KeepAnchor);
        selection.cursor = cursor;
        selection.format.setBackground(colours[i & 1]);
        out.append(selection);
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int runs = 15;
    int mb = 10;
    bool tsv = false;
    const QStringList args = QApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--mb") && i + 1 < args.size())
            mb = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--tsv"))
            tsv = true;
    }

    QTemporaryDir dir;
    globals().IniPath = dir.filePath(QStringLiteral("settings.ini"));
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // A tall text box: the window as large as a common screen, the bar under 搜索文本 dragged
    // down to leave room for the expression and a few rows of results.
    window.resize(1200, 1000);
    QApplication::processEvents();
    for (SplitterBar* bar :
         {window.searchPage().splitterBars().at(1), window.searchPage().splitterBars().at(0)}) {
        const int top = bar->top();
        window.onSplitterDragged(bar, top, top + 600);
    }
    QApplication::processEvents();

    // The text and the expression go in without a run; then one run from the "搜索" label.
    window.optionsBar().autoPreviewBox()->setChecked(false);
    window.pageTabs().setCurrentIndex(0);
    window.searchPage().subjectBox()->setPlainText(generateSubject(std::int64_t(mb) * 1000 * 1000));
    window.searchPage().expressionBox()->setPlainText(QStringLiteral("[a-z]+|\\d+"));
    RunSearch(window.searchPage(), window.optionsBar().matchOptions());
    window.searchPage().runs()->waitUntilShown();
    EditBox* box = window.searchPage().subjectBox();
    const std::shared_ptr<const MatchCollection> matches = box->matchHighlights();
    const int count = matches ? matches->count() : 0;
    if (count == 0) {
        std::fprintf(stderr, "bench_repaint: the search found nothing\n");
        return 1;
    }

    const auto repaint = [box] { box->viewport()->repaint(); };
    const auto typeAndRepaint = [box] {
        QTest::keyClick(box, Qt::Key_X);
        QTest::keyClick(box, Qt::Key_Backspace);
        box->viewport()->repaint();
    };
    const auto reselect = [box, &matches] {
        box->setExtraSelections(visibleSelections(box, *matches));
        box->viewport()->repaint();
    };

    const double painted = median(timeAtPositions(box, runs, repaint));
    const double typedPainted = median(timeAtPositions(box, runs, typeAndRepaint));
    box->clearMatchHighlights();
    const double selected = median(timeAtPositions(box, runs, reselect));
    box->setExtraSelections({});
    const double plain = median(timeAtPositions(box, runs, repaint));
    const double typedPlain = median(timeAtPositions(box, runs, typeAndRepaint));

    if (tsv) {
        std::printf("repaint\t%.3f\t%.3f\t%d\n", painted, plain, count);
        std::printf("keystroke\t%.3f\t%.3f\t%d\n", typedPainted, typedPlain, count);
        std::printf("extra-selections\t%.3f\t%.3f\t%d\n", selected, plain, count);
    } else {
        std::printf("%d matches in %d MB, box %dx%d, median of %d runs at 5 positions\n", count, mb,
                    box->viewport()->width(), box->viewport()->height(), runs);
        std::printf("repaint, painted highlights:      %8.3f ms  (none %8.3f ms, x%.2f)\n", painted, plain,
                    painted / plain);
        std::printf("key and repaint, highlights:      %8.3f ms  (none %8.3f ms, x%.2f)\n", typedPainted,
                    typedPlain, typedPainted / typedPlain);
        std::printf("repaint, visible extra selections: %8.3f ms  (none %8.3f ms, x%.2f)\n", selected, plain,
                    selected / plain);
    }
    window.close();
    globals().IniPath.clear();
    return 0;
}
