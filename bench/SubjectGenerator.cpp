/*
 * Builds pseudo-random text line by line until its UTF-8 size reaches the number of bytes asked
 * for. generateSubject chooses the length and punctuation of each line and has a Generator append
 * the tokens; one random engine supplies all the choices. The text therefore depends on the order
 * of the draws as well as on the seed: adding, dropping or reordering a call to below, or changing
 * the length of a word table, can change all the text that follows.
 */
#include "SubjectGenerator.h"

#include <array>
#include <random>

namespace {

constexpr std::array words = {
    "the",     "of",     "and",    "to",     "in",      "is",    "it",      "that",       "for",    "was",
    "on",      "are",    "with",   "as",     "at",      "be",    "this",    "have",       "from",   "or",
    "one",     "had",    "by",     "word",   "but",     "not",   "what",    "all",        "were",   "we",
    "when",    "your",   "can",    "said",   "there",   "use",   "each",    "which",      "she",    "do",
    "how",     "their",  "if",     "will",   "up",      "other", "about",   "out",        "many",   "then",
    "them",    "these",  "so",     "some",   "her",     "would", "make",    "like",       "him",    "into",
    "time",    "has",    "look",   "two",    "more",    "write", "go",      "see",        "number", "no",
    "way",     "could",  "people", "my",     "than",    "first", "water",   "been",       "call",   "who",
    "oil",     "its",    "now",    "find",   "long",    "down",  "day",     "did",        "get",    "come",
    "made",    "may",    "part",   "server", "request", "error", "warning", "connection", "retry",  "user",
    "session", "apple",  "banana", "cherry", "dragon",  "eagle", "forest",  "guitar",     "harbor", "island",
    "jungle",  "Report", "Status", "INFO",   "DEBUG",
};
constexpr std::array mailUsers = {"john.smith", "mary", "a_b-c", "support", "li.wei", "x+tag", "admin2024"};
constexpr std::array mailHosts = {"example.com", "mail.example.co.uk", "test.org", "qq.com", "corp-net.cn"};
// Common Chinese characters, all in U+4E00..U+9FA5.
const char16_t chinese[] =
    u"的一是了我不人在他有这个上们来到时大地为子中你说生国年着就那和要她出也得里后自以会家可"
    u"下而过天去能对小多然于心学么之都好看起发当没成只如事把还用第样道想作种开美总从无情己"
    u"面最女但现前些所同日手又行意动方期它头经长儿回位分爱老因很给名法间斯知世什两次使身者"
    u"被高已亲其进此话常与活正感见明问力理尔点文几定本公特做外孩相西果走将月十实向声车全信";

class Generator
{
public:
    explicit Generator(std::uint32_t seed) : m_random(seed) {}

    // std::mt19937's output is fixed by the standard (its distributions are not), so the
    // subject is the same everywhere.
    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(m_random() % n); }

    // maxDigits must be at least 1, as below(0) would divide by zero. The first digit is drawn
    // from 1 to 9, so no number starts with a zero: maxDigits 4 gives 1 to 9999.
    void appendNumber(QString& out, int maxDigits)
    {
        const int digits = 1 + static_cast<int>(below(static_cast<std::uint32_t>(maxDigits)));
        for (int i = 0; i < digits; ++i)
            out += QChar(u'0' + static_cast<char16_t>(i == 0 ? 1 + below(9) : below(10)));
    }

    void appendChinese(QString& out)
    {
        const int length = 2 + static_cast<int>(below(10));
        // Less one for the literal's terminating zero, which could otherwise be drawn as a
        // character.
        const std::uint32_t count = static_cast<std::uint32_t>(std::size(chinese) - 1);
        for (int i = 0; i < length; ++i)
            out += QChar(chinese[below(count)]);
    }

    void appendToken(QString& out)
    {
        // One draw decides the kind: 60 in 100 are words, 12 numbers, 6 number pairs, 5 mail-like
        // tokens and the remaining 17 Chinese runs.
        const std::uint32_t kind = below(100);
        if (kind < 60) {
            out += QLatin1String(words[below(static_cast<std::uint32_t>(words.size()))]);
        } else if (kind < 72) {
            appendNumber(out, 6);
        } else if (kind < 78) {
            appendNumber(out, 4);
            out += QLatin1Char('-');
            appendNumber(out, 5);
        } else if (kind < 83) {
            out += QLatin1String(mailUsers[below(static_cast<std::uint32_t>(mailUsers.size()))]);
            out += QLatin1Char('@');
            out += QLatin1String(mailHosts[below(static_cast<std::uint32_t>(mailHosts.size()))]);
        } else {
            appendChinese(out);
        }
    }

private:
    std::mt19937 m_random;
};

} // namespace

QString generateSubject(std::int64_t utf8Bytes, std::uint32_t seed)
{
    Generator generator(seed);
    QString out;
    out.reserve(static_cast<qsizetype>(utf8Bytes / 2));
    std::int64_t bytes = 0;
    QString line;
    while (bytes < utf8Bytes) {
        line.clear();
        const int tokens = 6 + static_cast<int>(generator.below(14));
        // The position is drawn only when the line is chosen; -1 equals no token index. "timeout"
        // takes the place of a token, so the line keeps its token count.
        const int timeoutAt = generator.below(40) == 0
                                  ? static_cast<int>(generator.below(static_cast<std::uint32_t>(tokens)))
                                  : -1;
        for (int i = 0; i < tokens; ++i) {
            if (i > 0)
                line += generator.below(8) == 0 ? QStringLiteral(", ") : QStringLiteral(" ");
            if (i == timeoutAt)
                line += QStringLiteral("timeout");
            else
                generator.appendToken(line);
        }
        line += QLatin1Char(generator.below(5) == 0 ? '.' : ';');
        line += QLatin1Char('\n');
        // Sizes each UTF-16 unit by itself, which holds because the tables contain no surrogate
        // pairs. The last line is kept whole, so the text can pass utf8Bytes, by less than that
        // line's length.
        for (QChar c : std::as_const(line))
            bytes += c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : 3;
        out += line;
    }
    return out;
}
