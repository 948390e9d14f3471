#include "MatchHighlight.h"

#include "MatchCollection.h"

namespace {

// Index of the first match that starts at or after `offset`; count() when none. Matches are
// ordered by start.
int firstStartingFrom(const MatchCollection& matches, int offset)
{
    int lo = 0;
    int hi = matches.count();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (matches.start(mid) >= offset)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

} // namespace

MatchIndexRange matchesMeeting(const MatchCollection& matches, int from, int to)
{
    const int count = matches.count();
    if (count == 0 || to <= from)
        return {};
    // Every match that ends at or after `from`, less those of some length that end exactly
    // there: they lie wholly before the stretch. Such matches start before `from`, so they come
    // before any match that starts at it.
    int first = matches.firstEndingAfter(from - 1);
    while (first < count && matches.end(first) == from && matches.start(first) < from)
        ++first;
    // Past them, the first match that starts at or after `to` is the first that does not meet.
    const int last = first < count ? firstStartingFrom(matches, to) : count;
    return {first, last < first ? first : last};
}
