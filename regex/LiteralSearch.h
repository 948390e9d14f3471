#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// Searches for literals in UTF-16 text, exactly or under IgnoreCase (canonical forms equal).

// One literal: candidates are the positions where its first and last units both occur,
// eight positions at a time with SSE2; each candidate is then compared. Without SSE2, or
// when IgnoreCase gives one of those units more than MaxPartners partners, every position
// is compared.
class LiteralFinder
{
public:
    LiteralFinder(const QString& literal, bool ignoreCase);

    // The first position at or after `from` where the literal occurs; -1 when none.
    std::int64_t find(const char16_t* text, std::int64_t length, std::int64_t from) const;

private:
    template <bool Fold>
    std::int64_t findPairs(const char16_t* text, std::int64_t length, std::int64_t from) const;
    template <bool Fold>
    std::int64_t findEach(const char16_t* text, std::int64_t length, std::int64_t from) const;

    static constexpr std::size_t MaxPartners = 4;

    std::u16string m_literal; // canonical forms under IgnoreCase
    bool m_ignoreCase;
    // The units matching the literal's first and last unit (repeated to fill MaxPartners);
    // empty when there are more.
    std::vector<char16_t> m_firstUnits;
    std::vector<char16_t> m_lastUnits;
};

// An ordered alternation of up to 64 non-empty literals: at the leftmost position where any
// of them occurs, the first one in order that occurs there. Candidates are the positions
// whose first three units may begin some literal, looked up by their low bytes (units that
// share a low byte share an entry, which admits more candidates, never fewer).
class LiteralSetFinder
{
public:
    static constexpr std::size_t MaxLiterals = 64;

    LiteralSetFinder(const std::vector<QString>& literals, bool ignoreCase);

    // The next match at or after `from`: true with its bounds, or false when there is none.
    bool find(const char16_t* text, std::int64_t length, std::int64_t from, std::int64_t* start,
              std::int64_t* end) const;

private:
    // The first literal in order among `candidates` that occurs at `at`; -1 when none.
    int firstAt(std::uint64_t candidates, const char16_t* text, std::int64_t length, std::int64_t at) const;

    // Units of each literal looked at before verifying it.
    static constexpr int Probe = 3;

    std::vector<std::u16string> m_literals; // canonical forms under IgnoreCase
    bool m_ignoreCase;
    std::uint64_t m_all = 0;
    // [k][b]: the literals whose unit k may have low byte b (all literals shorter than k+1).
    std::array<std::array<std::uint64_t, 256>, Probe> m_masks{};
};
