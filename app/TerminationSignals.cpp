/*
 * Turns SIGTERM, SIGINT and SIGHUP into ordinary work of the Qt event loop. The handler only
 * writes a byte to one end of a socket pair; a notifier on the other end wakes the loop, which
 * closes the windows and quits. The set-up needs an existing QApplication, the notifier's parent.
 */
#include "TerminationSignals.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_signalPipe[2] = {-1, -1};
bool g_closingOnSignal = false;

void onSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe work here: the event loop does the rest.
    [[maybe_unused]] const auto written = ::write(g_signalPipe[0], &byte, 1);
}

} // namespace

bool closingOnTerminationSignal()
{
    return g_closingOnSignal;
}

void closeWindowsOnTerminationSignals()
{
    if (g_signalPipe[0] >= 0)
        return;
    // Comes before the handlers are installed, so a failure here leaves the signals' handling as
    // it was.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char byte = 0;
        [[maybe_unused]] const auto readBytes = ::read(g_signalPipe[1], &byte, 1);
        // Set before the windows close, so that their close handling can already ask for it.
        g_closingOnSignal = true;
        QApplication::closeAllWindows();
        QApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}
