#pragma once

#include "CharSet.h"
#include "LiteralSearch.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Pattern {
struct StartPlan;
}

// Finds the units of one set in a text: sixteen at a time (AVX2) when the set is a few ranges.
class UnitFinder
{
public:
    explicit UnitFinder(const CharSet& set);

    bool contains(char16_t unit) const { return unit < 256 ? m_low[unit] : m_set.contains(unit); }
    // The first position in [from, to) whose unit is in the set; `to` when none.
    std::int64_t find(const char16_t* text, std::int64_t from, std::int64_t to) const;
    // How many units the set holds.
    int size() const { return m_size; }

private:
    // Sets of up to this many ranges are scanned sixteen units at a time.
    static constexpr std::size_t MaxVectorRanges = 4;

    CharSet m_set;
    std::array<bool, 256> m_low{};
    std::vector<std::pair<char16_t, char16_t>> m_ranges; // empty: scanned one unit at a time
    int m_size = 0;
};

// Finds the start positions where a match may begin, from a StartPlan: a position must hold
// a unit a match can begin with (or the literal every match begins with), leave room for the
// shortest match, and have the required unit at or after it.
class StartScanner
{
public:
    StartScanner(const Pattern::StartPlan& plan, bool ignoreCase);

    // The first possible start at or after `from`; -1 when no match can begin there or later.
    std::int64_t next(const char16_t* text, std::int64_t length, std::int64_t from);

    // The last start position to hand to PCRE2 with `start` (a possible start found after
    // skipping `skipped` positions): PCRE2 tries every position of such a run in one call.
    // Where only run starts can begin a match, `start` alone.
    std::int64_t runEnd(const char16_t* text, std::int64_t length, std::int64_t start, std::int64_t skipped);

private:
    bool admits(char16_t unit) const { return m_first.contains(unit); }
    // StartPlan::runStartsOnly: the next run start at or after `from` whose run is long enough
    // and ends in a unit of the follow set, found from the run's start or from its follower,
    // whichever set is the smaller.
    std::int64_t nextRunStart(const char16_t* text, std::int64_t length, std::int64_t from,
                              std::int64_t lastStart);

    // Bounds of a run's length; it doubles while starts are dense and halves while sparse.
    static constexpr std::int64_t MinWindow = 16;
    static constexpr std::int64_t MaxWindow = 4096;
    // Starts found after skipping fewer positions than this count as dense.
    static constexpr std::int64_t DenseSkip = 4;

    UnitFinder m_first;
    std::optional<LiteralFinder> m_prefix;
    std::int64_t m_prefixLength = 0;
    std::u16string m_exactPrefix; // the prefix when it is compared exactly (no IgnoreCase)
    std::optional<LiteralFinder> m_required;
    std::int64_t m_requiredAt = -1; // where the required unit was last found; past the end: nowhere
    std::int64_t m_minLength = 0;
    std::int64_t m_window = MinWindow;
    bool m_runStarts = false;
    std::int64_t m_runMin = 0;
    UnitFinder m_runFollow;
    bool m_fromFollower = false; // runs are found from their followers, the rarer units
    // The run whose start was handed out last: [m_runStart, m_runEnd), m_runEnd holding the
    // follower. A search that goes on inside it (after the try at its start) skips to its end.
    std::int64_t m_runStart = -1;
    std::int64_t m_runEnd = -1;
};
