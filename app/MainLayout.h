#pragma once

#include <QString>

#include <optional>
#include <vector>

// The arithmetic of LayoutMainWindow over plain rectangles, without widgets: the main window
// reads its components' rectangles into a FormGeometry, runs computeMainLayout and applies the
// result. Values are passed on as computed, zero or negative included.

struct LayoutRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int bottom() const { return top + height; } // the first row below the rectangle
    friend bool operator==(const LayoutRect&, const LayoutRect&) = default;
};

// One box of a search or replace page with what lies around it: the header label above it, the
// action and run labels lying over the header's left end, and the splitter bar below it (none
// below a page's last box).
struct BoxSectionGeometry
{
    LayoutRect header;
    std::vector<LayoutRect> labels;
    LayoutRect box;
    std::optional<LayoutRect> splitter;

    friend bool operator==(const BoxSectionGeometry&, const BoxSectionGeometry&) = default;
};

// The rectangles of the form, each relative to its container: 符框, 框4 and 选择夹 to the
// window's client area, the page frames to 选择夹, everything else to its frame or bar.
struct FormGeometry
{
    LayoutRect 符框, 符_;
    LayoutRect 框4, 经典正则组, 忽略大小写, 匹配多行, 全局匹配, 自动预览;
    LayoutRect 选择夹;
    LayoutRect pageFrame; // 框1, 框2 and 框3 share one rectangle

    // The boxes of the search and the replace page from the top down.
    std::vector<BoxSectionGeometry> searchPage;
    std::vector<BoxSectionGeometry> replacePage;

    LayoutRect 语法, 超级链接框1, 超级链接框2, 超级链接框3;

    friend bool operator==(const FormGeometry&, const FormGeometry&) = default;
};

// The rectangles of the form as designed, before any layout has run.
FormGeometry designFormGeometry();

// One run of LayoutMainWindow: from the current rectangles, the window's client width and
// height and the tab header height of 选择夹, the rectangles after the layout.
FormGeometry computeMainLayout(FormGeometry g, int clientWidth, int clientHeight, int tabHeaderHeight);

// Moves the bars of one page's sections (laid out by computeMainLayout) so that every box keeps
// at least `boxMinimum` pixels below its header: a bar never comes within that of the header
// above it, and never so low that the boxes below it lose theirs. The second rule holds only
// while the page is tall enough for every box's minimum (a minimised window is not). Returns
// whether a bar moved; computeMainLayout then lays the page out again.
bool keepBoxesOpen(std::vector<BoxSectionGeometry>& sections, int pageHeight, int boxMinimum);

// The symbol bar's buttons stand side by side without gaps from this left, each 6 pixels wide
// per byte of its caption in GB18030 (the ANSI text of the form), plus 5.
inline constexpr int SymbolBarFirstLeft = 5;
int symbolButtonWidth(const QString& symbol);
