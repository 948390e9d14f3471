#include "Application.h"

#include "AppGlobals.h"
#include "MainWindow.h"
#include "SettingsLocation.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

QString defaultIniPath()
{
    return settingsFiles(QCoreApplication::applicationDirPath()).path;
}

namespace {

// Runs the exit routine once when it goes out of scope, after the event loop.
class ExitRoutine
{
public:
    explicit ExitRoutine(void (*routine)()) : m_routine(routine) {}
    ~ExitRoutine() { m_routine(); }
    ExitRoutine(const ExitRoutine&) = delete;
    ExitRoutine& operator=(const ExitRoutine&) = delete;

private:
    void (*m_routine)();
};

} // namespace

int RunProgram(const MainWindowFactory& makeWindow)
{
    AppGlobals& g = Globals();
    g.SyntaxEntries.clear();
    g.ClassicEntries.clear();
    ExitRoutine exitRoutine(&ReleaseGlobals);
    const SettingsFiles files = settingsFiles(QCoreApplication::applicationDirPath());
    g.IniPath = files.path;
    g.IniShippedPath = files.shipped;

    std::unique_ptr<QWidget> window = makeWindow ? makeWindow() : nullptr;
    if (!window)
        return 0;
    window->show();
    if (!window->isVisible())
        return 0;
    QApplication::exec();
    return 0;
}

int RunTarselRegex(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarsel正则调试器"));
    QApplication::setApplicationVersion(QStringLiteral(TARSEL_VERSION));
    CloseWindowsOnTerminationSignals();
    return RunProgram([] { return std::make_unique<MainWindow>(); });
}
