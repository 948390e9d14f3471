#include "PatternTranslator.h"

#include <QCoreApplication>

#include "CaseFolding.h"
#include "CharSet.h"

#include <functional>
#include <optional>

namespace Pattern {

CharSet classUnits(const Node& n, bool ignoreCase)
{
    CharSet set;
    for (const ClassItem& item : n.items) {
        if (!item.escape) {
            set.addRange(item.from, item.to);
            continue;
        }
        CharSet e;
        switch (item.escape) {
        case u'd':
        case u'D':
            e = CharSet::digits();
            break;
        case u'w':
        case u'W':
            e = CharSet::wordUnits();
            break;
        default:
            e = CharSet::whiteSpace();
            break;
        }
        if (item.escape == u'D' || item.escape == u'W' || item.escape == u'S')
            e.invert();
        set.addSet(e);
    }
    if (ignoreCase)
        CaseFolding::close(set);
    if (n.negated)
        set.invert();
    return set;
}

std::optional<CharSet> unitSet(const Node& n, bool ignoreCase)
{
    switch (n.kind) {
    case Node::Kind::Char: {
        CharSet set;
        if (ignoreCase) {
            for (char16_t e : CaseFolding::equivalents(n.ch))
                set.add(e);
        } else {
            set.add(n.ch);
        }
        return set;
    }
    case Node::Kind::Class:
        return classUnits(n, ignoreCase);
    case Node::Kind::Dot:
        return CharSet::dotUnits();
    default:
        return std::nullopt;
    }
}

namespace {

// The largest count PCRE2 takes in a quantifier.
constexpr int PcreMaxCount = 65535;

struct TooLarge
{
    int position;
};

// The emitted pattern outgrew what PCRE2 could compile anyway (copies of copies of nested
// groups grow exponentially).
struct TooComplex
{
};
constexpr qsizetype MaxEmittedLength = 1 << 20;

void analyze(Node& n, const Tree& tree, std::vector<const Node*>& captures)
{
    for (auto& c : n.children)
        analyze(*c, tree, captures);
    auto any = [&](bool Node::*field) {
        for (auto& c : n.children)
            if ((*c).*field)
                return true;
        return false;
    };
    auto all = [&](bool Node::*field) {
        for (auto& c : n.children)
            if (!((*c).*field))
                return false;
        return true;
    };
    n.hasCapture = any(&Node::hasCapture);
    n.backtracks = any(&Node::backtracks);
    switch (n.kind) {
    case Node::Kind::Empty:
        n.nullable = n.zeroWidth = true;
        break;
    case Node::Kind::Char:
    case Node::Kind::Class:
    case Node::Kind::Dot:
        break;
    case Node::Kind::LineStart:
    case Node::Kind::LineEnd:
    case Node::Kind::WordBoundary:
    case Node::Kind::NotWordBoundary:
    case Node::Kind::Lookahead:
        n.nullable = n.zeroWidth = true;
        break;
    case Node::Kind::Capture:
        n.hasCapture = true;
        captures[static_cast<std::size_t>(n.index)] = &n;
        [[fallthrough]];
    case Node::Kind::Group:
        n.nullable = n.children[0]->nullable;
        n.zeroWidth = n.children[0]->zeroWidth;
        break;
    case Node::Kind::Backref: {
        // Only a group that has closed before the reference can hold text; a reference to
        // a later group, or from inside the group itself, always matches the empty string.
        const bool visible = tree.captureEnd[static_cast<std::size_t>(n.index)] >= 0 &&
                             tree.captureEnd[static_cast<std::size_t>(n.index)] < n.position;
        n.nullable = true;
        n.zeroWidth = !visible;
        n.backtracks = visible;
        break;
    }
    case Node::Kind::Alternation:
        n.nullable = any(&Node::nullable);
        n.zeroWidth = all(&Node::zeroWidth);
        n.backtracks = true;
        break;
    case Node::Kind::Sequence:
        n.nullable = all(&Node::nullable);
        n.zeroWidth = all(&Node::zeroWidth);
        break;
    case Node::Kind::Repeat: {
        const Node& x = *n.children[0];
        n.zeroWidth = n.max == 0 || x.zeroWidth;
        n.nullable = n.min == 0 || x.nullable;
        if (n.max > 1)
            n.backtracks = true;
        break;
    }
    }
}

QString quantifierText(int min, int max)
{
    if (max == Infinity) {
        if (min == 0)
            return QStringLiteral("*");
        if (min == 1)
            return QStringLiteral("+");
        return QStringLiteral("{%1,}").arg(min);
    }
    if (min == 0 && max == 1)
        return QStringLiteral("?");
    if (min == max)
        return min == 1 ? QString() : QStringLiteral("{%1}").arg(min);
    return QStringLiteral("{%1,%2}").arg(min).arg(max);
}

class Emitter
{
public:
    Emitter(const Tree& tree, bool ignoreCase, bool multiline, bool copies, std::vector<const Node*> captures)
        : m_tree(tree), m_ignoreCase(ignoreCase), m_multiline(multiline), m_copies(copies),
          m_captures(std::move(captures))
    {
        m_t.userGroups = tree.captureCount;
        m_t.copies.resize(static_cast<std::size_t>(tree.captureCount) + 1);
        m_t.caseless = ignoreCase;
        m_foldRisk.resize(static_cast<std::size_t>(tree.captureCount) + 1, -1);
    }

    Translation run()
    {
        write(*m_tree.root);
        m_t.pcre = std::move(m_out);
        m_t.pcreGroups = m_groups;
        m_t.identityGroups = m_groups == m_t.userGroups;
        for (int g = 1; g <= m_t.userGroups && m_t.identityGroups; ++g) {
            const auto& c = m_t.copies[static_cast<std::size_t>(g)];
            m_t.identityGroups = c.size() == 1 && c[0] == g;
        }
        return std::move(m_t);
    }

private:
    CharSet classSet(const Node& n) const { return classUnits(n, m_ignoreCase); }

    void emitChar(char16_t c)
    {
        // PCRE2's caseless matching (no UTF, default tables) pairs exactly the ASCII letters,
        // as the dialect does; every other unit with partners is written as a class.
        if (m_ignoreCase && c >= 128 && CaseFolding::hasPartners(c)) {
            CharSet set;
            for (char16_t e : CaseFolding::equivalents(c))
                set.add(e);
            m_out += set.toPcre();
            return;
        }
        appendPcreLiteral(m_out, c);
    }

    void emitClass(const Node& n)
    {
        if (!m_ignoreCase && !n.negated && n.items.size() == 1 && n.items[0].escape) {
            switch (n.items[0].escape) {
            case u'd':
                m_out += QLatin1String("\\d");
                return;
            case u'D':
                m_out += QLatin1String("\\D");
                return;
            case u'w':
                m_out += QLatin1String("\\w");
                return;
            case u'W':
                m_out += QLatin1String("\\W");
                return;
            default:
                break;
            }
        }
        m_out += classSet(n).toPcre();
    }

    // Whether user group g may capture a unit that IgnoreCase pairs with a non-ASCII one.
    bool foldRisk(int g)
    {
        int& memo = m_foldRisk[static_cast<std::size_t>(g)];
        if (memo < 0) {
            const Node* cap = m_captures[static_cast<std::size_t>(g)];
            memo = cap && nodeFoldRisk(*cap) ? 1 : 0;
        }
        return memo == 1;
    }

    bool nodeFoldRisk(const Node& n) const
    {
        switch (n.kind) {
        case Node::Kind::Char:
            return n.ch >= 128 && CaseFolding::hasPartners(n.ch);
        case Node::Kind::Class:
            return classSet(n).intersects(CaseFolding::nonAsciiWithPartners());
        case Node::Kind::Dot:
        case Node::Kind::Backref:
            return true;
        case Node::Kind::Lookahead:
            return false; // consumes nothing of the group's text
        default:
            for (const auto& c : n.children)
                if (nodeFoldRisk(*c))
                    return true;
            return false;
        }
    }

    void emitBackref(const Node& n)
    {
        if (n.zeroWidth)
            return;
        const std::vector<int> copies = m_t.copies[static_cast<std::size_t>(n.index)];
        if (copies.empty())
            return;
        // PCRE2 compares a backreference itself when it names one group and the comparison
        // needs no folding beyond ASCII. Otherwise a callout finds the text (the copy set
        // last, which pattern order cannot tell) and compares it.
        if ((m_ignoreCase && foldRisk(n.index)) || copies.size() > 1) {
            const int k = static_cast<int>(m_t.calloutReferences.size());
            m_t.calloutReferences.push_back({copies, m_ignoreCase});
            m_t.callouts = true;
            m_out += QStringLiteral("(?>(?C\"B%1\")(?:(?C\"b\")[\\x{0}-\\x{ffff}])*)").arg(k);
            return;
        }
        m_out += QStringLiteral("\\g{%1}").arg(copies.front());
    }

    // A group of the translation's own. PCRE2 10.42 takes no more than about 500 nested
    // "(?:", but about a thousand nested groups of other kinds: deeper down a capturing group
    // that no user group maps to does the same work.
    void openGroup()
    {
        if (++m_openDepth > MaxNonCapturingDepth) {
            ++m_groups;
            m_out += QLatin1Char('(');
        } else {
            m_out += QLatin1String("(?:");
        }
    }

    void closeGroup()
    {
        --m_openDepth;
        m_out += QLatin1Char(')');
    }

    // Whether `n` holds a repetition of more than one or a backreference (work that grows
    // with the text).
    static bool repeats(const Node& n)
    {
        if ((n.kind == Node::Kind::Repeat && n.max > 1) || (n.kind == Node::Kind::Backref && !n.zeroWidth))
            return true;
        for (const auto& c : n.children)
            if (repeats(*c))
                return true;
        return false;
    }

    bool isAtom(const Node& n) const
    {
        switch (n.kind) {
        case Node::Kind::Char:
        case Node::Kind::Class:
        case Node::Kind::Dot:
        case Node::Kind::Capture:
        case Node::Kind::Lookahead:
            return true;
        case Node::Kind::Group:
            return n.children[0]->kind == Node::Kind::Alternation || isAtom(*n.children[0]);
        default:
            return false;
        }
    }

    void writeAtom(const Node& n)
    {
        if (isAtom(n)) {
            write(n);
        } else {
            openGroup();
            write(n);
            closeGroup();
        }
    }

    // Whether `n` matches exactly one unit: a character, `.` or a class, in groups or not.
    static bool oneUnit(const Node& n)
    {
        switch (n.kind) {
        case Node::Kind::Char:
        case Node::Kind::Class:
        case Node::Kind::Dot:
            return true;
        case Node::Kind::Group:
            return oneUnit(*n.children[0]);
        default:
            return false;
        }
    }

    // Counts beyond PCRE2's 65535, taken for an atom of one unit only: PCRE2 writes out a
    // group once per count, so anything larger than one unit would not compile anyway. No
    // subject holds 2^28 units, so larger maxima are unbounded; the minimum and the optional
    // iterations are written as blocks of 65535. For an atom of one unit, x{0,k}x{0,m} tries
    // the same counts as x{0,k+m}, largest (or, lazily, smallest) first.
    void writeLargeRepeat(const Node& n)
    {
        const Node& x = *n.children[0];
        if (!oneUnit(x))
            throw TooLarge{n.position};
        if (n.min == Infinity) {
            m_out += QLatin1String("(?!)");
            return;
        }
        const int max = n.max >= (1 << 28) ? Infinity : n.max;
        const QString lazy = n.greedy ? QString() : QStringLiteral("?");
        auto blocks = [&](int count, const QString& each, const QString& rest) {
            if (count / PcreMaxCount > 0) {
                openGroup();
                writeAtom(x);
                m_out += each;
                closeGroup();
                m_out += quantifierText(count / PcreMaxCount, count / PcreMaxCount);
            }
            if (count % PcreMaxCount > 0) {
                writeAtom(x);
                m_out += rest;
            }
        };
        blocks(n.min, QStringLiteral("{%1}").arg(PcreMaxCount),
               quantifierText(n.min % PcreMaxCount, n.min % PcreMaxCount));
        if (max == Infinity) {
            writeAtom(x);
            m_out += QStringLiteral("*") + lazy;
        } else if (const int optional = max - n.min; optional > 0) {
            blocks(optional, QStringLiteral("{0,%1}").arg(PcreMaxCount) + lazy,
                   quantifierText(0, optional % PcreMaxCount) + lazy);
        }
    }

    void emitRepeat(const Node& n)
    {
        const Node& x = *n.children[0];
        const QString lazy = n.greedy ? QString() : QStringLiteral("?");
        if (n.max == 0)
            return;
        if (x.zeroWidth) {
            // Every iteration is empty: the mandatory ones all succeed alike, the others are
            // rejected, so the atom counts once or not at all.
            if (n.min > 0)
                writeAtom(x);
            return;
        }
        if (n.min > PcreMaxCount || (n.max != Infinity && n.max > PcreMaxCount)) {
            writeLargeRepeat(n);
            return;
        }
        if (!x.nullable) {
            if (x.backtracks && n.max > 1) {
                // A loop that can backtrack heavily checks the work budget on each iteration.
                m_t.callouts = true;
                openGroup();
                write(x);
                m_out += QLatin1String("(?C\"D\")");
                closeGroup();
            } else {
                writeAtom(x);
            }
            m_out += quantifierText(n.min, n.max);
            if (n.max != n.min)
                m_out += lazy;
            return;
        }
        // The atom can match the empty string. Iterations up to the minimum may be empty;
        // after that an empty iteration fails.
        if (n.min > 0 && n.max > n.min && !m_copies) {
            // Without a second copy of the atom PCRE2's own rule applies: the loop stops
            // after an empty iteration.
            writeAtom(x);
            m_out += quantifierText(n.min, n.max) + lazy;
            return;
        }
        if (n.min > 0) {
            writeAtom(x);
            m_out += quantifierText(n.min, n.min);
        }
        if (n.max > n.min) {
            const int hidden = ++m_groups;
            m_t.callouts = true;
            openGroup();
            m_out += QLatin1String("()");
            write(x);
            m_out += QStringLiteral("(?C\"E%1\")").arg(hidden);
            closeGroup();
            m_out += quantifierText(0, n.max == Infinity ? Infinity : n.max - n.min);
            m_out += lazy;
        }
    }

    void write(const Node& n)
    {
        if (m_out.size() > MaxEmittedLength)
            throw TooComplex{};
        switch (n.kind) {
        case Node::Kind::Empty:
            break;
        case Node::Kind::Char:
            emitChar(n.ch);
            break;
        case Node::Kind::Class:
            emitClass(n);
            break;
        case Node::Kind::Dot:
            m_out += CharSet::dotUnits().toPcre();
            break;
        case Node::Kind::LineStart:
            m_out +=
                m_multiline ? QStringLiteral("(?<![^\\x{a}\\x{d}\\x{2028}\\x{2029}])") : QStringLiteral("^");
            break;
        case Node::Kind::LineEnd:
            m_out +=
                m_multiline ? QStringLiteral("(?![^\\x{a}\\x{d}\\x{2028}\\x{2029}])") : QStringLiteral("\\z");
            break;
        case Node::Kind::WordBoundary:
            m_out += QLatin1String("\\b");
            break;
        case Node::Kind::NotWordBoundary:
            m_out += QLatin1String("\\B");
            break;
        case Node::Kind::Lookahead:
            m_out += n.negated ? QLatin1String("(?!") : QLatin1String("(?=");
            // A lookahead that repeats something can scan far ahead, and it may be tried at
            // every step of a loop around it: PCRE2's match limit does not count the work
            // inside it, so each try counts towards the work budget.
            if (repeats(*n.children[0])) {
                m_t.callouts = true;
                m_out += QLatin1String("(?C\"D\")");
            }
            write(*n.children[0]);
            m_out += QLatin1Char(')');
            break;
        case Node::Kind::Group:
            // Only an alternation needs the parentheses here (a quantifier adds its own
            // through writeAtom): PCRE2 takes no more than about 500 nested "(?:".
            if (n.children[0]->kind == Node::Kind::Alternation) {
                openGroup();
                write(*n.children[0]);
                closeGroup();
            } else {
                write(*n.children[0]);
            }
            break;
        case Node::Kind::Capture:
            m_out += QLatin1Char('(');
            m_t.copies[static_cast<std::size_t>(n.index)].push_back(++m_groups);
            write(*n.children[0]);
            m_out += QLatin1Char(')');
            break;
        case Node::Kind::Backref:
            emitBackref(n);
            break;
        case Node::Kind::Alternation:
            for (std::size_t i = 0; i < n.children.size(); ++i) {
                if (i)
                    m_out += QLatin1Char('|');
                write(*n.children[i]);
            }
            break;
        case Node::Kind::Sequence:
            for (const auto& c : n.children)
                write(*c);
            break;
        case Node::Kind::Repeat:
            emitRepeat(n);
            break;
        }
    }

    const Tree& m_tree;
    const bool m_ignoreCase;
    const bool m_multiline;
    const bool m_copies;
    std::vector<const Node*> m_captures;
    std::vector<int> m_foldRisk;
    Translation m_t;
    QString m_out;
    int m_groups = 0;
    int m_openDepth = 0;
    static constexpr int MaxNonCapturingDepth = 400;
};

} // namespace

std::variant<Translation, SyntaxError> translate(const QString& pattern, bool ignoreCase, bool multiline)
{
    ParseResult parsed = parse(pattern);
    if (parsed.error)
        return *parsed.error;
    std::vector<const Node*> captures(static_cast<std::size_t>(parsed.tree.captureCount) + 1, nullptr);
    analyze(*parsed.tree.root, parsed.tree, captures);
    try {
        Translation t;
        try {
            t = Emitter(parsed.tree, ignoreCase, multiline, true, captures).run();
        } catch (const TooComplex&) {
            t = Emitter(parsed.tree, ignoreCase, multiline, false, captures).run();
        }
        t.plan = planLiterals(*parsed.tree.root, ignoreCase, multiline);
        t.start = planStart(*parsed.tree.root, ignoreCase);
        return t;
    } catch (const TooComplex&) {
        return SyntaxError{
            -1, QCoreApplication::translate("PatternTranslator", "表达式过长或过于复杂，无法编译")};
    } catch (const TooLarge& t) {
        return SyntaxError{t.position, QCoreApplication::translate(
                                           "PatternTranslator",
                                           "的重复次数超过65535：只有单个字符、点号或字符类可以重复更多次")};
    }
}

} // namespace Pattern
