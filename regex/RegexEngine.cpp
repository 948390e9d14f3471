// Provisional engine: passes the pattern to PCRE2 unchanged. The dialect front end replaces it.
#include "RegexEngine.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

struct RegexEngine::Impl
{
    bool ignoreCase = false;
    bool multiline = false;
    bool global = false;
    QString pattern;
    RegexStatus status;
};

RegexEngine::RegexEngine() : d(std::make_unique<Impl>()) {}
RegexEngine::~RegexEngine() = default;

void RegexEngine::setIgnoreCase(bool on) { d->ignoreCase = on; }
void RegexEngine::setMultiline(bool on) { d->multiline = on; }
void RegexEngine::setGlobal(bool on) { d->global = on; }
void RegexEngine::setPattern(const QString& pattern) { d->pattern = pattern; }
bool RegexEngine::ignoreCase() const { return d->ignoreCase; }
bool RegexEngine::multiline() const { return d->multiline; }
bool RegexEngine::global() const { return d->global; }
QString RegexEngine::pattern() const { return d->pattern; }
const RegexStatus& RegexEngine::lastStatus() const { return d->status; }

void RegexEngine::setLastStatus(const RegexStatus& status)
{
    d->status = status;
}

std::shared_ptr<const MatchCollection> RegexEngine::execute(const QString& subject)
{
    d->status = {};
    int err = 0;
    PCRE2_SIZE errOffset = 0;
    uint32_t options = (d->ignoreCase ? PCRE2_CASELESS : 0) | (d->multiline ? PCRE2_MULTILINE : 0);
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(d->pattern.utf16()),
                                     static_cast<PCRE2_SIZE>(d->pattern.size()), options, &err, &errOffset,
                                     nullptr);
    if (!code) {
        d->status = {RegexFailure::Syntax, static_cast<int>(errOffset),
                     QStringLiteral("第%1个字符处有错误").arg(errOffset + 1)};
        return nullptr;
    }
    uint32_t groups = 0;
    pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &groups);
    pcre2_match_data* md = pcre2_match_data_create_from_pattern(code, nullptr);
    std::vector<std::int32_t> offsets;
    PCRE2_SIZE pos = 0;
    const auto* s = reinterpret_cast<PCRE2_SPTR>(subject.utf16());
    const auto len = static_cast<PCRE2_SIZE>(subject.size());
    while (pos <= len) {
        int rc = pcre2_match(code, s, len, pos, 0, md, nullptr);
        if (rc < 0)
            break;
        PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
        for (uint32_t g = 0; g <= groups; ++g) {
            const bool set = g < static_cast<uint32_t>(rc) && ov[2 * g] != PCRE2_UNSET;
            offsets.push_back(set ? static_cast<std::int32_t>(ov[2 * g]) : -1);
            offsets.push_back(set ? static_cast<std::int32_t>(ov[2 * g + 1]) : -1);
        }
        if (!d->global)
            break;
        pos = ov[1] > ov[0] ? ov[1] : ov[1] + 1;
    }
    pcre2_match_data_free(md);
    pcre2_code_free(code);
    return std::make_shared<MatchCollection>(subject, static_cast<int>(groups), std::move(offsets));
}

std::optional<QString> RegexEngine::replace(const QString& subject, const QString& replacement,
                                            std::shared_ptr<const MatchCollection>* matches)
{
    auto all = execute(subject);
    if (!all)
        return std::nullopt;
    if (matches)
        *matches = all;
    QString out;
    int last = 0;
    for (int i = 0; i < all->count(); ++i) {
        out += QStringView(subject).mid(last, all->start(i) - last);
        out += replacement;
        last = all->end(i);
    }
    out += QStringView(subject).mid(last);
    return out;
}

RegexEngineFactory defaultEngineFactory()
{
    return [] { return std::make_unique<RegexEngine>(); };
}
