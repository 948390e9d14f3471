// The real program's start-up: the same runProgram and main window as tarsel-regex, with a
// report of the time to the first idle event loop.
#include "Application.h"
#include "MainWindow.h"
#include "StartupProbe.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const std::int64_t startedAt = startedAtFromArguments(argc, argv);
    QApplication app(argc, argv);
    return runProgram([startedAt] {
        auto window = std::make_unique<MainWindow>();
        reportWhenIdle(startedAt);
        return window;
    });
}
