#pragma once

#include <QString>

#include <cstdint>

// Nanoseconds on the monotonic clock, comparable between processes of one machine.
std::int64_t monotonicNanoseconds();

// Once the event loop is idle (after the window has been shown), prints the milliseconds
// since `startedAt` (a monotonicNanoseconds() value taken by the parent just before it
// started this process) and closes every window.
void reportWhenIdle(std::int64_t startedAt);

// `startedAt` from the command line, 0 when absent.
std::int64_t startedAtFromArguments(int argc, char** argv);
