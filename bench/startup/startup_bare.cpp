// The baseline: a bare Qt program that shows an empty window of the main window's size.
#include "StartupProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    const std::int64_t startedAt = startedAtFromArguments(argc, argv);
    QApplication app(argc, argv);
    QWidget window;
    window.resize(684, 600);
    window.show();
    reportWhenIdle(startedAt);
    return QApplication::exec();
}
