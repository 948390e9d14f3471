/*
 * Searches UTF-16 text for one literal or for the first of several, with optional case folding.
 * Literals are folded once at construction, so a comparison only has to fold the text. Both
 * finders filter cheaply and then compare in full: the single finder tests the first and last unit
 * of many positions at once, and the set finder intersects bit masks looked up by the next three
 * units. The vector loops stop short of the end of the text, and scalar loops finish the
 * remainder.
 */
#include "LiteralSearch.h"

#include "CaseFolding.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

std::u16string unitsOf(const QString& s, bool ignoreCase)
{
    std::u16string out(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size()));
    if (ignoreCase)
        for (char16_t& c : out)
            c = CaseFolding::canonical(c);
    return out;
}

// Calls f with every unit that matches `c`: `c` itself, and its partners under IgnoreCase.
template <typename F> void forEachMatching(char16_t c, bool ignoreCase, F&& f)
{
    if (!ignoreCase) {
        f(c);
        return;
    }
    for (char16_t e : CaseFolding::equivalents(c))
        f(e);
}

template <bool Fold> bool sameUnit(char16_t unit, char16_t canonicalLiteralUnit)
{
    if constexpr (Fold)
        return CaseFolding::canonical(unit) == canonicalLiteralUnit;
    else
        return unit == canonicalLiteralUnit;
}

// The caller must ensure that at plus the literal's size does not exceed the text length; nothing
// is checked here. With Fold, the literal must already be canonical.
template <bool Fold> bool occursAt(const std::u16string& literal, const char16_t* text, std::int64_t at)
{
    for (std::size_t k = 0; k < literal.size(); ++k)
        if (!sameUnit<Fold>(text[at + static_cast<std::int64_t>(k)], literal[k]))
            return false;
    return true;
}

} // namespace

LiteralFinder::LiteralFinder(const QString& literal, bool ignoreCase)
    : m_literal(unitsOf(literal, ignoreCase)), m_ignoreCase(ignoreCase)
{
    // Lists the units that can match c, padded to MaxPartners by repeating the first, so the
    // vector code can always compare a fixed number. If K and k are partners, k gives K, k, K, K.
    // Too many partners give an empty list.
    auto partners = [&](char16_t c) {
        std::vector<char16_t> units;
        forEachMatching(c, ignoreCase, [&](char16_t e) { units.push_back(e); });
        if (units.size() > MaxPartners)
            return std::vector<char16_t>();
        while (units.size() < MaxPartners)
            units.push_back(units.front());
        return units;
    };
    if (!literal.isEmpty()) {
        m_firstUnits = partners(literal.front().unicode());
        m_lastUnits = partners(literal.back().unicode());
        // The filter needs both ends, so if either list is empty both are cleared, and findPairs()
        // then goes straight to the scalar search.
        if (m_firstUnits.empty() || m_lastUnits.empty()) {
            m_firstUnits.clear();
            m_lastUnits.clear();
        }
    }
}

#if defined(__SSE2__)
namespace {

// 0xffff in each lane whose unit is one of `units` (MaxPartners of them).
inline __m128i equalsAny(__m128i lanes, const __m128i* units)
{
    return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(lanes, units[0]), _mm_cmpeq_epi16(lanes, units[1])),
                        _mm_or_si128(_mm_cmpeq_epi16(lanes, units[2]), _mm_cmpeq_epi16(lanes, units[3])));
}

} // namespace
#endif

#if defined(__x86_64__)
namespace {

bool hasAvx2()
{
    // The processor is asked once. findPairsAvx2() is compiled for AVX2 whatever the rest of the
    // build targets, so it may only run after this returns true.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}

// Candidates where the first unit is `first` and the unit `lastAt` further on is `last`,
// sixteen positions at a time; each is compared in full. Returns the first occurrence, or
// the position from which the caller must go on one position at a time.
template <bool Fold>
__attribute__((target("avx2"))) std::int64_t
findPairsAvx2(const std::u16string& literal, char16_t first, char16_t last, const char16_t* text,
              std::int64_t length, std::int64_t from, bool* found)
{
    const auto lastAt = static_cast<std::int64_t>(literal.size()) - 1;
    const __m256i a = _mm256_set1_epi16(static_cast<short>(first));
    const __m256i b = _mm256_set1_epi16(static_cast<short>(last));
    std::int64_t i = from;
    // The second load reads up to text[i + lastAt + 15], which the condition keeps inside the
    // text. For a literal of 3 units and a length of 100, the last possible block starts at 82.
    // The same bound keeps the full comparison of any lane in range.
    for (; i + lastAt + 16 <= length; i += 16) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + i));
        const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + i + lastAt));
        auto mask = static_cast<unsigned>(
            _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi16(x, a), _mm256_cmpeq_epi16(y, b))));
        // movemask yields two bits per 16-bit lane, hence the division by 2 and the clearing of
        // bits in pairs. Taking the lowest lane first makes the result the leftmost occurrence.
        while (mask) {
            const int lane = __builtin_ctz(mask) / 2;
            if (occursAt<Fold>(literal, text, i + lane)) {
                *found = true;
                return i + lane;
            }
            mask &= ~(3u << (2 * lane));
        }
    }
    *found = false;
    // Every start from `from` up to i has been ruled out, so the next loop can resume here.
    return i;
}

} // namespace
#endif

template <bool Fold>
std::int64_t LiteralFinder::findPairs(const char16_t* text, std::int64_t length, std::int64_t from) const
{
    std::int64_t i = from;
#if defined(__x86_64__)
    // Without partners under IgnoreCase a single comparison per unit does.
    auto single = [](const std::vector<char16_t>& units) {
        return std::all_of(units.begin(), units.end(), [&](char16_t u) { return u == units.front(); });
    };
    // Padding repeats the first unit, so a list whose entries are all equal stands for a single
    // matching unit.
    if (!m_firstUnits.empty() && single(m_firstUnits) && single(m_lastUnits) && hasAvx2()) {
        bool found = false;
        i = findPairsAvx2<Fold>(m_literal, m_firstUnits.front(), m_lastUnits.front(), text, length, i,
                                &found);
        if (found)
            return i;
    }
#endif
#if defined(__SSE2__)
    // equalsAny() reads exactly four vectors, so a different MaxPartners would need a different
    // comparison.
    static_assert(MaxPartners == 4);
    if (!m_firstUnits.empty()) {
        const auto lastAt = static_cast<std::int64_t>(m_literal.size()) - 1;
        __m128i first[MaxPartners];
        __m128i last[MaxPartners];
        for (std::size_t k = 0; k < MaxPartners; ++k) {
            first[k] = _mm_set1_epi16(static_cast<short>(m_firstUnits[k]));
            last[k] = _mm_set1_epi16(static_cast<short>(m_lastUnits[k]));
        }
        // After the AVX2 loop at most 15 starts remain, so this takes at most one block of eight;
        // without AVX2 it does the bulk of the work. Either way fewer than eight starts are left
        // for findEach().
        for (; i + lastAt + 8 <= length; i += 8) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + lastAt));
            auto mask = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_and_si128(equalsAny(a, first), equalsAny(b, last))));
            while (mask) {
                const int lane = __builtin_ctz(mask) / 2;
                if (occursAt<Fold>(m_literal, text, i + lane))
                    return i + lane;
                mask &= ~(3u << (2 * lane));
            }
        }
    }
#endif
    return findEach<Fold>(text, length, i);
}

template <bool Fold>
std::int64_t LiteralFinder::findEach(const char16_t* text, std::int64_t length, std::int64_t from) const
{
    for (std::int64_t i = from; i + static_cast<std::int64_t>(m_literal.size()) <= length; ++i)
        if (occursAt<Fold>(m_literal, text, i))
            return i;
    return -1;
}

std::int64_t LiteralFinder::find(const char16_t* text, std::int64_t length, std::int64_t from) const
{
    // An empty literal occurs at any position, the end of the text included. Handling it here also
    // keeps lastAt from becoming -1 in the vector loops.
    if (m_literal.empty())
        return from <= length ? from : -1;
    return m_ignoreCase ? findPairs<true>(text, length, from) : findPairs<false>(text, length, from);
}

LiteralSetFinder::LiteralSetFinder(const std::vector<QString>& literals, bool ignoreCase)
    : m_ignoreCase(ignoreCase)
{
    const std::size_t n = std::min(literals.size(), MaxLiterals);
    for (std::size_t j = 0; j < n; ++j) {
        const QString& literal = literals[j];
        // Each literal owns one bit of a 64-bit mask, so j must stay below 64. Lower bits belong
        // to earlier literals, which firstAt() relies on.
        const std::uint64_t bit = std::uint64_t(1) << j;
        m_literals.push_back(unitsOf(literal, ignoreCase));
        m_all |= bit;
        for (int k = 0; k < Probe; ++k) {
            // A literal too short to reach this position must not be ruled out by it, so its bit
            // is set for every byte. With ab and xyz, the third probe always keeps ab.
            if (k >= literal.size()) {
                for (std::uint64_t& mask : m_masks[static_cast<std::size_t>(k)])
                    mask |= bit;
                continue;
            }
            // Only the low byte is indexed, which keeps the tables small but lets units such as
            // U+0041 and U+0141 collide. That gives false candidates, never missed ones, and
            // firstAt() rejects them.
            forEachMatching(literal.at(k).unicode(), ignoreCase,
                            [&](char16_t e) { m_masks[static_cast<std::size_t>(k)][e & 0xff] |= bit; });
        }
    }
}

int LiteralSetFinder::firstAt(std::uint64_t candidates, const char16_t* text, std::int64_t length,
                              std::int64_t at) const
{
    // Tries candidates in list order, as an alternation does: with a before ab, the text ab yields
    // a.
    while (candidates) {
        const int j = __builtin_ctzll(candidates);
        candidates &= candidates - 1;
        const std::u16string& literal = m_literals[static_cast<std::size_t>(j)];
        // The masks do not prove that the whole literal fits, so this check must come before
        // occursAt() reads the text.
        if (at + static_cast<std::int64_t>(literal.size()) > length)
            continue;
        if (m_ignoreCase ? occursAt<true>(literal, text, at) : occursAt<false>(literal, text, at))
            return j;
    }
    return -1;
}

bool LiteralSetFinder::find(const char16_t* text, std::int64_t length, std::int64_t from, std::int64_t* start,
                            std::int64_t* end) const
{
    auto found = [&](std::int64_t at, int j) {
        *start = at;
        *end = at + static_cast<std::int64_t>(m_literals[static_cast<std::size_t>(j)].size());
        return true;
    };
    const auto& m0 = m_masks[0];
    const auto& m1 = m_masks[1];
    const auto& m2 = m_masks[2];
    static_assert(Probe == 3);
    std::int64_t i = from;
    for (; i + Probe <= length; ++i) {
        // A bit survives only if its literal accepts all three units, so most positions can be
        // dismissed with three lookups.
        const std::uint64_t candidates = m0[text[i] & 0xff] & m1[text[i + 1] & 0xff] & m2[text[i + 2] & 0xff];
        if (candidates) [[unlikely]] {
            if (const int j = firstAt(candidates, text, length, i); j >= 0)
                return found(i, j);
        }
    }
    // The last units: probe only what is there.
    for (; i < length; ++i) {
        // Starting from all literals and skipping probes past the end avoids reading beyond the
        // text; literals that no longer fit are dropped by firstAt().
        std::uint64_t candidates = m_all;
        for (int k = 0; k < Probe && i + k < length; ++k)
            candidates &= m_masks[static_cast<std::size_t>(k)][text[i + k] & 0xff];
        if (const int j = firstAt(candidates, text, length, i); j >= 0)
            return found(i, j);
    }
    return false;
}
