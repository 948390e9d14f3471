// The debugger's sentences: what each step did and the summary of an attempt, with the
// expression's and the text's own characters carried through unchanged, and every piece going
// through the translator.
#include "PseudoTranslation.h"
#include "StepText.h"
#include "Trace.h"

#include <QTest>

namespace {

// Compiles with ignoreCase and multiline off and traces one attempt at start, without moving on to
// later positions. A rejected pattern ends the whole program through qFatal, so rows may only hold
// valid expressions.
Tracing::Trace trace(const QString& pattern, const QString& text, int start)
{
    const Tracing::TraceProgram::Compiled compiled = Tracing::TraceProgram::compile(pattern, false, false);
    if (!compiled.program)
        qFatal("rejected: %s", qPrintable(pattern));
    return Tracing::traceAt(compiled.program, text, start);
}

// Gives one sentence per step, in step order, so the resulting list can be compared with the
// expected lines one to one.
QStringList stepTexts(const QString& text, const Tracing::Trace& t)
{
    QStringList lines;
    for (const Tracing::TraceStep& step : t.steps)
        lines << Tracing::describeStep(text, t, step);
    return lines;
}

} // namespace

class TestStepText : public QObject
{
    Q_OBJECT

private slots:
    void sentences_data();
    void sentences();
    void translated_data();
    void translated();
};

void TestStepText::sentences_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("summary");

    // Takes the expected sentences as one UTF-8 string with a line feed between steps and splits
    // it into the list. No sentence may therefore contain a raw line feed; the start is 0 for each
    // row.
    auto row = [](const char* name, const char* pattern, const char* text, const char* steps,
                  const char* summary) {
        QTest::newRow(name) << QString::fromUtf8(pattern) << QString::fromUtf8(text) << 0
                            << QString::fromUtf8(steps).split(QLatin1Char('\n'))
                            << QString::fromUtf8(summary);
    };
    // The loop takes both a's, fails on b in its third round and gives that round back, keeping 2.
    // Then b matches at position 2 and the match ends at 3. That makes 9 steps, the final result
    // included.
    row("a greedy loop gives one back", "a+b", "aab",
        "“+” 第1次重复\n“a” 匹配了“a”（位置 0）\n“+” 第2次重复\n“a” 匹配了“a”（位置 1）\n“+” 第3次重复\n"
        "“a” 不匹配“b”（位置 2）\n回溯：“+” 退还一次重复，只保留2次\n“b” 匹配了“b”（位置 "
        "2）\n匹配成功：从位置 0 到 3",
        "从位置 0 开始：匹配到“aab”；共 9 步，回溯 1 次，回溯最多的是 “+”（1 次）");
    // The attempt has nothing to go back to, so the summary ends at the count of 0 and names no
    // most-backtracked part.
    row("blanks and the text's end are named", "\\s\\s\\s\\sx", " \n\r\t",
        "“\\s” 匹配了空格（位置 0）\n“\\s” 匹配了换行符（位置 1）\n“\\s” 匹配了回车符（位置 2）\n"
        "“\\s” 匹配了制表符（位置 3）\n“x” 不匹配文本末尾（位置 4）\n从位置 0 开始的所有可能都失败了",
        "从位置 0 开始：在这个位置没有匹配；共 6 步，回溯 0 次");
    // The lookahead matches b at position 2 but consumes nothing, so \b is tested at 2 as well,
    // between a and b, and fails. The second branch starts again at position 0.
    row("groups, a back-reference and assertions", "(a)\\1(?=b)\\b|(?!a)", "aab",
        "尝试第1个分支 “(a)\\1(?=b)\\b”\n进入分组 “(”\n“a” 匹配了“a”（位置 0）\n离开分组 “)”\n"
        "反向引用 “\\1” 匹配（位置 1）\n进入分组 “(?=”\n“b” 匹配了“b”（位置 2）\n断言 “(?=b)” 成立（位置 "
        "2）\n"
        "断言 “\\b” 不成立（位置 2）\n回溯：尝试第2个分支 “(?!a)”\n进入分组 “(?!”\n“a” 匹配了“a”（位置 0）\n"
        "断言 “(?!a)” 不成立（位置 0）\n从位置 0 开始的所有可能都失败了",
        "从位置 0 开始：在这个位置没有匹配；共 14 步，回溯 1 次，回溯最多的是 “(?!a)”（1 次）");
    // The loop and the second branch are each backtracked to once. On this tie the summary names
    // the one that came first, the loop.
    row("an empty iteration and a failed back-reference", "(?:)*b|(a)\\1", "ab",
        "尝试第1个分支 “(?:)*b”\n“*” 第1次重复\n进入分组 “(?:”\n离开分组 “)”\n“*” "
        "第1次重复没有匹配任何字符，不再重复\n"
        "回溯：“*” 退还一次重复，只保留0次\n“b” 不匹配“a”（位置 0）\n回溯：尝试第2个分支 “(a)\\1”\n进入分组 "
        "“(”\n"
        "“a” 匹配了“a”（位置 0）\n离开分组 “)”\n反向引用 “\\1” 不匹配（位置 1）\n从位置 0 "
        "开始的所有可能都失败了",
        "从位置 0 开始：在这个位置没有匹配；共 13 步，回溯 2 次，回溯最多的是 “*”（1 次）");
    // A "%2" of the expression or of the match is text, not a place for the numbers that follow.
    row("place markers in the expression and the match stay text", "%2x|%2y|%2", "%2",
        "尝试第1个分支 “%2x”\n“%” 匹配了“%”（位置 0）\n“2” 匹配了“2”（位置 1）\n“x” 不匹配文本末尾（位置 "
        "2）\n"
        "回溯：尝试第2个分支 “%2y”\n“%” 匹配了“%”（位置 0）\n“2” 匹配了“2”（位置 1）\n“y” "
        "不匹配文本末尾（位置 2）\n"
        "回溯：尝试第3个分支 “%2”\n“%” 匹配了“%”（位置 0）\n“2” 匹配了“2”（位置 1）\n匹配成功：从位置 0 到 2",
        "从位置 0 开始：匹配到“%2”；共 12 步，回溯 2 次，回溯最多的是 “%2y”（1 次）");
}

void TestStepText::sentences()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(QStringList, steps);
    QFETCH(QString, summary);
    const Tracing::Trace t = trace(pattern, text, start);
    QCOMPARE(stepTexts(text, t), steps);
    QCOMPARE(Tracing::describeTrace(text, t), summary);
}

void TestStepText::translated_data()
{
    sentences_data();
}

void TestStepText::translated()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(int, start);
    // Has to exist before the sentences are built below, and stays alive while they are checked.
    PseudoTranslation english;
    const Tracing::Trace t = trace(pattern, text, start);
    QStringList texts = stepTexts(text, t);
    // The summary joins the steps, so it passes through the same two checks.
    texts << Tracing::describeTrace(text, t);
    for (const QString& line : texts) {
        QVERIFY2(PseudoTranslation::translatedIn(line, "StepText"), qPrintable(line));
        QVERIFY2(PseudoTranslation::untranslated(line).isEmpty(), qPrintable(line));
    }
}

QTEST_APPLESS_MAIN(TestStepText)
#include "tst_step_text.moc"
