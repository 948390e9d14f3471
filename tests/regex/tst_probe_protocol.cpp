// The JSON Lines protocol and the file mode of tarsel-probe, driven through its functions.
#include "ProbeProtocol.h"
#include "ProbeTrace.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// Stops the whole run on bad input, since QVERIFY returns without a value and can't be used in a
// function that returns one. Answers and the rows' expected texts both pass through here.
QJsonObject parseObject(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qFatal("not a JSON object: %s", json.constData());
    return document.object();
}

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds each one from the slot
// of the same name ending in `_data`, if there is one. A renamed test needs its data slot renamed
// with it.
class TestProbeProtocol : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void invalidRequests_data();
    void invalidRequests();
    void requestMustBeAnObject_data();
    void requestMustBeAnObject();
    void streamAnswersEveryLineInOrder();
    void fileModeCountsOrReplaces_data();
    void fileModeCountsOrReplaces();
    void fileModeReportsRejectedExpression();
    void traceLinesReadBack();
};

// Expected answers are compared as parsed objects, so blanks, line breaks and the order of keys in
// them don't matter, while the order of array elements does. The raw strings use the delimiter `j`
// because patterns such as `(a)|(b?)` contain `)"`, which would end a plain raw string.
void TestProbeProtocol::answers_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("expected");

    // The `a` at 0 is passed over because case counts, and the second `A`, at 3, is left out
    // because the search stops after its first match.
    QTest::newRow("flags default to false: first match only, case kept")
        << QByteArray(R"j({"pattern": "A", "text": "aAaA"})j")
        << QByteArray(R"j({"ok": true, "matches": [{"index": 1, "value": "A", "submatches": []}]})j");
    QTest::newRow("ignoreCase")
        << QByteArray(R"j({"pattern": "a", "text": "bA", "ignoreCase": true})j")
        << QByteArray(R"j({"ok": true, "matches": [{"index": 1, "value": "A", "submatches": []}]})j");
    QTest::newRow("global collects every match")
        << QByteArray(R"j({"pattern": "a", "text": "aba", "global": true})j")
        << QByteArray(R"j({"ok": true, "matches": [{"index": 0, "value": "a", "submatches": []},
                                                  {"index": 2, "value": "a", "submatches": []}]})j");
    // `\n` inside the raw string is a JSON escape, so the text has three units, with the line
    // break at 1 and `b` at 2.
    QTest::newRow("multiline lets ^ follow a line break")
        << QByteArray(R"j({"pattern": "^b", "text": "a\nb", "multiline": true})j")
        << QByteArray(R"j({"ok": true, "matches": [{"index": 2, "value": "b", "submatches": []}]})j");
    QTest::newRow("without multiline ^ is the start only")
        << QByteArray(R"j({"pattern": "^b", "text": "a\nb", "multiline": false, "global": true})j")
        << QByteArray(R"j({"ok": true, "matches": []})j");
    // On `c` the first alternative fails and `b?` matches nothing at 0. Group 1 is therefore null
    // and group 2 is the empty text, two results a client must be able to tell apart.
    QTest::newRow("group that took no part is null, an empty one the empty text")
        << QByteArray(R"j({"pattern": "(a)|(b?)", "text": "c"})j")
        << QByteArray(R"j({"ok": true, "matches": [{"index": 0, "value": "", "submatches": [null, ""]}]})j");
    // The emoji takes two UTF-16 units and the Chinese character one, which puts `b` at 3;
    // counting code points would give 2 and UTF-8 bytes 7.
    QTest::newRow("index counts UTF-16 units")
        << QByteArray(R"j({"pattern": "b", "text": "😀中b"})j")
        << QByteArray(R"j({"ok": true, "matches": [{"index": 3, "value": "b", "submatches": []}]})j");
    // Just the mark in front of the line goes. If the one in the pattern were dropped too, the
    // pattern would be empty and would match at 0 instead of 1.
    QTest::newRow("U+FEFF kept at the start of a string, a byte order mark before the line dropped")
        << QByteArray(
               "\xEF\xBB\xBF{\"pattern\": \"\xEF\xBB\xBF\", \"text\": \"a\xEF\xBB\xBF\", \"global\": true}")
        << QByteArray(R"j({"ok": true, "matches": [{"index": 1, "value": "\ufeff", "submatches": []}]})j");
    QTest::newRow("replacement gives replaced beside the matches")
        << QByteArray(
               R"j({"pattern": "(\\d+)-(\\d+)", "text": "1-2 33-44", "global": true, "replacement": "#"})j")
        << QByteArray(R"j({"ok": true, "replaced": "# #",
                          "matches": [{"index": 0, "value": "1-2", "submatches": ["1", "2"]},
                                      {"index": 4, "value": "33-44", "submatches": ["33", "44"]}]})j");
    // The presence of the key decides, not its content: `replaced` appears even though the
    // replacement is empty. Without `global` only the first `a` goes, so `aba` becomes `ba`.
    QTest::newRow("empty replacement is still a replacement")
        << QByteArray(R"j({"pattern": "a", "text": "aba", "replacement": ""})j")
        << QByteArray(
               R"j({"ok": true, "replaced": "ba", "matches": [{"index": 0, "value": "a", "submatches": []}]})j");
    // With nothing to replace, `replaced` is still given and holds the text unchanged.
    QTest::newRow("no match is an answer, not an error")
        << QByteArray(R"j({"pattern": "x", "text": "abc", "replacement": "y"})j")
        << QByteArray(R"j({"ok": true, "matches": [], "replaced": "abc"})j");
}

void TestProbeProtocol::answers()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, expected);
    const QByteArray line = probe::answerLine(request);
    // The protocol has one answer per line, so a line break inside an answer would be read as the
    // end of it. The terminator is not part of what `answerLine` returns.
    QVERIFY2(!line.contains('\n'), line.constData());
    QCOMPARE(parseObject(line), parseObject(expected));
}

void TestProbeProtocol::invalidRequests_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("not JSON") << QByteArray("pattern=a");
    QTest::newRow("empty line") << QByteArray("");
    QTest::newRow("truncated object") << QByteArray(R"j({"pattern": "a", "text": )j");
    QTest::newRow("array instead of object") << QByteArray(R"j(["a", "b"])j");
    QTest::newRow("pattern missing") << QByteArray(R"j({"text": "a"})j");
    QTest::newRow("text missing") << QByteArray(R"j({"pattern": "a"})j");
    QTest::newRow("pattern not a string") << QByteArray(R"j({"pattern": 1, "text": "a"})j");
    QTest::newRow("flag not a boolean") << QByteArray(R"j({"pattern": "a", "text": "a", "global": "yes"})j");
    // An explicit null is an error, unlike leaving the key out, which asks for a search without
    // replacement.
    QTest::newRow("replacement not a string")
        << QByteArray(R"j({"pattern": "a", "text": "a", "replacement": null})j");
    // The request itself is well formed here; a fault in the expression is answered in the same
    // shape as a fault in the request.
    QTest::newRow("expression rejected by the engine") << QByteArray(R"j({"pattern": "(a", "text": "a"})j");
}

void TestProbeProtocol::invalidRequests()
{
    QFETCH(QByteArray, request);
    const QJsonObject answer = parseObject(probe::answerLine(request));
    // Compared as a value and not through `toBool()`, which would also give false if the key were
    // missing.
    QCOMPARE(answer.value(QStringLiteral("ok")), QJsonValue(false));
    QVERIFY(!answer.value(QStringLiteral("error")).toString().isEmpty());
    QVERIFY(!answer.contains(QStringLiteral("matches")));
}

// Valid JSON of another kind is told apart from text that is no JSON at all.
void TestProbeProtocol::requestMustBeAnObject_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("error");
    const QString notAnObject = QStringLiteral("a request must be a JSON object");
    QTest::newRow("null") << QByteArray("null") << notAnObject;
    QTest::newRow("number") << QByteArray("42") << notAnObject;
    QTest::newRow("string") << QByteArray(R"j("x")j") << notAnObject;
    QTest::newRow("boolean with blanks around") << QByteArray(" true ") << notAnObject;
    QTest::newRow("array") << QByteArray("[1]") << notAnObject;
    // Both values are valid one by one, but a line may hold only one, so this counts as text that
    // is no JSON.
    QTest::newRow("two values") << QByteArray("1, 2") << QStringLiteral("not JSON");
    QTest::newRow("misspelt null") << QByteArray("nul") << QStringLiteral("not JSON");
    QTest::newRow("value and a closing bracket") << QByteArray("1]") << QStringLiteral("not JSON");
}

void TestProbeProtocol::requestMustBeAnObject()
{
    QFETCH(QByteArray, request);
    QFETCH(QString, error);
    const QJsonObject answer = parseObject(probe::answerLine(request));
    QCOMPARE(answer.value(QStringLiteral("ok")), QJsonValue(false));
    const QString message = answer.value(QStringLiteral("error")).toString();
    // Only the start of the message is fixed, so it may go on with details of the parse error.
    QVERIFY2(message.startsWith(error), qPrintable(message));
}

void TestProbeProtocol::streamAnswersEveryLineInOrder()
{
    // Five lines go in: a request, text that is no JSON, an empty line, a request ending in
    // `\r\n`, and a request that ends with the input.
    QByteArray input = R"j({"pattern": "b", "text": "abc"})j"
                       "\n"
                       "not json\n"
                       "\n"
                       R"j({"pattern": "c", "text": "abc", "replacement": "C"})j"
                       "\r\n"
                       R"j({"pattern": "a", "text": "xa"})j"; // the last line has no line break
    QBuffer in(&input);
    QByteArray output;
    QBuffer out(&output);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QVERIFY(out.open(QIODevice::WriteOnly));
    probe::answerStream(in, out);

    QVERIFY(output.endsWith('\n'));
    // The last line break is cut off first; otherwise the split would yield an empty sixth element
    // and the count below would be wrong.
    const QList<QByteArray> lines = output.chopped(1).split('\n');
    QCOMPARE(lines.size(), 5);
    // The empty line gets an error answer instead of being skipped, which lets a client pair the
    // n-th answer with the n-th line it sent.
    const QList<QJsonValue> ok = {true, false, false, true, true};
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(parseObject(lines[i]).value(QStringLiteral("ok")), ok[i]);
    QCOMPARE(parseObject(lines[0])[QStringLiteral("matches")][0][QStringLiteral("index")].toInt(), 1);
    QCOMPARE(parseObject(lines[3])[QStringLiteral("replaced")].toString(), QStringLiteral("abC"));
    QCOMPARE(parseObject(lines[4])[QStringLiteral("matches")][0][QStringLiteral("index")].toInt(), 1);
}

void TestProbeProtocol::fileModeCountsOrReplaces_data()
{
    QTest::addColumn<bool>("global");
    QTest::addColumn<bool>("ignoreCase");
    // A null string and an empty one mean different things here: null asks for a count, empty
    // deletes what matches. The last row relies on this, turning `ab ab AB` into ` ab AB`.
    QTest::addColumn<QString>("replacement"); // null: count only
    QTest::addColumn<QString>("expected");

    QTest::newRow("count, global") << true << false << QString() << QStringLiteral("2\n");
    QTest::newRow("count, first only") << false << false << QString() << QStringLiteral("1\n");
    QTest::newRow("count, ignore case") << true << true << QString() << QStringLiteral("3\n");
    QTest::newRow("replace, global") << true << false << QStringLiteral("<>") << QStringLiteral("<> <> AB\n");
    QTest::newRow("replace, first only")
        << false << false << QStringLiteral("") << QStringLiteral(" ab AB\n");
}

void TestProbeProtocol::fileModeCountsOrReplaces()
{
    QFETCH(bool, global);
    QFETCH(bool, ignoreCase);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    probe::FileRun run;
    run.pattern = QStringLiteral("ab");
    run.global = global;
    run.ignoreCase = ignoreCase;
    // `run.replacement` stays unset for a null string, and that is what selects counting. Testing
    // with `isEmpty()` would turn the row with the empty replacement into a count.
    if (!replacement.isNull())
        run.replacement = replacement;
    const probe::FileResult result = probe::runOnText(run, QStringLiteral("ab ab AB\n"));
    QVERIFY2(result.ok, qPrintable(result.error));
    // A count is followed by a line break of its own, while a replaced text ends as the input did,
    // here with the input's single line break.
    QCOMPARE(result.output, expected);
}

void TestProbeProtocol::fileModeReportsRejectedExpression()
{
    probe::FileRun run;
    run.pattern = QStringLiteral("a{2,1}");
    // The expression is refused for its reversed bounds whatever the text is, and the output stays
    // empty so that no partial result can be taken for an answer.
    const probe::FileResult result = probe::runOnText(run, QStringLiteral("aa"));
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    QVERIFY(result.output.isEmpty());
}

namespace {

// The lines --trace writes for `run`, each parsed back.
QList<QJsonObject> traceLines(const probe::TraceRun& run, int& exitCode)
{
    QByteArray output;
    QBuffer out(&output);
    out.open(QIODevice::WriteOnly);
    const probe::TraceWritten written = probe::writeTrace(run, out);
    exitCode = written.exitCode;
    QList<QJsonObject> lines;
    // Empty output has to give an empty list: splitting it would yield one empty line, and
    // `parseObject` would end the run on that.
    if (!output.isEmpty()) {
        // Checked before the cut below, which would otherwise take the closing brace off the last
        // object.
        if (!output.endsWith('\n'))
            qFatal("the last line has no line break");
        for (const QByteArray& line : output.chopped(1).split('\n'))
            lines << parseObject(line);
    }
    return lines;
}

} // namespace

void TestProbeProtocol::traceLinesReadBack()
{
    // Alternatives that backtrack into one another, with every group set at the end.
    probe::TraceRun run;
    // On `abcd` group 1 takes `a`, `c` fails against `b`, and the search goes back to try `bcd`,
    // which reaches the end. Group 3 then matches nothing at 4, so all three groups are set.
    run.pattern = QStringLiteral("(a|ab)(c|bcd)(d*)");
    run.text = QStringLiteral("abcd");
    int exitCode = -1;
    QList<QJsonObject> lines = traceLines(run, exitCode);
    QCOMPARE(exitCode, 0);
    QVERIFY(lines.size() > 2);
    // The outcome is the last line, after all the steps. Taking it off leaves a list of steps
    // only, which the loop and the count of `steps` below depend on.
    const QJsonObject outcome = lines.takeLast();
    int backtracks = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QJsonObject& step = lines[i];
        // Steps are numbered from 1 without gaps, so the line at index 0 is step 1.
        QCOMPARE(step.value(QStringLiteral("step")).toInt(), i + 1);
        QVERIFY(!step.value(QStringLiteral("action")).toString().isEmpty());
        // `range` is a half-open span in the pattern, not in the text: its end may equal the
        // pattern's length but not go beyond it.
        const QJsonArray range = step.value(QStringLiteral("range")).toArray();
        QVERIFY(range.size() == 2 && range[0].toInt() <= range[1].toInt() &&
                range[1].toInt() <= run.pattern.size());
        // Every step lists all three groups, including those that have not been set yet, so an
        // index into `captures` always means the same group.
        QCOMPARE(step.value(QStringLiteral("captures")).toArray().size(), 3);
        backtracks += step.value(QStringLiteral("backtrack")).toBool();
    }
    QCOMPARE(lines.last().value(QStringLiteral("action")).toString(), QStringLiteral("success"));
    QCOMPARE(outcome.value(QStringLiteral("outcome")).toString(), QStringLiteral("match"));
    QCOMPARE(outcome.value(QStringLiteral("steps")).toInt(), lines.size());
    // The outcome's total must agree with the steps marked `backtrack`, counted one by one in the
    // loop above.
    QCOMPARE(outcome.value(QStringLiteral("backtracks")).toInt(), backtracks);
    QVERIFY(backtracks > 0);
    // The last step's captures and the outcome are the engine's first match.
    const QJsonObject engine =
        probe::answerRequest({{QStringLiteral("pattern"), run.pattern}, {QStringLiteral("text"), run.text}})
            .value(QStringLiteral("matches"))
            .toArray()
            .first()
            .toObject();
    // Without flags the engine answers with its first match only, so its single entry can be
    // compared with the outcome key by key.
    for (const char* key : {"index", "value", "submatches"})
        QCOMPARE(outcome.value(QLatin1String(key)), engine.value(QLatin1String(key)));
    const QJsonArray lastCaptures = lines.last().value(QStringLiteral("captures")).toArray();
    const QJsonArray submatches = engine.value(QStringLiteral("submatches")).toArray();
    for (int g = 0; g < 3; ++g) {
        // The trace gives captures as start and end offsets, the engine as text. Group 3 has the
        // span 4 to 4, hence length 0 and the empty text.
        const QJsonArray span = lastCaptures[g].toArray();
        QCOMPARE(run.text.mid(span[0].toInt(), span[1].toInt() - span[0].toInt()), submatches[g].toString());
    }

    // Stopped by the step limit: the kept steps, then where the steps piled up.
    run.pattern = QStringLiteral("(a+)+$");
    // The 20 letters can be shared out among the rounds of `(a+)+` in 2^19 ways, and `$` fails
    // before the `b` each time, so the search runs into any modest limit.
    run.text = QString(20, u'a') + u'b';
    // The first number is how many steps are written and the second how many may be taken: ten
    // step lines and the outcome make the 11 lines below, while `steps` reports 500.
    run.options = {10, 500};
    lines = traceLines(run, exitCode);
    // Reaching the limit counts as a failure for the exit code even though an outcome line is
    // written.
    QCOMPARE(exitCode, 1);
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines.last().value(QStringLiteral("outcome")).toString(), QStringLiteral("stepLimit"));
    QCOMPARE(lines.last().value(QStringLiteral("steps")).toInt(), 500);
    QVERIFY(
        lines.last().value(QStringLiteral("busiest")).toObject().value(QStringLiteral("backtracks")).toInt() >
        0);

    // A rejected expression writes nothing and says why.
    run.pattern = QStringLiteral("a{2,1}");
    // Written out here instead of through `traceLines`, because that helper hands back the exit
    // code and the lines but not the error text.
    QByteArray output;
    QBuffer out(&output);
    out.open(QIODevice::WriteOnly);
    const probe::TraceWritten written = probe::writeTrace(run, out);
    // The step limit gives 1 as well, so the exit code alone doesn't tell the two apart; here the
    // output is empty and the reason is in `error`.
    QCOMPARE(written.exitCode, 1);
    QVERIFY(!written.error.isEmpty());
    QVERIFY(output.isEmpty());
}

QTEST_GUILESS_MAIN(TestProbeProtocol)
#include "tst_probe_protocol.moc"
