// A stored window placement opens as it is when it can be seen and used, and at the design size,
// centred, when it cannot.
#include "WindowFit.h"

#include <QTest>

namespace {

const QRect Screen(0, 0, 1280, 994);
const QSize Design(684, 600);
const QSize Minimum(680, 360);
// Centre of Screen for the design size: (1280 - 684) / 2 = 298 and (994 - 600) / 2 = 197. Changing
// Screen or Design means working these out again.
const QRect Centred(298, 197, 684, 600);

} // namespace

class WindowFitTest : public QObject
{
    Q_OBJECT

private slots:
    void usableFrame_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("opened");

        const QList<QRect> one{Screen};
        // The second screen starts at x = 1280, right where the first one ends, so one frame can
        // lie across both.
        const QList<QRect> two{Screen, QRect(1280, 0, 1920, 1080)};
        QTest::newRow("design size, off centre") << QRect(40, 30, 684, 600) << one << QRect(40, 30, 684, 600);
        QTest::newRow("as large as the screen") << Screen << one << Screen;
        // Columns 600 to 1299 are covered, so 20 of the 700 fall off the right edge and the frame
        // is still kept.
        QTest::newRow("partly off the screen")
            << QRect(600, 500, 700, 400) << one << QRect(600, 500, 700, 400);
        QTest::newRow("zero width") << QRect(10, 10, 0, 600) << one << Centred;
        QTest::newRow("zero height") << QRect(10, 10, 684, 0) << one << Centred;
        QTest::newRow("negative width") << QRect(10, 10, -5, 600) << one << Centred;
        QTest::newRow("narrower than the minimum") << QRect(10, 10, 450, 350) << one << Centred;
        QTest::newRow("largest integers") << QRect(0, 0, 2147483647, 2147483647) << one << Centred;
        QTest::newRow("wider than the screen") << QRect(0, 0, 1400, 700) << one << Centred;
        // The smallest int is written as a subtraction because 2147483648 does not fit in an int.
        QTest::newRow("left and top at the smallest integer")
            << QRect(-2147483647 - 1, -2147483647 - 1, 684, 600) << one << Centred;
        // Only 684 - 500 = 184 columns would show.
        QTest::newRow("mostly left of the screen") << QRect(-500, 100, 684, 600) << one << Centred;
        QTest::newRow("on the second screen")
            << QRect(1500, 100, 1000, 800) << two << QRect(1500, 100, 1000, 800);
        // 280 columns lie on the first screen and 404 on the second.
        QTest::newRow("across both screens")
            << QRect(1000, 100, 684, 600) << two << QRect(1000, 100, 684, 600);
        QTest::newRow("larger than the second screen, though not than both")
            << QRect(1280, 0, 1920, 1200) << two << Centred;
    }

    void usableFrame()
    {
        QFETCH(QRect, stored);
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, opened);
        // The leading :: reaches the function under test, which the slot of the same name hides.
        // Screen is the area to centre on in the rows with two screens too.
        QCOMPARE(::usableFrame(stored, screens, Screen, Design, Minimum), opened);
    }

    // A screen smaller than the design size: the window takes the whole available area.
    void designSizeCutToASmallScreen()
    {
        // Narrower than Minimum as well, so the minimum must not widen the result past the screen.
        const QRect small(0, 0, 640, 480);
        QCOMPARE(::usableFrame(QRect(0, 0, 0, 0), {small}, small, Design, Minimum), small);
    }
};

QTEST_GUILESS_MAIN(WindowFitTest)
#include "tst_window_fit.moc"
