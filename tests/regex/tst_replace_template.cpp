// The replacement syntax of the dialect, through RegexEngine::replace.
#include "RegexEngine.h"

#include <QTest>

// Feeds patterns, subjects and replacement templates to RegexEngine::replace and compares the text
// it returns. One table supplies small cases to a single checking function, which sets the flag
// and pattern on a fresh engine before it replaces. Two direct tests then look at the collection
// handed back through the third argument and at a subject with a very long run of matches.
class TestReplaceTemplate : public QObject
{
    Q_OBJECT

private slots:
    void replace_data();
    void replace();
    void replaceHandsBackTheMatches();
    void nonParticipatingGroupsInLongRuns();
};

void TestReplaceTemplate::replace_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("global");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");

    auto row = [](const char* name, const char* p, bool g, const char* s, const char* r, const char* e) {
        QTest::newRow(name) << QString::fromUtf8(p) << g << QString::fromUtf8(s) << QString::fromUtf8(r)
                            << QString::fromUtf8(e);
    };
    row("first only", "o", false, "foo", "0", "f0o");
    row("global", "o", true, "foo", "0", "f00");
    row("no match leaves subject", "z", true, "foo", "x", "foo");
    row("dollar dollar", "o", false, "foo", "$$", "f$o");
    row("whole match", "o+", false, "foo", "[$&]", "f[oo]");
    row("before", "b", false, "abc", "[$`]", "a[a]c");
    row("after", "b", false, "abc", "[$']", "a[c]c");
    row("one digit group", "(a)(b)", false, "ab", "$2$1", "ba");
    // Eleven groups exist, so both digits are taken: $11 is "k" and $10 is "j".
    row("two digits when group exists", "(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)", false, "abcdefghijk", "$11$10",
        "kj");
    // There is no group 10 here, so $1 gives "a" and the 0 stays as text.
    row("two digits fall back to one", "(a)", false, "a", "$10", "a0");
    row("leading zero group", "(a)", false, "a", "$01", "a");
    row("dollar zero literal", "(a)", false, "a", "$0", "$0");
    row("dollar double zero literal", "(a)", false, "a", "$00", "$00");
    row("number above count literal", "(a)", false, "a", "$2", "$2");
    row("no groups any digits literal", "a", false, "a", "$1$01", "$1$01");
    // 05 is above the one group, and falling back to 0 names no group either, so all three
    // characters stay.
    row("zero then digit above count", "(a)", false, "a", "$05", "$05");
    row("unset group is empty", "(x)|a", false, "a", "[$1]", "[]");
    row("other dollars literal", "a", false, "a", "$<n>$x$", "$<n>$x$");
    row("trailing dollar", "a", false, "a", "b$", "b$");
    // The empty pattern matches at offsets 0, 1 and 2, the end included.
    row("empty matches everywhere", "", true, "ab", "-", "-a-b-");
    row("chinese units", "中", true, "中文中", "$&$&", "中中文中中");
}

void TestReplaceTemplate::replace()
{
    QFETCH(QString, pattern);
    QFETCH(bool, global);
    QFETCH(QString, subject);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    RegexEngine engine;
    engine.setGlobal(global);
    engine.setPattern(pattern);
    const std::optional<QString> result = engine.replace(subject, replacement);
    QVERIFY(result);
    QCOMPARE(*result, expected);
    QVERIFY(engine.lastStatus().ok());
}

void TestReplaceTemplate::replaceHandsBackTheMatches()
{
    RegexEngine engine;
    engine.setGlobal(true);
    engine.setPattern(QStringLiteral("(\\d)"));
    std::shared_ptr<const MatchCollection> matches;
    QCOMPARE(engine.replace(QStringLiteral("a1b2"), QStringLiteral("<$1>"), &matches),
             QStringLiteral("a<1>b<2>"));
    QVERIFY(matches);
    QCOMPARE(matches->count(), 2);
    // Offsets refer to the subject, not to the result: the second match, "2", starts at 3 in
    // "a1b2".
    QCOMPARE(matches->start(1), 3);
}

void TestReplaceTemplate::nonParticipatingGroupsInLongRuns()
{
    RegexEngine engine;
    engine.setGlobal(true);
    engine.setPattern(QStringLiteral("(a)|(b)"));
    const QString subject = QStringLiteral("ab").repeated(50000);
    // Each of the 100,000 matches sets just one group and the other must give nothing, so the
    // result equals the subject. A group value left over from the previous match would add a
    // letter.
    const std::optional<QString> result = engine.replace(subject, QStringLiteral("$2$1"));
    QVERIFY(result);
    QCOMPARE(*result, subject);
}

QTEST_GUILESS_MAIN(TestReplaceTemplate)
#include "tst_replace_template.moc"
