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
    void windowCannotBeMade_loopReturnsAtOnceAndGlobalsReleasedOnce()
    {
        const int before = Globals().releaseCount;
        const int code = RunProgram([] { return std::unique_ptr<QWidget>(); });
        QCOMPARE(code, 0);
        QCOMPARE(Globals().releaseCount, before + 1);
        QVERIFY(Globals().IniPath.isEmpty());
    }

    void escClosesWindow_releaseRunsOnceAfterLoop()
    {
        // RunProgram keeps its settings beside the program: start without a file and leave none.
        QFile::remove(defaultIniPath());
        const int before = Globals().releaseCount;
        int releasesSeenInsideLoop = -1;
        QTimer::singleShot(0, [&] {
            releasesSeenInsideLoop = Globals().releaseCount;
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
        const int code = RunProgram([] { return std::make_unique<MainWindow>(); });
        QCOMPARE(code, 0);
        QCOMPARE(releasesSeenInsideLoop, before);
        QCOMPARE(Globals().releaseCount, before + 1);
        QVERIFY(Globals().SyntaxEntries.isEmpty());
        QVERIFY2(guard.isActive(), "Esc did not close the window");
        QVERIFY2(QFile::exists(defaultIniPath()), "closing with Esc saves the settings");
        QFile::remove(defaultIniPath());
    }

    void readyFlagRaisedAtEndOfCreation()
    {
        Globals().ReadyFlag = false;
        MainWindow w;
        QVERIFY(Globals().ReadyFlag);
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
