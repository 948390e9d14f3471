/*
 * Measures start-up across two processes: the parent's clock reading arrives as the first
 * argument, and a zero-delay timer prints the elapsed milliseconds once the event loop turns, then
 * ends the program.
 */
#include "StartupProbe.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <ctime>

std::int64_t monotonicNanoseconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void reportWhenIdle(std::int64_t startedAt)
{
    QTimer::singleShot(0, qApp, [startedAt] {
        const double ms = static_cast<double>(monotonicNanoseconds() - startedAt) / 1e6;
        std::printf("%.3f\n", ms);
        std::fflush(stdout);
        QApplication::closeAllWindows();
        QApplication::quit();
    });
}

std::int64_t startedAtFromArguments(int argc, char** argv)
{
    return argc > 1 ? std::strtoll(argv[1], nullptr, 10) : 0;
}
