/*
 * Holds the settings of one expression and compiles it lazily: a setter stores its value and drops
 * a program that no longer fits, and the next call that needs the program builds it. Queries and
 * runs share that cached outcome, whether it holds a program or a rejection. Runs also store their
 * status, and replace gets its matches through execute, so a failed search is reported the same
 * way from either.
 */
#include "RegexEngine.h"

#include "Matcher.h"
#include "ReplacementTemplate.h"

struct RegexEngine::Impl
{
    bool ignoreCase = false;
    bool multiline = false;
    bool global = false;
    QString pattern;
    RunControl* control = nullptr;
    RegexStatus status;
    CompileOutcome compiled;
    bool compiledValid = false;

    // A rejected expression is cached too, so asking again does not compile it again. The result
    // refers to the cached member itself, which the next invalidate() empties.
    const CompileOutcome& program()
    {
        if (!compiledValid) {
            compiled = compilePattern(pattern, ignoreCase, multiline);
            compiledValid = true;
        }
        return compiled;
    }

    void invalidate()
    {
        compiledValid = false;
        compiled = {};
    }
};

RegexEngine::RegexEngine() : d(std::make_unique<Impl>()) {}
RegexEngine::~RegexEngine() = default;

void RegexEngine::setIgnoreCase(bool on)
{
    // Setting the value it already has keeps the compiled program.
    if (d->ignoreCase != on)
        d->invalidate();
    d->ignoreCase = on;
}

void RegexEngine::setMultiline(bool on)
{
    if (d->multiline != on)
        d->invalidate();
    d->multiline = on;
}

void RegexEngine::setGlobal(bool on)
{
    // Global is no input of compilePattern, so the program stays valid; the flag is read at each
    // run.
    d->global = on;
}

void RegexEngine::setPattern(const QString& pattern)
{
    if (d->pattern != pattern)
        d->invalidate();
    d->pattern = pattern;
}

bool RegexEngine::ignoreCase() const
{
    return d->ignoreCase;
}
bool RegexEngine::multiline() const
{
    return d->multiline;
}
bool RegexEngine::global() const
{
    return d->global;
}
QString RegexEngine::pattern() const
{
    return d->pattern;
}
const RegexStatus& RegexEngine::lastStatus() const
{
    return d->status;
}

void RegexEngine::setLastStatus(const RegexStatus& status)
{
    d->status = status;
}

QString RegexEngine::translatedPattern() const
{
    // Possible in a const method because constness does not extend through the pointer d: this
    // call may still compile and fill the cache.
    const CompileOutcome& c = d->program();
    return c.program ? pcrePattern(*c.program) : QString();
}

std::uint32_t RegexEngine::compileOptions() const
{
    const CompileOutcome& c = d->program();
    return c.program ? pcreOptions(*c.program) : 0;
}

void RegexEngine::setRunControl(RunControl* control)
{
    d->control = control;
}

bool RegexEngine::cancelRequested() const
{
    return d->control && d->control->cancel.load();
}

RegexStatus RegexEngine::check() const
{
    return d->program().status;
}

std::shared_ptr<const MatchCollection> RegexEngine::execute(const QString& subject)
{
    const CompileOutcome& c = d->program();
    // No search runs without a program, so the compile status becomes the status of the run.
    if (!c.program) {
        d->status = c.status;
        return nullptr;
    }
    MatchOutcome found = findMatches(*c.program, subject, d->global, true, d->control);
    d->status = found.status;
    return found.matches;
}

RangeMatches RegexEngine::executeRanges(const QString& subject, const std::vector<SubjectRange>& ranges)
{
    const CompileOutcome& c = d->program();
    if (!c.program) {
        d->status = c.status;
        return {};
    }
    RangesOutcome found = findMatchesInRanges(*c.program, subject, ranges, d->global, true, d->control);
    d->status = found.status;
    // A member of a local is not moved implicitly on return, so the move is written out to avoid a
    // copy.
    return std::move(found.found);
}

std::optional<QString> RegexEngine::replace(const QString& subject, const QString& replacement,
                                            std::shared_ptr<const MatchCollection>* matches)
{
    // A virtual call: a derived engine that overrides only execute supplies the matches here as
    // well.
    std::shared_ptr<const MatchCollection> found = execute(subject);
    if (!found)
        return std::nullopt;
    // Reached only on success; after a failure the caller's pointer keeps its former value.
    if (matches)
        *matches = found;
    return ReplacementTemplate(replacement, found->groupCount()).apply(*found);
}

RegexEngineFactory defaultEngineFactory()
{
    return [] { return std::make_unique<RegexEngine>(); };
}
