// tarsel-probe --test, run as a user's CI runs it: what it prints and its exit code.
#include "FileBytes.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run
{
    // Stays -1 when the program did not start, crashed or ran out of time. The tests expect 0, 1
    // or 2, so such a run cannot pass for a regular one.
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program to its end and collects both streams as UTF-8, which the Chinese messages need.
// It does not fail a test itself: a run that went wrong comes back as the default Run.
Run probe(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(TARSEL_PROBE), arguments);
    Run run;
    // The limit is in milliseconds, one minute. A program that could not be started ends up here
    // too, since start() does not wait for it; one still running is killed when process is
    // destroyed.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The opening of a test set, left unfinished inside the "cases" array: each row adds its cases and
// the closing "]}". The doubled backslashes are JSON escapes, as a raw string passes them on
// unchanged, so the expression read from the file has \d.
const QByteArray Head =
    R"({"format": "tarsel-testset", "version": 1, "expression": "\\d{3}-\\d{8}|\\d{4}-\\d{7}", "cases": [)";

} // namespace

class TestProbeTest : public QObject
{
    Q_OBJECT

private slots:
    void runsASet_data();
    void runsASet();
    void fileThatCannotBeUsed();
    void wrongUse_data();
    void wrongUse();
    void catalogueSetRunsClean();

private:
    // One directory for the whole test object, removed with it. The rows of runsASet() write the
    // same set.json one after another.
    QTemporaryDir m_dir;
};

void TestProbeTest::runsASet_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");

    QTest::newRow("every case passes")
        << QByteArray(
               Head +
               R"({"text": "010-62345678", "expect": "match"}, {"text": "abc", "expect": "noMatch"}]})")
        << 0 << QStringLiteral("测试：2/2 通过\n");
    // Passing cases print nothing; failing ones are listed by their number, counted from 1. In
    // "010-623456789" the expression takes eight digits after the dash and leaves the 9, so a
    // match is found where none is wanted.
    QTest::newRow("failing cases are listed")
        << QByteArray(
               Head +
               R"({"text": "010-62345678", "expect": "match"}, {"text": "(010)62345678", "expect": "match"},
                                {"text": "010-623456789", "expect": "noMatch"}]})")
        << 1
        << QStringLiteral("第2个用例 未通过（“(010)62345678”）：应匹配，实际没有匹配\n"
                          "第3个用例 未通过（“010-623456789”）：不应匹配，实际匹配到“010-62345678”\n"
                          "测试：1/3 通过\n");
    // The second alternative allows only seven digits after four, so the match is "0755-1234567",
    // just as recorded. The summary says 0 of 1 passed, yet the exit code is 0.
    QTest::newRow("a weak point failing as recorded is no failure")
        << QByteArray(Head + R"({"text": "0755-12345678", "expect": "match", "match": "0755-12345678",
                                 "weakness": {"found": "0755-1234567"}}]})")
        << 0 << QStringLiteral("测试：0/1 通过，1 项为已知弱点\n");
    // The record has six digits after the dash where the expression finds seven. The weak point no
    // longer behaves as recorded, and that makes the exit code 1.
    QTest::newRow("a weak point that changed is one")
        << QByteArray(Head + R"({"text": "0755-12345678", "expect": "match", "match": "0755-12345678",
                                 "weakness": {"found": "0755-123456"}}]})")
        << 1
        << QStringLiteral(
               "第1个用例 弱点有变（“0755-12345678”）：已知弱点的表现变了：记录的是匹配到“0755-123456”，"
               "实际匹配到“0755-1234567”\n测试：0/1 通过\n");
    // The error is printed once and not per case, and both cases count as failed, even "b", which
    // must not match. The position is counted from 1: the third character, just past the end of
    // "a(".
    QTest::newRow("a rejected expression fails the set once")
        << QByteArray(R"({"format": "tarsel-testset", "version": 1, "expression": "a(", "cases": [
                          {"text": "a", "expect": "match"}, {"text": "b", "expect": "noMatch"}]})")
        << 1 << QStringLiteral("表达式错误：第3个字符处缺少 )\n测试：0/2 通过\n");
    QTest::newRow("no cases") << QByteArray(Head + "]}") << 0 << QStringLiteral("测试：没有测试用例\n");
}

void TestProbeTest::runsASet()
{
    QFETCH(QByteArray, file);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("set.json"));
    QVERIFY(writeAll(path, file));
    const Run run = probe({QStringLiteral("--test"), path});
    // The error stream is compared first, so if the program complained, its message is what the
    // test log shows.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, exitCode);
}

void TestProbeTest::fileThatCannotBeUsed()
{
    QVERIFY(m_dir.isValid());
    const QString damaged = m_dir.filePath(QStringLiteral("damaged.json"));
    // The reported column 16 counts the leading space of the second line as 1 and is the place
    // right after the second comma.
    QVERIFY(writeAll(damaged, "{\"format\": \"tarsel-testset\",\n \"version\": 1,, }"));
    Run run = probe({QStringLiteral("--test"), damaged});
    // Exit code 2 means the set could not be run at all, in contrast to 1 for a set whose cases
    // failed. Standard output stays empty.
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err,
             QStringLiteral("tarsel-probe: %1：第2行第16列：对象没有结束，缺少 } 或逗号\n").arg(damaged));

    const QString missing = m_dir.filePath(QStringLiteral("missing.json"));
    run = probe({QStringLiteral("--test"), missing});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, QStringLiteral("tarsel-probe: %1：文件不存在\n").arg(missing));
}

void TestProbeTest::wrongUse_data()
{
    QTest::addColumn<QStringList>("arguments");
    const QString set = QStringLiteral(TARSEL_CATALOGUE_TESTSETS_DIR "/06-ip-address.json");
    QTest::newRow("with a pattern") << QStringList{QStringLiteral("--test"), set, QStringLiteral("\\d")};
    // The extra option stands before --test here, so the check must not depend on the order of the
    // arguments.
    QTest::newRow("with an option") << QStringList{QStringLiteral("-g"), QStringLiteral("--test"), set};
    QTest::newRow("with a text file")
        << QStringList{QStringLiteral("--test"), set, QStringLiteral("--text-file"), set};
}

void TestProbeTest::wrongUse()
{
    QFETCH(QStringList, arguments);
    const Run run = probe(arguments);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    // Only the start of the message is fixed: it has to name --test, while the rest may differ
    // between the rows.
    QVERIFY(run.err.startsWith(QStringLiteral("tarsel-probe: --test")));
}

void TestProbeTest::catalogueSetRunsClean()
{
    const Run run = probe(
        {QStringLiteral("--test"), QStringLiteral(TARSEL_CATALOGUE_TESTSETS_DIR "/11-phone-number.json")});
    QCOMPARE(run.exitCode, 0);
    // 3 passed and 3 known weak points make up all 6 cases, so none failed or changed. Editing
    // this set or its expression means adjusting the counts here.
    QCOMPARE(run.out, QStringLiteral("测试：3/6 通过，3 项为已知弱点\n"));
}

QTEST_GUILESS_MAIN(TestProbeTest)
#include "tst_probe_test.moc"
