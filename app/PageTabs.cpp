/*
 * Draws compact page tabs and shows the frame that belongs to the current one. The tab widget
 * itself switches only empty pages; the frames lie above them, and showCurrentFrame sets their
 * visibility on every currentChanged. Frame and tab are matched by index alone, so m_frames has to
 * stay in tab order.
 */
#include "PageTabs.h"

#include <QStyleOptionTab>
#include <QStylePainter>

#include <algorithm>

namespace {
constexpr int DesignHeaderHeight = 20;
constexpr int TabTextMargin = 12;
} // namespace

int PageTabBar::headerHeight() const
{
    return std::max(DesignHeaderHeight, fontMetrics().height());
}

QSize PageTabBar::tabSizeHint(int index) const
{
    return {fontMetrics().horizontalAdvance(tabText(index)) + TabTextMargin, headerHeight()};
}

QSize PageTabBar::minimumTabSizeHint(int index) const
{
    // The minimum equals the full size, so tabs are not squeezed below their captions when room is
    // short.
    return tabSizeHint(index);
}

void PageTabBar::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    // The current tab last, so that its shape lies over its neighbours'.
    QList<int> order;
    for (int i = 0; i < count(); ++i)
        if (i != currentIndex())
            order.append(i);
    if (currentIndex() >= 0)
        order.append(currentIndex());
    for (int i : order) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        painter.setPen(option.palette.color(isTabEnabled(i) ? QPalette::Active : QPalette::Disabled,
                                            QPalette::WindowText));
        painter.drawText(option.rect, Qt::AlignCenter | Qt::TextSingleLine, option.text);
    }
}

PageTabs::PageTabs(QWidget* parent) : QTabWidget(parent)
{
    // tabHeaderHeight casts tabBar() without a check and relies on this bar staying installed.
    setTabBar(new PageTabBar(this));
    connect(this, &QTabWidget::currentChanged, this, &PageTabs::showCurrentFrame);
}

int PageTabs::tabHeaderHeight() const
{
    return static_cast<const PageTabBar*>(tabBar())->headerHeight();
}

void PageTabs::setPageFrames(const QList<QWidget*>& frames, const QStringList& titles)
{
    m_frames = frames;
    for (int i = 0; i < frames.size(); ++i) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("page%1").arg(i));
        addTab(page, titles.value(i));
        // setParent hides the frame, which is why showCurrentFrame has to run once more after the
        // loop; raise puts it above the page just added.
        frames[i]->setParent(this);
        frames[i]->raise();
    }
    showCurrentFrame();
}

void PageTabs::showCurrentFrame()
{
    const int current = currentIndex();
    for (int i = 0; i < m_frames.size(); ++i)
        m_frames[i]->setVisible(i == current);
}
