#pragma once

#include <atomic>
#include <cstdint>

class MatchFeed;

// What a run of the engine on a worker thread shares with the thread that started it. The
// starter raises `cancel` to stop the run: the engine reads it wherever it reads its work budget
// and then fails with RegexFailure::Cancelled. The engine writes into `found` how many matches
// it has found so far, at the same readings (a few hundred times a second at most), for a
// display of the run's progress; the count is final once the run has returned. A search of the
// whole subject also tells `feed`, where given, of its matches as it finds them, and closes it
// before it returns.
struct RunControl
{
    std::atomic<bool> cancel{false};
    std::atomic<std::int64_t> found{0};
    MatchFeed* feed = nullptr;
};
