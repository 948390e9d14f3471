#include "WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// How long after a correction a shift of the window's position by the platform is undone.
constexpr int SettlingMilliseconds = 250;

QMargins frameMargins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

bool isNormalState(const QWidget& window)
{
    return !(window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

} // namespace

WindowPlacement::WindowPlacement(QWidget& window) : QObject(&window), m_window(window)
{
    m_settling.setSingleShot(true);
    m_settling.setInterval(SettlingMilliseconds);
    connect(&m_settling, &QTimer::timeout, this, [this] { m_settlingPosition.reset(); });
    window.installEventFilter(this);
}

QRect WindowPlacement::frame() const
{
    // Before the frame is known the client area stands in for it, at the frame's place and
    // size (see setFrame), so this is the applied rectangle either way.
    return m_window.frameGeometry();
}

void WindowPlacement::setFrame(const QRect& frame)
{
    m_requestedFrame = frame;
    m_pendingFrame.reset();
    if (placeByKnownFrame(frame))
        return;
    m_window.resize(frame.size());
    m_window.move(frame.topLeft());
    m_pendingFrame = frame;
}

// Gives the client area the frame rectangle less the margins; true when the margins are known.
bool WindowPlacement::placeByKnownFrame(const QRect& frame)
{
    if (!m_window.isVisible() || !isNormalState(m_window))
        return false;
    const QMargins m = frameMargins(m_window);
    if (m.isNull())
        return false;
    const QSize client = frame.size().shrunkBy(m);
    if (m_window.size() == client && m_window.frameGeometry().topLeft() == frame.topLeft())
        return true;
    m_window.resize(client);
    m_window.move(frame.topLeft());
    // Resizing can shift a window that starts left of or above the screen (Qt's offscreen
    // platform does) after the move has been made; a geometry event that comes soon after
    // puts it back, once. Later moves are the user's.
    m_settlingPosition = frame.topLeft();
    m_settling.start();
    return true;
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_window)
        return false;
    switch (event->type()) {
    case QEvent::WindowStateChange:
        m_settlingPosition.reset();
        break;
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        if (event->type() != QEvent::Show && m_settlingPosition) {
            const QPoint settling = *m_settlingPosition;
            m_settlingPosition.reset();
            if (isNormalState(m_window) && m_window.frameGeometry().topLeft() != settling)
                m_window.move(settling);
        }
        if (const std::optional<QRect> pending = m_pendingFrame) {
            // Cleared first: the moves below raise the events that led here.
            m_pendingFrame.reset();
            if (!placeByKnownFrame(*pending))
                m_pendingFrame = pending;
        }
        break;
    default:
        break;
    }
    return false;
}

WindowShowState WindowPlacement::state() const
{
    const Qt::WindowStates s = m_window.windowState();
    if (s & Qt::WindowMinimized)
        return WindowShowState::Minimised;
    if (s & Qt::WindowMaximized)
        return WindowShowState::Maximised;
    return WindowShowState::Normal;
}

void WindowPlacement::setState(WindowShowState state)
{
    Qt::WindowStates s = m_window.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == WindowShowState::Minimised)
        s |= Qt::WindowMinimized | (m_window.windowState() & Qt::WindowMaximized);
    else if (state == WindowShowState::Maximised)
        s |= Qt::WindowMaximized;
    m_window.setWindowState(s);
}

QRect WindowPlacement::centredFrame(const QSize& frameSize) const
{
    QScreen* screen = m_window.screen() ? m_window.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return {area.left() + (area.width() - frameSize.width()) / 2,
            area.top() + (area.height() - frameSize.height()) / 2, frameSize.width(), frameSize.height()};
}
