// The rules of the expression dialect, one table row per point, run through RegexEngine.
#include "RegexEngine.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// "start:text(g1,g2)" per match, space-separated; "~" marks a group that took no part.
QString describe(const MatchCollection& m)
{
    // A collection without matches gives an empty string, which the tables write as QString(). run
    // returns "<failed>" for a failed run, so the two cannot be confused.
    QStringList out;
    for (int i = 0; i < m.count(); ++i) {
        QString s = QStringLiteral("%1:%2").arg(m.start(i)).arg(m.text(i));
        if (m.groupCount() > 0) {
            QStringList groups;
            // A group that matched nothing shows as empty text and one that took no part as "~":
            // "(a?){2}b" on "b" gives "0:b()", while "(a)|b\1" on "b" gives "0:b(~)".
            for (int g = 1; g <= m.groupCount(); ++g)
                groups << (m.participated(i, g) ? m.text(i, g) : QStringLiteral("~"));
            s += QLatin1Char('(') + groups.join(QLatin1Char(',')) + QLatin1Char(')');
        }
        out << s;
    }
    return out.join(QLatin1Char(' '));
}

// Runs one expression on a new engine. flags is searched for the letters i, m and g in any order,
// and other letters have no effect. The status is copied out because the engine is gone when the
// function returns.
QString run(const QString& pattern, const QString& flags, const QString& subject,
            RegexStatus* status = nullptr)
{
    RegexEngine engine;
    engine.setIgnoreCase(flags.contains(QLatin1Char('i')));
    engine.setMultiline(flags.contains(QLatin1Char('m')));
    engine.setGlobal(flags.contains(QLatin1Char('g')));
    engine.setPattern(pattern);
    auto matches = engine.execute(subject);
    if (status)
        *status = engine.lastStatus();
    return matches ? describe(*matches) : QStringLiteral("<failed>");
}

// Builds a string from raw code units, for NULs and unpaired surrogates that a literal cannot hold
// well. The explicit length keeps a NUL from ending the string, and the units are copied, so the
// list need not outlive the call.
QString u(std::initializer_list<char16_t> units)
{
    return QString(reinterpret_cast<const QChar*>(std::data(units)), static_cast<qsizetype>(units.size()));
}

} // namespace

// Holds no fields: each test builds its own engines, so the slots do not depend on the order they
// run in. The tables come from the _data slots, and a new rule of the dialect is normally one more
// row there.
class TestEngine : public QObject
{
    Q_OBJECT

private slots:
    void dialect_data();
    void dialect();
    void rejected_data();
    void rejected();
    void settingsChangeTheTranslation();
    void translationOfOrdinaryPatternsStaysLean_data();
    void translationOfOrdinaryPatternsStaysLean();
    void collectionSharesTheSubject();
    void hostileSubjects();
    void largeAndDeepExpressions_data();
    void largeAndDeepExpressions();
};

// The expected text is in the form describe produces, with offsets in UTF-16 units. Rows without
// "g" can give one match at most, and an empty expectation means a successful run without a match.
void TestEngine::dialect_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("expected");

    auto row = [](const char* name, const QString& p, const char* f, const QString& s, const QString& e) {
        QTest::newRow(name) << p << QString::fromLatin1(f) << s << e;
    };
    // Code units
    row("chinese is one unit", QStringLiteral("."), "g", QStringLiteral("中a"), QStringLiteral("0:中 1:a"));
    // The emoji is a surrogate pair, so one dot between the anchors covers half of it and the
    // match fails; the next row needs two dots.
    row("astral is two units", QStringLiteral("^.$"), "", QString::fromUtf8("😀"), QString());
    row("astral dot dot", QStringLiteral("^..$"), "", QString::fromUtf8("😀"), QString::fromUtf8("0:😀"));
    row("lone surrogate and NUL", QStringLiteral("[\\ud800\\0]"), "g", u({u'a', 0xd800, 0, u'b'}),
        QStringLiteral("1:") + u({0xd800}) + QStringLiteral(" 2:") + u({0}));
    // Counts beyond 65535 (PCRE2's largest), written as blocks
    row("optional count above 65535", QStringLiteral("a{0,65536}"), "", QStringLiteral("aaa"),
        QStringLiteral("0:aaa"));
    // Accepted because the repeated item is a single character. The same maximum on "(?:a?)" is
    // refused, as a row of rejected_data shows.
    row("huge maximum", QStringLiteral("a{0,1000000000}"), "", QStringLiteral("aa"), QStringLiteral("0:aa"));
    row("lazy, above 65535", QStringLiteral("b{2,70000}?"), "", QStringLiteral("bbbb"),
        QStringLiteral("0:bb"));
    // The class is still a single-unit item although a group stands around it. The x at 0 is in
    // neither the class nor the tail, so the match starts at 1.
    row("class in a group, above 65535", QStringLiteral("(?:[ab]){0,70000}c"), "", QStringLiteral("xababac"),
        QStringLiteral("1:ababac"));
    // The subject has one unit more than the minimum of 65537, so a match of exactly that length
    // shows the count is not rounded or left open. The next row is one unit short of it and must
    // find nothing.
    row("minimum above 65535", QStringLiteral("a{65537}"), "", QStringLiteral("a").repeated(65538),
        QStringLiteral("0:") + QStringLiteral("a").repeated(65537));
    row("minimum above 65535, too few", QStringLiteral("a{65537}"), "", QStringLiteral("a").repeated(65536),
        QString());
    // Dot and classes
    row("dot excludes line terminators", QStringLiteral("."), "g",
        u({u'\n', u'\r', 0x2028, 0x2029, 0x85, u'x'}),
        QStringLiteral("4:") + u({0x85}) + QStringLiteral(" 5:x"));
    // U+200B, U+180E and U+0085 stand at 3, 4 and 6 and must not count as white space, which
    // leaves matches at 0, 1, 2 and 5.
    row("\\s set", QStringLiteral("\\s"), "g", u({0xa0, 0x1680, 0x200a, 0x200b, 0x180e, 0xfeff, 0x85}),
        QStringLiteral("0:") + u({0xa0}) + QStringLiteral(" 1:") + u({0x1680}) + QStringLiteral(" 2:") +
            u({0x200a}) + QStringLiteral(" 5:") + u({0xfeff}));
    row("\\d \\w ascii only", QStringLiteral("\\d|\\w"), "g", QStringLiteral("٣é_7"),
        QStringLiteral("2:_ 3:7"));
    // Since é is no word character, there is no boundary at 0 or 1, only on either side of the a,
    // at 2 and 3.
    row("\\b ascii only", QStringLiteral("\\b"), "g", QStringLiteral("é a"), QStringLiteral("2: 3:"));
    row("\\v is VT only", QStringLiteral("\\v"), "g", u({0x0b, 0x0c}), QStringLiteral("0:") + u({0x0b}));
    row("empty class never matches", QStringLiteral("a[]"), "g", QStringLiteral("a"), QString());
    row("negated empty class any unit", QStringLiteral("[^]"), "g", QStringLiteral("\n"),
        QStringLiteral("0:\n"));
    // A class escape cannot begin a range, so the set is the digits, "-" and "z". The y at 0 would
    // be inside if the dash were read as a range up to z.
    row("class escape range end is union", QStringLiteral("[\\d-z]+"), "", QStringLiteral("y-z5"),
        QStringLiteral("1:-z5"));
    row("range ending in dash", QStringLiteral("[a-]+"), "", QStringLiteral("b-a"), QStringLiteral("1:-a"));
    // Anchors
    row("caret is subject start in global run", QStringLiteral("^a"), "g", QStringLiteral("aa\na"),
        QStringLiteral("0:a"));
    row("dollar never before final newline", QStringLiteral("a$"), "", QStringLiteral("a\n"), QString());
    row("multiline after each terminator", QStringLiteral("^."), "gm",
        u({u'a', u'\r', u'b', 0x2028, u'c', 0x2029, u'd', u'\n', u'e'}),
        QStringLiteral("0:a 2:b 4:c 6:d 8:e"));
    // CR and LF each end a line on their own, so the position between them is an empty line as
    // well, giving three matches in two units.
    row("multiline between CR and LF", QStringLiteral("^$"), "gm", QStringLiteral("\r\n"),
        QStringLiteral("0: 1: 2:"));
    row("multiline dollar before terminators", QStringLiteral(".$"), "gm",
        u({u'a', 0x2028, u'b', u'\r', u'c'}), QStringLiteral("0:a 2:b 4:c"));
    // U+0085 is no line terminator in this dialect, so the b after it does not stand at a line
    // start.
    row("multiline not at NEL", QStringLiteral("^b"), "m", u({u'a', 0x85, u'b'}), QString());
    // Escapes
    row("\\0 is NUL", QStringLiteral("\\0"), "", u({u'x', 0}), QStringLiteral("1:") + u({0}));
    row("octal up to 377", QStringLiteral("\\377"), "", u({0xff}), QStringLiteral("0:") + u({0xff}));
    // Octal 400 is 256, above the limit of 377 (255), so only two digits are taken: \40 is 32, the
    // space, and the 0 is left as a literal.
    row("\\400 is \\40 then 0", QStringLiteral("\\400"), "", QStringLiteral(" 0"), QStringLiteral("0: 0"));
    row("backreference within group count", QStringLiteral("(a)\\1"), "", QStringLiteral("aa"),
        QStringLiteral("0:aa(a)"));
    // With one group, \12 cannot be a backreference, so it is octal 12, which is 10, the line
    // feed.
    row("number above group count is octal", QStringLiteral("(a)\\12"), "", QStringLiteral("a\n"),
        QStringLiteral("0:a\n(a)"));
    // The pattern has two groups, so \2 is a reference although both come later. Group 2 is unset
    // at that moment and the reference matches nothing.
    row("groups counted in whole pattern", QStringLiteral("\\2(a)(b)"), "", QStringLiteral("ab"),
        QStringLiteral("0:ab(a,b)"));
    row("\\8 is the digit", QStringLiteral("\\8\\9"), "", QStringLiteral("89"), QStringLiteral("0:89"));
    row("\\cJ is LF", QStringLiteral("\\cJ\\cj"), "", QStringLiteral("\n\n"), QStringLiteral("0:\n\n"));
    row("lone \\c is backslash c", QStringLiteral("\\c1"), "", QStringLiteral("\\c1"),
        QStringLiteral("0:\\c1"));
    // Inside a class a digit may follow \c: "1" is 0x31, and its low five bits give 0x11. Outside
    // a class, as in the row before, the same text is a literal backslash, c and 1.
    row("\\c digit in class", QStringLiteral("[\\c1]"), "", u({0x11}), QStringLiteral("0:") + u({0x11}));
    // A dash cannot follow \c, so the class holds the backslash, the c and the dash, and the whole
    // subject matches.
    row("\\c in class otherwise backslash and c", QStringLiteral("[\\c-]+"), "", QStringLiteral("c\\-"),
        QStringLiteral("0:c\\-"));
    row("\\b in class is backspace", QStringLiteral("[\\b]"), "", u({8}), QStringLiteral("0:") + u({8}));
    row("hex escapes", QStringLiteral("\\x41\\u4e2D"), "", QStringLiteral("A中"), QStringLiteral("0:A中"));
    // Only one hex digit follows, so \x means the letter x and "4g" stays literal.
    row("incomplete \\x is x", QStringLiteral("\\x4g"), "", QStringLiteral("x4g"), QStringLiteral("0:x4g"));
    // The braces are not a code point escape here but a count: the letter u, twice.
    row("\\u{} is u repeated", QStringLiteral("\\u{2}"), "", QStringLiteral("uu"), QStringLiteral("0:uu"));
    row("identity escapes k p", QStringLiteral("\\k\\p\\a"), "", QStringLiteral("kpa"),
        QStringLiteral("0:kpa"));
    // Annex B literals and counts
    row("lone brackets and braces", QStringLiteral("]{}a{,2}{"), "", QStringLiteral("]{}a{,2}{"),
        QStringLiteral("0:]{}a{,2}{"));
    // The count must be accepted as valid; the subject is merely too short, so the result is no
    // match and not a failure.
    row("huge count accepted", QStringLiteral("a{2147483647,}"), "", QStringLiteral("aa"), QString());
    row("huge maximum is open", QStringLiteral("a{1,2147483647}"), "", QStringLiteral("aaa"),
        QStringLiteral("0:aaa"));
    // Quantified lookahead
    row("lookahead with minimum 0 is skipped", QStringLiteral("(?=(a))?a"), "", QStringLiteral("a"),
        QStringLiteral("0:a(~)"));
    // A lookahead consumes nothing, so the second repetition sees the same a and the match is
    // still one unit long, with the group set.
    row("lookahead repeated counts once", QStringLiteral("(?=(a)){2}a"), "", QStringLiteral("a"),
        QStringLiteral("0:a(a)"));
    // Backreferences
    row("reference to unset group is empty", QStringLiteral("(a)|b\\1"), "g", QStringLiteral("b"),
        QStringLiteral("0:b(~)"));
    row("forward reference is empty", QStringLiteral("\\1(a)"), "", QStringLiteral("a"),
        QStringLiteral("0:a(a)"));
    row("reference inside its group is empty", QStringLiteral("(a\\1)"), "", QStringLiteral("aa"),
        QStringLiteral("0:a(a)"));
    row("forward reference in loop stays empty", QStringLiteral("(?:\\1(a))+"), "", QStringLiteral("aaa"),
        QStringLiteral("0:aaa(a)"));
    // Empty iterations
    row("empty iteration fails", QStringLiteral("(?:()|a)*"), "", QStringLiteral("aa"),
        QStringLiteral("0:aa(~)"));
    // At 0 the first alternative can match only the empty string, yet the result must be b: an
    // empty pass must not settle the loop.
    row("empty first then nonempty", QStringLiteral("(?:a*|b)+"), "", QStringLiteral("b"),
        QStringLiteral("0:b"));
    // Both required passes match empty text. They count, so the group took part and shows as
    // empty, not as "~".
    row("mandatory iterations may be empty", QStringLiteral("(a?){2}b"), "", QStringLiteral("b"),
        QStringLiteral("0:b()"));
    row("lazy loop rejects empty", QStringLiteral("(?:|x)*?$"), "", QStringLiteral("xx"),
        QStringLiteral("0:xx"));
    // The optional pass would consume nothing, so it is rejected and its capture undone, which
    // leaves the group unset.
    row("zero width atom star matches once empty", QStringLiteral("(\\b)*a"), "", QStringLiteral("a"),
        QStringLiteral("0:a(~)"));
    // Capture retention (the original platform's rule, not Node's)
    row("capture kept from earlier iteration", QStringLiteral("(?:(a)|b)+"), "", QStringLiteral("ab"),
        QStringLiteral("0:ab(a)"));
    // IgnoreCase
    row("ignorecase ascii", QStringLiteral("abc"), "i", QStringLiteral("AbC"), QStringLiteral("0:AbC"));
    // Simple Unicode folding would pair U+212A with k. Here a non-ASCII unit never folds to an
    // ASCII one, so only the K at 1 matches; the rows for long s, classes, backreferences and \w
    // hold to the same rule.
    row("kelvin sign is not k", QStringLiteral("k"), "gi", u({0x212a, u'K'}), QStringLiteral("1:K"));
    row("long s is not s", QStringLiteral("s"), "gi", u({0x17f, u'S'}), QStringLiteral("1:S"));
    row("sigma forms match each other", QStringLiteral("σ"), "gi", QStringLiteral("Σςσ"),
        QStringLiteral("0:Σ 1:ς 2:σ"));
    row("sharp s does not match SS", QStringLiteral("ß"), "gi", u({0x1e9e, 0xdf}), QStringLiteral("1:ß"));
    row("class folds", QStringLiteral("[a-z]"), "gi", u({0x212a, u'K'}), QStringLiteral("1:K"));
    // Folding must come before the negation: É is equal to é under "i", so it is excluded and only
    // x is left.
    row("negated class folds", QStringLiteral("[^é]"), "gi", QStringLiteral("Éx"), QStringLiteral("1:x"));
    row("backreference folds non-ascii", QStringLiteral("(.)\\1"), "i", QStringLiteral("éÉ"),
        QStringLiteral("0:éÉ(é)"));
    row("backreference folds ascii", QStringLiteral("(\\w+) \\1"), "i", QStringLiteral("Ab aB"),
        QStringLiteral("0:Ab aB(Ab)"));
    row("backreference not across kelvin", QStringLiteral("(k)\\1"), "i", u({u'k', 0x212a}), QString());
    row("\\w under ignorecase stays ascii", QStringLiteral("\\w"), "gi", u({0x17f, 0x212a}), QString());
    // Global runs
    row("global empty matches step one unit", QStringLiteral("a*"), "g", QStringLiteral("baa"),
        QStringLiteral("0: 1:aa 3:"));
    // The lazy star takes nothing even where an a stands, so a subject of two units gives an empty
    // match at each of its three positions.
    row("global empty after match", QStringLiteral("a*?"), "g", QStringLiteral("ab"),
        QStringLiteral("0: 1: 2:"));
    row("not global first only", QStringLiteral("\\d"), "", QStringLiteral("a12"), QStringLiteral("1:1"));
    row("empty pattern", QString(), "g", QStringLiteral("ab"), QStringLiteral("0: 1: 2:"));
    row("no match is empty collection", QStringLiteral("z"), "g", QStringLiteral("ab"), QString());
}

// The result is compared first, so a mismatch shows the text found. The status check after it
// makes sure that a run returning a collection reports no failure.
void TestEngine::dialect()
{
    QFETCH(QString, pattern);
    QFETCH(QString, flags);
    QFETCH(QString, subject);
    QFETCH(QString, expected);
    RegexStatus status;
    QCOMPARE(run(pattern, flags, subject, &status), expected);
    QVERIFY(status.ok());
}

// position counts units from 0, while the message names the character from 1, so each pair differs
// by one. Errors in a quantifier point at the quantifier, rejected group forms at their opening
// parenthesis, and unclosed groups or classes at the end of the pattern.
void TestEngine::rejected_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("message");

    QTest::newRow("unterminated group") << QStringLiteral("(abc") << 4 << QStringLiteral("第5个字符处缺少 )");
    QTest::newRow("unmatched close") << QStringLiteral("ab)") << 2
                                     << QStringLiteral("第3个字符处的 ) 没有对应的 (");
    QTest::newRow("nothing to repeat")
        << QStringLiteral("a|*") << 2 << QStringLiteral("第3个字符处的量词前没有可重复的内容");
    QTest::newRow("braced count alone")
        << QStringLiteral("{2}") << 0 << QStringLiteral("第1个字符处的量词前没有可重复的内容");
    // The first star repeats the a; the second, at 2, has nothing left to repeat. A plus in that
    // place gets its own message, as the next row shows.
    QTest::newRow("double quantifier")
        << QStringLiteral("a**") << 2 << QStringLiteral("第3个字符处的量词前没有可重复的内容");
    QTest::newRow("possessive") << QStringLiteral("a*+") << 2
                                << QStringLiteral("第3个字符处的占有量词不受支持");
    QTest::newRow("quantified anchor")
        << QStringLiteral("^*") << 1 << QStringLiteral("第2个字符处的量词前没有可重复的内容");
    QTest::newRow("quantified boundary")
        << QStringLiteral("\\b+") << 2 << QStringLiteral("第3个字符处的量词前没有可重复的内容");
    QTest::newRow("count out of order")
        << QStringLiteral("a{3,2}") << 1 << QStringLiteral("第2个字符处的量词 {n,m} 中 n 大于 m");
    QTest::newRow("range out of order")
        << QStringLiteral("[z-a]") << 1 << QStringLiteral("第2个字符处的字符范围顺序颠倒");
    QTest::newRow("unterminated class") << QStringLiteral("[ab") << 3 << QStringLiteral("第4个字符处缺少 ]");
    // Points at the backslash itself and not at the end of the pattern, unlike the unclosed group
    // and class.
    QTest::newRow("trailing backslash")
        << QStringLiteral("ab\\") << 2 << QStringLiteral("第3个字符处的 \\ 后缺少字符");
    QTest::newRow("lookbehind") << QStringLiteral("x(?<=a)") << 1
                                << QStringLiteral("第2个字符处的后行断言不受支持");
    QTest::newRow("negative lookbehind")
        << QStringLiteral("(?<!a)") << 0 << QStringLiteral("第1个字符处的后行断言不受支持");
    QTest::newRow("named group") << QStringLiteral("(?<n>a)") << 0
                                 << QStringLiteral("第1个字符处的命名组不受支持");
    QTest::newRow("inline flags") << QStringLiteral("(?i)a") << 0
                                  << QStringLiteral("第1个字符处的 (? 写法无效");
    QTest::newRow("atomic group") << QStringLiteral("(?>a)") << 0
                                  << QStringLiteral("第1个字符处的原子组不受支持");
    QTest::newRow("comment") << QStringLiteral("(?#x)") << 0
                             << QStringLiteral("第1个字符处的注释写法不受支持");
    QTest::newRow("count above 65535 on a capture")
        << QStringLiteral("x(a){70000}") << 4
        << QStringLiteral("第5个字符处的重复次数超过65535：只有单个字符、点号或字符类可以重复更多次");
    // The six units of "(?:ab)" put the brace at 6. The group covers two units, so it does not
    // qualify for counts above 65535, though a single character with such a minimum is accepted in
    // dialect_data.
    QTest::newRow("minimum above 65535 on two units")
        << QStringLiteral("(?:ab){65536}") << 6
        << QStringLiteral("第7个字符处的重复次数超过65535：只有单个字符、点号或字符类可以重复更多次");
    QTest::newRow("huge maximum on what can match empty")
        << QStringLiteral("(?:a?){0,1000000000}") << 6
        << QStringLiteral("第7个字符处的重复次数超过65535：只有单个字符、点号或字符类可以重复更多次");
    // The limit is 900 levels, so the error is at index 900, the 901st parenthesis.
    // largeAndDeepExpressions_data holds the row that must still work at exactly 900.
    QTest::newRow("too deep") << QString(QStringLiteral("(").repeated(901) +
                                         QStringLiteral(")").repeated(901))
                              << 900 << QStringLiteral("第901个字符处的括号嵌套过深");
}

// Runs each row with and without ignoreCase, because neither the verdict nor the position may
// depend on it. The subject plays no part, as the pattern is refused before any matching.
void TestEngine::rejected()
{
    QFETCH(QString, pattern);
    QFETCH(int, position);
    QFETCH(QString, message);
    for (bool ignoreCase : {false, true}) {
        RegexEngine engine;
        engine.setIgnoreCase(ignoreCase);
        engine.setGlobal(true);
        engine.setPattern(pattern);
        QCOMPARE(engine.execute(QStringLiteral("abc")), nullptr);
        QCOMPARE(engine.lastStatus().kind, RegexFailure::Syntax);
        QCOMPARE(engine.lastStatus().position, position);
        QCOMPARE(describeRejection(engine.lastStatus()), message);
        // The place is the position's alone: the message never names it again ("单个字符" in a
        // message is no place).
        static const QRegularExpression place(QStringLiteral("第\\d+个字符"));
        QVERIFY(!engine.lastStatus().message.contains(place));
        // check, translatedPattern and replace must agree with execute about a bad pattern: the
        // same kind of failure, no translation and no replaced text.
        QCOMPARE(engine.check().kind, RegexFailure::Syntax);
        QVERIFY(engine.translatedPattern().isEmpty());
        QCOMPARE(engine.replace(QStringLiteral("abc"), QStringLiteral("x")), std::nullopt);
    }
}

// Keeps one engine through several runs. A setting changed after a run must take effect on the
// next execute without setPattern being called again, so nothing translated under the old settings
// may be reused.
void TestEngine::settingsChangeTheTranslation()
{
    RegexEngine engine;
    engine.setPattern(QStringLiteral("^é$"));
    // Fails to match on two counts: the anchors allow only the whole subject, and é differs from
    // É. With both settings on, the match is at 2, after the x and the line feed.
    QCOMPARE(engine.execute(QStringLiteral("x\nÉ"))->count(), 0);
    engine.setMultiline(true);
    engine.setIgnoreCase(true);
    auto m = engine.execute(QStringLiteral("x\nÉ"));
    QCOMPARE(m->count(), 1);
    QCOMPARE(m->start(0), 2);
    QVERIFY(engine.lastStatus().ok());
    // A failure is reported by the run that meets it and cleared by the next good one.
    engine.setPattern(QStringLiteral("("));
    QCOMPARE(engine.execute(QStringLiteral("a")), nullptr);
    QCOMPARE(engine.lastStatus().kind, RegexFailure::Syntax);
    engine.setPattern(QStringLiteral("a"));
    QVERIFY(engine.execute(QStringLiteral("a")));
    QVERIFY(engine.lastStatus().ok());
}

// The second column is compared character by character, so any change in how literals are escaped
// or groups are written needs these rows changed too, even if the matches stay the same.
void TestEngine::translationOfOrdinaryPatternsStaysLean_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("pcre");
    QTest::newRow("literal") << QStringLiteral("timeout") << QStringLiteral("timeout");
    QTest::newRow("words and dots") << QStringLiteral("\\w+@\\w+\\.\\w+")
                                    << QStringLiteral("\\w+\\@\\w+\\.\\w+");
    QTest::newRow("cjk class") << QStringLiteral("[\\u4e00-\\u9fa5]+")
                               << QStringLiteral("[\\x{4e00}-\\x{9fa5}]+");
    // The translation may not add capturing groups here, since that would shift the numbers the
    // caller sees.
    QTest::newRow("groups keep numbers")
        << QStringLiteral("(\\d+)-(\\d+)") << QStringLiteral("(\\d+)\\-(\\d+)");
    QTest::newRow("alternation") << QStringLiteral("ab|cd") << QStringLiteral("ab|cd");
}

void TestEngine::translationOfOrdinaryPatternsStaysLean()
{
    QFETCH(QString, pattern);
    QFETCH(QString, pcre);
    RegexEngine engine;
    engine.setPattern(pattern);
    // Asked for without an execute before it, so the engine has to translate on demand.
    QCOMPARE(engine.translatedPattern(), pcre);
    QVERIFY(engine.compileOptions() != 0);
}

// The a's stand at the even offsets of 200000 units, so match 99999 starts at 199998. Comparing
// the data pointers shows that the collection shares the string's buffer.
void TestEngine::collectionSharesTheSubject()
{
    const QString subject = QStringLiteral("ab").repeated(100000);
    RegexEngine engine;
    engine.setGlobal(true);
    engine.setPattern(QStringLiteral("a"));
    auto m = engine.execute(subject);
    QCOMPARE(m->count(), 100000);
    QVERIFY(m->subject().constData() == subject.constData()); // not copied
    // A start and an end of four bytes each make 800000 bytes for 100000 matches; the bound allows
    // twice that, 1600000, to leave room for spare capacity.
    QVERIFY(m->offsetBytes() < 100000 * 2 * sizeof(std::int32_t) * 2);
    QCOMPARE(m->start(99999), 199998);
}

void TestEngine::hostileSubjects()
{
    // Any code units: NUL, lone surrogates of both kinds, noncharacters.
    QString subject;
    for (char16_t c : {char16_t(0), char16_t(0xd800), char16_t(0xdfff), char16_t(0xffff), char16_t(0xfffe),
                       char16_t(u'a')})
        subject += QChar(c);
    subject = subject.repeated(1000);
    // Only the absence of a failure is checked here. The patterns cover the dot, a negated class,
    // a negated escape, a backreference and a surrogate range, each with and without case folding.
    for (const char* p : {".", "[^a]", "\\W", "(.)\\1", "[\\ud800-\\udfff]+"}) {
        for (bool ignoreCase : {false, true}) {
            RegexEngine engine;
            engine.setGlobal(true);
            engine.setIgnoreCase(ignoreCase);
            engine.setPattern(QString::fromLatin1(p));
            QVERIFY2(engine.execute(subject), p);
        }
    }
    // The two surrogates stand side by side in every block of six, so each of the 1000 blocks
    // gives one match. The colons that describe writes are counted, as the subject has none of its
    // own.
    QCOMPARE(run(QStringLiteral("[\\ud800-\\udfff]+"), "g", subject).count(QLatin1Char(':')), 1000);
}

void TestEngine::largeAndDeepExpressions_data()
{
    // 1: must work; 0: must be rejected; -1: either, but a rejection or a stop says why.
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("works");
    QTest::newRow("200 deep groups") << QString(QStringLiteral("(").repeated(200) + QStringLiteral("a") +
                                                QStringLiteral(")").repeated(200))
                                     << 1;
    QTest::newRow("200 deep starred groups")
        << QString(QStringLiteral("(?:").repeated(200) + QStringLiteral("a") +
                   QStringLiteral(")*").repeated(200))
        << 1;
    // Every level can match the empty string and must also capture, so the handling of empty
    // passes is nested 200 times.
    QTest::newRow("200 deep nullable plus groups")
        << QString(QStringLiteral("(").repeated(200) + QStringLiteral("a*") +
                   QStringLiteral(")+").repeated(200))
        << 1;
    // As deep as the parser goes (900): PCRE2 10.42 compiles no more than about 950 nested
    // groups, and no more than about 500 nested "(?:" (the translation uses other groups
    // further down).
    QTest::newRow("900 deep groups") << QString(QStringLiteral("(").repeated(900) + QStringLiteral("a") +
                                                QStringLiteral(")").repeated(900))
                                     << 1;
    QTest::newRow("900 deep non-capturing groups")
        << QString(QStringLiteral("(?:").repeated(900) + QStringLiteral("a|b") +
                   QStringLiteral(")").repeated(900))
        << 1;
    QTest::newRow("900 deep lookaheads") << QString(QStringLiteral("(?=").repeated(900) +
                                                    QStringLiteral("a") + QStringLiteral(")").repeated(900))
                                         << 1;
    QTest::newRow("500 deep starred groups")
        << QString(QStringLiteral("(?:").repeated(500) + QStringLiteral("a") +
                   QStringLiteral(")*").repeated(500))
        << 1;
    QTest::newRow("900 deep starred groups")
        << QString(QStringLiteral("(?:").repeated(900) + QStringLiteral("a") +
                   QStringLiteral(")*").repeated(900))
        << -1;
    QTest::newRow("64 KiB of parentheses") << QStringLiteral("(").repeated(65536) << 0;
    QTest::newRow("64 KiB of literal") << QStringLiteral("a").repeated(65536) << 0;
    QTest::newRow("64 KiB of classes") << QStringLiteral("[^a]").repeated(16384) << -1;
    QTest::newRow("64 KiB of alternatives") << QStringLiteral("a|").repeated(32768) << 0;
    QTest::newRow("64 KiB of lookaheads") << QStringLiteral("(?=a)").repeated(13107) << 0;
    // The number is odd, so after 32767 escaped pairs one backslash is left with nothing to
    // escape.
    QTest::newRow("64 KiB of backslashes") << QStringLiteral("\\").repeated(65535) << 0;
    // Each count is exactly the largest that needs no splitting into blocks. All minimums are
    // zero, so the run succeeds with empty matches on a subject without an x.
    QTest::newRow("many small counts") << QStringLiteral("x{0,65535}").repeated(100) << 1;
}

void TestEngine::largeAndDeepExpressions()
{
    QFETCH(QString, pattern);
    QFETCH(int, works);
    for (bool ignoreCase : {false, true}) {
        RegexEngine engine;
        engine.setGlobal(true);
        engine.setIgnoreCase(ignoreCase);
        engine.setPattern(pattern);
        auto m = engine.execute(QStringLiteral("aaa"));
        // A collection without matches is still non-null, so "works" means that the pattern was
        // accepted and the run finished, not that something matched.
        if (works >= 0)
            QCOMPARE(bool(m), works == 1);
        if (m) {
            QVERIFY(engine.lastStatus().ok());
        } else {
            const RegexFailure kind = engine.lastStatus().kind;
            // A row marked 0 must end in a syntax failure. Only rows marked -1 may run out of
            // budget instead, and any other kind fails the test for all rows.
            QVERIFY(kind == RegexFailure::Syntax || (works < 0 && kind == RegexFailure::Budget));
            QVERIFY(!engine.lastStatus().message.isEmpty());
        }
    }
}

QTEST_GUILESS_MAIN(TestEngine)
#include "tst_engine.moc"
