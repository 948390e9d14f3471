#pragma once

#include <QTabBar>
#include <QTabWidget>

// The row of page tabs: 20 pixels high, never lower than its font, tabs just wide enough for
// their captions.
class PageTabBar : public QTabBar
{
    Q_OBJECT

public:
    using QTabBar::QTabBar;
    int headerHeight() const;

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    // The style's tab shapes with each caption centred in its whole tab: the style's own label
    // padding would not leave the three captions room left of the options bar.
    void paintEvent(QPaintEvent* event) override;
};

// The tabbed container of the form. Its pages are empty stand-ins; the three page frames are
// children of the container itself, placed by the layout in the container's own coordinates,
// and the frame of the current page is the one shown (see setPageFrames).
class PageTabs : public QTabWidget
{
    Q_OBJECT

public:
    explicit PageTabs(QWidget* parent = nullptr);

    // T of the layout: the height of the row of page tabs.
    int tabHeaderHeight() const;

    // Adds one page per frame; afterwards only the current page's frame is visible.
    void setPageFrames(const QList<QWidget*>& frames, const QStringList& titles);

private:
    void showCurrentFrame();

    QList<QWidget*> m_frames;
};
