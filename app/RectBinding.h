#pragma once

#include "MainLayout.h"

#include <QRect>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

// Between the layout's plain rectangles and the components.

inline QRect toQRect(const LayoutRect& r)
{
    // A size that the arithmetic drove below zero shows as nothing.
    return {r.left, r.top, std::max(0, r.width), std::max(0, r.height)};
}

inline LayoutRect toLayoutRect(const QRect& r)
{
    return {r.left(), r.top(), r.width(), r.height()};
}

// A rectangle of FormGeometry and the component it belongs to.
using RectBinding = std::pair<LayoutRect FormGeometry::*, QWidget*>;

inline void readRects(const std::vector<RectBinding>& bindings, FormGeometry& g)
{
    for (const auto& [rect, widget] : bindings)
        g.*rect = toLayoutRect(widget->geometry());
}

inline void applyRects(const std::vector<RectBinding>& bindings, const FormGeometry& g)
{
    for (const auto& [rect, widget] : bindings)
        widget->setGeometry(toQRect(g.*rect));
}
