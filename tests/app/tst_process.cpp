#include <QProcess>
#include <QTest>

#include <csignal>

// Starts the real program offscreen and ends it as a desktop session does (SIGTERM):
// it must close its window normally and exit with code 0 within a bound against hangs.
class ProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void endsNormallyOnSessionEnd()
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TARSEL_EXECUTABLE), {});
        QVERIFY(p.waitForStarted(10000));
        QTest::qWait(1500);
        QCOMPARE(p.state(), QProcess::Running);
        ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
        QVERIFY2(p.waitForFinished(20000), "the program did not end after SIGTERM");
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(ProcessTest)
#include "tst_process.moc"
