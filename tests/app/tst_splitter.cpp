// The splitter bar's drag, driven with mouse and key events: the shaded tracking bar follows
// the mouse inside the container, the release reports old and new top when they differ, and
// Esc, the right button and a lost mouse capture cancel.

#include "SplitterBar.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Each test gets a new container with one bar in it, so no drag state passes from one test to the
// next. Events go to the bar in its own coordinates, counted from a grip point inside it; because
// the bar stays still during a drag, these offsets hold until the release. A signal spy on dragged
// tells whether a release was reported, and the cancel tests send that release too and expect
// silence. With these heights the top of the tracking bar can run from 0 to 300 - 12 = 288.
constexpr int ContainerHeight = 300;
constexpr int BarTop = 136;
constexpr int BarHeight = 12;

} // namespace

class SplitterTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_container = std::make_unique<QWidget>();
        m_container->resize(680, ContainerHeight);
        m_bar = new SplitterBar(m_container.get());
        m_bar->setGeometry(8, BarTop, 648, BarHeight);
        m_container->show();
        // Esc is later sent through the window, so a test body runs only once the container is
        // active.
        QVERIFY(QTest::qWaitForWindowActive(m_container.get()));
    }
    // Deleting the container deletes its child, the bar, as well; m_bar is then stale until the
    // next init sets it.
    void cleanup() { m_container.reset(); }

    void drag_data();
    void drag();
    void cancelledByEsc();
    void cancelledByRightButton();
    void cancelledWhenCaptureLost();
    void cursorAndLook();

private:
    QPoint grip() const { return {40, BarHeight / 2}; }

    std::unique_ptr<QWidget> m_container;
    SplitterBar* m_bar = nullptr;
};

void SplitterTest::drag_data()
{
    QTest::addColumn<QList<int>>("moves"); // vertical mouse offsets from the press, in order
    QTest::addColumn<int>("trackingTop");  // after the last move
    QTest::addColumn<bool>("raised");

    QTest::newRow("down 40") << QList<int>{10, 25, 40} << BarTop + 40 << true;
    QTest::newRow("up 50") << QList<int>{-50} << BarTop - 50 << true;
    // The first move gives a top of 76, still inside; the second would give 136 - 500 = -364 and
    // is held at 0.
    QTest::newRow("clamped at the top") << QList<int>{-60, -500} << 0 << true;
    QTest::newRow("clamped at the bottom") << QList<int>{1000} << ContainerHeight - BarHeight << true;
    // 300 - 12 - 136 = 152 down reaches 288, the largest top allowed, without any clamping.
    QTest::newRow("exactly at the bottom")
        << QList<int>{ContainerHeight - BarHeight - BarTop} << ContainerHeight - BarHeight << true;
    QTest::newRow("released where it started") << QList<int>{} << BarTop << false;
    // The top passes 166 and 116 and returns to 136: only the place of the release counts, not
    // that the mouse has moved.
    QTest::newRow("moved and brought back") << QList<int>{30, -20, 0} << BarTop << false;
}

void SplitterTest::drag()
{
    QFETCH(QList<int>, moves);
    QFETCH(int, trackingTop);
    QFETCH(bool, raised);

    QSignalSpy spy(m_bar, &SplitterBar::dragged);
    QTest::mousePress(m_bar, Qt::LeftButton, {}, grip());
    QVERIFY(m_bar->isDragging());
    QCOMPARE(QWidget::mouseGrabber(), m_bar);
    QVERIFY(m_bar->trackingBar()->isVisible());

    // With an empty move list the release below happens at the press point itself.
    QPoint pos = grip();
    for (int dy : moves) {
        // Offsets are taken from the press and do not add up: 10, 25, 40 ends 40 below it, not 75.
        pos = grip() + QPoint(0, dy);
        QTest::mouseMove(m_bar, pos);
        // The tracking bar follows vertically only, at the bar's size; the bar stays put.
        const QRect tracking = m_bar->trackingBar()->geometry();
        QCOMPARE(tracking.left(), m_bar->x());
        QCOMPARE(tracking.size(), m_bar->size());
        QVERIFY(tracking.top() >= 0 && tracking.top() <= ContainerHeight - BarHeight);
        QCOMPARE(m_bar->top(), BarTop);
    }
    QCOMPARE(m_bar->trackingTop(), trackingTop);
    QCOMPARE(m_bar->trackingBar()->y(), trackingTop);

    QTest::mouseRelease(m_bar, Qt::LeftButton, {}, pos);
    QVERIFY(!m_bar->isDragging());
    QVERIFY(!m_bar->trackingBar()->isVisible());
    QVERIFY(QWidget::mouseGrabber() != m_bar);
    QCOMPARE(m_bar->top(), BarTop); // the handler moves the bar, not the drag
    // The signal carries the old top first, then the new one, which is the clamped top and not the
    // raw mouse offset.
    if (raised) {
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), BarTop);
        QCOMPARE(spy.at(0).at(1).toInt(), trackingTop);
    } else {
        QCOMPARE(spy.size(), 0);
    }
}

void SplitterTest::cancelledByEsc()
{
    QSignalSpy spy(m_bar, &SplitterBar::dragged);
    QTest::mousePress(m_bar, Qt::LeftButton, {}, grip());
    QTest::mouseMove(m_bar, grip() + QPoint(0, 40));
    // Through the window, as a real key press comes: the drag has the keyboard.
    QTest::keyClick(m_container->windowHandle(), Qt::Key_Escape);
    QVERIFY(!m_bar->isDragging());
    QVERIFY(!m_bar->trackingBar()->isVisible());
    // The button is still down after the cancel. Its release, 40 below the press, must not be
    // taken for the end of a drag.
    QTest::mouseRelease(m_bar, Qt::LeftButton, {}, grip() + QPoint(0, 40));
    QCOMPARE(spy.size(), 0);
    QCOMPARE(m_bar->top(), BarTop);
}

void SplitterTest::cancelledByRightButton()
{
    QSignalSpy spy(m_bar, &SplitterBar::dragged);
    QTest::mousePress(m_bar, Qt::LeftButton, {}, grip());
    QTest::mouseMove(m_bar, grip() + QPoint(0, -40));
    QTest::mousePress(m_bar, Qt::RightButton, {}, grip() + QPoint(0, -40));
    QVERIFY(!m_bar->isDragging());
    QVERIFY(!m_bar->trackingBar()->isVisible());
    QTest::mouseRelease(m_bar, Qt::RightButton, {}, grip() + QPoint(0, -40));
    QTest::mouseRelease(m_bar, Qt::LeftButton, {}, grip() + QPoint(0, -40));
    QCOMPARE(spy.size(), 0);

    // The right button alone starts nothing.
    QTest::mousePress(m_bar, Qt::RightButton, {}, grip());
    QVERIFY(!m_bar->isDragging());
    QTest::mouseRelease(m_bar, Qt::RightButton, {}, grip());
}

void SplitterTest::cancelledWhenCaptureLost()
{
    QSignalSpy spy(m_bar, &SplitterBar::dragged);
    QTest::mousePress(m_bar, Qt::LeftButton, {}, grip());
    QTest::mouseMove(m_bar, grip() + QPoint(0, 20));
    // A child of the container, so it goes with it in cleanup. Its grab takes the mouse from the
    // bar in mid-drag.
    auto* other = new QWidget(m_container.get());
    other->show();
    other->grabMouse();
    QTest::mouseMove(m_bar, grip() + QPoint(0, 40));
    other->releaseMouse();
    QTest::mouseRelease(m_bar, Qt::LeftButton, {}, grip() + QPoint(0, 40));
    // Checked only after the move and the release, so the test leaves open at which event the bar
    // notices the loss.
    QVERIFY(!m_bar->isDragging());
    QVERIFY(!m_bar->trackingBar()->isVisible());
    QCOMPARE(spy.size(), 0);
}

void SplitterTest::cursorAndLook()
{
    QCOMPARE(m_bar->cursor().shape(), Qt::SizeVerCursor);
    QCOMPARE(m_bar->height(), BarHeight);
    QVERIFY(!m_bar->trackingBar()->isVisible());
    // The tracking bar is shaded: it paints over what lies below it.
    QTest::mousePress(m_bar, Qt::LeftButton, {}, grip());
    QTest::mouseMove(m_bar, grip() + QPoint(0, 60));
    // Grabbing the container renders its children too, so the picture shows the tracking bar over
    // the background.
    const QImage shot = m_container->grab().toImage();
    const QRect tracking = m_bar->trackingBar()->geometry();
    int dark = 0;
    // Twenty pixels in one row, two below the tracking bar's top. That top is 196 here, well clear
    // of the bar itself at 136 to 147, so dark pixels come from the tracking bar. Five are enough
    // because shading need not darken every pixel.
    for (int x = tracking.left(); x < tracking.left() + 20; ++x)
        dark += shot.pixelColor(x, tracking.top() + 2).lightness() < 100 ? 1 : 0;
    QVERIFY(dark >= 5);
    QTest::mouseRelease(m_bar, Qt::LeftButton, {}, grip() + QPoint(0, 60));
}

QTEST_MAIN(SplitterTest)
#include "tst_splitter.moc"
