#include "AppGlobals.h"
#include "Application.h"
#include "MainWindow.h"

#include <QApplication>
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
        const int before = Globals().releaseCount;
        int releasesSeenInsideLoop = -1;
        QTimer::singleShot(0, [&] {
            releasesSeenInsideLoop = Globals().releaseCount;
            QWidget* w = QApplication::activeWindow();
            if (!w)
                w = QApplication::topLevelWidgets().value(0);
            QVERIFY(w);
            QTest::keyClick(w, Qt::Key_Escape);
        });
        const int code = RunProgram([] { return std::make_unique<MainWindow>(); });
        QCOMPARE(code, 0);
        QCOMPARE(releasesSeenInsideLoop, before);
        QCOMPARE(Globals().releaseCount, before + 1);
        QVERIFY(Globals().SyntaxEntries.isEmpty());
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
