#include "Matcher.h"

#include "CaseFolding.h"
#include "LiteralSearch.h"
#include "PatternTranslator.h"
#include "StartScanner.h"
#include "SubjectRanges.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <QCoreApplication>

#include <pcre2.h>

#include <algorithm>
#include <ctime>
#include <list>
#include <mutex>
#include <optional>
#include <variant>

class CompiledPattern
{
public:
    Pattern::Translation translation;
    pcre2_code* code = nullptr;
    std::uint32_t options = 0;
    bool ignoreCase = false;
    bool jit = false;
    // Searchers of the translation's literal plan (at most one is set).
    std::optional<LiteralSetFinder> literalSet;
    std::optional<LiteralFinder> lineLiteral;
    bool classRun = false; // the plan's units are matched in runs, without PCRE2

    CompiledPattern() = default;
    CompiledPattern(const CompiledPattern&) = delete;
    CompiledPattern& operator=(const CompiledPattern&) = delete;
    ~CompiledPattern() { pcre2_code_free(code); }
};

namespace {

// Nesting that PCRE2 must accept: the user's groups plus the wrappers of the translation.
constexpr std::uint32_t PcreNestLimit = Pattern::MaxNesting * 4 + 16;
// Memory for the interpreter's backtracking, in KiB, and the JIT stack.
constexpr std::uint32_t HeapLimitKiB = 512 * 1024;
constexpr std::size_t JitStackStart = 64 * 1024;
constexpr std::size_t JitStackMax = 256 * 1024 * 1024;

QString tooLargeMessage()
{
    return QCoreApplication::translate("Matcher", "表达式过长或过于复杂，无法编译");
}

RegexStatus compileFailure(int code)
{
    switch (code) {
    case PCRE2_ERROR_PATTERN_TOO_LARGE:
    case PCRE2_ERROR_PARENTHESES_NEST_TOO_DEEP:
    case PCRE2_ERROR_QUERY_BARJX_NEST_TOO_DEEP: // PCRE2 10.42 counts every "(?:" as such
    case PCRE2_ERROR_PATTERN_TOO_COMPLICATED:
    case PCRE2_ERROR_TOO_MANY_CAPTURES:
    case PCRE2_ERROR_HEAP_FAILED:
    case PCRE2_ERROR_PATTERN_STRING_TOO_LONG:
        return {RegexFailure::Syntax, -1, tooLargeMessage()}; // the whole expression, no one place
    default: {
        PCRE2_UCHAR buffer[256];
        pcre2_get_error_message(code, buffer, 256);
        return {RegexFailure::Engine, -1,
                QCoreApplication::translate("Matcher", "正则表达式引擎内部错误：%1")
                    .arg(QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer)))};
    }
    }
}

CompileOutcome compileUncached(const QString& pattern, bool ignoreCase, bool multiline)
{
    auto translated = Pattern::translate(pattern, ignoreCase, multiline);
    if (auto* error = std::get_if<Pattern::SyntaxError>(&translated))
        return {nullptr, {RegexFailure::Syntax, error->position, error->message}};
    auto program = std::make_shared<CompiledPattern>();
    program->translation = std::move(std::get<Pattern::Translation>(translated));
    program->ignoreCase = ignoreCase;
    program->options = PCRE2_MATCH_UNSET_BACKREF | PCRE2_USE_OFFSET_LIMIT | PCRE2_NEVER_UTF |
                       PCRE2_NEVER_UCP | PCRE2_NEVER_BACKSLASH_C | PCRE2_NO_START_OPTIMIZE |
                       (program->translation.caseless ? PCRE2_CASELESS : 0u);
    pcre2_compile_context* context = pcre2_compile_context_create(nullptr);
    if (!context)
        return {nullptr, {RegexFailure::Engine, -1, QCoreApplication::translate("Matcher", "内存不足")}};
    pcre2_set_parens_nest_limit(context, PcreNestLimit);
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    const QString& text = program->translation.pcre;
    program->code =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(text.utf16()), static_cast<PCRE2_SIZE>(text.size()),
                      program->options, &error, &errorOffset, context);
    pcre2_compile_context_free(context);
    if (!program->code)
        return {nullptr, compileFailure(error)};
    program->jit = pcre2_jit_compile(program->code, PCRE2_JIT_COMPLETE) == 0;
    const Pattern::LiteralPlan& plan = program->translation.plan;
    switch (plan.kind) {
    case Pattern::LiteralPlan::Kind::LiteralSet:
        program->literalSet.emplace(plan.literals, ignoreCase);
        break;
    case Pattern::LiteralPlan::Kind::LineLiteral:
        program->lineLiteral.emplace(plan.literals.front(), ignoreCase);
        break;
    case Pattern::LiteralPlan::Kind::ClassRun:
        program->classRun = true;
        break;
    case Pattern::LiteralPlan::Kind::None:
        break;
    }
    return {std::move(program), {}};
}

struct CacheKey
{
    QString pattern;
    bool ignoreCase;
    bool multiline;
    bool operator==(const CacheKey&) const = default;
};

class ProgramCache
{
public:
    CompileOutcome get(const QString& pattern, bool ignoreCase, bool multiline)
    {
        const CacheKey key{pattern, ignoreCase, multiline};
        {
            std::lock_guard lock(m_mutex);
            for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
                if (it->first == key) {
                    m_entries.splice(m_entries.begin(), m_entries, it);
                    return it->second;
                }
            }
        }
        CompileOutcome made = compileUncached(pattern, ignoreCase, multiline);
        if (made.program || made.status.kind == RegexFailure::Syntax) {
            std::lock_guard lock(m_mutex);
            m_entries.emplace_front(key, made);
            if (m_entries.size() > Capacity)
                m_entries.pop_back();
        }
        return made;
    }

private:
    static constexpr std::size_t Capacity = 24;
    std::mutex m_mutex;
    std::list<std::pair<CacheKey, CompileOutcome>> m_entries;
};

double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct JitStackDeleter
{
    void operator()(pcre2_jit_stack* s) const { pcre2_jit_stack_free(s); }
};

pcre2_jit_stack* threadJitStack()
{
    thread_local std::unique_ptr<pcre2_jit_stack, JitStackDeleter> stack(
        pcre2_jit_stack_create(JitStackStart, JitStackMax, nullptr));
    return stack.get();
}

struct MatchContextDeleter
{
    void operator()(pcre2_match_context* c) const { pcre2_match_context_free(c); }
};
struct MatchDataDeleter
{
    void operator()(pcre2_match_data* m) const { pcre2_match_data_free(m); }
};

double monotonicSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts); // no system call (vDSO), unlike the thread's CPU time
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// State shared with the callouts of one run.
struct Run
{
    const CompiledPattern* program = nullptr;
    double deadline = 0;     // thread CPU time
    double wallDeadline = 0; // monotonic time before which the CPU deadline cannot have passed
    unsigned ticks = 0;
    bool outOfTime = false;
    RunControl* control = nullptr; // its cancel flag is raised from another thread to stop the run
    bool cancelled = false;
    PCRE2_SIZE referenceStart = 0;
    PCRE2_SIZE referenceLength = 0;

    void start(double budgetSeconds)
    {
        deadline = threadCpuSeconds() + budgetSeconds;
        wallDeadline = monotonicSeconds() + budgetSeconds;
    }

    // Called often: reads the cheap clock, and the thread's CPU time only once as much wall
    // time has passed as CPU time was left (the thread cannot have used more CPU than that).
    bool pastDeadline()
    {
        if (cancelRequested())
            return true;
        const double wall = monotonicSeconds();
        if (wall < wallDeadline)
            return outOfTime;
        const double cpu = threadCpuSeconds();
        if (cpu > deadline)
            outOfTime = true;
        else
            wallDeadline = wall + (deadline - cpu);
        return outOfTime;
    }

    // Read wherever the budget is read: a stop from outside ends the run like an exhausted
    // budget, and is told apart from it afterwards.
    bool cancelRequested()
    {
        if (!cancelled && control && control->cancel.load(std::memory_order_relaxed))
            cancelled = true;
        return cancelled;
    }
};

int parseNumber(const PCRE2_UCHAR* s, PCRE2_SIZE length)
{
    int v = 0;
    for (PCRE2_SIZE i = 0; i < length; ++i)
        v = v * 10 + (s[i] - u'0');
    return v;
}

// The copy of a user group that was set last, among its PCRE2 groups `copies`; -1 when none
// took part. Copies of one group never nest, so on the path of a match each later setting
// begins at or after the end of the one before (matching only moves forward outside
// lookaheads): the copy set last is the one that ends last, and among those the one that
// begins last. Copies that tie hold the same text. Pattern order alone would pick a copy left
// from an earlier iteration of an enclosing loop.
int latestCopy(const std::vector<int>& copies, const PCRE2_SIZE* ov, std::uint32_t top)
{
    int best = -1;
    for (int c : copies) {
        if (static_cast<std::uint32_t>(c) >= top || ov[2 * c] == PCRE2_UNSET)
            continue;
        if (best < 0 || ov[2 * c + 1] > ov[2 * best + 1] ||
            (ov[2 * c + 1] == ov[2 * best + 1] && ov[2 * c] >= ov[2 * best]))
            best = c;
    }
    return best;
}

int onCallout(pcre2_callout_block* block, void* data)
{
    Run& run = *static_cast<Run*>(data);
    // A callout can stand for much work (a lookahead scanning far ahead): the cheap clock is
    // read often.
    if ((++run.ticks & 0xf) == 0 && run.pastDeadline())
        return PCRE2_ERROR_CALLOUT;
    const PCRE2_UCHAR* s = block->callout_string;
    if (!s || block->callout_string_length == 0)
        return 0;
    const PCRE2_SIZE* ov = block->offset_vector;
    auto groupStart = [&](int g) -> PCRE2_SIZE {
        return static_cast<std::uint32_t>(g) < block->capture_top ? ov[2 * g] : PCRE2_UNSET;
    };
    switch (s[0]) {
    case u'E': {
        // The iteration began where hidden group h matched; fail it if it consumed nothing.
        const int h = parseNumber(s + 1, block->callout_string_length - 1);
        return groupStart(h) == block->current_position ? 1 : 0;
    }
    case u'B': {
        const int k = parseNumber(s + 1, block->callout_string_length - 1);
        const auto& reference = run.program->translation.calloutReferences[static_cast<std::size_t>(k)];
        PCRE2_SIZE start = 0, length = 0;
        if (const int c = latestCopy(reference.copies, ov, block->capture_top); c >= 0) {
            start = ov[2 * c];
            length = ov[2 * c + 1] - start;
        }
        const PCRE2_SIZE at = block->current_position;
        if (at + length > block->subject_length)
            return 1;
        const PCRE2_SPTR subject = block->subject;
        for (PCRE2_SIZE i = 0; i < length; ++i) {
            const char16_t a = subject[at + i];
            const char16_t b = subject[start + i];
            if (a != b && (!reference.folded || CaseFolding::canonical(a) != CaseFolding::canonical(b)))
                return 1;
        }
        run.referenceStart = at;
        run.referenceLength = length;
        return 0;
    }
    case u'b':
        return block->current_position - run.referenceStart < run.referenceLength ? 0 : 1;
    default:
        return 0;
    }
}

} // namespace

CompileOutcome compilePattern(const QString& pattern, bool ignoreCase, bool multiline)
{
    static ProgramCache cache;
    return cache.get(pattern, ignoreCase, multiline);
}

QString pcrePattern(const CompiledPattern& program)
{
    return program.translation.pcre;
}

std::uint32_t pcreOptions(const CompiledPattern& program)
{
    return program.options;
}

double workBudgetSeconds(std::int64_t length)
{
    // One second at least: what the reference engine answers within about a second, this one
    // answers within it too (it backtracks faster); half a second more per MiB beyond two.
    constexpr double Least = 1.0;
    constexpr double PerMegaUnit = 0.5;
    return std::max(Least, PerMegaUnit * static_cast<double>(length) / (1024.0 * 1024.0));
}

std::uint32_t matchLimitFor(std::int64_t length)
{
    const std::int64_t limit = std::clamp<std::int64_t>(length * 3, 10'000'000, 0xffffffffLL);
    return static_cast<std::uint32_t>(limit);
}

namespace {

// One search of a subject, or of ranges of it each searched as a subject of its own: the PCRE2
// match state, the work budget and the offsets found. The strategies search the current window
// (the whole subject, or one range) and record matches at their offsets in the whole subject.
class Search
{
public:
    Search(const CompiledPattern& program, const QString& subject, bool global, RunControl* control)
        : m_program(program), m_t(program.translation), m_subject(subject),
          m_whole(reinterpret_cast<PCRE2_SPTR>(subject.utf16())),
          m_wholeLength(static_cast<PCRE2_SIZE>(subject.size())), m_text(m_whole), m_length(m_wholeLength),
          m_global(global), m_stride(static_cast<std::size_t>(m_t.userGroups + 1) * 2),
          m_offsets(m_t.userGroups)
    {
        m_run.program = &program;
        m_run.control = control;
        m_lastReading = threadCpuSeconds();
        m_run.start(workBudgetSeconds(static_cast<std::int64_t>(m_wholeLength)));
    }

    // Runs the strategy that the program and `fastPaths` call for over the current window.
    RegexStatus searchWindow(bool fastPaths);
    void setWindow(const SubjectRange& range);

    MatchOutcome outcome(const RegexStatus& failure);
    RangesOutcome rangesOutcome(const RegexStatus& failure, std::vector<int> firstMatch);
    int matchCount() const { return static_cast<int>(m_offsets.count()); }
    void feedTo(MatchFeed* feed) { m_offsets.feedTo(feed); }
    void tellFound()
    {
        if (m_run.control)
            m_run.control->found.store(static_cast<std::int64_t>(m_offsets.count()),
                                       std::memory_order_relaxed);
    }

    static RegexStatus outOfWork()
    {
        return {RegexFailure::Budget, -1,
                QCoreApplication::translate("Matcher", "匹配工作量超出限制，已停止")};
    }
    static RegexStatus stopped()
    {
        return {RegexFailure::Cancelled, -1, QCoreApplication::translate("Matcher", "已停止")};
    }

    // At every reading of the budget: the count found so far told, a stop from outside, then
    // the budget itself.
    RegexStatus budgetCheck(double now)
    {
        tellFound();
        if (m_run.cancelRequested())
            return stopped();
        if (now > m_run.deadline)
            return outOfWork();
        return {};
    }

private:
    RegexStatus everyStart(bool scan);
    // One PCRE2 call from `start` (up to the offset limit set in the context). The JIT's own
    // entry skips the checks of pcre2_match, which cost as much as a short match: the subject,
    // the options and the offsets are ours and valid.
    int match(PCRE2_SIZE start)
    {
        // PCRE2's match limit is the only check inside a call without callouts, but it counts
        // steps, not time. When it runs out while the budget has time left, the call is made
        // again with a limit that the rest of the budget pays for, at the rate just seen.
        // The call's own duration is not read (the thread's CPU clock is a system call, too
        // dear for every call of a search with millions of matches): the time since the last
        // reading bounds it from above, so the new limit errs on the affordable side.
        for (;;) {
            const int rc = m_program.jit ? pcre2_jit_match(m_program.code, m_text, m_length, start, 0,
                                                           m_data.get(), m_context.get())
                                         : pcre2_match(m_program.code, m_text, m_length, start, 0,
                                                       m_data.get(), m_context.get());
            if (rc != PCRE2_ERROR_MATCHLIMIT || m_matchLimit == MaxMatchLimit)
                return rc;
            tellFound();
            const double now = threadCpuSeconds();
            if (now > m_run.deadline || m_run.cancelRequested())
                return rc;
            const double perStep = std::max(now - m_lastReading, 1e-6) / m_matchLimit;
            m_lastReading = now;
            const double affordable = (m_run.deadline - now) / perStep;
            m_matchLimit = static_cast<std::uint32_t>(
                std::clamp(affordable, 2.0 * m_matchLimit, static_cast<double>(MaxMatchLimit)));
            pcre2_set_match_limit(m_context.get(), m_matchLimit);
        }
    }
    RegexStatus lineStartsWithLiteral(const LiteralFinder& finder);
    RegexStatus literalSet(const LiteralSetFinder& finder);
    RegexStatus classRuns(const CharSet& units);
    bool prepare();
    static constexpr std::uint32_t MaxMatchLimit = 0xffffffff;
    std::uint32_t m_matchLimit = 0;
    void record();
    void recordWhole(std::int64_t start, std::int64_t end);
    RegexStatus failureOf(int rc) const;

    static RegexStatus outOfMemory()
    {
        return {RegexFailure::Engine, -1, QCoreApplication::translate("Matcher", "内存不足")};
    }

    const CompiledPattern& m_program;
    const Pattern::Translation& m_t;
    const QString& m_subject;
    const PCRE2_SPTR m_whole;
    const PCRE2_SIZE m_wholeLength;
    // The window being searched: its first unit, its length and its offset in the subject.
    PCRE2_SPTR m_text;
    PCRE2_SIZE m_length;
    std::int32_t m_base = 0;
    const bool m_global;
    const std::size_t m_stride;
    Run m_run;
    // When the general search last read the clock, and the chunk of start positions it searches
    // between readings. A search of many short ranges goes on from them rather than reading
    // the clock (a system call) again at every range.
    double m_lastReading = 0;
    // The first chunk is one position: each position may use up to the match limit, so a first
    // chunk of many positions could run for many times the budget before the clock is read.
    PCRE2_SIZE m_chunk = 1;
    std::unique_ptr<pcre2_match_context, MatchContextDeleter> m_context;
    std::unique_ptr<pcre2_match_data, MatchDataDeleter> m_data;
    const PCRE2_SIZE* m_ov = nullptr;
    MatchOffsets m_offsets;
};

void Search::setWindow(const SubjectRange& range)
{
    m_text = m_whole + range.start;
    m_length = static_cast<PCRE2_SIZE>(range.end - range.start);
    m_base = range.start;
}

// Made once per search, for its first window that needs PCRE2. The match limit follows the
// whole subject, as the budget does.
bool Search::prepare()
{
    if (m_context)
        return true;
    m_context.reset(pcre2_match_context_create(nullptr));
    m_data.reset(pcre2_match_data_create(static_cast<std::uint32_t>(m_t.pcreGroups) + 1, nullptr));
    if (!m_context || !m_data) {
        m_context.reset();
        return false;
    }
    m_matchLimit = matchLimitFor(static_cast<std::int64_t>(m_wholeLength));
    pcre2_set_match_limit(m_context.get(), m_matchLimit);
    pcre2_set_heap_limit(m_context.get(), HeapLimitKiB);
    if (m_t.callouts)
        pcre2_set_callout(m_context.get(), onCallout, &m_run);
    if (m_program.jit)
        pcre2_jit_stack_assign(m_context.get(), nullptr, threadJitStack());
    m_ov = pcre2_get_ovector_pointer(m_data.get());
    return true;
}

void Search::record()
{
    const PCRE2_SIZE* ov = m_ov;
    const int groups = m_t.userGroups;
    const std::int32_t base = m_base;
    std::int32_t* out = m_offsets.append();
    out[0] = base + static_cast<std::int32_t>(ov[0]);
    out[1] = base + static_cast<std::int32_t>(ov[1]);
    for (int g = 1; g <= groups; ++g) {
        if (m_t.identityGroups) {
            if (ov[2 * g] != PCRE2_UNSET) {
                out[2 * g] = base + static_cast<std::int32_t>(ov[2 * g]);
                out[2 * g + 1] = base + static_cast<std::int32_t>(ov[2 * g + 1]);
            }
            continue;
        }
        const int c = latestCopy(m_t.copies[static_cast<std::size_t>(g)], ov,
                                 static_cast<std::uint32_t>(m_t.pcreGroups) + 1);
        if (c >= 0) {
            out[2 * g] = base + static_cast<std::int32_t>(ov[2 * c]);
            out[2 * g + 1] = base + static_cast<std::int32_t>(ov[2 * c + 1]);
        }
    }
}

// Every group of a literal-set expression surrounds the whole alternation.
void Search::recordWhole(std::int64_t start, std::int64_t end)
{
    std::int32_t* out = m_offsets.append();
    for (std::size_t k = 0; k < m_stride; k += 2) {
        out[k] = m_base + static_cast<std::int32_t>(start);
        out[k + 1] = m_base + static_cast<std::int32_t>(end);
    }
}

RegexStatus Search::failureOf(int rc) const
{
    switch (rc) {
    case PCRE2_ERROR_MATCHLIMIT:
    case PCRE2_ERROR_DEPTHLIMIT:
    case PCRE2_ERROR_CALLOUT:
        return m_run.cancelled ? stopped() : outOfWork();
    case PCRE2_ERROR_HEAPLIMIT:
    case PCRE2_ERROR_JIT_STACKLIMIT:
        return {RegexFailure::Budget, -1,
                QCoreApplication::translate("Matcher", "匹配所需内存超出限制，已停止")};
    default: {
        RegexStatus failure = compileFailure(rc);
        failure.kind = RegexFailure::Engine;
        return failure;
    }
    }
}

MatchOutcome Search::outcome(const RegexStatus& failure)
{
    tellFound();
    m_offsets.closeFeed(failure.ok());
    if (!failure.ok())
        return {nullptr, failure};
    return {std::make_shared<MatchCollection>(m_subject, m_t.userGroups, std::move(m_offsets)), {}};
}

RangesOutcome Search::rangesOutcome(const RegexStatus& failure, std::vector<int> firstMatch)
{
    MatchOutcome whole = outcome(failure);
    if (!whole.matches)
        return {{}, whole.status};
    return {{std::move(whole.matches), std::move(firstMatch)}, {}};
}

RegexStatus Search::searchWindow(bool fastPaths)
{
    if (fastPaths && m_program.literalSet)
        return literalSet(*m_program.literalSet);
    if (fastPaths && m_program.lineLiteral)
        return lineStartsWithLiteral(*m_program.lineLiteral);
    if (fastPaths && m_program.classRun)
        return classRuns(m_t.plan.units);
    return everyStart(fastPaths);
}

// The general search: PCRE2 tries every start position the start plan admits.
RegexStatus Search::everyStart(bool scan)
{
    if (!prepare())
        return outOfMemory();
    std::optional<StartScanner> scanner;
    if (scan && m_t.start.scan)
        scanner.emplace(m_t.start, m_program.ignoreCase);
    const auto* text = reinterpret_cast<const char16_t*>(m_text);
    const auto length = static_cast<std::int64_t>(m_length);
    // Start positions are searched in chunks (PCRE2's offset limit) so that the clock can be
    // read between them: the match limit alone restarts at every start position. The clock
    // is read after a chunk's worth of positions and every 64 calls; the chunk is sized from
    // the rate of the span since the last reading, for about 5 ms of work.
    constexpr double ChunkSeconds = 0.005;
    constexpr PCRE2_SIZE MaxChunk = PCRE2_SIZE(1) << 22;
    PCRE2_SIZE& chunk = m_chunk;
    PCRE2_SIZE position = 0;
    PCRE2_SIZE spanFrom = 0;
    double spanStart = m_lastReading;
    unsigned callsSinceReading = 0;
    while (position <= m_length) {
        PCRE2_SIZE start = position;
        PCRE2_SIZE last = m_length - position >= chunk ? position + chunk - 1 : m_length;
        if (scanner) {
            const std::int64_t at = scanner->next(text, length, static_cast<std::int64_t>(position));
            if (at < 0)
                break;
            start = static_cast<PCRE2_SIZE>(at);
            const std::int64_t skipped = at - static_cast<std::int64_t>(position);
            last = std::min(last + (start - position),
                            static_cast<PCRE2_SIZE>(scanner->runEnd(text, length, at, skipped)));
        }
        const bool limited = last < m_length;
        pcre2_set_offset_limit(m_context.get(), limited ? last : PCRE2_UNSET);
        const int rc = match(start);
        if (rc == PCRE2_ERROR_NOMATCH) {
            if (!limited)
                break;
            position = last + 1;
        } else if (rc < 0) {
            return failureOf(rc);
        } else {
            record();
            if (!m_global)
                break;
            position = m_ov[1] > m_ov[0] ? m_ov[1] : m_ov[1] + 1;
        }
        if (++callsSinceReading >= 64 || position - spanFrom >= chunk) {
            const double now = threadCpuSeconds();
            m_lastReading = now;
            if (RegexStatus failure = budgetCheck(now); !failure.ok())
                return failure;
            const double spent = now - spanStart;
            const double advanced = static_cast<double>(position - spanFrom);
            const double wanted = spent > 0 ? advanced * ChunkSeconds / spent : double(MaxChunk);
            chunk = static_cast<PCRE2_SIZE>(
                std::clamp(wanted, 1.0, static_cast<double>(std::min(chunk * 4, MaxChunk))));
            spanStart = now;
            spanFrom = position;
            callsSinceReading = 0;
        }
    }
    return {};
}

// LineLiteral: a match starts at a line start and holds the literal in the same line, so
// only the start of a line where the literal occurs can begin one, and only one start per
// line. PCRE2 tries just that position (offset limit), in order, as the general search
// would reach it.
RegexStatus Search::lineStartsWithLiteral(const LiteralFinder& finder)
{
    if (!prepare())
        return outOfMemory();
    const auto* text = reinterpret_cast<const char16_t*>(m_text);
    const auto length = static_cast<std::int64_t>(m_length);
    unsigned tries = 0;
    std::int64_t position = 0;
    while (position <= length) {
        const std::int64_t at = finder.find(text, length, position);
        if (at < 0)
            break;
        std::int64_t lineStart = at;
        while (lineStart > position && !isLineTerminator(text[lineStart - 1]))
            --lineStart;
        // Reaching `position` means the line began there or earlier.
        const bool startsLine =
            lineStart > position || lineStart == 0 || isLineTerminator(text[lineStart - 1]);
        bool matched = false;
        if (startsLine) {
            const auto start = static_cast<PCRE2_SIZE>(lineStart);
            pcre2_set_offset_limit(m_context.get(), start);
            const int rc = match(start);
            if (rc >= 0) {
                record();
                if (!m_global)
                    break;
                position = static_cast<std::int64_t>(m_ov[1] > m_ov[0] ? m_ov[1] : m_ov[1] + 1);
                matched = true;
            } else if (rc != PCRE2_ERROR_NOMATCH) {
                return failureOf(rc);
            }
        }
        if (!matched) {
            // No other position of this line starts one: go on after its terminator.
            std::int64_t end = at;
            while (end < length && !isLineTerminator(text[end]))
                ++end;
            if (end >= length)
                break;
            position = end + 1;
        }
        if ((++tries & 63) == 0)
            if (RegexStatus failure = budgetCheck(threadCpuSeconds()); !failure.ok())
                return failure;
    }
    return {};
}

// LiteralSet: the alternation is matched without PCRE2. Every literal is non-empty, so the
// search goes on at the end of each match.
RegexStatus Search::literalSet(const LiteralSetFinder& finder)
{
    const auto* text = reinterpret_cast<const char16_t*>(m_text);
    const auto length = static_cast<std::int64_t>(m_length);
    std::int64_t position = 0;
    std::int64_t start = 0;
    std::int64_t end = 0;
    while (finder.find(text, length, position, &start, &end)) {
        recordWhole(start, end);
        if (!m_global)
            break;
        position = end;
    }
    return {};
}

// ClassRun: every match is a longest run of the units, found without PCRE2. The clock is read
// after every so many matches, as the other searches read it, for the budget and a stop.
RegexStatus Search::classRuns(const CharSet& units)
{
    const auto* text = reinterpret_cast<const char16_t*>(m_text);
    const auto length = static_cast<std::int64_t>(m_length);
    constexpr std::uint32_t ReadClockEvery = 1u << 16;
    std::uint32_t sinceReading = 0;
    std::int64_t position = 0;
    while (true) {
        while (position < length && !units.contains(text[position]))
            ++position;
        if (position == length)
            break;
        const std::int64_t start = position;
        while (position < length && units.contains(text[position]))
            ++position;
        recordWhole(start, position);
        if (!m_global)
            break;
        if (++sinceReading == ReadClockEvery) {
            sinceReading = 0;
            if (RegexStatus failure = budgetCheck(threadCpuSeconds()); !failure.ok())
                return failure;
        }
    }
    return {};
}

} // namespace

FastPath fastPathOf(const CompiledPattern& program)
{
    if (program.literalSet)
        return FastPath::LiteralSet;
    if (program.lineLiteral)
        return FastPath::LineLiteral;
    if (program.classRun)
        return FastPath::ClassRun;
    if (program.translation.start.scan)
        return program.translation.start.runStartsOnly ? FastPath::RunStarts : FastPath::StartScan;
    return FastPath::None;
}

MatchOutcome findMatches(const CompiledPattern& program, const QString& subject, bool global, bool fastPaths,
                         RunControl* control)
{
    Search search(program, subject, global, control);
    if (control && control->feed && control->feed->open(program.translation.userGroups))
        search.feedTo(control->feed);
    // A run stopped before it began does no work at all.
    if (RegexStatus failure = search.budgetCheck(0); !failure.ok())
        return search.outcome(failure);
    return search.outcome(search.searchWindow(fastPaths));
}

RangesOutcome findMatchesInRanges(const CompiledPattern& program, const QString& subject,
                                  const std::vector<SubjectRange>& ranges, bool global, bool fastPaths,
                                  RunControl* control)
{
    Search search(program, subject, global, control);
    if (RegexStatus failure = search.budgetCheck(0); !failure.ok())
        return search.rangesOutcome(failure, {});
    std::vector<int> firstMatch;
    firstMatch.reserve(ranges.size() + 1);
    // A short range ends before any reading of the clock inside the strategies, so the clock
    // is also read between ranges: every `every` ranges, sized from the rate of the span since
    // the last reading for about 5 ms of work, as the general search sizes its chunks.
    constexpr double SpanSeconds = 0.005;
    constexpr std::size_t MaxEvery = std::size_t(1) << 16;
    std::size_t every = 1;
    std::size_t sinceReading = 0;
    double spanStart = threadCpuSeconds();
    for (const SubjectRange& range : ranges) {
        firstMatch.push_back(search.matchCount());
        search.setWindow(range);
        const RegexStatus failure = search.searchWindow(fastPaths);
        if (!failure.ok())
            return search.rangesOutcome(failure, {});
        if (++sinceReading < every)
            continue;
        const double now = threadCpuSeconds();
        if (RegexStatus failure = search.budgetCheck(now); !failure.ok())
            return search.rangesOutcome(failure, {});
        const double spent = now - spanStart;
        const double wanted =
            spent > 0 ? static_cast<double>(sinceReading) * SpanSeconds / spent : double(MaxEvery);
        every = static_cast<std::size_t>(
            std::clamp(wanted, 1.0, static_cast<double>(std::min(every * 4, MaxEvery))));
        spanStart = now;
        sinceReading = 0;
    }
    firstMatch.push_back(search.matchCount());
    return search.rangesOutcome({}, std::move(firstMatch));
}
