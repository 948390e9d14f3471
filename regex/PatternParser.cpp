// Parser of the expression dialect, following the grammar of ECMAScript 5 with the web
// compatibility rules of Annex B, as engines implement it without the u flag.
#include "PatternAst.h"

#include <QCoreApplication>

namespace Pattern {
namespace {

// Only ASCII digits count, so subtracting u'0' from an accepted unit gives its value;
// QChar::isDigit would also let in digits of other scripts.
bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}
bool isOctal(char16_t c)
{
    return c >= u'0' && c <= u'7';
}
bool isAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
// Gives -1 for a unit that is no hex digit. The 0 that peek() returns past the end falls in that
// case, so hexEscape() needs no bounds check of its own.
int hexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Thrown by fail() to leave the recursion at the first fault, and caught in parse() and read().
// Nodes built so far are held by unique_ptr, so unwinding frees them.
struct Failure
{
    SyntaxError error;
};

// Recursive descent over UTF-16 units: disjunction() calls alternative(), which calls term(),
// which reads an atom and its quantifier; group() goes back to disjunction() for its contents. All
// of them share the cursor m_i and leave it just past what they read. An instance serves one
// run(), since cursor and counters are not reset.
class Parser
{
public:
    Parser(const QString& pattern, ParseListener* listener, bool buildTree)
        : m_p(pattern), m_n(static_cast<int>(pattern.size())), m_listener(listener), m_buildTree(buildTree)
    {
    }

    Tree run()
    {
        Tree tree;
        // Counted before parsing because a backreference may come before its group: in \1(a) the
        // \1 is a backreference only if the later group is already known.
        m_totalCaptures = countCaptures();
        // One extra slot lets group numbers index directly. group() writes here without a range
        // check, so countCaptures() must recognize the same capturing groups as group() does.
        m_captureEnd.assign(static_cast<std::size_t>(m_totalCaptures) + 1, -1);
        tree.root = disjunction();
        if (m_i < m_n) {
            // Only an unmatched ")" stops a top-level disjunction early.
            fail(m_i, QCoreApplication::translate("PatternParser", "的 ) 没有对应的 ("));
        }
        tree.captureCount = m_captureCount;
        tree.captureEnd = std::move(m_captureEnd);
        return tree;
    }

private:
    [[noreturn]] void fail(int position, const QString& what) { throw Failure{{position, what}}; }

    // Gives 0 at the end, but an expression may itself contain a NUL unit, so callers that must
    // tell the two apart also ask more().
    char16_t cur() const { return m_i < m_n ? m_p.at(m_i).unicode() : char16_t(0); }
    char16_t peek(int k) const { return m_i + k < m_n ? m_p.at(m_i + k).unicode() : char16_t(0); }
    bool more() const { return m_i < m_n; }
    bool more(int k) const { return m_i + k < m_n; }

    // Number of capturing groups in the whole expression, for telling backreferences from
    // octal escapes.
    int countCaptures() const
    {
        int n = 0;
        for (int i = 0; i < m_n; ++i) {
            const char16_t c = m_p.at(i).unicode();
            // Skips the escaped unit, so \( is not counted and \[ does not open a class.
            if (c == u'\\') {
                ++i;
            } else if (c == u'[') {
                // Parentheses inside a class are plain units: [(] adds nothing. An escaped ] does
                // not end the class here, as in characterClass().
                for (++i; i < m_n; ++i) {
                    const char16_t d = m_p.at(i).unicode();
                    if (d == u'\\')
                        ++i;
                    else if (d == u']')
                        break;
                }
            } else if (c == u'(' && !(i + 1 < m_n && m_p.at(i + 1) == u'?')) {
                ++n;
            }
        }
        return n;
    }

    // Stops at ")" or at the end and leaves it to the caller to judge which is right: run()
    // rejects a leftover ")", group() demands one. A single alternative is returned as it is, with
    // no Alternation around it.
    std::unique_ptr<Node> disjunction()
    {
        const int start = m_i;
        std::unique_ptr<Node> first = alternative();
        if (cur() != u'|' || !more())
            return first;
        auto alt = std::make_unique<Node>(Node::Kind::Alternation, start);
        alt->children.push_back(std::move(first));
        while (more() && cur() == u'|') {
            // Reported before the next alternative is parsed, which keeps the listener's calls in
            // source order.
            if (m_listener)
                m_listener->alternative(m_i);
            ++m_i;
            alt->children.push_back(alternative());
        }
        alt->end = m_i;
        return alt;
    }

    // A lone term is returned without a Sequence around it, while an empty alternative gives a
    // Sequence with no children: a||b has three alternatives, the middle one empty. When no tree
    // is built, the Sequence stays empty whatever was read.
    std::unique_ptr<Node> alternative()
    {
        auto seq = std::make_unique<Node>(Node::Kind::Sequence, m_i);
        while (more() && cur() != u'|' && cur() != u')')
            term(*seq);
        seq->end = m_i;
        if (seq->children.size() == 1)
            return std::move(seq->children.front());
        return seq;
    }

    // Parses {n}, {n,} or {n,m} at m_i without consuming; returns the end offset or -1.
    int bracedQuantifier(int& min, int& max) const
    {
        // Assumes m_i is on the "{". On -1, min and max may already have been overwritten, so
        // callers must not use them then.
        int i = m_i + 1;
        auto number = [&](int& out) {
            if (i >= m_n || !isDigit(m_p.at(i).unicode()))
                return false;
            long long v = 0;
            while (i < m_n && isDigit(m_p.at(i).unicode())) {
                v = v * 10 + (m_p.at(i).unicode() - u'0');
                // Clamping at every digit keeps v small enough that the next v * 10 cannot
                // overflow, however long the number is: {99999999999} reads as Infinity.
                if (v > Infinity)
                    v = Infinity;
                ++i;
            }
            out = static_cast<int>(v);
            return true;
        };
        if (!number(min))
            return -1;
        // {3} becomes 3 to 3, {3,} becomes 3 to Infinity, and {3,5} takes its own upper bound.
        // {,5} has already failed for want of a first number, so it is no quantifier.
        max = min;
        if (i < m_n && m_p.at(i) == u',') {
            ++i;
            if (i < m_n && m_p.at(i) == u'}')
                max = Infinity;
            else if (!number(max))
                return -1;
        }
        if (i >= m_n || m_p.at(i) != u'}')
            return -1;
        return i + 1;
    }

    // Looks without consuming. A "{" that does not form a full quantifier gives false, so in a{x
    // the brace is left for the next term() to read as a literal.
    bool atQuantifier() const
    {
        const char16_t c = cur();
        if (!more())
            return false;
        if (c == u'*' || c == u'+' || c == u'?')
            return true;
        int a = 0, b = 0;
        return c == u'{' && bracedQuantifier(a, b) >= 0;
    }

    // Reads one atom with its optional quantifier and adds it to `seq`. alternative() calls it
    // only when a unit is left that is neither "|" nor ")", so it consumes at least one unit or
    // fails, and the caller's loop ends.
    void term(Node& seq)
    {
        const int start = m_i;
        const char16_t c = cur();
        std::unique_ptr<Node> atom;
        bool quantifiable = true;
        switch (c) {
        case u'^':
            ++m_i;
            atom = std::make_unique<Node>(Node::Kind::LineStart, start);
            quantifiable = false;
            break;
        case u'$':
            ++m_i;
            atom = std::make_unique<Node>(Node::Kind::LineEnd, start);
            quantifiable = false;
            break;
        case u'.':
            ++m_i;
            atom = std::make_unique<Node>(Node::Kind::Dot, start);
            break;
        case u'(':
            atom = group(quantifiable);
            break;
        case u'[':
            atom = characterClass();
            break;
        case u'*':
        case u'+':
        case u'?':
            fail(start, QCoreApplication::translate("PatternParser", "的量词前没有可重复的内容"));
        case u'{': {
            int a = 0, b = 0;
            // A well-formed quantifier here has nothing before it, so {2} is rejected, whereas {x
            // is literal text and only its brace is consumed.
            if (bracedQuantifier(a, b) >= 0)
                fail(start, QCoreApplication::translate("PatternParser", "的量词前没有可重复的内容"));
            ++m_i;
            atom = literal(u'{', start);
            break;
        }
        case u'\\':
            atom = atomEscape(quantifiable);
            break;
        // "]" and "}" also land here: outside a class or quantifier they stand for themselves.
        default:
            ++m_i;
            atom = literal(c, start);
            break;
        }
        // Must be set before quantifier() moves the atom into a Repeat, which gets an end of its
        // own.
        atom->end = m_i;
        // Groups are left out because group() has already reported their opening and closing. The
        // report comes before the quantifier check, so the listener has seen the atom even if its
        // quantifier is at fault.
        if (m_listener && c != u'(')
            m_listener->atom(*atom, m_i);
        if (atQuantifier()) {
            if (!quantifiable)
                fail(m_i, QCoreApplication::translate("PatternParser", "的量词前没有可重复的内容"));
            atom = quantifier(std::move(atom));
        }
        if (m_buildTree)
            seq.children.push_back(std::move(atom));
    }

    std::unique_ptr<Node> literal(char16_t c, int position)
    {
        auto n = std::make_unique<Node>(Node::Kind::Char, position);
        n->ch = c;
        return n;
    }

    // Call only when atQuantifier() is true: the default branch assigns the result of
    // bracedQuantifier() to m_i and relies on it not being -1.
    std::unique_ptr<Node> quantifier(std::unique_ptr<Node> atom)
    {
        const int start = m_i;
        int min = 0, max = 0;
        switch (cur()) {
        case u'*':
            min = 0, max = Infinity, ++m_i;
            break;
        case u'+':
            min = 1, max = Infinity, ++m_i;
            break;
        case u'?':
            min = 0, max = 1, ++m_i;
            break;
        default:
            m_i = bracedQuantifier(min, max);
            // Only a reversed pair such as {3,2} fails; {2,2} and {0} pass.
            if (min > max)
                fail(start, QCoreApplication::translate("PatternParser", "的量词 {n,m} 中 n 大于 m"));
            break;
        }
        bool greedy = true;
        if (more() && cur() == u'?') {
            greedy = false;
            ++m_i;
        }
        auto rep = std::make_unique<Node>(Node::Kind::Repeat, start);
        rep->min = min;
        rep->max = max;
        rep->greedy = greedy;
        rep->children.push_back(std::move(atom));
        rep->end = m_i;
        if (m_listener)
            m_listener->quantifier(*rep, m_i);
        // A second quantifier cannot follow. In a++ the extra "+" gets the message about
        // possessive quantifiers; in a** or a+?+ it is reported as having nothing to repeat.
        if (atQuantifier()) {
            if (cur() == u'+' && greedy)
                fail(m_i, QCoreApplication::translate("PatternParser", "的占有量词不受支持"));
            fail(m_i, QCoreApplication::translate("PatternParser", "的量词前没有可重复的内容"));
        }
        return rep;
    }

    std::unique_ptr<Node> group(bool& quantifiable)
    {
        const int start = m_i;
        // Each open group adds a level of recursion, so this limit bounds stack use. With
        // MaxNesting at 900, the 901st nested "(" is the one reported.
        if (++m_depth > MaxNesting)
            fail(start, QCoreApplication::translate("PatternParser", "的括号嵌套过深"));
        std::unique_ptr<Node> node;
        int captureIndex = 0;
        if (peek(1) == u'?') {
            const char16_t k = peek(2);
            if (k == u':') {
                node = std::make_unique<Node>(Node::Kind::Group, start);
            } else if (k == u'=' || k == u'!') {
                node = std::make_unique<Node>(Node::Kind::Lookahead, start);
                node->negated = k == u'!';
            } else if (k == u'<' && (peek(3) == u'=' || peek(3) == u'!')) {
                fail(start, QCoreApplication::translate("PatternParser", "的后行断言不受支持"));
            } else if (k == u'<') {
                fail(start, QCoreApplication::translate("PatternParser", "的命名组不受支持"));
            } else if (k == u'>') {
                fail(start, QCoreApplication::translate("PatternParser", "的原子组不受支持"));
            } else if (k == u'#') {
                fail(start, QCoreApplication::translate("PatternParser", "的注释写法不受支持"));
            } else {
                fail(start, QCoreApplication::translate("PatternParser", "的 (? 写法无效"));
            }
            // The three accepted openings, (?: (?= and (?!, are each three units long.
            m_i += 3;
        } else {
            node = std::make_unique<Node>(Node::Kind::Capture, start);
            // Numbered at the opening parenthesis, before the contents are parsed, so in (a(b))
            // the outer group is 1 and the inner one 2.
            captureIndex = ++m_captureCount;
            node->index = captureIndex;
            ++m_i;
        }
        if (m_listener)
            m_listener->groupOpened(*node, m_i);
        node->children.push_back(disjunction());
        // disjunction() stops only at ")" or at the end, so this means the end was reached; the
        // fault is placed there, not at the "(".
        if (!more() || cur() != u')')
            fail(m_n, QCoreApplication::translate("PatternParser", "缺少 )"));
        if (m_listener)
            m_listener->groupClosed(*node, m_i);
        if (captureIndex)
            m_captureEnd[static_cast<std::size_t>(captureIndex)] = m_i;
        ++m_i;
        --m_depth;
        quantifiable = true; // Annex B lets lookaheads take a quantifier too
        return node;
    }

    // Octal escape starting at the digit at m_i: up to \377.
    char16_t octal()
    {
        int v = cur() - u'0';
        ++m_i;
        if (more() && isOctal(cur())) {
            v = v * 8 + (cur() - u'0');
            ++m_i;
            // A third digit is taken only while the result still fits in 255. \377 goes 3, 31,
            // 255; \400 stops at 4 * 8 + 0 = 32, and the last 0 is read next as a literal.
            if (v < 32 && more() && isOctal(cur())) {
                v = v * 8 + (cur() - u'0');
                ++m_i;
            }
        }
        return static_cast<char16_t>(v);
    }

    // \xHH or \uHHHH with m_i on the letter; the letter itself when incomplete.
    char16_t hexEscape()
    {
        const int digits = cur() == u'x' ? 2 : 4;
        int v = 0;
        for (int k = 1; k <= digits; ++k) {
            const int h = hexValue(peek(k));
            // An incomplete escape consumes only its letter: \x4 gives an "x", and the 4 is read
            // afterwards as itself.
            if (h < 0) {
                const char16_t letter = cur();
                ++m_i;
                return letter;
            }
            v = v * 16 + h;
        }
        m_i += digits + 1;
        return static_cast<char16_t>(v);
    }

    // Escapes that mean one unit, in or out of classes, with m_i on the letter after "\".
    // Returns false when the letter is not one of them.
    bool characterEscape(char16_t& out)
    {
        switch (cur()) {
        case u'f':
            out = 0x0c;
            break;
        case u'n':
            out = 0x0a;
            break;
        case u'r':
            out = 0x0d;
            break;
        case u't':
            out = 0x09;
            break;
        case u'v':
            out = 0x0b;
            break;
        case u'x':
        case u'u':
            // hexEscape() has already moved m_i past the escape, so this returns without the
            // shared step below.
            out = hexEscape();
            return true;
        default:
            return false;
        }
        ++m_i;
        return true;
    }

    // \D, \W and \S leave `negated` false; the letter in the item carries the negation.
    std::unique_ptr<Node> classEscapeNode(char16_t letter, int start)
    {
        auto n = std::make_unique<Node>(Node::Kind::Class, start);
        n->items.push_back({0, 0, letter});
        return n;
    }

    std::unique_ptr<Node> atomEscape(bool& quantifiable)
    {
        const int start = m_i;
        ++m_i; // the backslash
        if (!more())
            fail(start, QCoreApplication::translate("PatternParser", "的 \\ 后缺少字符"));
        const char16_t c = cur();
        switch (c) {
        case u'b':
        case u'B':
            ++m_i;
            quantifiable = false;
            return std::make_unique<Node>(c == u'b' ? Node::Kind::WordBoundary : Node::Kind::NotWordBoundary,
                                          start);
        case u'd':
        case u'D':
        case u'w':
        case u'W':
        case u's':
        case u'S':
            ++m_i;
            return classEscapeNode(c, start);
        case u'c':
            if (isAsciiLetter(peek(1))) {
                // The low five bits of the letter, so both cases agree: \cJ and \cj give 0x0a.
                const char16_t control = static_cast<char16_t>(peek(1) & 0x1f);
                m_i += 2;
                return literal(control, start);
            }
            // A lone \c is a backslash; the c is read next as itself.
            return literal(u'\\', start);
        case u'0':
            // \0 alone is NUL, but \012 is read as octal and gives 10.
            if (!isDigit(peek(1))) {
                ++m_i;
                return literal(0, start);
            }
            return literal(octal(), start);
        default:
            break;
        }
        if (c >= u'1' && c <= u'9') {
            // A backreference when the number names a group of the expression.
            int i = m_i;
            long long v = 0;
            // Digits stop being added once v passes 0x10000, so a long run of them cannot overflow
            // it.
            while (i < m_n && isDigit(m_p.at(i).unicode()) && v <= 0x10000) {
                v = v * 10 + (m_p.at(i).unicode() - u'0');
                ++i;
            }
            if (i < m_n && isDigit(m_p.at(i).unicode()))
                v = 0x10001;
            // With a single group in the expression, \12 is no backreference and falls through to
            // octal, giving unit 10; with twelve groups it refers to group 12.
            if (v <= m_totalCaptures) {
                m_i = i;
                auto n = std::make_unique<Node>(Node::Kind::Backref, start);
                n->index = static_cast<int>(v);
                return n;
            }
            // 8 and 9 are not octal digits, so \8 without such a group is just "8".
            if (c >= u'8') {
                ++m_i;
                return literal(c, start);
            }
            return literal(octal(), start);
        }
        char16_t unit = 0;
        if (characterEscape(unit))
            return literal(unit, start);
        ++m_i;
        return literal(c, start); // identity escape
    }

    // One class atom: a unit (returns true) or a class escape (returns false, `escape` set).
    bool classAtom(char16_t& unit, char16_t& escape)
    {
        // Cleared first because callers store it in the ClassItem, where 0 marks a plain unit.
        // When a class escape is returned, `unit` is left as it was.
        escape = 0;
        if (cur() != u'\\') {
            unit = cur();
            ++m_i;
            return true;
        }
        const int start = m_i;
        ++m_i;
        if (!more())
            fail(start, QCoreApplication::translate("PatternParser", "的 \\ 后缺少字符"));
        const char16_t c = cur();
        switch (c) {
        case u'd':
        case u'D':
        case u'w':
        case u'W':
        case u's':
        case u'S':
            ++m_i;
            escape = c;
            return false;
        // Inside a class \b is a backspace, not a word boundary. \B has no case here and ends up
        // as a plain "B".
        case u'b':
            ++m_i;
            unit = 0x08;
            return true;
        case u'c': {
            const char16_t k = peek(1);
            // Wider than outside a class, where only letters follow \c: here \c1 gives 0x31 & 0x1f
            // = 0x11.
            if (isAsciiLetter(k) || isDigit(k) || k == u'_') {
                m_i += 2;
                unit = static_cast<char16_t>(k & 0x1f);
                return true;
            }
            unit = u'\\'; // the c is read next as itself
            return true;
        }
        case u'0':
            if (!isDigit(peek(1))) {
                ++m_i;
                unit = 0;
                return true;
            }
            unit = octal();
            return true;
        default:
            break;
        }
        // There are no backreferences inside a class, so \1 is octal whatever groups exist; \8 and
        // \9 reach the identity escape at the end.
        if (c >= u'1' && c <= u'7') {
            unit = octal();
            return true;
        }
        if (characterEscape(unit))
            return true;
        ++m_i;
        unit = c;
        return true;
    }

    std::unique_ptr<Node> characterClass()
    {
        const int start = m_i;
        auto node = std::make_unique<Node>(Node::Kind::Class, start);
        // Sent before the contents are read, so a listener learns of a class even when its "]" is
        // missing.
        if (m_listener)
            m_listener->classOpened(start);
        ++m_i;
        if (more() && cur() == u'^') {
            node->negated = true;
            ++m_i;
        }
        while (true) {
            if (!more())
                fail(m_n, QCoreApplication::translate("PatternParser", "缺少 ]"));
            // Tested before any atom is read, so [] is a class with no items and [^] the negation
            // of one; a "]" in first place is not a literal.
            if (cur() == u']')
                break;
            const int firstAt = m_i;
            char16_t a = 0, ae = 0;
            const bool aUnit = classAtom(a, ae);
            if (more() && cur() == u'-') {
                ++m_i;
                if (!more())
                    fail(m_n, QCoreApplication::translate("PatternParser", "缺少 ]"));
                // In [a-] the hyphen is a literal. The break leaves m_i on the "]", as the other
                // exit does, for the single step after the loop.
                if (cur() == u']') {
                    node->items.push_back({a, a, ae});
                    node->items.push_back({u'-', u'-', 0});
                    break;
                }
                char16_t b = 0, be = 0;
                const bool bUnit = classAtom(b, be);
                if (!aUnit || !bUnit) {
                    // A class escape at either end: the union with "-".
                    node->items.push_back({a, a, ae});
                    node->items.push_back({u'-', u'-', 0});
                    node->items.push_back({b, b, be});
                    continue;
                }
                // Ends are compared as UTF-16 units, and equal ends are allowed. The fault points
                // to the first end of the range, not to the hyphen.
                if (a > b)
                    fail(firstAt, QCoreApplication::translate("PatternParser", "的字符范围顺序颠倒"));
                // The next round starts afresh after a range, so [a-c-e] is the range a to c, then
                // "-", then "e".
                node->items.push_back({a, b, 0});
                continue;
            }
            node->items.push_back({a, a, ae});
        }
        ++m_i; // ]
        return node;
    }

    // A reference, not a copy: the expression must outlive the parser, which holds in parse() and
    // read(), where the parser is a local.
    const QString& m_p;
    const int m_n;
    ParseListener* const m_listener;
    // Without a tree, each term is dropped once the listener has seen it.
    const bool m_buildTree;
    int m_i = 0;
    int m_depth = 0;
    // Groups opened so far, used to number them; m_totalCaptures is the count for the whole
    // expression, fixed before parsing begins.
    int m_captureCount = 0;
    int m_totalCaptures = 0;
    std::vector<int> m_captureEnd;
};

} // namespace

// On a fault the assignment to result.tree never happens, so the tree keeps its null root; check
// `error` before using it. Exceptions other than Failure, such as one thrown by a listener, pass
// through.
ParseResult parse(const QString& pattern, ParseListener* listener)
{
    ParseResult result;
    try {
        Parser parser(pattern, listener, true);
        result.tree = parser.run();
    } catch (const Failure& f) {
        result.error = f.error;
    }
    return result;
}

std::optional<SyntaxError> read(const QString& pattern, ParseListener& listener)
{
    try {
        // With buildTree false, term() frees each atom on return instead of attaching it, so no
        // tree of the terms builds up; what run() returns is dropped.
        Parser parser(pattern, &listener, false);
        parser.run();
    } catch (const Failure& f) {
        return f.error;
    }
    return std::nullopt;
}

} // namespace Pattern
