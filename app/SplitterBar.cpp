/*
 * Lets the user drag a horizontal bar that itself stays put: a press grabs the mouse and keyboard,
 * each move shifts only a shaded sibling widget, and the release reports the old and new top in a
 * signal. No handler here moves the bar, so that is left to the signal's receiver. m_dragging
 * decides whether an event belongs to a drag, and both release and cancel go through endDrag,
 * which gives back the grabs and hides the shade.
 */
#include "SplitterBar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace {

// The shaded bar that follows the mouse during a drag: a half-tone over what lies below.
class TrackingBar : public QWidget
{
public:
    explicit TrackingBar(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("trackingBar"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QBrush(QColor(0x40, 0x40, 0x40), Qt::Dense4Pattern));
    }
};

} // namespace

SplitterBar::SplitterBar(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::SizeVerCursor);
    setFocusPolicy(Qt::NoFocus);
    if (parent)
        m_tracker = new TrackingBar(parent);
}

QSize SplitterBar::sizeHint() const
{
    return {100, 12};
}

void SplitterBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // The handle of a vertical splitter: a horizontal bar with the style's grip.
    option.state &= ~QStyle::State_Horizontal;
    style()->drawControl(QStyle::CE_Splitter, &option, &painter, this);
}

void SplitterBar::mousePressEvent(QMouseEvent* event)
{
    // Another button pressed during a drag must not restart it, which would reset the press
    // position.
    if (m_dragging) {
        if (event->button() == Qt::RightButton)
            cancelDrag();
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton || !parentWidget()) {
        event->ignore();
        return;
    }
    m_dragging = true;
    m_pressGlobalY = event->globalPosition().toPoint().y();
    m_trackingTop = y();
    grabMouse(Qt::SizeVerCursor);
    grabKeyboard();
    // The shade is a child of the container, so it is missing when the bar was built without a
    // parent or the earlier container was destroyed.
    if (!m_tracker)
        m_tracker = new TrackingBar(parentWidget());
    m_tracker->setGeometry(x(), m_trackingTop, width(), height());
    m_tracker->raise();
    m_tracker->show();
    event->accept();
}

bool SplitterBar::captureLost() const
{
    return QWidget::mouseGrabber() != this;
}

void SplitterBar::trackTo(const QPoint& globalPos)
{
    const int containerHeight = parentWidget() ? parentWidget()->height() : height();
    // Measured from the press, not the last move. With the bar at 100, a press at 500 and the
    // mouse at 530, this is 130; a container 120 high and a bar 12 high limit it to 108.
    const int wanted = y() + (globalPos.y() - m_pressGlobalY);
    // Lower limit first: in a container lower than the bar the bar stays at 0.
    m_trackingTop = std::max(0, std::min(wanted, containerHeight - height()));
    if (m_tracker)
        m_tracker->move(x(), m_trackingTop);
}

void SplitterBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    if (captureLost()) {
        cancelDrag();
        return;
    }
    trackTo(event->globalPosition().toPoint());
    event->accept();
}

void SplitterBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    if (captureLost()) {
        cancelDrag();
        return;
    }
    trackTo(event->globalPosition().toPoint());
    const int oldTop = y();
    const int newTop = m_trackingTop;
    // The drag is over before the signal goes out, so a slot finds isDragging() false and may move
    // the bar.
    endDrag();
    event->accept();
    if (newTop != oldTop)
        emit dragged(oldTop, newTop);
}

void SplitterBar::keyPressEvent(QKeyEvent* event)
{
    if (m_dragging) {
        if (event->key() == Qt::Key_Escape)
            cancelDrag();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SplitterBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && m_dragging && !isActiveWindow())
        cancelDrag();
}

void SplitterBar::hideEvent(QHideEvent* event)
{
    if (m_dragging)
        cancelDrag();
    QWidget::hideEvent(event);
}

void SplitterBar::cancelDrag()
{
    if (m_dragging)
        endDrag();
}

void SplitterBar::endDrag()
{
    // Cleared first, so that a handler entered while the grabs are released finds no drag to
    // cancel. A grab that has passed to another widget is left alone.
    m_dragging = false;
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
    if (QWidget::keyboardGrabber() == this)
        releaseKeyboard();
    if (m_tracker)
        m_tracker->hide();
}
