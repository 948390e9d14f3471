#include "Matcher.h"

#include "CaseFolding.h"
#include "PatternTranslator.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <algorithm>
#include <ctime>
#include <list>
#include <mutex>
#include <variant>

class CompiledPattern
{
public:
    Pattern::Translation translation;
    pcre2_code* code = nullptr;
    std::uint32_t options = 0;
    bool jit = false;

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

const QString TooLargeMessage = QStringLiteral("表达式过长或过于复杂，无法编译");

RegexStatus compileFailure(int code)
{
    switch (code) {
    case PCRE2_ERROR_PATTERN_TOO_LARGE:
    case PCRE2_ERROR_PARENTHESES_NEST_TOO_DEEP:
    case PCRE2_ERROR_PATTERN_TOO_COMPLICATED:
    case PCRE2_ERROR_TOO_MANY_CAPTURES:
    case PCRE2_ERROR_HEAP_FAILED:
    case PCRE2_ERROR_PATTERN_STRING_TOO_LONG:
        return {RegexFailure::Syntax, 0, TooLargeMessage};
    default: {
        PCRE2_UCHAR buffer[256];
        pcre2_get_error_message(code, buffer, 256);
        return {RegexFailure::Engine, -1,
                QStringLiteral("正则表达式引擎内部错误：%1")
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
    program->options = PCRE2_MATCH_UNSET_BACKREF | PCRE2_USE_OFFSET_LIMIT | PCRE2_NEVER_UTF |
                       PCRE2_NEVER_UCP | PCRE2_NEVER_BACKSLASH_C |
                       (program->translation.caseless ? PCRE2_CASELESS : 0u);
    pcre2_compile_context* context = pcre2_compile_context_create(nullptr);
    if (!context)
        return {nullptr, {RegexFailure::Engine, -1, QStringLiteral("内存不足")}};
    pcre2_set_parens_nest_limit(context, PcreNestLimit);
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    const QString& text = program->translation.pcre;
    program->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(text.utf16()), static_cast<PCRE2_SIZE>(text.size()),
                                  program->options, &error, &errorOffset, context);
    pcre2_compile_context_free(context);
    if (!program->code)
        return {nullptr, compileFailure(error)};
    program->jit = pcre2_jit_compile(program->code, PCRE2_JIT_COMPLETE) == 0;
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

// State shared with the callouts of one run.
struct Run
{
    const CompiledPattern* program = nullptr;
    double deadline = 0;
    unsigned ticks = 0;
    bool outOfTime = false;
    PCRE2_SIZE referenceStart = 0;
    PCRE2_SIZE referenceLength = 0;

    bool pastDeadline()
    {
        if (threadCpuSeconds() > deadline)
            outOfTime = true;
        return outOfTime;
    }
};

int parseNumber(const PCRE2_UCHAR* s, PCRE2_SIZE length)
{
    int v = 0;
    for (PCRE2_SIZE i = 0; i < length; ++i)
        v = v * 10 + (s[i] - u'0');
    return v;
}

int onCallout(pcre2_callout_block* block, void* data)
{
    Run& run = *static_cast<Run*>(data);
    if ((++run.ticks & 0x3ff) == 0 && run.pastDeadline())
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
        const auto& copies = run.program->translation.foldedReferences[static_cast<std::size_t>(k)];
        PCRE2_SIZE start = 0, length = 0;
        for (auto it = copies.rbegin(); it != copies.rend(); ++it) {
            if (groupStart(*it) != PCRE2_UNSET) {
                start = ov[2 * *it];
                length = ov[2 * *it + 1] - start;
                break;
            }
        }
        const PCRE2_SIZE at = block->current_position;
        if (at + length > block->subject_length)
            return 1;
        const PCRE2_SPTR subject = block->subject;
        for (PCRE2_SIZE i = 0; i < length; ++i) {
            if (CaseFolding::canonical(subject[at + i]) != CaseFolding::canonical(subject[start + i]))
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
    constexpr double PerMegaUnit = 0.5;
    return PerMegaUnit * std::max(1.0, static_cast<double>(length) / (1024.0 * 1024.0));
}

std::uint32_t matchLimitFor(std::int64_t length)
{
    const std::int64_t limit = std::clamp<std::int64_t>(length * 3, 10'000'000, 0xffffffffLL);
    return static_cast<std::uint32_t>(limit);
}

MatchOutcome findMatches(const CompiledPattern& program, const QString& subject, bool global)
{
    const Pattern::Translation& t = program.translation;
    const auto length = static_cast<PCRE2_SIZE>(subject.size());
    const auto* text = reinterpret_cast<PCRE2_SPTR>(subject.utf16());

    Run run;
    run.program = &program;
    run.deadline = threadCpuSeconds() + workBudgetSeconds(static_cast<std::int64_t>(length));

    std::unique_ptr<pcre2_match_context, MatchContextDeleter> context(pcre2_match_context_create(nullptr));
    std::unique_ptr<pcre2_match_data, MatchDataDeleter> data(
        pcre2_match_data_create(static_cast<std::uint32_t>(t.pcreGroups) + 1, nullptr));
    if (!context || !data)
        return {nullptr, {RegexFailure::Engine, -1, QStringLiteral("内存不足")}};
    pcre2_set_match_limit(context.get(), matchLimitFor(static_cast<std::int64_t>(length)));
    pcre2_set_heap_limit(context.get(), HeapLimitKiB);
    if (t.callouts)
        pcre2_set_callout(context.get(), onCallout, &run);
    if (program.jit)
        pcre2_jit_stack_assign(context.get(), nullptr, threadJitStack());

    const int groups = t.userGroups;
    const std::size_t stride = static_cast<std::size_t>(groups + 1) * 2;
    std::vector<std::int32_t> offsets;
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data.get());

    auto record = [&] {
        const std::size_t base = offsets.size();
        offsets.resize(base + stride, -1);
        std::int32_t* out = offsets.data() + base;
        out[0] = static_cast<std::int32_t>(ov[0]);
        out[1] = static_cast<std::int32_t>(ov[1]);
        for (int g = 1; g <= groups; ++g) {
            if (t.identityGroups) {
                if (ov[2 * g] != PCRE2_UNSET) {
                    out[2 * g] = static_cast<std::int32_t>(ov[2 * g]);
                    out[2 * g + 1] = static_cast<std::int32_t>(ov[2 * g + 1]);
                }
                continue;
            }
            const auto& copies = t.copies[static_cast<std::size_t>(g)];
            for (auto it = copies.rbegin(); it != copies.rend(); ++it) {
                if (ov[2 * *it] != PCRE2_UNSET) {
                    out[2 * g] = static_cast<std::int32_t>(ov[2 * *it]);
                    out[2 * g + 1] = static_cast<std::int32_t>(ov[2 * *it + 1]);
                    break;
                }
            }
        }
    };

    // Start positions are searched in chunks (PCRE2's offset limit) so that the clock can be
    // read between them: the match limit alone restarts at every start position. The clock
    // is read after each chunk and every 64 matches; the chunk is sized from the rate of the
    // span since the last reading, for about 5 ms of work.
    constexpr double ChunkSeconds = 0.005;
    constexpr PCRE2_SIZE MaxChunk = PCRE2_SIZE(1) << 22;
    const RegexStatus outOfWork{RegexFailure::Budget, -1, QStringLiteral("匹配工作量超出限制，已停止")};
    PCRE2_SIZE chunk = 64;
    PCRE2_SIZE position = 0;
    PCRE2_SIZE spanFrom = 0;
    double spanStart = threadCpuSeconds();
    unsigned matchesSinceReading = 0;
    RegexStatus failure;
    while (position <= length) {
        const bool limited = length - position >= chunk;
        pcre2_set_offset_limit(context.get(), limited ? position + chunk - 1 : PCRE2_UNSET);
        const int rc = pcre2_match(program.code, text, length, position, 0, data.get(), context.get());
        bool reading = false;
        if (rc == PCRE2_ERROR_NOMATCH) {
            if (!limited)
                break;
            position += chunk;
            reading = true;
        } else if (rc < 0) {
            switch (rc) {
            case PCRE2_ERROR_MATCHLIMIT:
            case PCRE2_ERROR_DEPTHLIMIT:
            case PCRE2_ERROR_CALLOUT:
                failure = outOfWork;
                break;
            case PCRE2_ERROR_HEAPLIMIT:
            case PCRE2_ERROR_JIT_STACKLIMIT:
                failure = {RegexFailure::Budget, -1, QStringLiteral("匹配所需内存超出限制，已停止")};
                break;
            default:
                failure = compileFailure(rc);
                failure.kind = RegexFailure::Engine;
                break;
            }
            break;
        } else {
            record();
            if (!global)
                break;
            position = ov[1] > ov[0] ? ov[1] : ov[1] + 1;
            reading = ++matchesSinceReading >= 64;
        }
        if (reading) {
            const double now = threadCpuSeconds();
            if (now > run.deadline) {
                failure = outOfWork;
                break;
            }
            const double spent = now - spanStart;
            const double advanced = static_cast<double>(position - spanFrom);
            const double wanted = spent > 0 ? advanced * ChunkSeconds / spent : double(MaxChunk);
            chunk = static_cast<PCRE2_SIZE>(std::clamp(wanted, 1.0, static_cast<double>(std::min(chunk * 4, MaxChunk))));
            spanStart = now;
            spanFrom = position;
            matchesSinceReading = 0;
        }
    }
    if (!failure.ok())
        return {nullptr, failure};
    return {std::make_shared<MatchCollection>(subject, groups, std::move(offsets)), {}};
}
