// The tracer against the engine: every case of the dialect fixture that the engine runs is
// traced as the engine scans (the first match from position 0, then from the end of each match,
// one unit further after an empty one), and every traced match must have the engine's range and
// captures, with no traced match where the engine finds none. The rows of the engine's own
// regressions (missed matches, stale captures) are traced the same way.
#include "RegexEngine.h"
#include "Trace.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <map>

#ifndef TARSEL_DIALECT_CASES
#error "TARSEL_DIALECT_CASES must name the fixture file"
#endif

namespace {

struct Case
{
    QString id;
    QString group;
    QString pattern;
    QString text;
    bool ignoreCase = false;
    bool multiline = false;
    bool global = false;
};

QString offsets(const std::vector<int>& values)
{
    QStringList parts;
    for (std::size_t i = 0; i + 1 < values.size(); i += 2)
        parts << (values[i] < 0 ? QStringLiteral("unset")
                                : QStringLiteral("%1-%2").arg(values[i]).arg(values[i + 1]));
    return parts.join(QLatin1Char(' '));
}

// The whole match and each group of match i, as from-to pairs with -1 for a group unset.
std::vector<int> engineMatch(const MatchCollection& matches, int i)
{
    std::vector<int> values;
    for (int g = 0; g <= matches.groupCount(); ++g) {
        values.push_back(matches.participated(i, g) ? matches.start(i, g) : -1);
        values.push_back(matches.participated(i, g) ? matches.end(i, g) : -1);
    }
    return values;
}

std::vector<int> tracedMatch(const Tracing::Trace& trace)
{
    std::vector<int> values{trace.start, trace.matchEnd};
    values.insert(values.end(), trace.matchCaptures.begin(), trace.matchCaptures.end());
    return values;
}

enum class Verdict
{
    Agrees,
    Differs,
    EngineFailed, // the engine ran out of its work budget: nothing to compare with
    StepLimit,    // the tracer stopped at its step limit
};

// Compares the tracer with the engine on one case; `why` says how they differ.
Verdict compare(const Case& c, QString& why)
{
    RegexEngine engine;
    engine.setIgnoreCase(c.ignoreCase);
    engine.setMultiline(c.multiline);
    engine.setGlobal(c.global);
    engine.setPattern(c.pattern);
    const Tracing::TraceProgram::Compiled compiled =
        Tracing::TraceProgram::compile(c.pattern, c.ignoreCase, c.multiline);
    const std::shared_ptr<const MatchCollection> matches = engine.execute(c.text);
    if (!matches) {
        if (engine.lastStatus().kind != RegexFailure::Syntax)
            return Verdict::EngineFailed;
        if (compiled.program) {
            why = QStringLiteral("the engine rejects the expression, the tracer takes it");
            return Verdict::Differs;
        }
        return Verdict::Agrees;
    }
    if (!compiled.program) {
        why = QStringLiteral("the tracer rejects the expression: %1").arg(compiled.status.message);
        return Verdict::Differs;
    }

    int from = 0;
    for (int i = 0; i <= matches->count(); ++i) {
        if (i == matches->count() && (!c.global || from > c.text.size()))
            break; // the engine has stopped looking
        const Tracing::ScanTrace scan = Tracing::traceScan(compiled.program, c.text, from);
        if (scan.trace.outcome == Tracing::TraceOutcome::StepLimit)
            return Verdict::StepLimit;
        const bool traced = scan.trace.outcome == Tracing::TraceOutcome::Match;
        if (i == matches->count()) {
            if (traced) {
                why = QStringLiteral("after %1 matches the tracer finds one more from %2: %3")
                          .arg(i)
                          .arg(from)
                          .arg(offsets(tracedMatch(scan.trace)));
                return Verdict::Differs;
            }
            break;
        }
        const std::vector<int> expected = engineMatch(*matches, i);
        if (!traced || tracedMatch(scan.trace) != expected) {
            why = QStringLiteral("match %1 from %2: engine %3, tracer %4")
                      .arg(i)
                      .arg(from)
                      .arg(offsets(expected),
                           traced ? offsets(tracedMatch(scan.trace)) : QStringLiteral("none"));
            return Verdict::Differs;
        }
        from = expected[1] > expected[0] ? expected[1] : expected[1] + 1;
    }
    return Verdict::Agrees;
}

QString describe(const Case& c, const QString& why)
{
    QString flags =
        QStringLiteral("%1%2%3").arg(c.ignoreCase ? "i" : "", c.multiline ? "m" : "", c.global ? "g" : "");
    return QStringLiteral("[%1] %2 /%3/ on %4: %5\n")
        .arg(c.id, c.pattern, flags,
             QString::fromUtf8(QJsonDocument(QJsonObject{{"t", c.text}}).toJson(QJsonDocument::Compact)),
             why);
}

} // namespace

class TestTraceFixture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void group_data();
    void group();
    void regressions_data();
    void regressions();

private:
    struct Outcome
    {
        Verdict verdict;
        QString why;
    };
    std::vector<Case> m_cases;
    std::vector<Outcome> m_outcomes;
    QStringList m_groups;
};

void TestTraceFixture::initTestCase()
{
    QFile file(QStringLiteral(TARSEL_DIALECT_CASES));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        if (line.isEmpty() || object.contains(QStringLiteral("meta")))
            continue;
        Case c;
        c.id = object.value(QStringLiteral("id")).toString();
        c.group = object.value(QStringLiteral("group")).toString();
        c.pattern = object.value(QStringLiteral("pattern")).toString();
        c.text = object.value(QStringLiteral("text")).toString();
        c.ignoreCase = object.value(QStringLiteral("ignoreCase")).toBool();
        c.multiline = object.value(QStringLiteral("multiline")).toBool();
        c.global = object.value(QStringLiteral("global")).toBool();
        QVERIFY2(!c.id.isEmpty() && !c.group.isEmpty(), line.constData());
        if (!m_groups.contains(c.group))
            m_groups.append(c.group);
        m_cases.push_back(std::move(c));
    }
    QVERIFY(m_cases.size() >= 3000);

    std::map<Verdict, int> counts;
    for (const Case& c : m_cases) {
        Outcome outcome;
        outcome.verdict = compare(c, outcome.why);
        ++counts[outcome.verdict];
        m_outcomes.push_back(outcome);
    }
    qInfo("%d cases: %d agree, %d differ, %d not compared (engine out of budget), %d not compared (tracer's "
          "step limit)",
          int(m_cases.size()), counts[Verdict::Agrees], counts[Verdict::Differs],
          counts[Verdict::EngineFailed], counts[Verdict::StepLimit]);
}

void TestTraceFixture::group_data()
{
    QTest::addColumn<QString>("group");
    for (const QString& group : std::as_const(m_groups))
        QTest::newRow(qPrintable(group)) << group;
}

void TestTraceFixture::group()
{
    QFETCH(QString, group);
    int compared = 0;
    QString failures;
    int failing = 0;
    for (std::size_t i = 0; i < m_cases.size(); ++i) {
        if (m_cases[i].group != group)
            continue;
        const Outcome& outcome = m_outcomes[i];
        if (outcome.verdict == Verdict::Agrees)
            ++compared;
        if (outcome.verdict == Verdict::Differs || outcome.verdict == Verdict::StepLimit) {
            if (++failing <= 8)
                failures += describe(m_cases[i], outcome.verdict == Verdict::StepLimit
                                                     ? QStringLiteral("the tracer stopped at its step limit")
                                                     : outcome.why);
        }
    }
    QVERIFY2(failing == 0, qPrintable(QStringLiteral("%1 cases differ:\n%2").arg(failing).arg(failures)));
    QVERIFY(compared > 0);
}

void TestTraceFixture::regressions_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("global");

    // An alternation whose first alternative matches before a failing loop, and a lookahead
    // before an optional item: shapes where matches were lost.
    QTest::newRow("empty alternative before a loop") << "(?:a|)b*a"
                                                     << "a" << false;
    QTest::newRow("longer alternative first") << "(?:ab|a)c*b"
                                              << "ab" << false;
    QTest::newRow("anchors in an alternative") << "(?:a$|)a*^"
                                               << "a" << false;
    QTest::newRow("empty capture alternative, global") << "(x|)a*x"
                                                       << "yx" << true;
    QTest::newRow("lazy class loop") << "(?:a|)[ab]+?b"
                                     << "ab" << false;
    QTest::newRow("lookahead before an optional item") << "(?=a)c?a"
                                                       << "a" << false;
    QTest::newRow("lookahead before a lazy optional") << QString(R"re((?=a)b??(a))re") << "xa" << false;
    // An inner loop that can match empty inside an outer loop: which iteration's capture stays.
    QTest::newRow("lazy optional in two loops") << QString(R"re((?:(a??)+){2})re") << "a" << false;
    QTest::newRow("kept capture read back") << "(?:(a?)+){2}\\1"
                                            << "aa" << false;
    QTest::newRow("lazy loop of alternatives") << "(?:(a?|b)+?)+"
                                               << "ba" << false;
    // Expressions the work budget once stopped: the tracer must finish them too.
    QTest::newRow("alternation of equals, 20 a's") << "^(a|a)*$" << QString(20, u'a') + u'b' << false;
    QTest::newRow("optional a's then a's") << "(?:a?){18}a{18}" << QString(18, u'a') << false;
}

void TestTraceFixture::regressions()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(bool, global);
    const Case c{QStringLiteral("regression"), {}, pattern, text, false, false, global};
    QString why;
    const Verdict verdict = compare(c, why);
    QVERIFY2(verdict == Verdict::Agrees,
             qPrintable(verdict == Verdict::Differs ? why : QStringLiteral("not compared")));
}

QTEST_GUILESS_MAIN(TestTraceFixture)
#include "tst_trace_fixture.moc"
