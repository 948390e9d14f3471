// What the parser tells a listener while it reads an expression: every piece in source order
// with its offsets, and, for a rejected expression, everything before the fault.
#include "PatternAst.h"

#include <QTest>

namespace {

// Writes each call as a short word, "atom:Char@0-2", so that a whole parse reads as one line.
class Trace : public Pattern::ParseListener
{
public:
    // One entry per listener call, in the order the parser makes them. No entry contains a blank,
    // so joining the list with blanks loses nothing about where one call ends.
    QStringList calls;

    void atom(const Pattern::Node& node, int end) override
    {
        // The offsets are half-open: `position` is the first unit of the piece and `end` the one
        // after its last, so `\x41` starting at 3 gives 3-7.
        calls << QStringLiteral("atom:%1@%2-%3").arg(kindName(node)).arg(node.position).arg(end);
    }
    // Only the position of the `[` is known at this point. The whole class follows as an atom once
    // its `]` is read, so `[^a-z\]]` at 2 gives `[@2` and then `atom:Class@2-10`.
    void classOpened(int position) override { calls << QStringLiteral("[@%1").arg(position); }
    void groupOpened(const Pattern::Node& group, int end) override
    {
        // The span covers the opening mark alone and not the group's content: one unit for `(`,
        // three for `(?:`, `(?=` and `(?!`.
        calls << QStringLiteral("open:%1@%2-%3").arg(kindName(group)).arg(group.position).arg(end);
    }
    void groupClosed(const Pattern::Node& group, int position) override
    {
        calls << QStringLiteral("close:%1@%2").arg(kindName(group)).arg(position);
    }
    void alternative(int position) override { calls << QStringLiteral("|@%1").arg(position); }
    void quantifier(const Pattern::Node& repeat, int end) override
    {
        // The offsets are those of the quantifier and not of what it repeats. In `a*?` the atom is
        // 0-1 and the quantifier 1-3, its lazy `?` included.
        calls << QStringLiteral("quant:%1,%2%3@%4-%5")
                     .arg(repeat.min)
                     .arg(repeat.max == Pattern::Infinity ? QStringLiteral("inf")
                                                          : QString::number(repeat.max))
                     .arg(repeat.greedy ? QString() : QStringLiteral(",lazy"))
                     .arg(repeat.position)
                     .arg(end);
    }

private:
    // Captures and back-references carry their number, so a trace also shows how groups were
    // numbered. A kind without a case comes out as `?`, which matches no expected atom and so
    // fails the comparison.
    static QString kindName(const Pattern::Node& n)
    {
        using K = Pattern::Node::Kind;
        switch (n.kind) {
        case K::Char:
            return QStringLiteral("Char");
        case K::Class:
            return QStringLiteral("Class");
        case K::Dot:
            return QStringLiteral("Dot");
        case K::LineStart:
            return QStringLiteral("^");
        case K::LineEnd:
            return QStringLiteral("$");
        case K::WordBoundary:
            return QStringLiteral("\\b");
        case K::NotWordBoundary:
            return QStringLiteral("\\B");
        case K::Lookahead:
            return n.negated ? QStringLiteral("(?!") : QStringLiteral("(?=");
        case K::Group:
            return QStringLiteral("(?:");
        case K::Capture:
            return QStringLiteral("(%1").arg(n.index);
        case K::Backref:
            return QStringLiteral("\\%1").arg(n.index);
        default:
            return QStringLiteral("?");
        }
    }
};

} // namespace

class ParseListenerTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the calls in source order, joined with blanks, and the offset of the fault.
    // Rows with a fault also fix which calls come before it, since those are made before the
    // parser can know that the expression will be rejected.
    void trace_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("errorAt"); // -1: accepted

        // `\c` with no letter after it is no escape: the backslash and the `c` become two atoms,
        // 7-8 and 8-9, while `\.` and `\x41` are one atom each.
        QTest::newRow("literal and escapes")
            << QStringLiteral("a\\.\\x41\\c")
            << QStringLiteral("atom:Char@0-1 atom:Char@1-3 atom:Char@3-7 atom:Char@7-8 atom:Char@8-9") << -1;
        QTest::newRow("class escape, class, dot")
            << QStringLiteral("\\d[^a-z\\]].")
            << QStringLiteral("atom:Class@0-2 [@2 atom:Class@2-10 atom:Dot@10-11") << -1;
        QTest::newRow("quantifiers greedy and lazy")
            << QStringLiteral("a*?b{2,3}c+")
            << QStringLiteral("atom:Char@0-1 quant:0,inf,lazy@1-3 atom:Char@3-4 quant:2,3@4-9 atom:Char@9-10 "
                              "quant:1,inf@10-11")
            << -1;
        // Without a lower bound the braces are plain text, so all five units come out as single
        // characters.
        QTest::newRow("brace that is no quantifier")
            << QStringLiteral("a{,3}")
            << QStringLiteral("atom:Char@0-1 atom:Char@1-2 atom:Char@2-3 atom:Char@3-4 atom:Char@4-5") << -1;
        // A quantifier on a group is reported after the group's close: `)` is at 17 and the `?`
        // that repeats group 1 spans 18-19.
        QTest::newRow("groups of every kind, nested")
            << QStringLiteral("((?:a)|(?=b)(?!c))?")
            << QStringLiteral("open:(1@0-1 open:(?:@1-4 atom:Char@4-5 close:(?:@5 |@6 open:(?=@7-10 "
                              "atom:Char@10-11 close:(?=@11 "
                              "open:(?!@12-15 atom:Char@15-16 close:(?!@16 close:(1@17 quant:0,1@18-19")
            << -1;
        QTest::newRow("anchors, boundaries, back-reference")
            << QStringLiteral("^(x)\\b\\1\\B$")
            << QStringLiteral("atom:^@0-1 open:(1@1-2 atom:Char@2-3 close:(1@3 atom:\\b@4-6 atom:\\1@6-8 "
                              "atom:\\B@8-10 atom:$@10-11")
            << -1;
        // There is one group and no group 12, so `\12` is read as a single character of three
        // units instead of a back-reference. The group that decides this stands after the escape.
        QTest::newRow("octal where no group is numbered")
            << QStringLiteral("\\12(a)")
            << QStringLiteral("atom:Char@0-3 open:(1@3-4 atom:Char@4-5 close:(1@5") << -1;
        // An empty alternative makes no call of its own; only the bar between the two shows.
        QTest::newRow("empty alternatives") << QStringLiteral("|") << QStringLiteral("|@0") << -1;

        // The fault lies at the end of the text, offset 4, and the group gets no closing call. A
        // listener can't count on every opened group being closed.
        QTest::newRow("unclosed group: pieces up to the end")
            << QStringLiteral("(a|b") << QStringLiteral("open:(1@0-1 atom:Char@1-2 |@2 atom:Char@3-4") << 4;
        QTest::newRow("unclosed class: only its [")
            << QStringLiteral("x[ab") << QStringLiteral("atom:Char@0-1 [@1") << 4;
        QTest::newRow("stray )") << QStringLiteral("a)b") << QStringLiteral("atom:Char@0-1") << 1;
        QTest::newRow("possessive: the first quantifier is read")
            << QStringLiteral("a++") << QStringLiteral("atom:Char@0-1 quant:1,inf@1-2") << 2;
        // The bounds are checked before the call is made, so only the atom appears, and the fault
        // is placed at the `{`, offset 1.
        QTest::newRow("reversed count: not reported")
            << QStringLiteral("a{3,2}") << QStringLiteral("atom:Char@0-1") << 1;
        QTest::newRow("lookbehind: nothing") << QStringLiteral("(?<=a)b") << QString() << 0;
    }

    void trace()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QFETCH(int, errorAt);

        Trace trace;
        const Pattern::ParseResult result = Pattern::parse(pattern, &trace);
        // Comparing the joined text makes a failure print both whole parses on one line each.
        QCOMPARE(trace.calls.join(QLatin1Char(' ')), expected);
        QCOMPARE(result.error ? result.error->position : -1, errorAt);

        // Reading for the listener alone reports the same pieces and the same fault.
        Trace readTrace;
        // Here the listener is passed by reference and the result is just the optional fault, with
        // no tree. A fresh trace keeps these calls apart from those of the first parse.
        const std::optional<Pattern::SyntaxError> error = Pattern::read(pattern, readTrace);
        QCOMPARE(readTrace.calls, trace.calls);
        QCOMPARE(error ? error->position : -1, errorAt);
        // `result.error` can be followed here, because the two position checks above have already
        // shown that both runs rejected the expression at the same offset.
        if (error)
            QCOMPARE(error->message, result.error->message);
    }

    // A listener changes nothing of what the parser accepts or builds.
    void sameTreeWithAndWithoutListener()
    {
        // The patterns include a reference to a group that opens later, a range whose ends are
        // reversed and a quantifier on a quantifier. Rows state no expected outcome; the two runs
        // only have to agree.
        for (const QString& pattern : {QStringLiteral("\\w+([-+.]\\w+)*@\\w+"), QStringLiteral("(a)|\\2(b)"),
                                       QStringLiteral("[z-a]"), QStringLiteral("x{2}{3}")}) {
            Trace trace;
            const Pattern::ParseResult with = Pattern::parse(pattern, &trace);
            const Pattern::ParseResult without = Pattern::parse(pattern);
            // This check has to come first: a failed comparison leaves the test, so the lines
            // below never follow a fault that only one of the runs has.
            QCOMPARE(bool(with.error), bool(without.error));
            if (with.error) {
                QCOMPARE(with.error->position, without.error->position);
                QCOMPARE(with.error->message, without.error->message);
            } else {
                // For accepted expressions the trees are compared through their capture data,
                // `captureCount` and `captureEnd`, and not node by node.
                QCOMPARE(with.tree.captureCount, without.tree.captureCount);
                QCOMPARE(with.tree.captureEnd, without.tree.captureEnd);
            }
        }
    }
};

QTEST_GUILESS_MAIN(ParseListenerTest)
#include "tst_parse_listener.moc"
