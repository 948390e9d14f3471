#pragma once

// The arithmetic of LayoutMainWindow over plain rectangles, without widgets: the main window
// reads its components' rectangles into a FormGeometry, runs ComputeMainLayout and applies the
// result. Values are passed on as computed, zero or negative included.

struct LayoutRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int bottom() const { return top + height; }  // the first row below the rectangle
    friend bool operator==(const LayoutRect&, const LayoutRect&) = default;
};

// The rectangles that the layout reads or writes, each relative to its container: 符框 and
// 选择夹 to the window's client area, the page frames to 选择夹, everything else to its frame.
struct FormGeometry
{
    LayoutRect 符框, 选择夹, 框1, 框2, 框3;

    // Search page.
    LayoutRect 标签2, 搜索文本, 分隔条_搜索1;
    LayoutRect 标签1, 标签22, 标签8, 标签9, 表达式, 分隔条_搜索2;
    LayoutRect 标签3, 标签13, 标签12, 标签19, 搜索结果;

    // Replace page.
    LayoutRect 标签5, 替换文本, 分隔条_替换1;
    LayoutRect 标签6, 标签25, 标签14, 标签15, 匹配表达式, 分隔条_替换2;
    LayoutRect 标签4, 标签24, 标签16, 标签17, 替换表达式, 分隔条_替换3;
    LayoutRect 标签7, 标签18, 标签26, 替换结果;

    // Syntax page.
    LayoutRect 语法, 超级链接框1, 超级链接框2, 超级链接框3;

    friend bool operator==(const FormGeometry&, const FormGeometry&) = default;
};

// The rectangles of the form as designed, before any layout has run.
FormGeometry DesignFormGeometry();

// One run of LayoutMainWindow: from the current rectangles, the window's client width and
// height and the tab header height of 选择夹, the rectangles after the layout.
FormGeometry ComputeMainLayout(FormGeometry g, int clientWidth, int clientHeight, int tabHeaderHeight);
