#pragma once

// The three matching options of a run, as the option check boxes give them.
struct MatchOptions
{
    bool ignoreCase = false;
    bool multiline = false;
    bool global = false;

    bool operator==(const MatchOptions&) const = default;
};
