#include "Application.h"

#include "AppGlobals.h"
#include "BoxFileOpener.h"
#include "CommandLine.h"
#include "Language.h"
#include "MainWindow.h"
#include "SearchPage.h"
#include "SettingsLocation.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QWidget>

#include <cstdio>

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

void write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

// Reads the file named on the command line into 搜索文本 as Ctrl+O does, without holding up the
// first paint. A file that cannot be opened leaves the text as the settings file had it and says
// why, also on standard error.
void openTextFile(QWidget* window, const QString& path)
{
    auto* mainWindow = qobject_cast<MainWindow*>(window);
    if (!mainWindow)
        return;
    BoxFileOpener* opener = mainWindow->searchPage().fileOpener();
    // Lives until this one file is in or refused, so that later opens print nothing.
    auto* watch = new QObject(window);
    QObject::connect(opener, &BoxFileOpener::refused, watch, [watch](const QString&, const QString& message) {
        write(stderr, message + QLatin1Char('\n'));
        watch->deleteLater();
    });
    QObject::connect(opener, &BoxFileOpener::opened, watch, [watch] { watch->deleteLater(); });
    opener->open(path);
}

} // namespace

int runProgram(const MainWindowFactory& makeWindow)
{
    return runProgram(makeWindow, CommandLine{});
}

int runProgram(const MainWindowFactory& makeWindow, const CommandLine& line)
{
    AppGlobals& g = globals();
    g.SyntaxEntries.clear();
    g.ClassicEntries.clear();
    ExitRoutine exitRoutine(&ReleaseGlobals);
    const SettingsFiles files = settingsFiles(QCoreApplication::applicationDirPath());
    g.IniPath = files.path;
    g.IniShippedPath = files.shipped;
    if (!line.settingsPath.isEmpty()) {
        g.IniPath = line.settingsPath;
        g.IniShippedPath.clear();
    }

    std::unique_ptr<QWidget> window = makeWindow ? makeWindow() : nullptr;
    if (!window)
        return 0;
    window->show();
    if (!window->isVisible())
        return 0;
    if (!line.textFile.isEmpty())
        openTextFile(window.get(), line.textFile);
    QApplication::exec();
    return 0;
}

int runTarselRegex(int argc, char** argv)
{
    // --help, --version and a wrong value of a known option answer before the QApplication
    // exists, so that they need no display.
    // Everything else is read from what QApplication leaves of the arguments, once it has taken
    // its own (-platform, -style and the like).
    QStringList raw;
    for (int i = 0; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]);
    const CommandLine early = parseCommandLine(raw);
    if (early.action == CommandLine::Action::Print) {
        write(stdout, early.output);
        return 0;
    }
    if (early.action == CommandLine::Action::Refuse && early.optionsKnown) {
        write(stderr, early.output);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarsel正则调试器"));
    QApplication::setApplicationVersion(QStringLiteral(TARSEL_VERSION));
    const CommandLine line = parseCommandLine(QCoreApplication::arguments());
    if (line.action != CommandLine::Action::Run) {
        write(line.action == CommandLine::Action::Print ? stdout : stderr, line.output);
        return line.action == CommandLine::Action::Print ? 0 : 2;
    }
    if (!installLanguage(app, chooseLanguage(line.language, QLocale::system().uiLanguages())))
        write(stderr, QStringLiteral("tarsel-regex: the English translation could not be loaded\n"));
    closeWindowsOnTerminationSignals();
    return runProgram([] { return std::make_unique<MainWindow>(); }, line);
}
