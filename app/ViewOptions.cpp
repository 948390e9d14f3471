/*
 * Shortcuts and the views' own zoom requests all end in two setters, which clamp or compare the
 * new value, store it, and push it to the registered views. Registering a view also applies the
 * current state to it, so views may be added before or after a setting changes. Views are held by
 * guarded pointers, so one that has been destroyed is skipped.
 */
#include "ViewOptions.h"

#include "EditBox.h"
#include "MatchDetails.h"
#include "ReportList.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
#include <utility>

QFont zoomedFont(const QFont& base, int steps)
{
    QFont font = base;
    // pointSizeF() is -1 for a font sized in pixels, so the pixel branch then applies, with a
    // floor of 5. A 9 point base at -6 steps gives 3, raised to 4.
    if (base.pointSizeF() > 0)
        font.setPointSizeF(std::max(4.0, base.pointSizeF() + steps));
    else if (base.pixelSize() > 0)
        font.setPixelSize(std::max(5, base.pixelSize() + steps));
    return font;
}

ViewOptions::ViewOptions(QWidget* window) : QObject(window)
{
    auto makeAction = [window](const QString& text, const QList<QKeySequence>& keys) {
        auto* action = new QAction(text, window);
        // A key given twice would make the shortcut ambiguous, and then it does nothing.
        QList<QKeySequence> distinct;
        for (const QKeySequence& key : keys) {
            if (!distinct.contains(key))
                distinct.append(key);
        }
        action->setShortcuts(distinct);
        window->addAction(action);
        return action;
    };
    m_zoomIn = makeAction(QCoreApplication::translate("ViewOptions", "放大"),
                          QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Equal)} +
                              QKeySequence::keyBindings(QKeySequence::ZoomIn));
    m_zoomOut = makeAction(QCoreApplication::translate("ViewOptions", "缩小"),
                           QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Minus)} +
                               QKeySequence::keyBindings(QKeySequence::ZoomOut));
    m_zoomReset = makeAction(QCoreApplication::translate("ViewOptions", "原始大小"),
                             {QKeySequence(Qt::CTRL | Qt::Key_0)});
    m_invisible = makeAction(QCoreApplication::translate("ViewOptions", "显示不可见字符"),
                             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I)});
    m_invisible->setCheckable(true);
    connect(m_zoomIn, &QAction::triggered, this, [this] { setZoom(m_zoom + 1); });
    connect(m_zoomOut, &QAction::triggered, this, [this] { setZoom(m_zoom - 1); });
    connect(m_zoomReset, &QAction::triggered, this, [this] { setZoom(0); });
    connect(m_invisible, &QAction::toggled, this, &ViewOptions::setShowInvisibleCharacters);
}

void ViewOptions::addView(QWidget* widget)
{
    // The font is recorded before zooming, because every later zoom starts from it. Sizes
    // therefore never build up, and a size held at the floor comes back exactly.
    m_views.append({widget, widget->font()});
    widget->setFont(zoomedFont(widget->font(), m_zoom));
}

void ViewOptions::addEditBox(EditBox* box)
{
    addView(box);
    m_boxes.append(box);
    box->setShowInvisibleCharacters(m_showInvisible);
    connect(box, &EditBox::zoomRequested, this, [this](int steps) { setZoom(m_zoom + steps); });
}

void ViewOptions::addResultList(ReportList* list, ResultCellDelegate* cells)
{
    addView(list);
    m_lists.append(list);
    m_cells.append(cells);
    cells->setShowInvisibleCharacters(m_showInvisible);
    connect(list, &ReportList::zoomRequested, this, [this](int steps) { setZoom(m_zoom + steps); });
}

void ViewOptions::setZoom(int steps)
{
    steps = std::clamp(steps, MinZoom, MaxZoom);
    // At MaxZoom a further step clamps back to 24 and ends here, without resetting fonts or
    // emitting zoomChanged.
    if (steps == m_zoom)
        return;
    m_zoom = steps;
    applyZoom();
    emit zoomChanged(m_zoom);
}

void ViewOptions::applyZoom()
{
    for (const View& view : std::as_const(m_views)) {
        if (view.widget)
            view.widget->setFont(zoomedFont(view.baseFont, m_zoom));
    }
}

void ViewOptions::setShowInvisibleCharacters(bool show)
{
    // When the action differs, setChecked calls this method again before returning. That inner
    // call does the work and stores the flag, so the outer one stops at the next test.
    if (m_invisible->isChecked() != show)
        m_invisible->setChecked(show); // comes back here through toggled()
    if (show == m_showInvisible)
        return;
    m_showInvisible = show;
    for (EditBox* box : std::as_const(m_boxes)) {
        if (box)
            box->setShowInvisibleCharacters(show);
    }
    for (ResultCellDelegate* cells : std::as_const(m_cells)) {
        if (cells)
            cells->setShowInvisibleCharacters(show);
    }
    // The delegates only draw the cells, so the lists must be repainted for the new setting to
    // appear.
    for (ReportList* list : std::as_const(m_lists)) {
        if (list)
            list->viewport()->update();
    }
}
