/*
 * Implements the code-unit bitmap, in which the upper ten bits of a unit select one of 1024 words
 * and the lower six the bit. Set operations work on whole words. Reading members back goes through
 * one run scanner, shared by the run list, the run count and the PCRE2 writer. The writer compares
 * the run counts of the set and its complement to pick the shorter form.
 */
#include "CharSet.h"

#include <bit>

namespace {
#include "unicode/UnicodeTables.inc"
}

void CharSet::addRange(char16_t from, char16_t to)
{
    // The counter is wider than char16_t, so a range ending at 0xffff can finish. For 10 to 200,
    // units 10 to 63 are added singly, 64 to 191 as two whole words, and 192 to 200 singly.
    for (unsigned c = from; c <= to; ++c) {
        if ((c & 63) == 0 && c + 63 <= to) {
            m_words[c >> 6] = ~std::uint64_t(0);
            c += 63;
        } else {
            add(static_cast<char16_t>(c));
        }
    }
}

void CharSet::addSet(const CharSet& other)
{
    for (std::size_t i = 0; i < m_words.size(); ++i)
        m_words[i] |= other.m_words[i];
}

void CharSet::invert()
{
    // The words hold exactly 65536 bits, so there are no spare bits to mask off.
    for (auto& w : m_words)
        w = ~w;
}

bool CharSet::isEmpty() const
{
    for (auto w : m_words)
        if (w)
            return false;
    return true;
}

bool CharSet::isFull() const
{
    for (auto w : m_words)
        if (~w)
            return false;
    return true;
}

bool CharSet::intersects(const CharSet& other) const
{
    for (std::size_t i = 0; i < m_words.size(); ++i)
        if (m_words[i] & other.m_words[i])
            return true;
    return false;
}

template <typename F> void CharSet::forEachRun(F&& f) const
{
    unsigned c = 0;
    while (c < 65536) {
        // Find the next member.
        std::uint64_t w = m_words[c >> 6] >> (c & 63);
        if (!w) {
            c = (c | 63) + 1;
            continue;
        }
        c += static_cast<unsigned>(std::countr_zero(w));
        const unsigned start = c;
        // Find the next non-member.
        while (c < 65536) {
            std::uint64_t inv = ~m_words[c >> 6] >> (c & 63);
            // The shift brings in zeros at the top, so zero means the run fills the rest of this
            // word and may go on in the next.
            if (!inv) {
                c = (c | 63) + 1;
                continue;
            }
            c += static_cast<unsigned>(std::countr_zero(inv));
            break;
        }
        // c is one past the run and may be 65536; c - 1 still fits char16_t.
        f(static_cast<char16_t>(start), static_cast<char16_t>(c - 1));
    }
}

std::vector<std::pair<char16_t, char16_t>> CharSet::runs() const
{
    std::vector<std::pair<char16_t, char16_t>> out;
    forEachRun([&](char16_t a, char16_t b) { out.emplace_back(a, b); });
    return out;
}

int CharSet::runCount() const
{
    int n = 0;
    forEachRun([&](char16_t, char16_t) { ++n; });
    return n;
}

CharSet CharSet::digits()
{
    CharSet s;
    s.addRange(u'0', u'9');
    return s;
}

CharSet CharSet::wordUnits()
{
    CharSet s;
    s.addRange(u'0', u'9');
    s.addRange(u'A', u'Z');
    s.addRange(u'a', u'z');
    s.add(u'_');
    return s;
}

CharSet CharSet::whiteSpace()
{
    CharSet s;
    for (const auto& [from, to] : WhiteSpaceRanges)
        s.addRange(from, to);
    return s;
}

CharSet CharSet::dotUnits()
{
    CharSet s;
    s.add(u'\n');
    s.add(u'\r');
    s.add(0x2028);
    s.add(0x2029);
    s.invert();
    return s;
}

void appendPcreLiteral(QString& out, char16_t c)
{
    // Letters and digits stay bare because a backslash could turn them into an escape such as \d;
    // before ASCII punctuation it just makes the character literal.
    if ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
        out += QChar(c);
    } else if (c > 0x20 && c < 0x7f) {
        out += QLatin1Char('\\');
        out += QChar(c);
    } else {
        out += QLatin1String("\\x{");
        out += QString::number(static_cast<unsigned>(c), 16);
        out += QLatin1Char('}');
    }
}

QString CharSet::toPcre() const
{
    // Empty and full sets must leave early: the code below would write [] or [^], where PCRE2
    // reads the bracket as a member and the class stays open.
    if (isEmpty())
        return QStringLiteral("(?!)");
    if (isFull())
        return QStringLiteral("[\\x{0}-\\x{ffff}]");
    CharSet complement = *this;
    complement.invert();
    const int runs = runCount();
    const int complementRuns = complement.runCount();
    // dotUnits() has four runs and its complement three, so it is written as
    // [^\x{a}\x{d}\x{2028}\x{2029}]. A tie keeps the plain form.
    const bool negate = complementRuns < runs;
    const CharSet& listed = negate ? complement : *this;
    if (!negate && runs == 1) {
        // A single unit needs no class.
        char16_t only = 0;
        bool single = false;
        listed.forEachRun([&](char16_t a, char16_t b) {
            single = a == b;
            only = a;
        });
        if (single) {
            QString out;
            appendPcreLiteral(out, only);
            return out;
        }
    }
    QString out = negate ? QStringLiteral("[^") : QStringLiteral("[");
    listed.forEachRun([&](char16_t a, char16_t b) {
        appendPcreLiteral(out, a);
        if (b != a) {
            if (b != a + 1)
                out += QLatin1Char('-');
            appendPcreLiteral(out, b);
        }
    });
    out += QLatin1Char(']');
    return out;
}
