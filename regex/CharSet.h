#pragma once

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

// A set of UTF-16 code units (all 65536 of them), as a bitmap. Character classes are built
// in it, folded for IgnoreCase and written out as a PCRE2 class.
class CharSet
{
public:
    void add(char16_t c) { m_words[c >> 6] |= std::uint64_t(1) << (c & 63); }
    void addRange(char16_t from, char16_t to);
    void addSet(const CharSet& other);
    void invert();
    bool contains(char16_t c) const { return (m_words[c >> 6] >> (c & 63)) & 1; }
    bool isEmpty() const;
    bool isFull() const;
    bool intersects(const CharSet& other) const;
    // Number of maximal runs of consecutive members.
    int runCount() const;
    // The maximal runs of consecutive members, as inclusive ranges in ascending order.
    std::vector<std::pair<char16_t, char16_t>> runs() const;

    // The escape sets of the dialect: \d, \w and \s (ASCII digits and word units; the
    // ECMAScript white space and line terminators).
    static CharSet digits();
    static CharSet wordUnits();
    static CharSet whiteSpace();
    // Everything `.` matches: any unit but \n, \r, U+2028 and U+2029.
    static CharSet dotUnits();

    // The set as one PCRE2 item: a class (or its negation, whichever is shorter), "(?!)" when
    // empty. Valid in a pattern compiled without PCRE2_UTF and PCRE2_EXTENDED.
    QString toPcre() const;

private:
    template <typename F> void forEachRun(F&& f) const;
    // On the heap: sets are built in recursive code and must not weigh on its stack.
    std::vector<std::uint64_t> m_words = std::vector<std::uint64_t>(1024);
};

// Appends `c` as a PCRE2 literal that means exactly that unit, in or out of a class.
void appendPcreLiteral(QString& out, char16_t c);
