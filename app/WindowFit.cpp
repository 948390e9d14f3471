#include "WindowFit.h"

#include <algorithm>

namespace {

// The area two rectangles share, in 64 bits: QRect's own arithmetic overflows at the ends of
// the int range, where a damaged settings file can put a window.
qint64 sharedArea(const QRect& a, const QRect& b)
{
    const qint64 left = std::max<qint64>(a.x(), b.x());
    const qint64 top = std::max<qint64>(a.y(), b.y());
    const qint64 right = std::min(qint64(a.x()) + a.width(), qint64(b.x()) + b.width());
    const qint64 bottom = std::min(qint64(a.y()) + a.height(), qint64(b.y()) + b.height());
    return right > left && bottom > top ? (right - left) * (bottom - top) : 0;
}

bool fits(const QRect& frame, const QList<QRect>& screenAreas, const QSize& minimum)
{
    if (frame.width() < minimum.width() || frame.height() < minimum.height())
        return false;
    // The screen that holds most of the frame, and how much of the frame the screens hold.
    QRect home;
    qint64 homeShare = 0;
    qint64 shown = 0;
    for (const QRect& screen : screenAreas) {
        const qint64 share = sharedArea(frame, screen);
        shown += share;
        if (share > homeShare) {
            homeShare = share;
            home = screen;
        }
    }
    if (homeShare == 0)
        return false;
    if (frame.width() > home.width() || frame.height() > home.height())
        return false;
    return 2 * shown >= qint64(frame.width()) * frame.height();
}

} // namespace

QRect usableFrame(const QRect& frame, const QList<QRect>& screenAreas, const QRect& primaryArea,
                  const QSize& design, const QSize& minimum)
{
    if (fits(frame, screenAreas, minimum))
        return frame;
    const QSize size = design.boundedTo(primaryArea.size());
    return {primaryArea.left() + (primaryArea.width() - size.width()) / 2,
            primaryArea.top() + (primaryArea.height() - size.height()) / 2, size.width(), size.height()};
}
