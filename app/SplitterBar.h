#pragma once

#include <QPointer>
#include <QWidget>

// A horizontal bar that the user drags vertically to divide the height between the boxes above
// and below it. The drag leaves the bar in place: pressing the left button captures the mouse,
// a shaded tracking bar follows the mouse vertically (kept inside the container), and releasing
// the button raises dragged(old top, new top) when the tracking bar's top differs from the
// bar's. Esc, a right-button press or the loss of the mouse capture cancel the drag.
class SplitterBar : public QWidget
{
    Q_OBJECT

public:
    explicit SplitterBar(QWidget* parent = nullptr);

    int top() const { return y(); }
    void setTop(int top) { move(x(), top); }

    bool isDragging() const { return m_dragging; }
    // The top of the tracking bar during a drag, in the container's coordinates.
    int trackingTop() const { return m_trackingTop; }
    // The shaded tracking bar; visible only during a drag.
    QWidget* trackingBar() const { return m_tracker; }

    // Ends a drag without raising dragged().
    void cancelDrag();

    QSize sizeHint() const override;

signals:
    void dragged(int oldTop, int newTop);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool captureLost() const;
    void trackTo(const QPoint& globalPos);
    void endDrag();

    bool m_dragging = false;
    int m_pressGlobalY = 0;
    int m_trackingTop = 0;
    QPointer<QWidget> m_tracker;
};
