#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// The frame a window opens in when the settings hold `frame`: `frame` itself when it is fit to
// use, otherwise the `design` size centred on `primaryArea` (the available area of the primary
// screen), cut down to that area when it is larger. A frame is unfit when it is smaller than
// `minimum`, larger than the available area of the screen that holds most of it, or when less
// than half of it lies on the available areas of the screens (`screenAreas`), so that no stored
// placement can open a window that cannot be seen, used or painted.
QRect usableFrame(const QRect& frame, const QList<QRect>& screenAreas, const QRect& primaryArea,
                  const QSize& design, const QSize& minimum);
