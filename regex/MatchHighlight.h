#pragma once

class MatchCollection;

// The matches of a collection that meet a stretch [from, to) of its text, as a range of match
// indexes [first, last). A match of some length meets the stretch when they share a unit; a
// match of zero length at p meets it when from <= p < to. Two binary searches on the offsets:
// the cost does not grow with the number of matches.
struct MatchIndexRange
{
    int first = 0;
    int last = 0;

    bool isEmpty() const { return first >= last; }
};

MatchIndexRange matchesMeeting(const MatchCollection& matches, int from, int to);
