// Replays the dialect fixture (dialect/cases.jsonl, written by dialect/generate.js) through
// RegexEngine: every case must give the same matches (index in UTF-16 units, value, sub-matches
// with null for a group that took no part), the same replaced text, and an error exactly where
// the fixture expects one.
//
// With TARSEL_DIALECT_MISMATCHES=<file> in the environment, every disagreement is also written
// to that file (pattern, flags, text, expected, got), with a count per group at the top.
#include "RegexEngine.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <map>
#include <optional>
#include <vector>

#ifndef TARSEL_DIALECT_CASES
#error "TARSEL_DIALECT_CASES must name the fixture file"
#endif

namespace {

// One parsed line of the fixture. A key the line lacks reads as false or as an empty string, but
// replacement stays unset, so a case that replaces with "" is told apart from a case that does not
// replace at all.
struct FixtureCase
{
    QString id;
    QString group;
    QString pattern;
    QString text;
    bool ignoreCase = false;
    bool multiline = false;
    bool global = false;
    std::optional<QString> replacement;
    QJsonObject expect;
};

// What the engine gave for one case. fixtureCase points into TestDialectFixture::m_cases, so that
// vector must not grow or be reordered once outcomes exist; initTestCase fills it completely
// before it builds the first one.
struct Outcome
{
    const FixtureCase* fixtureCase = nullptr;
    QJsonObject got;
    bool agrees = false;
};

// Builds the same shape as the fixture's "matches" array, because agrees compares the two with
// plain equality. Group 0 is the whole match and goes into "value", so the sub-matches are counted
// from 1.
QJsonArray matchesJson(const MatchCollection& matches)
{
    QJsonArray list;
    for (int i = 0; i < matches.count(); ++i) {
        QJsonArray submatches;
        for (int g = 1; g <= matches.groupCount(); ++g)
            submatches.append(matches.participated(i, g) ? QJsonValue(matches.text(i, g))
                                                         : QJsonValue(QJsonValue::Null));
        list.append(QJsonObject{{QStringLiteral("index"), matches.start(i)},
                                {QStringLiteral("value"), matches.text(i)},
                                {QStringLiteral("submatches"), submatches}});
    }
    return list;
}

// The "failure" key is what agrees looks for: it is left out for a syntax error and set for other
// kinds, so running out of budget cannot pass as an expected error.
QJsonObject failureJson(const RegexStatus& status, const char* during)
{
    QJsonObject got{{QStringLiteral("ok"), false},
                    {QStringLiteral("error"), status.message},
                    {QStringLiteral("position"), status.position}};
    if (status.kind != RegexFailure::Syntax) {
        const char* kind = status.kind == RegexFailure::Budget   ? "budget"
                           : status.kind == RegexFailure::Engine ? "engine"
                                                                 : "none";
        got.insert(QStringLiteral("failure"), QString::fromLatin1(kind));
        got.insert(QStringLiteral("during"), QString::fromLatin1(during));
    }
    return got;
}

// Uses a new engine for every case, so no flag or pattern carries over. If replace fails after
// execute succeeded, the failure object takes the place of the whole answer and the matches are
// dropped.
QJsonObject answer(const FixtureCase& c)
{
    RegexEngine engine;
    engine.setIgnoreCase(c.ignoreCase);
    engine.setMultiline(c.multiline);
    engine.setGlobal(c.global);
    engine.setPattern(c.pattern);
    const std::shared_ptr<const MatchCollection> matches = engine.execute(c.text);
    // Null means the run failed. A run that finds nothing still returns a collection, which
    // becomes "ok": true with an empty "matches" array.
    if (!matches)
        return failureJson(engine.lastStatus(), "execute");
    QJsonObject got{{QStringLiteral("ok"), true}, {QStringLiteral("matches"), matchesJson(*matches)}};
    if (c.replacement) {
        const std::optional<QString> replaced = engine.replace(c.text, *c.replacement);
        if (!replaced)
            return failureJson(engine.lastStatus(), "replace");
        got.insert(QStringLiteral("replaced"), *replaced);
    }
    return got;
}

// An expected error is met by a syntax error (message and position are not compared);
// everything else must be equal.
bool agrees(const QJsonObject& expect, const QJsonObject& got)
{
    if (!expect.value(QStringLiteral("ok")).toBool())
        return !got.value(QStringLiteral("ok")).toBool() && !got.contains(QStringLiteral("failure"));
    // Extra or absent keys count as a difference too, so "replaced" must be there exactly when the
    // fixture has it.
    return expect == got;
}

QString json(const QJsonValue& value)
{
    // A JSON text of the value, so that control characters and line breaks stay visible.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // QJsonDocument holds only an array or an object at the top, so the value is wrapped in an
    // array and the two brackets are cut off again: ["a"] becomes "a" with its quotes.
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// The letters come in the fixed order i, m, g, and "-" stands for none so that the report never
// shows an empty field.
QString flagsText(const FixtureCase& c)
{
    QString flags;
    if (c.ignoreCase)
        flags += QLatin1Char('i');
    if (c.multiline)
        flags += QLatin1Char('m');
    if (c.global)
        flags += QLatin1Char('g');
    return flags.isEmpty() ? QStringLiteral("-") : flags;
}

QString describe(const Outcome& outcome)
{
    const FixtureCase& c = *outcome.fixtureCase;
    // The three values go into a single arg call, which fills all places in one pass. With chained
    // calls a "%2" inside a pattern would itself be replaced.
    QString out = QStringLiteral("[%1] pattern %2 flags %3").arg(c.id, json(c.pattern), flagsText(c));
    if (c.replacement)
        out += QStringLiteral(" replacement %1").arg(json(*c.replacement));
    out += QStringLiteral("\n  text:     %1\n  expected: %2\n  got:      %3\n")
               .arg(json(c.text), json(c.expect), json(outcome.got));
    return out;
}

} // namespace

// Qt Test runs initTestCase first, and there every case is executed once. The other slots only
// read the stored outcomes, and they do not run if initTestCase fails.
class TestDialectFixture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fixtureIsWhole();
    void group_data();
    void group();

private:
    std::vector<FixtureCase> m_cases;
    std::vector<Outcome> m_outcomes;
    QStringList m_groups; // in fixture order
    // Stays -1 until a header line is read, which fixtureIsWhole reports as a missing header.
    int m_declaredCount = -1;
};

// Works in two passes: first all lines are parsed into m_cases, then every case is run.
// Disagreements are only counted and stored here; group turns them into failures.
void TestDialectFixture::initTestCase()
{
    QFile file(QStringLiteral(TARSEL_DIALECT_CASES));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    int lineNumber = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        // Counted before blank lines are skipped, so that the number in a message is the line's
        // place in the file.
        ++lineNumber;
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonObject object = QJsonDocument::fromJson(line, &error).object();
        QVERIFY2(error.error == QJsonParseError::NoError,
                 qPrintable(QStringLiteral("line %1: %2").arg(lineNumber).arg(error.errorString())));
        // The header line is known by its "meta" key and is not a case. A missing or non-numeric
        // "cases" leaves the count at -1.
        if (object.contains(QStringLiteral("meta"))) {
            m_declaredCount = object.value(QStringLiteral("cases")).toInt(-1);
            continue;
        }
        FixtureCase c;
        c.id = object.value(QStringLiteral("id")).toString();
        c.group = object.value(QStringLiteral("group")).toString();
        c.pattern = object.value(QStringLiteral("pattern")).toString();
        c.text = object.value(QStringLiteral("text")).toString();
        c.ignoreCase = object.value(QStringLiteral("ignoreCase")).toBool();
        c.multiline = object.value(QStringLiteral("multiline")).toBool();
        c.global = object.value(QStringLiteral("global")).toBool();
        if (object.contains(QStringLiteral("replacement")))
            c.replacement = object.value(QStringLiteral("replacement")).toString();
        c.expect = object.value(QStringLiteral("expect")).toObject();
        // Also catches valid JSON that is not an object, since that reads as an empty object with
        // no id, group or expectation.
        QVERIFY2(!c.id.isEmpty() && !c.group.isEmpty() && c.expect.contains(QStringLiteral("ok")),
                 qPrintable(QStringLiteral("line %1 is not a case").arg(lineNumber)));
        // Keeps the groups in order of first appearance, which the sorted perGroup map below would
        // lose.
        if (!m_groups.contains(c.group))
            m_groups.append(c.group);
        m_cases.push_back(std::move(c));
    }

    m_outcomes.reserve(m_cases.size());
    std::map<QString, std::pair<int, int>> perGroup; // agreeing, total
    int agreeing = 0;
    for (const FixtureCase& c : m_cases) {
        Outcome outcome{&c, answer(c), false};
        outcome.agrees = agrees(c.expect, outcome.got);
        // The first use of a group creates its pair with both counts at zero.
        auto& [good, total] = perGroup[c.group];
        ++total;
        if (outcome.agrees) {
            ++good;
            ++agreeing;
        }
        m_outcomes.push_back(std::move(outcome));
    }

    QString summary = QStringLiteral("%1 of %2 cases agree\n").arg(agreeing).arg(m_cases.size());
    // The negative width pads the group name on the right to 28 columns. as_const keeps the loop
    // from detaching the shared list.
    for (const QString& group : std::as_const(m_groups))
        summary += QStringLiteral("  %1: %2 of %3\n")
                       .arg(group, -28)
                       .arg(perGroup[group].first)
                       .arg(perGroup[group].second);
    qInfo().noquote() << summary;

    const QString reportPath = qEnvironmentVariable("TARSEL_DIALECT_MISMATCHES");
    if (!reportPath.isEmpty()) {
        QFile report(reportPath);
        QVERIFY2(report.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(reportPath));
        report.write(summary.toUtf8());
        report.write("\n");
        for (const Outcome& outcome : m_outcomes)
            if (!outcome.agrees)
                report.write((describe(outcome) + QLatin1Char('\n')).toUtf8());
    }
}

// Comparing with the header's count catches a cut-off file; the fixed lower bound also catches a
// fixture whose header and cases shrank together.
void TestDialectFixture::fixtureIsWhole()
{
    QVERIFY2(m_declaredCount > 0, "the fixture has no header line");
    QCOMPARE(static_cast<int>(m_cases.size()), m_declaredCount);
    QVERIFY(m_cases.size() >= 3000);
}

// One row per group, so a failure names the group. The rows depend on m_groups, which initTestCase
// has filled by then.
void TestDialectFixture::group_data()
{
    QTest::addColumn<QString>("group");
    for (const QString& group : std::as_const(m_groups))
        QTest::newRow(qPrintable(group)) << group;
}

void TestDialectFixture::group()
{
    QFETCH(QString, group);
    constexpr int shown = 8;
    int total = 0;
    QStringList mismatches;
    for (const Outcome& outcome : m_outcomes) {
        if (outcome.fixtureCase->group != group)
            continue;
        ++total;
        if (!outcome.agrees)
            mismatches.append(describe(outcome));
    }
    // A row that selected no outcome would otherwise pass without having checked anything.
    QVERIFY(total > 0);
    if (!mismatches.isEmpty()) {
        QString message = QStringLiteral("%1 of %2 cases disagree; the first %3:\n")
                              .arg(mismatches.size())
                              .arg(total)
                              .arg(qMin<qsizetype>(shown, mismatches.size()));
        // Each description already ends in a line break, so they are joined with nothing between.
        // mid stops at the end of the list when there are fewer than eight.
        message += mismatches.mid(0, shown).join(QString());
        QFAIL(qPrintable(message));
    }
}

// A QCoreApplication is enough here. The .moc include that follows is needed because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestDialectFixture)
#include "tst_dialect_fixture.moc"
