// A second baseline: the bare window with one label of Chinese text, which is what loading
// the fonts for the interface costs by itself.
#include "StartupProbe.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    const std::int64_t startedAt = startedAtFromArguments(argc, argv);
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("正则表达式"));
    window.resize(684, 600);
    window.show();
    // Lay the text out now, as the main window does while it is built, so that the fonts are
    // really loaded before the report.
    (void)window.sizeHint();
    reportWhenIdle(startedAt);
    return QApplication::exec();
}
