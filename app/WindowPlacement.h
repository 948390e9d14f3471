#pragma once

#include "SettingsTable.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QTimer>

#include <optional>

class QWidget;

// The placement of a top-level window as the settings store it: the left, top, width and height
// of the window's FRAME (title bar and border included) and its state. A frame set and read back
// later puts the window exactly there, whatever the window manager's frame measures, also when
// it is set before the window is first shown: the frame is then not yet known, so the client
// size is corrected once it is.
//
// Qt moves a window by its frame but sizes it by its client area, and a window manager makes the
// frame known only after the window has been shown. A frame set before that is kept as pending,
// and the placement watches the window's events to place it by the frame's margins as soon as
// they are known, while the window is in the normal state.
class WindowPlacement : public QObject
{
public:
    // Lives as a child of the window it places.
    explicit WindowPlacement(QWidget& window);

    // The frame rectangle; before the frame is known, the rectangle it will take.
    QRect frame() const;
    // Moves and sizes the window so that its frame covers the rectangle.
    void setFrame(const QRect& frame);
    // The rectangle setFrame was last given, as it was given: the window's minimum size or the
    // platform may have made the frame another.
    QRect requestedFrame() const { return m_requestedFrame; }

    // While the window is minimised or maximised, frame() is the current rectangle, as in the
    // normal state. Maximised keeps the normal-state rectangle; minimised keeps whether the
    // window was maximised.
    WindowShowState state() const;
    void setState(WindowShowState state);

    // The frame rectangle of the given size centred on the available area of the window's screen.
    QRect centredFrame(const QSize& frameSize) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool placeByKnownFrame(const QRect& frame);

    QWidget& m_window;
    std::optional<QRect> m_pendingFrame;
    QRect m_requestedFrame;
    // A position that a shift by the platform soon after a correction is undone to.
    std::optional<QPoint> m_settlingPosition;
    QTimer m_settling;
};
