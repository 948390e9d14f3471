/*
 * Checks replaceRun() end to end: a case hands it a runner and a request, then looks at the
 * returned result text and header. The table-driven test takes its rows from run_data(), where the
 * engine factory is a column of its own, so that some failures are provoked by swapping the engine
 * instead of the expression. Two further tests look at the exact wording of a rejection and, with
 * a recording engine, at what arrives at the engine.
 */
#include "ReplaceRun.h"

#include "StandInEngines.h"

#include <QTest>

Q_DECLARE_METATYPE(RegexEngineFactory)

class ReplaceRunTest : public QObject
{
    Q_OBJECT

private slots:
    void run_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("ignoreCase");
        QTest::addColumn<bool>("global");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<RegexEngineFactory>("factory");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("headerStart");
        QTest::addColumn<bool>("red");

        // The failure headers begin with these same words, so for a row expecting this start the
        // text check alone would also pass on an error header; the red column tells the two apart.
        const QString plain = QStringLiteral("替换结果");
        QTest::newRow("global") << "o" << false << true << "0" << defaultEngineFactory() << "f00 bar B0O"
                                << plain << false;
        QTest::newRow("first only") << "o" << false << false << "0" << defaultEngineFactory() << "f0o bar BoO"
                                    << plain << false;
        QTest::newRow("ignore case") << "o" << true << true << "0" << defaultEngineFactory() << "f00 bar B00"
                                     << plain << false;
        QTest::newRow("no match gives the text unchanged")
            << "z" << false << true << "0" << defaultEngineFactory() << "foo bar BoO" << plain << false;
        QTest::newRow("empty result of a successful run")
            << "[\\s\\S]+" << false << true << "" << defaultEngineFactory() << "" << plain << false;
        QTest::newRow("rejected expression") << "(o" << false << true << "0" << defaultEngineFactory() << ""
                                             << QStringLiteral("替换结果 - 表达式错误：") << true;
        QTest::newRow("budget stop") << "o" << false << true << "0" << budgetStopFactory() << ""
                                     << QStringLiteral("替换结果 - 匹配超时：表达式过于复杂") << true;
        // With no engine the run ends in an empty result under a header without warning, unlike
        // the two failures above.
        QTest::newRow("engine cannot be made")
            << "o" << false << true << "0" << missingEngineFactory() << "" << plain << false;
    }

    void run()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, ignoreCase);
        QFETCH(bool, global);
        QFETCH(QString, replacement);
        QFETCH(RegexEngineFactory, factory);
        QFETCH(QString, result);
        QFETCH(QString, headerStart);
        QFETCH(bool, red);

        RegexRunner runner(factory);
        const ReplaceOutcome out =
            replaceRun(runner, {pattern, {ignoreCase, false, global}, "foo bar BoO", replacement});
        QCOMPARE(out.result, result);
        QVERIFY2(out.header.text.startsWith(headerStart), qPrintable(out.header.text));
        QCOMPARE(out.header.warning, red);
    }

    void rejection_headerGivesMessageAndPosition()
    {
        RegexRunner runner;
        const ReplaceOutcome out = replaceRun(runner, {"ab[", {false, false, true}, "abc", "x"});
        const RegexStatus failure = runner.LastFailure();
        QCOMPARE(failure.kind, RegexFailure::Syntax);
        // The position counts from 0 and the header from 1, so position 2 reads as 第3个字符处. The
        // number is filled in before the message is appended, so a % sign in the message is left
        // alone.
        QCOMPARE(out.header.text,
                 QStringLiteral("替换结果 - 表达式错误：第%1个字符处").arg(failure.position + 1) +
                     failure.message);
    }

    // The run hands both texts, in this order, and the three flags to the engine unchanged.
    void textsAndFlags_passThroughToTheEngine()
    {
        struct Seen
        {
            QString pattern, subject, replacement;
            bool ignoreCase = false, multiline = false, global = false;
        } seen;
        // A local class cannot reach the function's own variables, so the record comes in by
        // reference; seen is declared before the runner and so outlives it.
        class RecordingEngine : public RegexEngine
        {
        public:
            explicit RecordingEngine(Seen& seen) : m_seen(seen) {}
            std::optional<QString> replace(const QString& subject, const QString& replacement,
                                           std::shared_ptr<const MatchCollection>*) override
            {
                // Filled by position: the three texts and three flags must follow the field order
                // of Seen, since a swap of two equal types would still compile.
                m_seen = {pattern(), subject, replacement, ignoreCase(), multiline(), global()};
                return QStringLiteral("rewritten");
            }

        private:
            Seen& m_seen;
        };

        RegexRunner runner([&seen] { return std::make_unique<RecordingEngine>(seen); });
        const ReplaceOutcome out =
            replaceRun(runner, {"(\\w+)@(\\w+)", {true, false, true}, "ab@cd", "$2 at $1"});
        QCOMPARE(out.result, QStringLiteral("rewritten"));
        QCOMPARE(seen.pattern, QStringLiteral("(\\w+)@(\\w+)"));
        QCOMPARE(seen.subject, QStringLiteral("ab@cd"));
        QCOMPARE(seen.replacement, QStringLiteral("$2 at $1"));
        QCOMPARE(seen.ignoreCase, true);
        QCOMPARE(seen.multiline, false);
        QCOMPARE(seen.global, true);
    }
};

QTEST_GUILESS_MAIN(ReplaceRunTest)
#include "tst_replace_run.moc"
