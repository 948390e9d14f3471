#pragma once

#include <QRect>

class QWidget;

// The placement of a top-level window as the settings store it: the left, top, width and height
// of the window's FRAME (title bar and border included) and its state. Reading a placement and
// applying it later puts the window back exactly there, whatever the window manager's frame
// measures, also when the placement is applied before the window is first shown (the frame is
// then not yet known; the client size is corrected once it is).
enum class WindowShowState { Normal = 0, Minimised = 2, Maximised = 3 };

struct WindowPlacement
{
    QRect frame;  // left, top, width, height of the frame
    WindowShowState state = WindowShowState::Normal;

    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// The window's current frame rectangle and state. While the window is minimised or maximised
// the rectangle is the current one, as for a window in the normal state.
WindowPlacement ReadWindowPlacement(const QWidget& window);

// Moves and sizes the window so that its frame covers the rectangle.
void SetWindowFrameGeometry(QWidget& window, const QRect& frame);
// The frame rectangle only; before the window is first shown, the rectangle it will take.
QRect WindowFrameGeometry(const QWidget& window);

WindowShowState WindowState(const QWidget& window);
void SetWindowShowState(QWidget& window, WindowShowState state);

// Maximised: the state only (the normal-state rectangle is kept); minimised: the rectangle and
// then the state; normal: the rectangle in the normal state.
void ApplyWindowPlacement(QWidget& window, const WindowPlacement& placement);

// The frame rectangle of the given size centred on the available area of the window's screen.
QRect CentredFrame(const QWidget& window, const QSize& frameSize);
