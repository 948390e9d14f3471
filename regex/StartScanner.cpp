#include "StartScanner.h"

#include "PatternTranslator.h"

#include <algorithm>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

#if defined(__x86_64__)
bool hasAvx2()
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}

// The first position in [from, to) whose unit lies in one of `ranges`, sixteen units at a
// time; the position where fewer than sixteen are left when none is found before it.
__attribute__((target("avx2"))) std::int64_t
findInRangesAvx2(const std::vector<std::pair<char16_t, char16_t>>& ranges, const char16_t* text,
                 std::int64_t from, std::int64_t to, bool* found)
{
    __m256i low[4];
    __m256i span[4];
    const std::size_t n = std::min<std::size_t>(ranges.size(), 4);
    for (std::size_t r = 0; r < n; ++r) {
        low[r] = _mm256_set1_epi16(static_cast<short>(ranges[r].first));
        span[r] = _mm256_set1_epi16(static_cast<short>(ranges[r].second - ranges[r].first));
    }
    const __m256i zero = _mm256_setzero_si256();
    std::int64_t p = from;
    for (; p + 16 <= to; p += 16) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + p));
        __m256i in = zero;
        for (std::size_t r = 0; r < n; ++r) {
            // x - low <= span, unsigned: the saturated difference is zero.
            const __m256i offset = _mm256_sub_epi16(x, low[r]);
            in = _mm256_or_si256(in, _mm256_cmpeq_epi16(_mm256_subs_epu16(offset, span[r]), zero));
        }
        if (const auto mask = static_cast<unsigned>(_mm256_movemask_epi8(in))) {
            *found = true;
            return p + __builtin_ctz(mask) / 2;
        }
    }
    *found = false;
    return p;
}
#endif

} // namespace

UnitFinder::UnitFinder(const CharSet& set) : m_set(set)
{
    for (char16_t u = 0; u < 256; ++u)
        m_low[u] = m_set.contains(u);
    auto ranges = m_set.runs();
    for (const auto& [from, to] : ranges)
        m_size += to - from + 1;
#if defined(__x86_64__)
    if (hasAvx2() && ranges.size() <= MaxVectorRanges)
        m_ranges = std::move(ranges);
#endif
}

std::int64_t UnitFinder::find(const char16_t* text, std::int64_t from, std::int64_t to) const
{
    std::int64_t p = from;
#if defined(__x86_64__)
    if (!m_ranges.empty()) {
        bool found = false;
        p = findInRangesAvx2(m_ranges, text, p, to, &found);
        if (found)
            return p;
    }
#endif
    for (; p < to; ++p)
        if (contains(text[p]))
            return p;
    return to;
}

StartScanner::StartScanner(const Pattern::StartPlan& plan, bool ignoreCase)
    : m_first(plan.first), m_minLength(plan.minLength), m_runStarts(plan.runStartsOnly),
      m_runMin(plan.runMin), m_runFollow(plan.runFollow), m_fromFollower(m_runFollow.size() <= m_first.size())
{
    if (!plan.prefix.isEmpty()) {
        m_prefix.emplace(plan.prefix, ignoreCase);
        m_prefixLength = plan.prefix.size();
        if (!ignoreCase)
            m_exactPrefix.assign(reinterpret_cast<const char16_t*>(plan.prefix.utf16()),
                                 static_cast<std::size_t>(plan.prefix.size()));
    }
    if (!plan.required.isEmpty())
        m_required.emplace(plan.required, ignoreCase);
}

std::int64_t StartScanner::next(const char16_t* text, std::int64_t length, std::int64_t from)
{
    // A match needs room for its shortest form, and must begin before the end.
    const std::int64_t lastStart = std::min(length - m_minLength, length - 1);
    if (from > lastStart)
        return -1;
    if (m_required && m_requiredAt < from) {
        m_requiredAt = m_required->find(text, length, from);
        if (m_requiredAt < 0)
            m_requiredAt = length + 1;
    }
    if (m_required && m_requiredAt > length)
        return -1;
    if (m_runStarts)
        return nextRunStart(text, length, from, lastStart);
    std::int64_t at = -1;
    // Where matches follow one another (`y` in "yyyy…", `.` on any line) the next start is
    // usually `from` itself: it is checked directly before a search is set up, which would
    // otherwise cost more than the match.
    // A one-unit prefix is exactly the set of first units, under IgnoreCase too.
    const bool prefixHere =
        m_prefix &&
        (m_prefixLength == 1 ? admits(text[from])
                             : !m_exactPrefix.empty() && from + m_prefixLength <= length &&
                                   std::equal(m_exactPrefix.begin(), m_exactPrefix.end(), text + from));
    if (prefixHere) {
        at = from;
    } else if (m_prefix) {
        at = m_prefix->find(text, length, from);
    } else if (admits(text[from])) {
        at = from;
    } else {
        at = m_first.find(text, from, lastStart + 1);
        if (at > lastStart)
            at = -1;
    }
    return at <= lastStart ? at : -1;
}

std::int64_t StartScanner::nextRunStart(const char16_t* text, std::int64_t length, std::int64_t from,
                                        std::int64_t lastStart)
{
    std::int64_t p = from;
    // The try at the run's start covered every later position of it.
    if (p > m_runStart && p < m_runEnd)
        p = m_runEnd;
    if (m_fromFollower) {
        // A follower with a unit of the run before it ends a run; the run begins where the
        // units of the run stop, going back, or where the search began.
        while (p < length) {
            const std::int64_t end = m_runFollow.find(text, p + 1, length);
            if (end >= length)
                return -1;
            std::int64_t start = end;
            while (start > p && admits(text[start - 1]))
                --start;
            if (start > lastStart)
                return -1;
            if (end - start >= m_runMin) { // runMin is at least one
                m_runStart = start;
                m_runEnd = end;
                return start;
            }
            p = end + 1;
        }
        return -1;
    }
    while (p <= lastStart) {
        if (!admits(text[p])) {
            p = m_first.find(text, p, lastStart + 1);
            if (p > lastStart)
                return -1;
        }
        // `p` begins a run: it is where the search began, or the unit before it is not one
        // of the run's.
        std::int64_t end = p + 1;
        while (end < length && admits(text[end]))
            ++end;
        if (end - p >= m_runMin && end < length && m_runFollow.contains(text[end])) {
            m_runStart = p;
            m_runEnd = end;
            return p;
        }
        // The unit after the run neither continues it nor follows it: no match holds it.
        p = end + 1;
    }
    return -1;
}

std::int64_t StartScanner::runEnd(const char16_t* text, std::int64_t length, std::int64_t start,
                                  std::int64_t skipped)
{
    (void)text;
    if (m_prefix || m_runStarts)
        return start; // starts with a literal are sparse: one call each
    // Where starts are dense the scan skips little and PCRE2 may as well try every position
    // of a long run itself; where they are sparse the scan skips much and runs stay short.
    m_window = skipped < DenseSkip ? std::min(m_window * 2, MaxWindow) : std::max(m_window / 2, MinWindow);
    return std::min({start + m_window - 1, length - m_minLength, length - 1});
}
