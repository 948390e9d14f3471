#include "ToolWindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

ToolWindow::ToolWindow(QWidget* mainWindow, QSize defaultSize, int row)
    : QWidget(mainWindow, Qt::Tool), m_mainWindow(mainWindow), m_defaultSize(defaultSize), m_row(row)
{
    // A key that shows the window while the user types keeps the caret where it is.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(defaultSize);
    mainWindow->installEventFilter(this);
}

void ToolWindow::setWanted(bool wanted)
{
    const bool changed = wanted != m_wanted;
    m_wanted = wanted;
    if (!wanted) {
        if (isVisible())
            m_place = geometry();
        hide();
    } else
        showIfWanted();
    if (changed)
        emit wantedChanged(wanted);
}

void ToolWindow::showIfWanted()
{
    if (!m_wanted || !m_mainWindow->isVisible() || isVisible())
        return;
    if (!isUsable(m_place))
        m_place = placeBesideMainWindow();
    setGeometry(m_place);
    show();
}

QRect ToolWindow::place() const
{
    return isVisible() ? geometry() : m_place;
}

void ToolWindow::setPlace(const QRect& place)
{
    // Taken as given (the settings give it one coordinate at a time); judged when shown.
    m_place = place;
    if (isVisible() && isUsable(m_place))
        setGeometry(m_place);
}

bool ToolWindow::isUsable(const QRect& place)
{
    // Large enough to read, and on a screen that is still there.
    if (place.width() < 120 || place.height() < 120)
        return false;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect seen = screen->availableGeometry().intersected(place);
        if (seen.width() >= 60 && seen.height() >= 40)
            return true;
    }
    return false;
}

QRect ToolWindow::placeBesideMainWindow() const
{
    const QRect frame = m_mainWindow->frameGeometry();
    const QScreen* screen = m_mainWindow->screen();
    const QRect available = screen ? screen->availableGeometry() : frame;
    QRect place(QPoint(frame.right() + 1, frame.top() + m_row * frame.height() / 2), m_defaultSize);
    if (place.right() > available.right()) // no room on the right: on the left, else over it
        place.moveRight(std::max(frame.left() - 1, available.left() + m_defaultSize.width() - 1));
    place.moveTop(std::clamp(place.top(), available.top(),
                             std::max(available.top(), available.bottom() - place.height())));
    return place;
}

QPushButton* ToolWindow::addToolButton(QHBoxLayout* row, const QString& text, const QString& name,
                                       const QString& tip)
{
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

bool ToolWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_mainWindow && event->type() == QEvent::Show)
        showIfWanted();
    return false;
}

void ToolWindow::closeEvent(QCloseEvent* event)
{
    // Closing the tool window is the user's "hide": it stays hidden at the next start.
    m_place = geometry();
    const bool changed = m_wanted;
    m_wanted = false;
    QWidget::closeEvent(event);
    if (changed)
        emit wantedChanged(false);
}
