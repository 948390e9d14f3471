#include "WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <optional>

// Qt moves a window by its frame but sizes it by its client area, and a window manager makes
// the frame known only after the window has been shown. A frame rectangle applied before that
// is therefore kept on the window as "pending" and the client size is corrected by the frame's
// margins as soon as they are known, while the window is in the normal state.

namespace {

constexpr const char* PendingFrameProperty = "_tarsel_pendingFrame";
constexpr const char* SettlingPositionProperty = "_tarsel_settlingPosition";

// How long after a correction a shift of the window's position by the platform is undone.
constexpr int SettlingMilliseconds = 250;

QObject* ensureKeeper(QWidget& window);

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

std::optional<QRect> pendingFrame(const QWidget& window)
{
    const QVariant v = window.property(PendingFrameProperty);
    if (!v.isValid())
        return std::nullopt;
    return v.toRect();
}

void clearPendingFrame(QWidget& window)
{
    window.setProperty(PendingFrameProperty, QVariant());
}

// Gives the client area the frame rectangle less the margins; true when the margins are known.
bool placeByKnownFrame(QWidget& window, const QRect& frame)
{
    if (!window.isVisible() || !isNormalState(window))
        return false;
    const QMargins m = frameMargins(window);
    if (m.isNull())
        return false;
    const QSize client = frame.size().shrunkBy(m);
    if (window.size() == client && window.frameGeometry().topLeft() == frame.topLeft())
        return true;
    QObject* keeper = ensureKeeper(window);
    window.resize(client);
    window.move(frame.topLeft());
    // Resizing can shift a window that starts left of or above the screen (Qt's offscreen
    // platform does) after the move has been made; a geometry event that comes soon after
    // puts it back, once. Later moves are the user's.
    window.setProperty(SettlingPositionProperty, frame.topLeft());
    QTimer::singleShot(SettlingMilliseconds, keeper,
                       [&window] { window.setProperty(SettlingPositionProperty, QVariant()); });
    return true;
}

class PendingFrameKeeper : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::WindowStateChange:
            static_cast<QWidget*>(watched)->setProperty(SettlingPositionProperty, QVariant());
            break;
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize: {
            auto* window = static_cast<QWidget*>(watched);
            const QVariant settling = window->property(SettlingPositionProperty);
            if (event->type() != QEvent::Show && settling.isValid()) {
                window->setProperty(SettlingPositionProperty, QVariant());
                if (isNormalState(*window) && window->frameGeometry().topLeft() != settling.toPoint())
                    window->move(settling.toPoint());
            }
            if (const std::optional<QRect> frame = pendingFrame(*window)) {
                // Cleared first: the moves below raise the events that led here.
                clearPendingFrame(*window);
                if (!placeByKnownFrame(*window, *frame))
                    window->setProperty(PendingFrameProperty, *frame);
            }
            break;
        }
        default:
            break;
        }
        return false;
    }
};

QObject* ensureKeeper(QWidget& window)
{
    const QString name = QStringLiteral("_tarsel_pendingFrameKeeper");
    QObject* keeper = window.findChild<QObject*>(name, Qt::FindDirectChildrenOnly);
    if (!keeper) {
        keeper = new PendingFrameKeeper(&window);
        keeper->setObjectName(name);
        window.installEventFilter(keeper);
    }
    return keeper;
}

}  // namespace

QRect WindowFrameGeometry(const QWidget& window)
{
    // Before the frame is known the client area stands in for it, at the frame's place and
    // size (see SetWindowFrameGeometry), so this is the applied rectangle either way.
    return window.frameGeometry();
}

void SetWindowFrameGeometry(QWidget& window, const QRect& frame)
{
    clearPendingFrame(window);
    if (placeByKnownFrame(window, frame))
        return;
    ensureKeeper(window);
    window.resize(frame.size());
    window.move(frame.topLeft());
    window.setProperty(PendingFrameProperty, frame);
}

WindowShowState WindowState(const QWidget& window)
{
    const Qt::WindowStates s = window.windowState();
    if (s & Qt::WindowMinimized)
        return WindowShowState::Minimised;
    if (s & Qt::WindowMaximized)
        return WindowShowState::Maximised;
    return WindowShowState::Normal;
}

void SetWindowShowState(QWidget& window, WindowShowState state)
{
    Qt::WindowStates s = window.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == WindowShowState::Minimised)
        s |= Qt::WindowMinimized | (window.windowState() & Qt::WindowMaximized);
    else if (state == WindowShowState::Maximised)
        s |= Qt::WindowMaximized;
    window.setWindowState(s);
}

WindowPlacement ReadWindowPlacement(const QWidget& window)
{
    return {WindowFrameGeometry(window), WindowState(window)};
}

void ApplyWindowPlacement(QWidget& window, const WindowPlacement& placement)
{
    if (placement.state != WindowShowState::Maximised)
        SetWindowFrameGeometry(window, placement.frame);
    SetWindowShowState(window, placement.state);
}

QRect CentredFrame(const QWidget& window, const QSize& frameSize)
{
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return {area.left() + (area.width() - frameSize.width()) / 2,
            area.top() + (area.height() - frameSize.height()) / 2, frameSize.width(), frameSize.height()};
}
