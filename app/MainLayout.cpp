#include "MainLayout.h"

#include "ColumnFit.h"

#include <algorithm>

FormGeometry designFormGeometry()
{
    FormGeometry g;
    g.符框 = {0, 0, 679, 30};
    g.符_ = {5, 5, 20, 20};
    g.框4 = {184, 32, 488, 20};
    g.经典正则组 = {0, 0, 160, 20};
    g.忽略大小写 = {166, 0, 80, 20};
    g.匹配多行 = {255, 0, 72, 20};
    g.全局匹配 = {336, 0, 73, 20};
    g.自动预览 = {419, 0, 73, 20};
    g.选择夹 = {0, 30, 679, 538};
    g.pageFrame = {1, 24, 679, 514};

    // Each box of the two input pages with its header, the labels lying over the header's left
    // end and the bar below it; the replace page's first two boxes stand where the search page's do.
    // clang-format off
    g.searchPage = {
        {{8, 8, 659, 24},   {{8, 8, 64, 24},   {71, 8, 64, 24},   {134, 8, 64, 24}},   {8, 31, 659, 105},  LayoutRect{8, 136, 648, 12}},
        {{8, 148, 659, 24}, {{8, 148, 64, 24}, {71, 148, 64, 24}, {134, 148, 64, 24}}, {8, 171, 659, 54},  LayoutRect{8, 225, 648, 12}},
        {{8, 237, 659, 24}, {{8, 237, 64, 24}, {71, 237, 64, 24}, {134, 237, 64, 24}}, {8, 260, 659, 246}, std::nullopt},
    };
    g.replacePage = {
        g.searchPage[0],
        g.searchPage[1],
        {{8, 237, 659, 24}, {{8, 237, 64, 24}, {71, 237, 64, 24}, {134, 237, 64, 24}}, {8, 260, 659, 54},  LayoutRect{8, 314, 648, 12}},
        {{8, 326, 659, 24}, {{8, 326, 64, 24}, {71, 326, 64, 24}},                     {8, 349, 659, 155}, std::nullopt},
    };
    // clang-format on

    g.语法 = {8, 9, 664, 465};
    g.超级链接框1 = {4, 482, 264, 24};
    g.超级链接框2 = {287, 481, 184, 24};
    g.超级链接框3 = {482, 480, 184, 24};
    return g;
}

namespace {

// Steps 5 and 6 of the layout for one page, and its share of step 7: below the first box, each
// header with the labels over it follows the bar above it and its box starts on the header's
// last line; each box reaches down to its own bar, the last one to 10 above the page's bottom.
// Headers, boxes and bars take the common width.
void layOutBoxSections(std::vector<BoxSectionGeometry>& sections, int pageHeight, int commonWidth)
{
    for (std::size_t i = 0; i < sections.size(); ++i) {
        BoxSectionGeometry& s = sections[i];
        if (i > 0) {
            const int y = sections[i - 1].splitter.value_or(LayoutRect{}).bottom();
            for (LayoutRect& label : s.labels)
                label.top = y;
            s.header.top = y;
            s.box.top = s.header.bottom() - 1;
        }
        s.box.height = (s.splitter ? s.splitter->top : pageHeight - 10) - s.box.top;
        s.header.width = commonWidth;
        s.box.width = commonWidth;
        if (s.splitter)
            s.splitter->width = commonWidth;
    }
}

} // namespace

FormGeometry computeMainLayout(FormGeometry g, int W, int H, int T)
{
    // 1-2. The symbol bar across the top, the tabbed container below it.
    g.符框 = {0, 0, W, g.符框.height};
    const int h = g.符框.height;
    g.选择夹 = {0, h, W, H - h};

    // 3-4. The three page frames share one rectangle.
    g.pageFrame = {1, T + 4, g.选择夹.width - 2, g.选择夹.height - T - 4};

    // 5-7. The search and the replace page, in one common width: the page width less a margin of
    // 8 on each side.
    const int w = g.pageFrame.width - 2 * g.searchPage.front().box.left;
    layOutBoxSections(g.searchPage, g.pageFrame.height, w);
    layOutBoxSections(g.replacePage, g.pageFrame.height, w);
    g.语法.width = w;

    // 8. Syntax page: the hyperlink boxes stand on the page's bottom edge, the list above them.
    const int b = g.pageFrame.height - g.超级链接框3.height;
    g.超级链接框3.top = b;
    g.超级链接框2.top = b;
    g.超级链接框1.top = b;
    g.语法.height = g.超级链接框3.top - g.语法.top;
    return g;
}

bool keepBoxesOpen(std::vector<BoxSectionGeometry>& sections, int pageHeight, int boxMinimum)
{
    // What a section needs from the top of its header to the top of the next one (or to the
    // page's bottom): the header less the line the box shares with it, the box, then its bar
    // or the 10 pixels below the last box.
    const auto need = [boxMinimum](const BoxSectionGeometry& s) {
        return s.header.height - 1 + boxMinimum + (s.splitter ? s.splitter->height : 10);
    };
    int total = sections.empty() ? 0 : sections.front().header.top;
    for (const BoxSectionGeometry& s : sections)
        total += need(s);
    const bool roomForAll = pageHeight >= total;

    bool moved = false;
    int headerTop = sections.empty() ? 0 : sections.front().header.top;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        BoxSectionGeometry& s = sections[i];
        if (!s.splitter) {
            headerTop = 0;
            continue;
        }
        int top = std::max(s.splitter->top, headerTop + s.header.height - 1 + boxMinimum);
        if (roomForAll) {
            int below = 0;
            for (std::size_t k = i + 1; k < sections.size(); ++k)
                below += need(sections[k]);
            top = std::min(top, pageHeight - s.splitter->height - below);
        }
        if (top != s.splitter->top) {
            s.splitter->top = top;
            moved = true;
        }
        headerTop = top + s.splitter->height;
    }
    return moved;
}

int symbolButtonWidth(const QString& symbol)
{
    return 6 * int(gb18030Length(symbol)) + 5;
}
