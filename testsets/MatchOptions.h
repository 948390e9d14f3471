#pragma once

// The three options of a run, as the option check boxes set them.
struct MatchOptions
{
    bool ignoreCase = false;
    bool multiline = false;
    bool global = false;

    bool operator==(const MatchOptions&) const = default;
};
