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
    std::int64_t runEnd(const char16_t* text, std::int64_t length, std::int64_t start, std::int64_t skipped);

private:
    bool admits(char16_t unit) const { return unit < 256 ? m_low[unit] : m_first.contains(unit); }
    // The first position in [from, to) whose unit a match can begin with; `to` when none.
    std::int64_t findAdmitted(const char16_t* text, std::int64_t from, std::int64_t to) const;

    // Bounds of a run's length; it doubles while starts are dense and halves while sparse.
    static constexpr std::int64_t MinWindow = 16;
    static constexpr std::int64_t MaxWindow = 4096;
    // Starts found after skipping fewer positions than this count as dense.
    static constexpr std::int64_t DenseSkip = 4;
    // Sets of up to this many ranges are scanned sixteen units at a time (AVX2).
    static constexpr std::size_t MaxVectorRanges = 4;

    CharSet m_first;
    std::array<bool, 256> m_low{};
    std::vector<std::pair<char16_t, char16_t>> m_ranges; // empty: scanned one unit at a time
    std::optional<LiteralFinder> m_prefix;
    std::int64_t m_prefixLength = 0;
    std::u16string m_exactPrefix; // the prefix when it is compared exactly (no IgnoreCase)
    std::optional<LiteralFinder> m_required;
    std::int64_t m_requiredAt = -1; // where the required unit was last found; past the end: nowhere
    std::int64_t m_minLength = 0;
    std::int64_t m_window = MinWindow;
};
