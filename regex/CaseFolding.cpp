/*
 * Groups the 65536 UTF-16 units by canonical form, so that folding queries become array lookups.
 * The tables are built in one go on first use and only read afterwards. One sorted array holds the
 * groups back to back, and per-unit bounds let a lookup return a slice of it without copying.
 * Closing a set walks just the groups of two or more units.
 */
#include "CaseFolding.h"

#include <algorithm>
#include <vector>

namespace {

#include "unicode/UnicodeTables.inc"

struct Tables
{
    std::vector<char16_t> canonical;              // unit -> canonical form
    std::vector<char16_t> sorted;                 // all units, grouped by canonical form
    std::vector<int> groupBegin;                  // unit -> first index of its group in `sorted`
    std::vector<int> groupEnd;                    // unit -> one past its group's last index
    std::vector<std::pair<int, int>> multiGroups; // groups with more than one unit
    CharSet nonAsciiWithPartners;

    Tables() : canonical(65536), sorted(65536), groupBegin(65536), groupEnd(65536)
    {
        for (unsigned c = 0; c < 65536; ++c)
            canonical[c] = static_cast<char16_t>(c);
        for (const auto& [unit, canon] : CanonicalPairs)
            canonical[unit] = canon;
        for (unsigned c = 0; c < 65536; ++c)
            sorted[c] = static_cast<char16_t>(c);
        // Stability matters: the input is ascending, so each group stays ascending after the sort,
        // as equivalents() promises.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [this](char16_t a, char16_t b) { return canonical[a] < canonical[b]; });
        int i = 0;
        while (i < 65536) {
            int j = i + 1;
            while (j < 65536 && canonical[sorted[j]] == canonical[sorted[i]])
                ++j;
            for (int k = i; k < j; ++k) {
                groupBegin[sorted[k]] = i;
                groupEnd[sorted[k]] = j;
                if (j - i > 1 && sorted[k] >= 128)
                    nonAsciiWithPartners.add(sorted[k]);
            }
            if (j - i > 1)
                multiGroups.emplace_back(i, j);
            i = j;
        }
    }
};

const Tables& tables()
{
    // Built on the first call, which the language makes thread-safe; it lives until exit, so spans
    // and references into it stay valid.
    static const Tables t;
    return t;
}

} // namespace

namespace CaseFolding {

char16_t canonical(char16_t c)
{
    return tables().canonical[c];
}

std::span<const char16_t> equivalents(char16_t c)
{
    const Tables& t = tables();
    return {t.sorted.data() + t.groupBegin[c], static_cast<std::size_t>(t.groupEnd[c] - t.groupBegin[c])};
}

void close(CharSet& set)
{
    const Tables& t = tables();
    // Groups are disjoint, so units added for one cannot bring in another, and a single pass is
    // enough.
    for (const auto& [begin, end] : t.multiGroups) {
        bool any = false;
        for (int k = begin; k < end && !any; ++k)
            any = set.contains(t.sorted[k]);
        if (any)
            for (int k = begin; k < end; ++k)
                set.add(t.sorted[k]);
    }
}

const CharSet& nonAsciiWithPartners()
{
    return tables().nonAsciiWithPartners;
}

} // namespace CaseFolding
