#include "TextAdvances.h"

#include <QTextLayout>
#include <QTextOption>

#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr float NotAsked = -std::numeric_limits<float>::infinity();
const float NotSummable = std::numeric_limits<float>::quiet_NaN();

// Scripts whose characters are drawn one glyph each, whatever their neighbours.
bool simpleScript(char16_t unit)
{
    switch (QChar::script(unit)) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo:
        return true;
    case QChar::Script_Hangul:
        return unit >= 0xAC00 && unit <= 0xD7A3; // whole syllables; lone jamo combine
    default:
        return false;
    }
}

// A character whose advance in a line is its advance alone, give or take the kerning with its
// neighbours: no control, format or line-break character, no mark that joins the one before, no
// half of a surrogate pair, nothing written right to left.
bool summable(char16_t unit)
{
    if (QChar::isSurrogate(unit) || unit < 0x20 || (unit >= 0x7F && unit < 0xA0))
        return false;
    switch (QChar::category(unit)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        break;
    }
    switch (QChar::direction(unit)) {
    case QChar::DirL:
    case QChar::DirEN:
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirCS:
    case QChar::DirON:
    case QChar::DirWS:
        break;
    default:
        return false;
    }
    return simpleScript(unit);
}

// Ideographs, kana, Hangul syllables, full-width forms: drawn without kerning between
// neighbours, and from another font than Latin text wherever the list's font has no such glyphs.
bool cjk(char16_t unit)
{
    return unit >= 0x2E80;
}

} // namespace

struct TextAdvances::Tables
{
    std::vector<float> advances =
        std::vector<float>(0x10000, NotAsked); // per BMP unit; NotAsked, or NotSummable; ASCII always asked
    std::vector<float> overhangs = std::vector<float>(
        0x10000, NotAsked); // per BMP unit; NotAsked, or how far the glyph reaches past its advance
    std::vector<float> asciiPairs = std::vector<float>(128 * 128, NotAsked); // 128 x 128 kernings; NotAsked
    // Per ASCII pair, what the second character adds to a run (its advance and the pair's
    // kerning) and the kerning's size, kept apart for the run's reading; NotAsked, or not finite.
    std::vector<double> asciiSteps = std::vector<double>(128 * 128, NotAsked);
    std::vector<double> asciiKerningSizes = std::vector<double>(128 * 128, -NotAsked);
    QHash<quint32, float> pairs; // kernings of other pairs of non-CJK characters
    // 128 x 128: how far a text ending in the pair reaches past its advance
    std::vector<float> asciiPairOverhangs = std::vector<float>(128 * 128, NotAsked);
    QHash<quint32, float> pairOverhangs;
};

TextAdvances::TextAdvances(const QFont& font)
    : m_font(font), m_metrics(font), m_tables(std::make_shared<Tables>())
{
    // Asked at once, so that a run of ASCII reads its advances without a check.
    for (char16_t unit = 0; unit < 128; ++unit)
        measureAdvance(unit);
}

TextAdvances& TextAdvances::of(const QFont& font)
{
    // A handful of fonts: the list's font and its zoom steps.
    constexpr std::size_t Kept = 8;
    static std::vector<std::pair<QString, std::unique_ptr<TextAdvances>>> tables;
    const QString key = font.key();
    for (auto& [k, table] : tables) {
        if (k == key)
            return *table;
    }
    if (tables.size() == Kept)
        tables.erase(tables.begin());
    tables.emplace_back(key, std::make_unique<TextAdvances>(font));
    return *tables.back().second;
}

TextAdvances::~TextAdvances() = default;

TextAdvances::Tables& TextAdvances::writable()
{
    // Only this thread makes references to the tables, so a count that another thread lowers
    // at the same time is at worst too high, and the tables are then copied without need.
    if (m_tables.use_count() > 1)
        m_tables = std::make_shared<Tables>(*m_tables);
    return *m_tables;
}

TextAdvances::Snapshot TextAdvances::snapshot() const
{
    return Snapshot(m_tables);
}

qreal TextAdvances::laidOutWidth(const QString& text, const QFont& font)
{
    // As a list's item lays out its text: one line, wrapping allowed but never needed.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal width = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::numeric_limits<int>::max() / 256.0);
        width = std::max(width, line.naturalTextWidth());
    }
    layout.endLayout();
    return width;
}

float TextAdvances::measureAdvance(char16_t unit)
{
    const qreal measured = summable(unit) ? m_metrics.horizontalAdvance(QChar(unit)) : 0.0;
    float& kept = writable().advances[unit];
    kept = measured > 0 && std::isfinite(measured) ? static_cast<float>(measured) : NotSummable;
    return kept;
}

inline float TextAdvances::advance(char16_t unit)
{
    const float kept = m_tables->advances[unit];
    return kept == NotAsked ? measureAdvance(unit) : kept;
}

inline float TextAdvances::overhang(char16_t unit)
{
    const float kept = m_tables->overhangs[unit];
    return kept == NotAsked ? measureOverhang(unit) : kept;
}

float TextAdvances::measureOverhang(char16_t unit)
{
    const qreal beyond =
        laidOutWidth(QString(QChar(unit)), m_font) - m_metrics.horizontalAdvance(QChar(unit));
    float& kept = writable().overhangs[unit];
    kept = static_cast<float>(std::max<qreal>(0, beyond));
    return kept;
}

inline float TextAdvances::endOverhang(char16_t before, char16_t last)
{
    if (before < 128 && last < 128) {
        const float kept = m_tables->asciiPairOverhangs[before * 128 + last];
        if (kept != NotAsked)
            return kept;
    }
    return otherEndOverhang(before, last);
}

float TextAdvances::otherEndOverhang(char16_t before, char16_t last)
{
    // Two neighbours may be drawn as one glyph ("ff"), whose ink ends elsewhere than the last
    // character's alone.
    const auto measure = [this, before, last] {
        const QChar pair[2] = {QChar(before), QChar(last)};
        const QString text(pair, 2);
        return static_cast<float>(
            std::max<qreal>(0, laidOutWidth(text, m_font) - m_metrics.horizontalAdvance(text)));
    };
    if (before < 128 && last < 128) {
        const float kept = m_tables->asciiPairOverhangs[before * 128 + last];
        if (kept != NotAsked)
            return kept;
        const float measured = measure();
        writable().asciiPairOverhangs[before * 128 + last] = measured;
        return measured;
    }
    if (cjk(before) || cjk(last))
        return overhang(last);
    const quint32 key = (quint32(before) << 16) | last;
    const auto it = m_tables->pairOverhangs.constFind(key);
    if (it != m_tables->pairOverhangs.cend())
        return *it;
    const float measured = measure();
    writable().pairOverhangs.insert(key, measured);
    return measured;
}

float TextAdvances::measureKerning(char16_t first, char16_t second)
{
    const QChar pair[2] = {QChar(first), QChar(second)};
    const auto kerning =
        static_cast<float>(m_metrics.horizontalAdvance(QString(pair, 2)) - advance(first) - advance(second));
    if (first < 128 && second < 128) {
        const int pair = first * 128 + second;
        Tables& tables = writable();
        tables.asciiPairs[pair] = kerning;
        tables.asciiSteps[pair] = static_cast<double>(tables.advances[second] + kerning);
        tables.asciiKerningSizes[pair] = std::abs(kerning);
    } else
        writable().pairs.insert((quint32(first) << 16) | second, kerning);
    return kerning;
}

inline float TextAdvances::kerning(char16_t first, char16_t second)
{
    if (first < 128 && second < 128) {
        const float kept = m_tables->asciiPairs[first * 128 + second];
        return kept == NotAsked ? measureKerning(first, second) : kept;
    }
    if (cjk(first) || cjk(second))
        return 0;
    const auto it = m_tables->pairs.constFind((quint32(first) << 16) | second);
    return it == m_tables->pairs.cend() ? measureKerning(first, second) : *it;
}

// Lookups that measure whatever the tables have not been asked yet: on the table's own thread.
struct TextAdvances::Measuring
{
    TextAdvances& table;
    float advance(char16_t unit) const { return table.advance(unit); }
    float kerning(char16_t first, char16_t second) const { return table.kerning(first, second); }
    float overhang(char16_t unit) const { return table.overhang(unit); }
    float endOverhang(char16_t before, char16_t last) const { return table.endOverhang(before, last); }
};

// Lookups that only read: NotAsked where the tables have not been asked.
struct TextAdvances::KeptOnly
{
    const Tables& table;
    float advance(char16_t unit) const { return table.advances[unit]; }
    float kerning(char16_t first, char16_t second) const
    {
        if (first < 128 && second < 128)
            return table.asciiPairs[first * 128 + second];
        if (cjk(first) || cjk(second))
            return 0;
        const auto it = table.pairs.constFind((quint32(first) << 16) | second);
        return it == table.pairs.cend() ? NotAsked : *it;
    }
    float overhang(char16_t unit) const { return table.overhangs[unit]; }
    float endOverhang(char16_t before, char16_t last) const
    {
        if (before < 128 && last < 128)
            return table.asciiPairOverhangs[before * 128 + last];
        if (cjk(before) || cjk(last))
            return overhang(last);
        const auto it = table.pairOverhangs.constFind((quint32(before) << 16) | last);
        return it == table.pairOverhangs.cend() ? NotAsked : *it;
    }
};

// `kept` is read only for the first run of ASCII, before `look` may measure anything.
template <class Lookup>
TextAdvances::Width TextAdvances::sumLine(const Tables& kept, QStringView text, Lookup look)
{
    Width width;
    if (text.isEmpty()) {
        width.known = true;
        return width;
    }
    Width notAsked;
    notAsked.asked = false;
    const char16_t* units = text.utf16();
    const qsizetype n = text.size();
    double sum = 0;
    double slack = 0;
    qsizetype i = 0;
    // A run of ASCII is read without a check per character: an advance that cannot be summed
    // (NaN) or a kerning not yet asked (NotAsked) spoils the sums, and the text is then read
    // again from its start with the checks, which also fill the tables.
    if (units[0] < 128) {
        // Two pairs a step, each into sums of its own, so that one addition need not wait for
        // the one before. The advances and kernings are whole 64ths of a pixel (as the font
        // engine gives them), which doubles add exactly in any order.
        const double* steps = kept.asciiSteps.data();
        const double* kernings = kept.asciiKerningSizes.data();
        double sums[2] = {kept.advances[units[0]], 0};
        double slacks[2] = {0, 0};
        i = 1;
        for (; i + 1 < n && (units[i - 1] | units[i] | units[i + 1]) < 128; i += 2) {
            const int first = units[i - 1] * 128 + units[i];
            const int second = units[i] * 128 + units[i + 1];
            sums[0] += steps[first];
            slacks[0] += kernings[first];
            sums[1] += steps[second];
            slacks[1] += kernings[second];
        }
        if (i < n && (units[i - 1] | units[i]) < 128) {
            const int pair = units[i - 1] * 128 + units[i];
            sums[0] += steps[pair];
            slacks[0] += kernings[pair];
            ++i;
        }
        sum = sums[0] + sums[1];
        slack = slacks[0] + slacks[1];
        if (!std::isfinite(sum) || !std::isfinite(slack)) {
            sum = 0;
            slack = 0;
            i = 0;
        }
    }
    if (i == 0) {
        const float first = look.advance(units[0]);
        if (first == NotAsked)
            return notAsked;
        if (std::isnan(first))
            return width;
        sum = first;
        i = 1;
    }
    for (; i < n; ++i) {
        const float a = look.advance(units[i]);
        if (a == NotAsked)
            return notAsked;
        if (std::isnan(a))
            return width;
        // Kerning measured on the pair alone may not apply in the line (a script run or a font
        // change between them), or apply differently: the slack covers its whole size.
        const float k = look.kerning(units[i - 1], units[i]);
        if (k == NotAsked)
            return notAsked;
        sum += a + k;
        slack += std::abs(k);
    }
    // The line reaches as far as its last glyph's ink; a glyph before may reach further still.
    const float reach = n == 1 ? look.overhang(units[0]) : look.endOverhang(units[n - 2], units[n - 1]);
    const float before = n >= 3 ? look.overhang(units[n - 3]) : 0;
    if (reach == NotAsked || before == NotAsked)
        return notAsked;
    sum += reach;
    slack += before;
    width.known = true;
    width.estimate = sum;
    width.slack = slack;
    return width;
}

TextAdvances::Width TextAdvances::oneLine(QStringView text)
{
    return sumLine(*m_tables, text, Measuring{*this});
}

TextAdvances::Width TextAdvances::Snapshot::oneLineAsked(QStringView text) const
{
    return sumLine(*m_tables, text, KeptOnly{*m_tables});
}

bool TextAdvances::digitsAlike(char16_t before, char16_t after)
{
    const quint32 asked = (quint32(before) << 16) | after;
    if (asked != 0 && asked == m_digitsAskedFor)
        return m_digitsAlike;
    // Compared as the sums read them, so equal here means equal sums; NaN (not summable) is
    // equal to nothing.
    const float digitAdvance = advance(u'0');
    const float afterBefore = kerning(before, u'0');
    const float beforeAfter = kerning(u'0', after);
    const float between = kerning(u'0', u'0');
    const float reach = overhang(u'0');
    const float endReach = endOverhang(u'0', after);
    bool alike = !std::isnan(advance(before)) && !std::isnan(advance(after));
    for (char16_t d = u'0'; alike && d <= u'9'; ++d) {
        alike = advance(d) == digitAdvance && kerning(before, d) == afterBefore &&
                kerning(d, after) == beforeAfter && overhang(d) == reach && endOverhang(d, after) == endReach;
        for (char16_t e = u'0'; alike && e <= u'9'; ++e)
            alike = kerning(d, e) == between;
    }
    m_digitsAskedFor = asked;
    m_digitsAlike = alike;
    return alike;
}
