// What a keystroke costs the interface thread in the real window when the expression box holds
// a 64 KiB expression and the explanation window is open: the key's edit, the expression read
// again and coloured in the box's layout, the bracket marks, the explanation tree rebuilt, and
// the box and the tree repainted. Against the same keystroke in 替换表达式, which has no colours,
// holding the same text. 自动预览 is unticked, so no search runs.
//
//   bench_explain_box [--runs N]
//
// Prints one tab-separated line: ms per keystroke with the colours and the tree, ms without
// (medians of the thread's processor time, which a shared machine's load does not stretch),
// and the expression's length.
#include "AppGlobals.h"
#include "BenchExpression.h"
#include "EditBox.h"
#include "ExplanationWindow.h"
#include "MainWindow.h"
#include "OptionsBar.h"
#include "PageTabs.h"
#include "ReplacePage.h"
#include "SearchPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int ExpressionUnits = 64 * 1024;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Processor ms of each of `runs` keystrokes at the end of `box`: a character typed, then one
// taken back, each followed by what the event loop does for it and a repaint of `repainted`.
std::vector<double> keystrokes(EditBox* box, const QList<QWidget*>& repainted, int runs)
{
    std::vector<double> times;
    QTextCursor end = box->textCursor();
    end.movePosition(QTextCursor::End);
    box->setTextCursor(end);
    QApplication::processEvents();
    for (int r = 0; r < runs; ++r) {
        const double start = threadCpuMs();
        QTextCursor c = box->textCursor();
        if (r % 2 == 0)
            c.insertText(QStringLiteral(")"));
        else
            c.deletePreviousChar();
        box->setTextCursor(c);
        QApplication::processEvents();
        for (QWidget* w : repainted)
            w->repaint();
        times.push_back(threadCpuMs() - start);
    }
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int runs = 11;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[i + 1].toInt());
    }

    QTemporaryDir dir;
    globals().IniPath = dir.filePath(QStringLiteral("bench.ini"));
    MainWindow window;
    window.optionsBar().autoPreviewBox()->setChecked(false);
    window.show();
    QApplication::processEvents();

    const QString expression = benchExpression(ExpressionUnits);
    EditBox* coloured = window.searchPage().expressionBox();
    EditBox* plain = window.replacePage().replacementBox();

    window.pageTabs().setCurrentIndex(0);
    coloured->setPlainText(expression);
    coloured->setFocus();
    window.explanationWindow().setWanted(true);
    QApplication::processEvents();
    const std::vector<double> with =
        keystrokes(coloured, {coloured->viewport(), window.explanationWindow().tree()->viewport()}, runs);
    window.explanationWindow().setWanted(false);

    window.pageTabs().setCurrentIndex(1);
    plain->setPlainText(expression);
    plain->setFocus();
    QApplication::processEvents();
    const std::vector<double> without = keystrokes(plain, {plain->viewport()}, runs);

    std::printf("%.2f\t%.2f\t%d\n", median(with), median(without), int(expression.size()));
    window.close();
    return 0;
}
