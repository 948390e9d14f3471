#include "AppGlobals.h"
#include "Application.h"
#include "MainWindow.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    // Start-up sets IniPath; only ReleaseGlobals empties it again.
    void windowCannotBeMade_loopReturnsAtOnceAndGlobalsReleased()
    {
        QString pathWhileStarting;
        const int code = runProgram([&] {
            pathWhileStarting = globals().IniPath;
            return std::unique_ptr<QWidget>();
        });
        QCOMPARE(code, 0);
        QVERIFY(!pathWhileStarting.isEmpty());
        QVERIFY(globals().IniPath.isEmpty());
    }

    void escClosesWindow_releaseRunsAfterLoop()
    {
        // runProgram keeps its settings beside the program: start without a file and leave none.
        QFile::remove(defaultIniPath());
        // Inside the loop the window has built the syntax entries; only ReleaseGlobals takes them.
        qsizetype entriesInsideLoop = -1;
        QTimer::singleShot(0, [&] {
            entriesInsideLoop = globals().SyntaxEntries.size();
            MainWindow* w = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* candidate = qobject_cast<MainWindow*>(top))
                    w = candidate;
            }
            QVERIFY(w);
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QTest::keyClick(w, Qt::Key_Escape);
        });
        // Should the key not close the window, end the loop anyway so that the checks below
        // fail instead of the test hanging.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QApplication::closeAllWindows(); });
        guard.start(10000);
        const int code = runProgram([] { return std::make_unique<MainWindow>(); });
        QCOMPARE(code, 0);
        QCOMPARE(entriesInsideLoop, 31);
        QVERIFY(globals().SyntaxEntries.isEmpty());
        QVERIFY(globals().IniPath.isEmpty());
        QVERIFY2(guard.isActive(), "Esc did not close the window");
        QVERIFY2(QFile::exists(defaultIniPath()), "closing with Esc saves the settings");
        QFile::remove(defaultIniPath());
    }

    void readyFlagRaisedAtEndOfCreation()
    {
        globals().ReadyFlag = false;
        MainWindow w;
        QVERIFY(globals().ReadyFlag);
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
